// The box reader: one mark of a frame box at a time, as a score sheet
// writes it. The sheets file reads every box through it, and so does the
// entry screen for every key, so that both judge a mark by the same code.
#pragma once

#include "tables.h"

// The pins of frame f's next ball (f from 0), after its first n balls in
// the order thrown, from the mark c typed for it: X (or x) a strike, /
// the ball that makes a spare, T the third ball that makes a ten, - (or 0)
// no pins, 1 to 9 the pins, the digit also where / or T belongs. False for
// a mark that cannot stand there, with the reason in the words of the
// sheet in why ("frame 4: only 2 pins stand"), size bytes at most.
// A byte that is no mark at all is refused as such first, whatever the
// frame holds.
bool mark(int f, const int *balls, int n, char c, int &pins, char *why, int size);

// Whether the character of len bytes at ch is no mark at all, wherever it
// stands; if so the reason, for frame f, into why: a printable one in
// quotes (all of a UTF-8 letter), any other byte by its value.
bool nomark(int f, const char *ch, int len, char *why, int size);

// The marks of a game's boxes as the sheets file writes them, "X 7/ 53T"
// and so on: the frames from the first up to the last that has a ball,
// n[f] balls of frame f in balls[f], separated by blanks, into out (size
// bytes; boxlen hold any game).
inline constexpr int boxlen = maxfrm * (maxbal + 1);
void boxes(const int balls[maxfrm][maxbal], const int n[maxfrm], char *out, int size);
