// skorvel-enter --type: a tournament typed at the keyboard from the paper
// sheets (typing.h holds its state).
#pragma once

#include "fmtcheck.h"
#include "typing.h"

// The one state of the run, which the keys change and the screen draws.
extern typing tour;

// Runs the session on SHEETS, the score file written at the end to out
// (SHEETS with .txt for .sheets when out is nullptr). The exit status.
int typein(const char *sheets, const char *out);

// The messages line says what fmt makes.
void message(const char *fmt, ...) FMTCHECK(1, 2);

// The terminal's size, after it changed: the screen is drawn whole, or,
// while the terminal is smaller than it, gives way to a line that says so.
void measure();
