// The diagnostics of the file being checked, kept in the order found and
// sorted into the order of the file; each notes the game whose lines it
// stands on and the line as it was read, so that a format needs nothing
// else to write it.
#include <cstdarg>
#include <cstring>

#include "check.h"

static diag diags[maxdiag];
int ndiag, nerror, nwarn, nlost;
static int order[maxdiag];  // the diagnostics by line and column

// The game whose score lines include line n: its match and player.
static void concern(int n, int &m, int &p)
{
	m = p = -1;
	for (int q = 0; q < num && q < maxply; q++)
		for (int r = 0; r < maxrow; r++)
			if (rowitem[q][r] >= 0 && items[rowitem[q][r]].line == n) {
				m = r / 3;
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
	(error ? nerror : nwarn)++;
	if (ndiag == maxdiag) {
		nlost++;
		return -1;
	}
	diag &d = diags[ndiag];
	d.line = line;
	d.col = col;
	d.error = error;
	d.nnote = 0;
	concern(line, d.m, d.p);
	source(line, d.src, sizeof d.src);
	std::va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(d.text, sizeof d.text, fmt, ap);
	va_end(ap);
	return ndiag++;
}

void note(int d, int line, int col, const char *fmt, ...)
{
	if (d < 0 || diags[d].nnote == maxnote)
		return;
	remark &n = diags[d].notes[diags[d].nnote++];
	n.line = line;
	n.col = col;
	std::va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(n.text, sizeof n.text, fmt, ap);
	va_end(ap);
}

void about(int d, int w)
{
	if (d >= 0) {
		diags[d].m = w;
		diags[d].p = -1;
	}
}

void sortdiags()
{
	// Insertion sort keeps diagnostics at the same place in the order found.
	for (int i = 0; i < ndiag; i++) {
		int j = i;
		for (; j > 0; j--) {
			const diag &a = diags[order[j - 1]];
			if (a.line < diags[i].line || (a.line == diags[i].line && a.col <= diags[i].col))
				break;
			order[j] = order[j - 1];
		}
		order[j] = i;
	}
}

const diag &nth(int i) { return diags[order[i]]; }
