// The writers: the lines of a sheets file, which its reader reads back as
// they were, and the score file that skorvel reads.
#pragma once

#include <cstdio>

#include "sheets.h"
#include "tables.h"

// The lines of a sheets file into out, each with its line end, for a
// writer that appends them itself; size bytes, linesize hold any. Their
// lengths. A roster line; a match heading, after an empty line; a game
// line, "NAME: BOXES = TOTAL" (no "= TOTAL" for a total of -1).
inline constexpr int linesize = 256;
int writename(const char *nm, char *out, int size);
int writematch(int m, char *out, int size);
int writegame(const char *nm, const int balls[maxfrm][maxbal], const int n[maxfrm], int total, char *out, int size);

// What a game line holds after its name's colon, without the line end:
// " BOXES = TOTAL", with no boxes (and no blank) for a game of no balls.
int writetail(const int balls[maxfrm][maxbal], const int n[maxfrm], int total, char *out, int size);

// The same lines to a stream, each false when the write fails.
bool putname(std::FILE *to, const char *nm);
bool putmatch(std::FILE *to, int m);
bool putgame(std::FILE *to, const char *nm, const int balls[maxfrm][maxbal], const int n[maxfrm], int total);

// The score file of the first nros players and their games, laid out as
// the guide shows it, with LF line ends: to a stream, or to the file at
// path, written in full to a new file beside it and then renamed over it,
// so that path holds either its old bytes or all the new ones. False when
// a write fails, with the reason in why (size bytes).
bool putscores(std::FILE *to, const sheets &s);
bool savescores(const char *file, const sheets &s, char *why, int size);
