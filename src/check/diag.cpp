// The diagnostics of the file being checked: one line each in the GNU
// format, FILE:LINE:COLUMN: error: TEXT, in the order of the file.
#include <cstdarg>
#include <cstring>

#include "check.h"

diag diags[maxdiag];
int ndiag, nerror, nwarn, nlost;
static int order[maxdiag];  // the diagnostics by line and column

void say(int line, int col, bool error, const char *fmt, ...)
{
	(error ? nerror : nwarn)++;
	if (ndiag == maxdiag) {
		nlost++;
		return;
	}
	diag &d = diags[ndiag++];
	d.line = line;
	d.col = col;
	d.error = error;
	std::va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(d.text, sizeof d.text, fmt, ap);
	va_end(ap);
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

// Shows line n of the file as it was read, with a caret under column col.
static void caret(std::FILE *to, int n, int col)
{
	char text[2 * linlim];
	int len = 0;
	for (int i = 0; i < nitem; i++)
		for (int k = 0; items[i].line == n && k < items[i].len && len < static_cast<int>(sizeof text) - 1;
			k++) {
			unsigned char c = static_cast<unsigned char>(items[i].text[k]);
			text[len++] = c == '\t' ? ' ' : c >= ' ' && c < 127 ? static_cast<char>(c) : '?';
		}
	text[len] = '\0';
	std::fprintf(to, "%5d | %s\n      | %*s^\n", n, text, col - 1, "");
}

void printdiags(std::FILE *to, bool carets)
{
	for (int i = 0; i < ndiag; i++) {
		const diag &d = nth(i);
		putesc(to, path);
		if (d.col > 0)
			std::fprintf(to, ":%d:%d: %s: %s\n", d.line, d.col, d.error ? "error" : "warning", d.text);
		else
			std::fprintf(to, ":%d: %s: %s\n", d.line, d.error ? "error" : "warning", d.text);
		if (carets && d.col > 0)
			caret(to, d.line, d.col);
	}
}

static const char *outcomes[] = {
	"skorvel prints the report",
	"skorvel stops with \"Parsing Error:Fatal !!\"",
	"skorvel stops with \"Too Many Players:Fatal !!\"",
};

void summary()
{
	putesc(stdout, path);
	std::printf(": %d error%s, %d warning%s; %s\n", nerror, nerror == 1 ? "" : "s", nwarn,
		nwarn == 1 ? "" : "s", outcomes[fate]);
	if (nlost > 0) {
		putesc(stdout, path);
		std::printf(": %d more not shown\n", nlost);
	}
}
