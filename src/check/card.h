// A night as the season takes it, whatever it was read from: its players
// as skorvel reads them, each one's games as skorvel scores them and
// whether each was bowled, the line of each name, and how many of its
// warnings are ties. The checker makes one of the score file it has just
// checked; a night read another way makes the same.
#pragma once

#include "tables.h"

struct card {
	int n;                        // players
	char name[maxply][namlen];    // each one's name as skorvel reads it
	int line[maxply];             // the line of the file that names each one
	int games[maxply][maxmat];    // the pins of each game, as skorvel scores it
	bool bowled[maxply][maxmat];  // whether a ball was thrown in it (bowled of winners.h)
	int ties;                     // the warnings of a winner picked from a tie
};

// The score file that check() has just read into c, once it has no error
// (so that skorvel reads it to its report).
void checkedcard(card &c);
