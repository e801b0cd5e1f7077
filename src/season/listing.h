// A folder's nights, or on Windows the names of the files a pattern
// matches, a part at a time in the order of their names (namecmp): the
// first listmax of those after the last name of the part before. A folder
// of any size so costs the memory of one part. In a folder (not among a
// pattern's files), a score file X.txt beside a sheets file X.sheets is no
// night: the sheets file is.
#pragma once

#include "folders.h"

inline constexpr int listmax = 256;  // names of a part
inline constexpr int namemax = 256;  // bytes of a name, its end included
struct part {
	char dir[pathmax];            // what each path begins with
	int n;
	char name[listmax][namemax];  // in no order
	int order[listmax];           // the i-th name in order is name[order[i]]
};

// The first part of the listing of where into l (first), or the part
// after the one that l holds: 1 when there is one, 0 after the last, -1
// when where cannot be read (errno says why).
int readpart(const char *where, part &l, bool first);

// The order of a folder's names: each run of digits compared as a number
// (week2 before week10), the rest byte by byte; names equal so (07 and
// 7) by their bytes. Below 0 when a goes first, 0 for the same name.
int namecmp(const char *a, const char *b);

// Whether the entry nm of the folder whose paths begin with dir is a score
// file that a sheets file of the same name stands beside, and so no night.
bool shadowed(const char *dir, const char *nm);
