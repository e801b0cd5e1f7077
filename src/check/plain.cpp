// The plain text format: one diagnostic a line in the GNU format,
// FILE:LINE:COLUMN: error: TEXT, each note on a line of its own under its
// diagnostic, and a line that sums the file up.
#include <cstring>

#include "checker.h"

// Shows the line as it was read, escaped as the messages are, with a caret
// under the character at column col.
static void caret(std::FILE *to, int n, const char *src, int col)
{
	int len = static_cast<int>(std::strlen(src));
	std::fprintf(to, "%5d | %s\n      | %*s^\n", n, shown(src, len), upto(src, len, col - 1), "");
}

void printdiags(std::FILE *to, bool carets)
{
	for (int i = 0; i < ndiag; i++) {
		const diag &d = nth(i);
		gnu(to, path, d.line, d.col, d.error ? "error" : "warning", d.text);
		if (carets && d.col > 0)
			caret(to, d.line, d.src, d.col);
		for (int k = 0; k < d.nnote; k++)
			gnu(to, path, d.notes[k].line, d.notes[k].col, "note", d.notes[k].text);
	}
}

void summary(bool strict)
{
	putesc(stdout, path);
	std::printf(": %d error%s, %d warning%s%s; ", nerror, nerror == 1 ? "" : "s", nwarn, nwarn == 1 ? "" : "s",
		strict && nerror == 0 && nwarn > 0 ? " (under --strict the file fails)" : "");
	if (fatals[fate] == nullptr)
		std::printf("skorvel prints the report\n");
	else
		std::printf("skorvel stops with \"%s\"\n", fatals[fate]);
	if (nlost > 0) {
		putesc(stdout, path);
		std::printf(": %d more not shown\n", nlost);
	}
}
