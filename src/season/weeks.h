// The weeks of the season. A week is a league night: when every file has
// a date, the files of one date; otherwise, in the order given, each file
// without a date is a week of its own, and files of one date one after
// another are one week. The weeks are numbered from 1 in their order, and
// each is named by its date or, without one, by its first file's name.
// The season reads them a week at a time, each file in turn:
//
//     while (nextweek())
//         while (const nightfile *f = weekfile())
//             ...
#pragma once

#include "nights.h"

inline constexpr int weeknamemax = 256;  // bytes of a week's name, its end included
struct week {
	int number;              // from 1; 0 before the first
	int date;                // yyyymmdd, 0 for none
	char name[weeknamemax];  // its date as written, or its first file's name without its folders and .txt or .sheets
	int files;               // its files given so far
};
extern week thisweek;
extern int nsheets;  // the files that weekfile gave that are sheets files

// Says that the season mixes files with a date and files without, of the
// counts that surveynights of nights.h gives: the number of warnings, 1
// or 0.
int mixedweeks(int files, int dated);

// Begins the next week: false after the last.
bool nextweek();

// The next file of the week begun, nullptr after its last.
const nightfile *weekfile();

// The path of the week's k-th file from 0, as weekfile gave it; nullptr
// for one past those that the week's table keeps.
const char *weekpath(int k);
