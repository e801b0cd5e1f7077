// The console on Windows: the screen through the console API, the key
// through the console's own input; the whole-screen session through the
// same, its keys as UTF-8.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "console.h"

// <conio.h> would declare a getch of its own with C linkage; only its
// _getch is needed.
extern "C" int __cdecl _getch(void);

int stdnull()
{
	int closed = 0;
	// In order, so that each open takes the lowest descriptor free: the
	// closed one. A descriptor without a handle is closed too.
	for (int fd = 0; fd < 3; fd++) {
		intptr_t h = _get_osfhandle(fd);
		if (h != -1 && h != -2)
			continue;
		closed |= 1 << fd;
		int null = _open("NUL", fd == 0 ? _O_RDONLY : _O_WRONLY);
		if (null > fd) {
			_dup2(null, fd);
			_close(null);
		}
	}
	return closed;
}

void clrscr()
{
	// clrscr is the first call of every run, so standard output gets its
	// mode here, before anything is written: text, so that each line feed
	// leaves as CR LF; unbuffered on a console, buffered otherwise.
	_setmode(_fileno(stdout), _O_TEXT);
	DWORD mode;
	if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode))
		std::setvbuf(stdout, nullptr, _IONBF, 0);
	else
		std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);

	// CONOUT$ is the process's console even when standard output is
	// redirected; there is none under a service or a scheduled task.
	HANDLE con = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
		FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
	if (con == INVALID_HANDLE_VALUE)
		return;
	CONSOLE_SCREEN_BUFFER_INFO info;
	if (GetConsoleScreenBufferInfo(con, &info)) {
		// Blanks in the colours the console has now, at the start of the run.
		DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y), n;
		COORD home = {0, 0};
		FillConsoleOutputCharacterW(con, L' ', cells, home, &n);
		FillConsoleOutputAttribute(con, info.wAttributes, cells, home, &n);
		SetConsoleCursorPosition(con, home);
	}
	CloseHandle(con);
}

int getch()
{
	HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
	DWORD mode;
	// _isatty says yes to the NUL device too; only a console has a mode.
	if (!GetConsoleMode(in, &mode)) {  // a file or a pipe: one byte or the end
		unsigned char c;
		DWORD n = 0;
		return ReadFile(in, &c, 1, &n, nullptr) && n == 1 ? c : EOF;
	}
	// Without processed input Ctrl-C is a key like any other. An extended
	// key gives 0 (or 0xE0) first; its second code stays for a later read.
	SetConsoleMode(in, mode & ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT));
	int c = _getch();
	SetConsoleMode(in, mode);
	return c;
}

bool istty(std::FILE *f)
{
	DWORD mode;  // _isatty says yes to the NUL device too; only a console has a mode
	return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f))), &mode) != 0;
}

void binary(std::FILE *f) { _setmode(_fileno(f), _O_BINARY); }

static HANDLE in, out;          // the session's console
static DWORD inmode;            // its input mode before the session
static bool insession;
static WORD colours;            // the text colours at the session's start
static CHAR_INFO cells[scrrows][scrcols];  // the rows put, to be shown
static int lo = scrrows, hi = -1;          // the rows put since the last show
static bool wipe;               // the whole screen is to be blanked first

// Ctrl-C is a key of the session; the console's input mode as it was when
// the process ends by a Ctrl-Break or the console's window closes.
static BOOL WINAPI onctrl(DWORD event)
{
	if (!insession)
		return FALSE;
	if (event == CTRL_C_EVENT) {
		// A console that sends Ctrl-C as an event even without processed
		// input (wine on a terminal) has it turned into the key.
		INPUT_RECORD rec = {};
		rec.EventType = KEY_EVENT;
		rec.Event.KeyEvent.bKeyDown = TRUE;
		rec.Event.KeyEvent.wRepeatCount = 1;
		rec.Event.KeyEvent.wVirtualKeyCode = 'C';
		rec.Event.KeyEvent.uChar.UnicodeChar = 3;
		DWORD n;
		WriteConsoleInputW(in, &rec, 1, &n);
		return TRUE;
	}
	SetConsoleMode(in, inmode);
	return FALSE;  // and on to the end the event would have brought
}

// The console as it was, at an exit that skipped the session's end.
static void atend()
{
	if (insession)
		scrend(scrrows - 1);
}

bool scrsize(int &cols, int &rows)
{
	CONSOLE_SCREEN_BUFFER_INFO info;
	if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info))
		return false;
	cols = info.srWindow.Right - info.srWindow.Left + 1;
	rows = info.srWindow.Bottom - info.srWindow.Top + 1;
	return cols > 0 && rows > 0;
}

// Whether the console's window has changed its size since this was last
// asked (or since the session began).
static bool resized()
{
	static int cols, rows;
	int c = 0, r = 0;
	scrsize(c, r);
	bool changed = c != cols || r != rows;
	cols = c;
	rows = r;
	return changed;
}

bool scrbegin()
{
	in = GetStdHandle(STD_INPUT_HANDLE);
	out = GetStdHandle(STD_OUTPUT_HANDLE);
	DWORD mode;
	CONSOLE_SCREEN_BUFFER_INFO info;
	if (!GetConsoleMode(in, &inmode) || !GetConsoleMode(out, &mode) || !GetConsoleScreenBufferInfo(out, &info))
		return false;
	static bool hooked;
	if (!hooked && std::atexit(atend) == 0)
		hooked = true;
	colours = info.wAttributes;
	SetConsoleCtrlHandler(onctrl, TRUE);
	// Without processed input Ctrl-C is a key; keys are read as events,
	// which are never echoed and never wait for Enter; with window input a
	// change of the buffer's size is an event too.
	SetConsoleMode(in, (inmode & ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT |
		ENABLE_ECHO_INPUT)) | ENABLE_WINDOW_INPUT);
	insession = true;
	resized();  // the size the session begins with
	scrclear();
	return true;
}

// The bytes of a key's UTF-8 that key has not returned yet.
static unsigned char queue[4];
static int nqueue, iqueue;

// Queues the UTF-8 bytes of code point u.
static void enqueue(unsigned u)
{
	int n = u < 0x80 ? 1 : u < 0x800 ? 2 : u < 0x10000 ? 3 : 4;
	static const unsigned lead[] = {0, 0, 0xc0, 0xe0, 0xf0};
	for (int k = n - 1; k > 0; k--, u >>= 6)
		queue[k] = static_cast<unsigned char>(0x80 | (u & 0x3f));
	queue[0] = static_cast<unsigned char>(lead[n] | u);
	nqueue = n;
	iqueue = 0;
}

// Whether the key types nothing and is no key of its own: Shift, Ctrl, Alt
// and the like, pressed before the key they change.
static bool modifier(WORD vk)
{
	return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || vk == VK_CAPITAL || vk == VK_NUMLOCK ||
		vk == VK_SCROLL || vk == VK_LWIN || vk == VK_RWIN;
}

// The key put back, which the next key returns.
static int back;
static bool isback;

void unkey(int k)
{
	back = k;
	isback = true;
}

// What keyof returns for an event that makes no key yet: a key let go, a
// modifier alone, the first half of a surrogate pair.
static constexpr int nokey = -2;

// The key of a console's key event, or nokey.
static int keyof(const KEY_EVENT_RECORD &k)
{
	static unsigned high;  // the first half of a surrogate pair
	if (!k.bKeyDown || modifier(k.wVirtualKeyCode))
		return nokey;
	unsigned ch = k.uChar.UnicodeChar;
	WORD vk = k.wVirtualKeyCode;
	if (vk == VK_UP || vk == VK_DOWN || vk == VK_LEFT || vk == VK_RIGHT) {
		// With Shift, Ctrl or Alt another key, as on a terminal.
		const DWORD mods = SHIFT_PRESSED | LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED | LEFT_ALT_PRESSED |
			RIGHT_ALT_PRESSED;
		if (k.dwControlKeyState & mods)
			return kother;
		return vk == VK_UP ? kup : vk == VK_DOWN ? kdown : vk == VK_LEFT ? kleft : kright;
	}
	if (k.wVirtualKeyCode == VK_RETURN || ch == '\r' || ch == '\n')
		return kenter;
	if (k.wVirtualKeyCode == VK_BACK || ch == '\b')
		return kback;
	if (ch == 3 || ch == 12)
		return ch == 3 ? kintr : kredraw;
	if (ch >= 0xd800 && ch < 0xdc00) {
		high = ch;
		return nokey;
	}
	if (ch >= 0xdc00 && ch < 0xe000) {
		if (high == 0)
			return nokey;
		ch = 0x10000 + ((high - 0xd800) << 10) + (ch - 0xdc00);
	}
	high = 0;
	if (ch == 0 || ch == 0x1b)
		return kother;
	enqueue(ch);
	return queue[iqueue++];
}

int key()
{
	if (isback) {
		isback = false;
		return back;
	}
	if (iqueue < nqueue)
		return queue[iqueue++];
	for (;;) {
		// The console tells of a new size of its buffer, which a window
		// made shorter or taller keeps; so the window is looked at too,
		// while no key comes.
		DWORD wait = WaitForSingleObject(in, 250);
		if (wait == WAIT_TIMEOUT && resized())
			return kresize;
		if (wait == WAIT_TIMEOUT)
			continue;
		INPUT_RECORD rec;
		DWORD n;
		if (!ReadConsoleInputW(in, &rec, 1, &n) || n != 1)
			return EOF;
		if (rec.EventType == WINDOW_BUFFER_SIZE_EVENT) {
			resized();
			return kresize;
		}
		int c = rec.EventType == KEY_EVENT ? keyof(rec.Event.KeyEvent) : nokey;
		if (c != nokey)
			return c;
	}
}

void scrput(int r, const char *s)
{
	wchar_t w[4 * scrcols];
	int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, w, static_cast<int>(std::size(w)));
	n = n > 0 ? n - 1 : 0;  // less the terminating zero; none where the text is too long
	for (int c = 0; c < scrcols; c++) {
		cells[r][c].Char.UnicodeChar = c < n ? w[c] : L' ';
		cells[r][c].Attributes = colours;
	}
	lo = r < lo ? r : lo;
	hi = r > hi ? r : hi;
}

void scrclear()
{
	wipe = true;
	for (int r = 0; r < scrrows; r++)
		scrput(r, "");
}

void scrshow(int r, int c)
{
	if (wipe) {  // the whole buffer, as clrscr blanks it
		CONSOLE_SCREEN_BUFFER_INFO info;
		if (GetConsoleScreenBufferInfo(out, &info)) {
			DWORD all = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y), n;
			FillConsoleOutputCharacterW(out, L' ', all, {0, 0}, &n);
			FillConsoleOutputAttribute(out, colours, all, {0, 0}, &n);
		}
		wipe = false;
	}
	if (hi >= lo) {
		SMALL_RECT to = {0, static_cast<SHORT>(lo), scrcols - 1, static_cast<SHORT>(hi)};
		WriteConsoleOutputW(out, &cells[lo][0], {scrcols, static_cast<SHORT>(hi - lo + 1)}, {0, 0}, &to);
	}
	lo = scrrows;
	hi = -1;
	SetConsoleCursorPosition(out, {static_cast<SHORT>(c), static_cast<SHORT>(r)});
}

void scrover(int r)
{
	// Ignored before processed input is back, when Ctrl-C is no key.
	SetConsoleCtrlHandler(nullptr, TRUE);
	scrend(r);
}

void scrend(int r)
{
	if (!insession)
		return;
	scrshow(r, 0);
	SetConsoleMode(in, inmode);
	SetConsoleCtrlHandler(onctrl, FALSE);
	insession = false;
}
