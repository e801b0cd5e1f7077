// The console on POSIX systems: the screen through the controlling terminal,
// the key through standard input in raw mode; the whole-screen session in
// VT100 sequences on standard output.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include "console.h"

static termios saved;  // the terminal's settings while getch or a session has changed them
static volatile std::sig_atomic_t insession;  // a session has the terminal
static const char bye[] = "\x1b[?25h\x1b[24;1H\n";  // the cursor shown, below the session's screen

int stdnull()
{
	int closed = 0;
	// In order, so that each open takes the lowest descriptor free: the
	// closed one.
	for (int fd = 0; fd < 3; fd++) {
		if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
			continue;
		closed |= 1 << fd;
		int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
		if (null > fd) {
			dup2(null, fd);
			close(null);
		}
	}
	return closed;
}

void clrscr()
{
	// clrscr is the first call of every run, so standard output gets its
	// buffering here, before anything is written: every piece shows at once
	// on a terminal, and a file or pipe gets it at the program's flushes.
	if (isatty(STDOUT_FILENO))
		std::setvbuf(stdout, nullptr, _IONBF, 0);
	else
		std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
	// A reader that went away is a refused write like any other: the run
	// goes on to the key wait instead of dying of SIGPIPE.
	std::signal(SIGPIPE, SIG_IGN);

	int fd = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
	if (fd < 0)
		return;  // no terminal (a cron job, a test): nothing to clear
	static const char home[] = "\x1b[H\x1b[2J";  // cursor home, erase screen
	(void)!write(fd, home, sizeof home - 1);
	close(fd);
}

// A signal that ends the process during the wait first gives the terminal
// back its settings, then ends the process the way the signal would have.
static void restore(int sig)
{
	if (insession)
		(void)!write(STDOUT_FILENO, bye, sizeof bye - 1);
	tcsetattr(STDIN_FILENO, TCSANOW, &saved);
	std::signal(sig, SIG_DFL);
	std::raise(sig);
}

static const int ends[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// Makes the signals that end a process restore the terminal first; their
// handlers before go into old.
static void catchends(struct sigaction *old)
{
	struct sigaction act = {};
	act.sa_handler = restore;
	sigemptyset(&act.sa_mask);
	for (std::size_t s = 0; s < std::size(ends); s++)
		sigaction(ends[s], &act, &old[s]);
}

// Puts the terminal from saved into raw mode, with the input flags in
// also off.
static void rawmode(tcflag_t in)
{
	termios raw = saved;
	raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);  // no line editing, no echo,
	raw.c_iflag &= ~(static_cast<tcflag_t>(IXON) | in);  // Ctrl-C, Ctrl-Z, Ctrl-S, Ctrl-V are keys
	raw.c_cc[VMIN] = 1;   // one byte ends the read
	raw.c_cc[VTIME] = 0;  // however long it takes
	tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

// One byte of standard input. False at its end or on a failure.
static bool byte(unsigned char &c)
{
	ssize_t n;
	do
		n = read(STDIN_FILENO, &c, 1);
	while (n < 0 && errno == EINTR);
	return n == 1;
}

int getch()
{
	unsigned char c;
	if (tcgetattr(STDIN_FILENO, &saved) != 0)  // no terminal: one byte or the end
		return byte(c) ? c : EOF;

	struct sigaction old[std::size(ends)];
	catchends(old);
	rawmode(0);

	// Exactly one byte: the rest of a key's codes (a cursor key sends
	// ESC [ A) stays unread, and restoring with TCSANOW discards none of it.
	bool got = byte(c);

	tcsetattr(STDIN_FILENO, TCSANOW, &saved);
	for (std::size_t s = 0; s < std::size(ends); s++)
		sigaction(ends[s], &old[s], nullptr);
	return got ? c : EOF;
}

bool istty(std::FILE *f) { return isatty(fileno(f)) == 1; }

void binary(std::FILE *) {}  // POSIX streams have no text mode

// The session's output waits here for scrshow: VT100 sequences and text.
static char pend[16384];
static int npend;
static struct sigaction before[std::size(ends)];  // the handlers before the session

// SIGWINCH, the terminal's new size, is held off during the session but
// while key waits, so that one that comes just before the wait still ends
// it; its handler only marks it.
static volatile std::sig_atomic_t winched;
static struct sigaction winchbefore;
static sigset_t maskbefore, inwait;  // the signal mask before the session, and while key waits

static void onwinch(int) { winched = 1; }

// Adds n bytes to the pending output; what does not fit is dropped.
static void add(const char *s, std::size_t n)
{
	std::size_t room = sizeof pend - static_cast<std::size_t>(npend);
	n = n < room ? n : room;
	std::memcpy(pend + npend, s, n);
	npend += static_cast<int>(n);
}

// Adds the sequence that puts the cursor at row r and column c.
static void at(int r, int c)
{
	char seq[24];
	int n = std::snprintf(seq, sizeof seq, "\x1b[%d;%dH", r + 1, c + 1);
	add(seq, static_cast<std::size_t>(n));
}

// Empties the pending output. The cursor is hidden while the rows change,
// so that it never shows where it does not stand.
static void reset()
{
	npend = 0;
	add("\x1b[?25l", 6);
}

// Writes the pending output whole, and empties it.
static void flush()
{
	for (int done = 0; done < npend;) {
		ssize_t w = write(STDOUT_FILENO, pend + done, static_cast<std::size_t>(npend - done));
		if (w < 0 && errno == EINTR)
			continue;
		if (w <= 0)
			break;  // the terminal is gone: nothing more can be shown
		done += static_cast<int>(w);
	}
	reset();
}

// The terminal as it was, at an exit that skipped the session's end.
static void atend()
{
	if (insession)
		scrend(scrrows - 1);
}

bool scrsize(int &cols, int &rows)
{
	winsize ws = {};
	if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0)
		return false;
	cols = ws.ws_col;
	rows = ws.ws_row;
	return true;
}

bool scrbegin()
{
	if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0)
		return false;
	static bool hooked;
	if (!hooked && std::atexit(atend) == 0)
		hooked = true;
	// A write past the size a file may have fails like a full disk,
	// instead of ending the process.
	std::signal(SIGXFSZ, SIG_IGN);
	std::signal(SIGPIPE, SIG_IGN);
	catchends(before);
	struct sigaction act = {};
	act.sa_handler = onwinch;
	sigemptyset(&act.sa_mask);
	sigaction(SIGWINCH, &act, &winchbefore);
	sigset_t winch;
	sigemptyset(&winch);
	sigaddset(&winch, SIGWINCH);
	sigprocmask(SIG_BLOCK, &winch, &maskbefore);
	inwait = maskbefore;
	sigdelset(&inwait, SIGWINCH);
	winched = 0;
	insession = 1;
	rawmode(ICRNL);  // Enter is the carriage return it sends
	reset();
	scrclear();
	return true;
}

// Waits until standard input has a byte (or its end) or the terminal's
// size has changed; false for the change. A byte typed before the change
// is read first.
static bool waitkey()
{
	for (;;) {
		pollfd p = {STDIN_FILENO, POLLIN, 0};
		if (poll(&p, 1, 0) == 1)
			return true;
		if (winched) {
			winched = 0;
			return false;
		}
		fd_set in;
		FD_ZERO(&in);
		FD_SET(STDIN_FILENO, &in);
		if (pselect(STDIN_FILENO + 1, &in, nullptr, nullptr, nullptr, &inwait) >= 0 || errno != EINTR)
			return true;  // the read says what came: a byte, the end or a failure
	}
}

// The key put back, which the next key returns.
static int back;
static bool isback;

void unkey(int k)
{
	back = k;
	isback = true;
}

int key()
{
	unsigned char c;
	if (isback) {
		isback = false;
		return back;
	}
	if (!waitkey())
		return kresize;
	if (!byte(c))
		return EOF;
	switch (c) {
	case '\r': case '\n': return kenter;
	case 0x7f: case '\b': return kback;
	case 0x03: return kintr;
	case 0x0c: return kredraw;
	case 0x1b: break;
	default: return c;
	}
	// Escape alone, or the start of a key's sequence (ESC [ A, ESC O P,
	// ESC [ 1 5 ~): its bytes come at once, and all of them are taken.
	// An arrow is ESC [ or ESC O and a letter from A to D, with nothing
	// between; with a number there (ESC [ 1 ; 2 A, Shift and the arrow) it
	// is another key.
	pollfd p = {STDIN_FILENO, POLLIN, 0};
	if (poll(&p, 1, 30) != 1 || !byte(c))
		return kother;
	if (c != '[' && c != 'O')
		return kother;
	int between = 0;
	while (poll(&p, 1, 30) == 1 && byte(c) && !(c >= 0x40 && c <= 0x7e))
		between++;
	if (between > 0 || c < 'A' || c > 'D')
		return kother;
	static const int arrow[] = {kup, kdown, kright, kleft};  // A, B, C, D
	return arrow[c - 'A'];
}

void scrput(int r, const char *s)
{
	at(r, 0);
	add(s, std::strlen(s));
	add("\x1b[K", 3);  // the rest of the row blank
}

void scrclear() { add("\x1b[H\x1b[2J", 7); }

void scrshow(int r, int c)
{
	at(r, c);
	add("\x1b[?25h", 6);
	flush();
}

void scrover(int r)
{
	// Ignored before the terminal's settings are back, and kept so by
	// scrend, which gives the other signals their handlers.
	struct sigaction ign = {};
	ign.sa_handler = SIG_IGN;
	sigemptyset(&ign.sa_mask);
	sigaction(SIGINT, &ign, nullptr);
	for (std::size_t s = 0; s < std::size(ends); s++)
		if (ends[s] == SIGINT)
			before[s] = ign;
	scrend(r);
}

void scrend(int r)
{
	if (!insession)
		return;
	at(r, 0);
	add("\x1b[?25h", 6);
	flush();
	tcsetattr(STDIN_FILENO, TCSANOW, &saved);
	for (std::size_t s = 0; s < std::size(ends); s++)
		sigaction(ends[s], &before[s], nullptr);
	sigaction(SIGWINCH, &winchbefore, nullptr);
	sigprocmask(SIG_SETMASK, &maskbefore, nullptr);
	insession = 0;
}
