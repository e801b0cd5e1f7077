// The strays of a sheets file: game lines whose name is not in the roster.
// Each is an error when it is read; once the whole file is read, the error
// says whose game line the stray likely is, and where that player's game
// line is missing from its block, that is a note to it and not an error of
// its own, so that one slip is one error.
#pragma once

#include "sheets.h"

inline constexpr int maxstray = 32;  // game lines kept whose name is not in the roster

// A game line whose name is not in the roster.
struct stray {
	int line;
	int head;          // the line of its block's heading, 0 for a block that is no match
	int d;             // its error
	char nm[rosnam];   // the name
	int q;             // the player it is likely, -1 for none
	unsigned how;      // and why: alike, one letter off, or the one without a game line
};

// The strays of the file being read.
struct straylist {
	stray x[maxstray];
	int n;             // strays kept; past maxstray only their errors are said
};

// Says that the game line nm at col of line s.lines, in match block m (-1
// for a block that is no match), is not in the roster, and keeps it in r.
void stranger(straylist &r, const sheets &s, int m, int col, const char *nm);

// Each stray's error of r said anew with the player it likely is, once s
// holds the whole file, and that player's missing game line a note to it.
void placestrays(straylist &r, sheets &s);
