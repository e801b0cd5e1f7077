// What skorvel-enter says on standard error of a sheets file: its
// diagnostics.
#pragma once

#include <cstdio>

// The diagnostics of diags.h, in the order of the file, one a line in the
// GNU form: "SHEETS:LINE:COLUMN: error: TEXT" (no column where the whole
// line is meant), SHEETS as given, "-" for standard input, each with its
// notes, and on a terminal with its line and a caret under its column;
// then how many more there were, if any.
void putdiags(std::FILE *to, const char *file);
