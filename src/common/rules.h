// The three-ball rules, for every program that takes a game ball by ball.
// Frames 1 to 9: a first ball of 10 is a strike and the frame has no other
// ball; otherwise a second ball, and if the two make 10 the frame is a
// spare and has no third; otherwise a third, and the three make at most
// 10. The tenth frame: a strike takes two bonus balls and a spare one, in
// the first-ball line behind its first ball; otherwise a third ball, in
// the third-ball line.
#pragma once

#include <cstdint>

#include "tables.h"

// A frame's balls: a tenth-frame strike's two bonus balls, a spare's one.
enum ballkind { bfirst, bsecond, bthird, bbonus1, bbonus2, bbonus };
extern const char *const ballword[6];  // each in words: "first ball" to "bonus ball"

// What the next ball of a frame may be.
struct nextball {
	ballkind kind;
	int row;       // the line of the score file it stands in: 0 first-ball, 1 second, 2 third
	int standing;  // the pins standing for it, the most it can take
};

// The next ball of frame f (0 to 9) after its first n balls, in the order
// they were thrown. False when the frame is whole after them.
bool next(int f, const int *balls, int n, nextball &b);

// The marks of a frame's balls as a score sheet shows them, with nothing
// between them: X a strike, / the ball that makes a spare, T the third
// that makes a ten, - no pins, 1 to 9. Frame f's n balls, in order, into
// out (maxbal + 1 bytes). False when a ball takes more pins than stand:
// from there on every ball is shown by its count, ? above 9.
bool marks(int f, const int *balls, int n, char *out);

// Those marks with a blank between each two, as a frame box shows them:
// "X 7 /". Into out, 2 * maxbal bytes.
void spaced(const char *marks, char *out);

inline constexpr int maxnum = maxcel + 2;  // numbers of a line, with room to try one more

// One game's three lines as numbers of pins, each 0 to 10.
struct game3 {
	std::int16_t v[matrow][maxnum];
	int n[matrow];
};

enum gamekind { whole, unfinished, bad };  // what a game is
enum faultkind { fnone, fpins, fover, fshort };  // why it is none: too many pins, a number left over, one missing

// What the rules make of a game's lines.
struct verdict {
	gamekind kind;
	faultkind fault;
	int frame, ball;    // unfinished: the next ball a whole game needs; bad: where the fault shows (frame 10 past the tenth)
	int row, idx;       // the number at fault, or idx == n[row] where one is missing
	int lrow, lidx;     // the last number read
	int frm[matrow][maxnum]; // the frame (0 to 9) each number was read into, -1 for none
	int bal[matrow][maxnum]; // and as which ball
};

// Reads the game ball by ball under the rules.
void walk(const game3 &g, verdict &v);

// Lays a game's balls, frame by frame in the order they were thrown, into
// its three lines: n[f] balls of frame f in balls[f].
void lay(const int balls[maxfrm][maxbal], const int n[maxfrm], game3 &g);
