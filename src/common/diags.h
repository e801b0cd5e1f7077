// The diagnostics of the file being read, for every program that names
// mistakes by line and column: each with its notes (a second place that
// the file cannot tell from the first, which counts in neither total),
// kept in the order of the file as they are found. One file's at a time:
// cleardiags begins the next.
#pragma once

#include <cstdarg>
#include <cstdio>

#include "fmtcheck.h"
#include "lines.h"

inline constexpr int maxdiag = 256;
inline constexpr int maxnote = 3;
inline constexpr int msglen = 640;
inline constexpr int srclen = 516;  // the bytes kept of a diagnostic's line: a sheets file's line is at most 512
struct remark {
	int line, col;  // col 0: the whole line
	char text[msglen / 2];
};
struct diag {
	int line, col;  // col 0: the whole line
	bool error;
	int m, p;              // the game whose lines it stands on, -1 for none; p -1 with m a tie for winner m of the standings
	char src[srclen];      // the line as read, for the caret; empty where none is kept
	char text[msglen];
	int nnote;
	remark notes[maxnote];
};
extern int ndiag, nerror, nwarn, nlost;  // kept, errors and warnings said, and those past maxdiag
void cleardiags();

// One diagnostic; the index of the diagnostic, or -1 when there is no room
// (it counts all the same).
int tell(int line, int col, bool error, const char *fmt, ...) FMTCHECK(4, 5);
int vtell(int line, int col, bool error, const char *fmt, std::va_list ap);

// A note to diagnostic d, if there is one.
void note(int d, int line, int col, const char *fmt, ...) FMTCHECK(4, 5);

// Diagnostic d's text said anew, once more is known than where it was found.
void retell(int d, const char *fmt, ...) FMTCHECK(2, 3);

diag &diagat(int d);    // diagnostic d, as tell returned it
const diag &nth(int i); // the i-th diagnostic in the order of the file

// The diagnostics kept, in the order of the file, each on its line
// as gnu writes it and each note on a line of its own under it; with
// carets (on a terminal), a diagnostic at a column is followed by the
// line as read, shown as the messages show it, with a caret under that
// column. Piped output so stays one finding a line.
void writediags(std::FILE *to, const char *file, bool carets);

// A sheets file's diagnostics as skorvel-enter and skorvel-season say
// them: as writediags writes them, "SHEETS:LINE:COLUMN: error: TEXT" with
// SHEETS as given ("-" for standard input), carets where to is a
// terminal; then how many more there were, if any.
void putdiags(std::FILE *to, const char *file);
