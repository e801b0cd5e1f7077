// The season's own diagnostics.
#include <cstdarg>
#include <cstdio>

#include "diags.h"
#include "said.h"
#include "text.h"

// Formats the message into a fixed buffer, cutting it after msglen - 1 bytes, before gnu gets it
// for stderr.
void vdiagnose(const char *file, int line, int col, bool error, const char *fmt, std::va_list ap)
{
	char msg[msglen];
	std::vsnprintf(msg, sizeof msg, fmt, ap);
	gnu(stderr, file, line, col, error ? "error" : "warning", msg);
}

void diagnose(const char *file, int line, int col, bool error, const char *fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	// The call uses ap up, so only va_end may follow.
	vdiagnose(file, line, col, error, fmt, ap);
	va_end(ap);
}
