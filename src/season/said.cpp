// The season's own messages.
#include <cstdarg>
#include <cstdio>

#include "checker.h"
#include "said.h"

void vdiagnose(const char *file, int line, int col, bool error, const char *fmt, std::va_list ap)
{
	char msg[msglen];
	// A text longer than msglen - 1 bytes is cut there and still ends in a null, so gnu gets a
	// whole string.
	std::vsnprintf(msg, sizeof msg, fmt, ap);
	gnu(stderr, file, line, col, error ? "error" : "warning", msg);
}

void diagnose(const char *file, int line, int col, bool error, const char *fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	vdiagnose(file, line, col, error, fmt, ap);
	va_end(ap);
}

void trouble(const char *what, const char *why, const char *more)
{
	std::fprintf(stderr, "skorvel-season: ");
	putesc(stderr, what);
	// why goes in through %s, not as the format, so a percent sign in it prints as itself.
	std::fprintf(stderr, ": %s", why);
	putesc(stderr, more);
	std::fprintf(stderr, "\n");
}
