// The plain text format: one diagnostic a line in the GNU format,
// FILE:LINE:COLUMN: error: TEXT, each note on a line of its own under its
// diagnostic, and a line that sums the file up.
#include "checker.h"

void printdiags(std::FILE *to, bool carets)
{
	writediags(to, path, carets);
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
