// The score file reader: fills num, name and score from the score file.
#pragma once

#include "console.h"

// Reads the whole score file. Ends the run with the parsing error when a
// match block is not closed by a separator line, and refuses more players
// than the tables hold.
void readscores(textin &f1);

// Splits the score line arr into ball row j of player i, one cell per
// number, then writes and flushes one line break.
void convert(const char *arr, int i, int j);
