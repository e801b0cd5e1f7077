// What skorvel-enter says on standard error: the diagnostics of a sheets
// file, and a file that cannot be read or written.
#pragma once

#include <cstdio>

// The diagnostics of diags.h, in the order of the file, one a line in the
// GNU form: "SHEETS:LINE:COLUMN: error: TEXT" (no column where the whole
// line is meant), SHEETS as given, "-" for standard input, each with its
// notes, and on a terminal with its line and a caret under its column;
// then how many more there were, if any.
void putdiags(std::FILE *to, const char *file);

// Says that file cannot be read or written, and why. The exit status, 2.
int trouble(const char *file, const char *why);
