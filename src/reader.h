// The score file reader: fills num, name and score from the score file.
#pragma once

#include <cstdint>

#include "console.h"

// Reads the whole score file. Ends the run with the parsing error when a
// match block is not closed by a separator line, and refuses more players
// than the tables hold.
void readscores(textin &f1);

// Splits the score line arr into ball row j of player i, one cell per
// token, then writes and flushes one line break.
void convert(const char *arr, int i, int j);

// Reads one line of at most n - 1 characters into buf (the line read of the
// score file: a full buffer leaves the rest of the line for the next read).
void readln(textin &f, char *buf, int n);

// The leading-integer rule: white space, one sign, digits; the low 16 bits.
std::int16_t toint(const char *s);
