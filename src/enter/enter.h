// skorvel-enter's own routines, grouped by the file that owns them; what
// other programs may use too is in boxes.h and sheets.h.
#pragma once

#include <cstdio>

#include "sheets.h"

// found.cpp: the diagnostics of the sheets file being read.
inline constexpr int maxfind = 256;
extern const char *shownpath;  // the file as diagnostics name it
void reset();                  // no diagnostics yet
int trouble(const char *file, const char *why);  // says that file cannot be read or written, and why; 2
void tell(sheets &s, int line, int col, bool error, const char *fmt, ...)  // one diagnostic; col 0: the whole line
#if defined(__GNUC__)
	__attribute__((format(printf, 5, 6)))
#endif
	;

// sheets.cpp: the reading of a sheets file.
inline constexpr int linemax = 512;         // a line longer than this is no line of a sheets file
inline constexpr long filemax = 1L << 20;   // nor a file longer than this a sheets file
bool blank(char c);                         // a blank between the parts of a line: space or tab
const char *called(const char *nm);         // a name as messages write it: as the sheets file does, escaped
// Whether s reads as a match heading, of match m; loose: as one but for its
// blank or a mark after it, "match0", "match 0:", and not as one.
bool heading(const char *s, int len, int &m, bool loose);

// from.cpp: the sheets file of a score file. The status to end with.
int from(const char *path);
