// The box reader: the marks of a frame box as a score sheet writes them,
// and the boxes of a game line as frames. The sheets file reads every box
// through it, and the entry screen every key, so that both judge a mark by
// the same code and in the same words. Beside it the writer of a game's
// boxes, which the reader reads back as they were.
#pragma once

#include "heading.h"
#include "tables.h"

// The pins of frame f's next ball (f from 0), after its first n balls in
// the order thrown, from the character of len bytes at ch typed for it: X
// (or x) a strike, / the ball that makes a spare, T the third ball that
// makes a ten, - (or 0) no pins, 1 to 9 the pins, the digit also where /
// or T belongs. False for a character that cannot stand there, with the
// reason in the words of the sheet in why ("frame 4: only 2 pins stand"),
// size bytes at most. A character that is no mark at all is refused as
// such first, whatever the frame holds: a printable one named in quotes
// (all of a UTF-8 letter), any other byte by its value.
bool readmark(int f, const int *balls, int n, const char *ch, int len, int &pins, char *why, int size);

// What the boxes of a game line make.
struct boxline {
	bool fine;      // every box is (the start of) a frame under the rules
	bool whole;     // ten frames with all their balls
	bool eleventh;  // an eleventh box stands where the total belongs, and its error says so
};

// Reads the boxes of a game line, text[k] to text[e - 1], each up to a
// blank, into balls and n (empty to begin with): each box as the marks of
// its frame's balls, a strike typed 10 read as X, a box that stops short of
// its frame's balls an error but for the last. Every mistake is said on
// line `line` at its column, in the words of whose game ("match 0, Alpha").
boxline readboxes(const char *text, int k, int e, int line, const char *whose, int balls[maxfrm][maxbal],
	int n[maxfrm]);

// The marks of a game's boxes as the sheets file writes them, "X 7/ 53T"
// and so on: the frames from the first up to the last that has a ball,
// n[f] balls of frame f in balls[f], separated by blanks, into out (size
// bytes; boxlen hold any game).
inline constexpr int boxlen = maxfrm * (maxbal + 1);
void writeboxes(const int balls[maxfrm][maxbal], const int n[maxfrm], char *out, int size);
