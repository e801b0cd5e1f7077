// The nights of the command line in the season's order. The order given
// is the NIGHT arguments' order, a folder's files in the order of their
// names (namecmp of listing.h), and on Windows a pattern's likewise; when
// every file has a date (dates.h), the files go by date, those of one
// date in the order given. The files are taken a part at a time, the
// first of them by that order after the last part's, found in a pass over
// every NIGHT, so that a season of any size costs the memory of one part.
#pragma once

// A night as the order gives it.
struct nightfile {
	const char *path;  // as the program names it
	int date;          // its date, as yyyymmdd; 0 for none
	bool sheets;       // a sheets file, by its name
	bool infolder;     // one of a folder's files (not a pattern's)
};

// The n NIGHT arguments at args, which the order reads.
void nightargs(int n, char **args);

// A pass over every NIGHT before the first is read: how many files they
// name (a folder's entry that is no file is none), and how many of those
// have a date; the order is by date when every one has. A folder that
// cannot be read is said on standard error and counted in unread.
void surveynights(int &files, int &dated);

// The next night in order, nullptr after the last; its path stays as it
// is until the second call after. A folder's entry that
// is no file (a FIFO, a link that leads nowhere) is said on standard
// error and counted in unread.
const nightfile *nextnight();
extern int unread;
