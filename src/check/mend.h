// The one change that would make a faulty game whole.
#pragma once

#include "rules.h"

enum mendkind { xnone, xmove, xzeros, xlines, xjoin, xdrop, xadd, xswap, xvalue };  // the kinds of change
inline constexpr int maxalt = 2;  // other places that a change there would mend as well
// One change that makes a game whole.
struct mendment {
	mendkind kind;
	int row, idx;     // the first number moved, left out or changed, or where one is missing
	bool exact;       // the place is known; otherwise only the line
	int pins, most;   // a number changed: the counts that mend the game, from pins to most
	int nalt;         // a swap: the number (or the line) it changes places with; a number changed: others that could be
	int altrow[maxalt], altidx[maxalt], altpins[maxalt];
	int frame;        // a 0 left out: the frame of the ball not thrown that it stands for, or -1
	bool gone[matrow][maxnum];  // the numbers left out (zeros) or moved (move)
	game3 g;          // the game mended
	verdict v;
};

// Finds the change: the tenth frame's bonus balls moved to the first-ball
// line, the 0s of every empty box left out, a 0 for a ball not thrown left
// out, a strike's 10 typed "1 0" or 1, two numbers side by side swapped,
// one number put in or left out, one number changed (in up to 1 + maxalt
// places), or two of the lines swapped. kind is xnone when no such change
// makes the game whole.
void mend(const game3 &g, mendment &x);

// The games that these 3 x players score lines give that break no rule
// (whole, or unfinished), a bit a player.
unsigned fitting(const char *const *lines, int players);

// The places where one number of another count makes the game whole, when
// there are no more than 1 + maxalt of them (kind xvalue); with ten, where
// a 1 of the first-ball line made 10 does.
bool mistyped(const game3 &g, mendment &x, bool ten);

// The lines where one number put in, somewhere and of some count, makes
// the game whole, a bit a line.
unsigned leftout(const game3 &g);

// Where a 1 of the first-ball line and the 0 after it, made one 10 (a
// strike's 10 typed with a blank in it), make the game whole and the 0
// left out alone does not: the 1's index, with the game mended into h and
// its verdict into v, when just one such place does; else -1. The line may
// hold a number more than a line keeps.
int tenapart(const game3 &g, game3 &h, verdict &v);
