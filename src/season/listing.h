// A folder's names, or on Windows the names of the files a pattern
// matches, a part at a time in the byte order of the names: the first
// listmax of those after the last name of the part before. A folder of any
// size so costs the memory of one part.
#pragma once

#include "folders.h"

inline constexpr int listmax = 256;  // names of a part
inline constexpr int namemax = 256;  // bytes of a name, its end included
struct part {
	char dir[pathmax];            // what each path begins with
	int n;
	char name[listmax][namemax];  // in no order
	int order[listmax];           // the i-th name by byte order is name[order[i]]
};

// The first part of the listing of where into l (first), or the part
// after the one that l holds: 1 when there is one, 0 after the last, -1
// when where cannot be read (errno says why).
int readpart(const char *where, part &l, bool first);
