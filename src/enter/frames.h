// A game's boxes as the entry screen walks them: each frame's box holds
// its own balls, its pins set up anew, so that a box can be typed again
// without its neighbours; a game mended so may for a while hold a box
// that is not whole between boxes that have balls.
#pragma once

#include "sheets.h"

// The frame of the box at cur, the box under the cursor: the tenth for
// the game's end, past it.
inline int boxframe(int cur) { return cur < maxfrm ? cur : maxfrm - 1; }

// Whether frame f's box of game g is whole: the frame takes no more balls.
bool wholebox(const sgame &g, int f);

// The box where game g goes on: the one after its last box with a ball
// when that one is whole (maxfrm after the tenth), else that box; 0 for a
// game with no ball.
int endbox(const sgame &g);

// The first box of game g before the one where it goes on that is not
// whole; -1 when there is none, as in a game typed in order.
int holebox(const sgame &g);

// Whether games g and h hold the same balls.
bool samegame(const sgame &g, const sgame &h);
