// The console on POSIX systems: the screen through the controlling terminal,
// the key through standard input in raw mode.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "console.h"

static termios saved;  // the terminal's settings while getch has changed them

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
	tcsetattr(STDIN_FILENO, TCSANOW, &saved);
	std::signal(sig, SIG_DFL);
	std::raise(sig);
}

static const int ends[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

int getch()
{
	unsigned char c;
	if (tcgetattr(STDIN_FILENO, &saved) != 0) {  // no terminal: one byte or the end
		ssize_t n;
		do
			n = read(STDIN_FILENO, &c, 1);
		while (n < 0 && errno == EINTR);
		return n == 1 ? c : EOF;
	}

	struct sigaction act = {}, old[std::size(ends)];
	act.sa_handler = restore;
	sigemptyset(&act.sa_mask);
	for (std::size_t s = 0; s < std::size(ends); s++)
		sigaction(ends[s], &act, &old[s]);

	termios raw = saved;
	raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);  // no line editing, no echo,
	raw.c_iflag &= ~static_cast<tcflag_t>(IXON);  // Ctrl-C, Ctrl-Z, Ctrl-S, Ctrl-V are keys
	raw.c_cc[VMIN] = 1;   // one byte ends the read
	raw.c_cc[VTIME] = 0;  // however long it takes
	tcsetattr(STDIN_FILENO, TCSANOW, &raw);

	// Exactly one byte: the rest of a key's codes (a cursor key sends
	// ESC [ A) stays unread, and restoring with TCSANOW discards none of it.
	ssize_t n;
	do
		n = read(STDIN_FILENO, &c, 1);
	while (n < 0 && errno == EINTR);

	tcsetattr(STDIN_FILENO, TCSANOW, &saved);
	for (std::size_t s = 0; s < std::size(ends); s++)
		sigaction(ends[s], &old[s], nullptr);
	return n == 1 ? c : EOF;
}

bool istty(std::FILE *f) { return isatty(fileno(f)) == 1; }

void binary(std::FILE *) {}  // POSIX streams have no text mode
