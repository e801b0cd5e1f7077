// The checker's diagnostics: each notes the game whose lines it stands on
// and the line as it was read, so that a format needs nothing else to
// write it.
#include <cstdarg>
#include <cstring>

#include "checker.h"

// The game whose score lines include line n: its match and player.
static void concern(int n, int &m, int &p)
{
	m = p = -1;
	for (int q = 0; q < num && q < maxply; q++)
		for (int r = 0; r < maxrow; r++)
			if (rowitem[q][r] >= 0 && items[rowitem[q][r]].line == n) {
				m = r / matrow;
				p = q;
				return;
			}
}

// Line n of the file as it was read, the pieces of a line read in two joined.
static void source(int n, char *out, int size)
{
	int len = 0;
	for (int i = 0; i < nitem; i++)
		for (int k = 0; items[i].line == n && k < items[i].len && len < size - 1; k++)
			out[len++] = items[i].text[k];
	out[len] = '\0';
}

int say(int line, int col, bool error, const char *fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	int d = vtell(line, col, error, fmt, ap);
	va_end(ap);
	if (d >= 0) {
		diag &x = diagat(d);
		concern(line, x.m, x.p);
		source(line, x.src, sizeof x.src);
	}
	return d;
}

void about(int d, int w)
{
	if (d >= 0) {
		diagat(d).m = w;
		diagat(d).p = -1;
	}
}
