// The diagnostics, kept in the order found and in the order of the file.
#include <cstdio>
#include <cstring>

#include "console.h"
#include "diags.h"
#include "text.h"

static diag diags[maxdiag];
static int order[maxdiag];  // the diagnostics by line and column
int ndiag, nerror, nwarn, nlost;

void cleardiags()
{
	ndiag = nerror = nwarn = nlost = 0;
}

int vtell(int line, int col, bool error, const char *fmt, std::va_list ap)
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
	d.m = d.p = -1;
	d.src[0] = '\0';
	d.nnote = 0;
	std::vsnprintf(d.text, sizeof d.text, fmt, ap);
	// Insertion by line and column keeps diagnostics at one place in the order found.
	int j = ndiag;
	for (; j > 0; j--) {
		const diag &a = diags[order[j - 1]];
		if (a.line < line || (a.line == line && a.col <= col))
			break;
		order[j] = order[j - 1];
	}
	order[j] = ndiag;
	return ndiag++;
}

int tell(int line, int col, bool error, const char *fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	int d = vtell(line, col, error, fmt, ap);
	va_end(ap);
	return d;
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

void retell(int d, const char *fmt, ...)
{
	if (d < 0)
		return;
	std::va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(diags[d].text, sizeof diags[d].text, fmt, ap);
	va_end(ap);
}

diag &diagat(int d) { return diags[d]; }

const diag &nth(int i) { return diags[order[i]]; }

// The line n as read, shown, and a caret under the character at column col.
static void caret(std::FILE *to, int n, const char *src, int col)
{
	int len = static_cast<int>(std::strlen(src));
	std::fprintf(to, "%5d | %s\n      | %*s^\n", n, shown(src, len), upto(src, len, col - 1), "");
}

void writediags(std::FILE *to, const char *file, bool carets)
{
	for (int i = 0; i < ndiag; i++) {
		const diag &d = nth(i);
		gnu(to, file, d.line, d.col, d.error ? "error" : "warning", d.text);
		if (carets && d.col > 0)
			caret(to, d.line, d.src, d.col);
		for (int k = 0; k < d.nnote; k++)
			gnu(to, file, d.notes[k].line, d.notes[k].col, "note", d.notes[k].text);
	}
}

void putdiags(std::FILE *to, const char *file)
{
	writediags(to, file, istty(to));
	if (nlost > 0) {
		putesc(to, file);
		std::fprintf(to, ": %d more not shown\n", nlost);
	}
}
