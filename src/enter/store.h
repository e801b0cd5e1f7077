// skorvel-enter --type: the writing of SHEETS and of the score file, and
// what a stop says of them.
#pragma once

#include "sheets.h"
#include "typing.h"

// The first game that s lacks of the first players, match by match and
// player by player in the roster's order, into m and p; false when it has
// them all.
bool firstgap(const sheets &s, int players, int &m, int &p);

// The cursor on to the first game that SHEETS lacks, or, when it has them
// all, to the standings, the score file written from SHEETS as it stands.
void advance();

// Appends the record under way to SHEETS, after the part of it that is
// there already, or writes SHEETS anew with the mend under way, or reads
// SHEETS anew, or writes the score file, as what says; then goes on. On a
// failure, says so and waits for Enter to try again.
void store(task what);

// The roster typed, the game typed, a game in SHEETS mended with the total
// sheet typed for it, and player tour.p's name mended: each to SHEETS.
void saveroster();
void savegame();
void savemend(int sheet);
void savename();

// Says on standard error, once the screen is given back, why the run
// stopped (gone: the terminal is) and what SHEETS holds.
void stopped(bool gone);
