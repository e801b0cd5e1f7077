// The console on Windows: the screen through the console API, the key
// through the console's own input.
#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "console.h"

// <conio.h> would declare a getch of its own with C linkage; only its
// _getch is needed.
extern "C" int __cdecl _getch(void);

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
