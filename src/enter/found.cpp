// The diagnostics of the sheets file being read, kept in the order found
// and written in the order of the file.
#include <cstdarg>

#include "check.h"
#include "enter.h"

static finding finds[maxfind];
static int order[maxfind];
static int nfind, lost;
const char *shownpath = "-";

void reset()
{
	nfind = lost = 0;
}

void tell(sheets &s, int line, int col, bool error, const char *fmt, ...)
{
	(error ? s.errors : s.warnings)++;
	if (nfind == maxfind) {
		lost++;
		return;
	}
	finding &d = finds[nfind];
	d.line = line;
	d.col = col;
	d.error = error;
	std::va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(d.text, sizeof d.text, fmt, ap);
	va_end(ap);
	// Insertion by line and column keeps findings at one place in the order found.
	int j = nfind++;
	for (; j > 0; j--) {
		const finding &a = finds[order[j - 1]];
		if (a.line < line || (a.line == line && a.col <= col))
			break;
		order[j] = order[j - 1];
	}
	order[j] = nfind - 1;
}

int nfound() { return nfind; }

const finding &found(int i) { return finds[order[i]]; }

void putdiags(std::FILE *to)
{
	for (int i = 0; i < nfind; i++) {
		const finding &d = found(i);
		gnu(to, shownpath, d.line, d.col, d.error ? "error" : "warning", d.text);
	}
	if (lost > 0) {
		putesc(to, shownpath);
		std::fprintf(to, ": %d more not shown\n", lost);
	}
}

int trouble(const char *file, const char *why)
{
	std::fprintf(stderr, "skorvel-enter: %s: %s\n", file, why);
	return 2;
}
