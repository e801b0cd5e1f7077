// Text made fit to show: any bytes, a name or a number as typed, shown on
// a terminal or in a line of output without a control code reaching it
// and without breaking the line, and counted in the columns a terminal
// gives them. For every program that shows such text.
#pragma once

#include <cstdio>

// shown returns one of 8 buffers used in turn (and so do the routines
// that return its text): a message may hold at most 8 of them at once.
const char *shown(const char *s, int len);         // printable and escaped
void putesc(std::FILE *to, const char *s);         // the same as shown, straight to a stream, of any length
int width(const char *s);                          // the columns that shown text takes on a terminal
int upto(const char *s, int len, int at);          // the columns of s shown, up to the character at byte at
int bytesin(const char *s, int cols);              // the bytes of the longest start of shown text s that fits in cols columns
inline constexpr int maxcol = 79;                  // the widest line of the sheets, for an 80-column terminal
// Writes s shown, and a line end, on lines of at most maxcol columns broken
// at blanks, each line after the first indented by ind columns. Shown text
// stays as it is, so s may hold texts of shown.
void putwrapped(std::FILE *to, const char *s, int ind);

// A file name as a command line takes it, to show in a command that a
// message suggests: shown, and in double quotes where it holds a blank or
// a character that a shell gives a meaning. One of two buffers used in turn.
const char *argname(const char *file);

// The file's name without its folders, as a page to post shows it: the
// path as typed may tell more of the machine than belongs there. A folder
// ends at a / and at the system's own separator (\ on Windows).
const char *leafname(const char *file);

// FILE:LINE:COLUMN: KIND: TEXT, the file's name escaped, no column where
// the whole line is meant (col 0): the line of every diagnostic written.
void gnu(std::FILE *to, const char *file, int line, int col, const char *kind, const char *text);

