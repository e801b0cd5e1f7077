// The three-ball rules: whether a game's three lines are a game, and the
// one change that would make them one. Frames 1 to 9: a first ball of 10
// is a strike and the frame has no other ball; otherwise a second ball,
// and if the two make 10 the frame is a spare and has no third; otherwise
// a third, and the three make at most 10. The tenth frame: a strike takes
// two bonus balls and a spare one, in the first-ball line behind its first
// ball; otherwise a third ball, in the third-ball line.
#pragma once

#include <cstdint>

#include "tables.h"

inline constexpr int maxnum = maxcel + 2;  // numbers of a line, with room to try one more

// One game's three lines as numbers of pins, each 0 to 10.
struct game3 {
	std::int16_t v[3][maxnum];
	int n[3];
};

enum { whole, unfinished, bad };          // what a game is
enum { fnone, fpins, fover, fshort };     // why it is none: too many pins, a number left over, one missing
enum { bfirst, bsecond, bthird, bbonus1, bbonus2, bbonus };  // a frame's balls: a tenth-frame strike's two bonus balls, a spare's one

// What the rules make of a game's lines.
struct verdict {
	int kind, fault;
	int frame, ball;    // unfinished: the next ball a whole game needs; bad: where the fault shows (frame 10 past the tenth)
	int row, idx;       // the number at fault, or idx == n[row] where one is missing
	int lrow, lidx;     // the last number read
	int frm[3][maxnum]; // the frame (0 to 9) each number was read into, -1 for none
	int bal[3][maxnum]; // and as which ball
};

// Reads the game ball by ball under the rules.
void walk(const game3 &g, verdict &v);

enum { xnone, xmove, xzeros, xdrop, xadd };  // the kinds of change
// One change that makes a game whole.
struct mendment {
	int kind;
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

// How many of the games that these 3 x players score lines give are whole.
int wholegames(const char *const *lines, int players);
