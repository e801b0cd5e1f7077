// The one change that would make a faulty game whole.
#pragma once

#include "rules.h"

enum mendkind { xnone, xmove, xzeros, xdrop, xadd };  // the kinds of change
// One change that makes a game whole.
struct mendment {
	mendkind kind;
	int row, idx;     // the first number moved or left out, or where one is missing
	bool exact;       // the place is known; otherwise only the line
	int frame;        // a 0 left out: the frame of the ball not thrown that it stands for, or -1
	bool gone[3][maxnum];  // the numbers left out (zeros) or moved (move)
	game3 g;          // the game mended
	verdict v;
};

// Finds the change: the tenth frame's bonus balls moved to the first-ball
// line, the 0s of every empty box left out, a 0 for a ball not thrown left
// out, one number put in, or one left out. kind is xnone when no such
// change makes the game whole.
void mend(const game3 &g, mendment &x);

// The games that these 3 x players score lines give that break no rule
// (whole, or unfinished), a bit a player.
unsigned fitting(const char *const *lines, int players);
