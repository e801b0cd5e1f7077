// The sheets file's match heading, "match 0": the line that begins a
// block of game lines. The sheets reader reads its blocks by it, and the
// checker tells a sheets file given for a score file by it.
#pragma once

// A blank between the parts of any line of a sheets file, and between the
// boxes of a game line: a space or a tab.
inline bool blank(char c) { return c == ' ' || c == '\t'; }

// Whether s reads as a match heading, "match 2", of match m: the word in
// any case, blanks, a number, nothing more but blanks. Loose: as one but
// for its blank or a mark after it ("match2", "match 2:"), and not as one.
bool heading(const char *s, int len, int &m, bool loose);
