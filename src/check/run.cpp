// One file from its reading to its output: the checks in their order, then
// the format asked for.
#include "check.h"

bool check(const char *file)
{
	if (!load(file))
		return false;
	layout();
	games();
	ties();
	sortdiags();
	return true;
}

void show(int mode, bool carets)
{
	if (mode == mjson) {
		json(nullptr);
	} else if (mode == mhtml) {
		html(nullptr);
	} else if (mode == mcsv) {
		printdiags(stderr, false);
		csv();
	} else {
		printdiags(stdout, carets);
		summary();
		if (mode == msheet)
			sheet();
	}
}
