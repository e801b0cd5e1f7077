// The weeks of the season, from the nights in their order: a week begins
// with a file that has no date or a date other than the file before it.
#include <cstdio>
#include <cstring>

#include "dates.h"
#include "weeks.h"

week thisweek;
int nsheets;

// The night that the week's next file or the next week begins with, once
// it is read (its path stays as it is until the second read after).
static nightfile due;
static bool isdue, past;  // whether due holds a night, and whether the nights are past

// The paths of the week's files so far, end to end, while they fit: the
// k-th is kept when every one before it is.
inline constexpr int keptmax = 64;
static char kept[1 << 14];
static int keptat[keptmax], nkept, keptend;

int mixedweeks(int files, int dated)
{
	if (dated == 0 || dated == files)
		return 0;
	bool one = files - dated == 1;
	std::fprintf(stderr, "skorvel-season: warning: %d of the %d files %s no date in %s: the weeks go in the order "
		"given, each file without a date a week of its own\n", files - dated, files, one ? "has" : "have",
		one ? "its name" : "their names");
	return 1;
}

// Reads the next night into due, unless it holds one.
static void readdue()
{
	if (isdue || past)
		return;
	const nightfile *f = nextnight();
	past = f == nullptr;
	isdue = f != nullptr;
	if (isdue)
		due = *f;
}

bool nextweek()
{
	while (weekfile() != nullptr)  // a file of the week not taken is no week of its own
		;
	readdue();
	if (!isdue)
		return false;
	thisweek.number++;
	thisweek.date = due.date;
	thisweek.files = 0;
	if (due.date != 0)
		datetext(due.date, thisweek.name);
	else
		undatedname(due.path, thisweek.name, sizeof thisweek.name);
	nkept = keptend = 0;
	return true;
}

const nightfile *weekfile()
{
	static nightfile f;
	readdue();
	if (!isdue || thisweek.number == 0 || (thisweek.files > 0 && (due.date == 0 || due.date != thisweek.date)))
		return nullptr;
	f = due;
	isdue = false;
	int n = static_cast<int>(std::strlen(f.path)) + 1;
	if (nkept == thisweek.files && nkept < keptmax && keptend + n <= static_cast<int>(sizeof kept)) {
		std::memcpy(kept + keptend, f.path, static_cast<std::size_t>(n));
		keptat[nkept++] = keptend;
		keptend += n;
	}
	thisweek.files++;
	nsheets += f.sheets;
	return &f;
}

const char *weekpath(int k) { return k >= 0 && k < nkept ? kept + keptat[k] : nullptr; }
