// The sheets file: a tournament as its paper score sheets show it. A
// roster of names, then three match blocks, each of one game line a player:
//
//     Alpha
//     Bravo
//
//     match 0
//     Alpha: X 7/ 53T X X 621 -/ 9-- X X72 = 172
//     Bravo: 8/ 333 X -54 711 9/ 62- X 54- 6/8 = 125
//
// The reader takes what a file holds, a roster and some games, and finds
// every mistake in it; whether the tournament is whole is a check of its
// own, so that a file typed in part can be read and then added to. The
// writers make the same lines, and the score file that skorvel reads.
#pragma once

#include <cstdint>
#include <cstdio>

#include "tables.h"

inline constexpr int maxros = 8;   // roster lines kept: four players and a few more, to name the mistake
inline constexpr int rosnam = 64;  // bytes kept of a roster name
inline constexpr int namemax = 8;  // bytes of a name that skorvel reads

// One game line: the game's balls frame by frame and the total on the sheet.
struct sgame {
	int line;                   // its line in the file; 0 when there is no game line
	bool fine;                  // every box is (the start of) a frame under the rules
	bool whole;                 // ten frames with all their balls
	int balls[maxfrm][maxbal];  // each frame's balls in the order thrown
	int n[maxfrm];              // and how many; 0 for the frames after the last box
	int total;                  // the total written on the sheet; -1 for none, -2 for one that is no number
	                            // (or for none after an eleventh box, whose error is said instead)
	std::int16_t pts[maxfrm];   // the points skorvel gives each frame, when fine
};

// What a sheets file holds.
struct sheets {
	int nros;                    // players in the roster (more than maxply is a mistake)
	char name[maxros][rosnam];   // their names, unquoted, as skorvel will read them
	int nameline[maxros];        // the line of each
	int heads;                   // match headings read: blocks 0 to heads - 1 have begun
	int headline[maxmat];        // the line of each match heading, 0 for none
	sgame game[maxmat][maxros];  // each player's game line in each match
	int lines;                   // lines read
	bool endlf;                  // empty or ending with a line end: a line can be added
	bool crlf;                   // the last line ends with CR LF: lines added end so too
	bool cut;                    // the reading stopped at a line or a file far too long
	int errors, warnings;
};

// Reads the sheets file named file ("-" is standard input) into s and finds
// every mistake in what it holds. False when the file cannot be read;
// errno says why.
bool readsheets(const char *file, sheets &s);

// The mistakes of a tournament that is not whole: a match block missing,
// a player with no game line in a match; and the games without a total.
void complete(sheets &s);

// The diagnostics found, in the order of the file, one a line in the GNU
// form: "SHEETS:LINE:COLUMN: error: TEXT" (no column where the whole line
// is meant), SHEETS as given, or "-" for standard input.
struct finding {
	int line, col;
	bool error;
	char text[480];
};
int nfound();
const finding &found(int i);
void putdiags(std::FILE *to);

// The points that skorvel gives each frame of a game, from its balls
// frame by frame (n[f] balls of frame f in balls[f]).
void points(const int balls[maxfrm][maxbal], const int n[maxfrm], std::int16_t pts[maxfrm]);

// A name as the lines of a sheets file write it: as it is, or in double
// quotes (with "" for a quote inside) when it would not stand as itself,
// "" for the empty name. Into out, size bytes (2 * rosnam + 3 hold any).
void quoted(const char *nm, char *out, int size);

// The writers, each false when a write fails: a roster line; a match
// heading, after an empty line; a game line, "NAME: BOXES = TOTAL" (no
// "= TOTAL" for a total of -1).
bool putname(std::FILE *to, const char *nm);
bool putmatch(std::FILE *to, int m);
bool putgame(std::FILE *to, const char *nm, const int balls[maxfrm][maxbal], const int n[maxfrm], int total);

// The same lines into out, each with its line end, for a writer that
// appends them itself; size bytes, linesize hold any. Their lengths.
inline constexpr int linesize = 256;
int nameline(const char *nm, char *out, int size);
int matchline(int m, char *out, int size);
int gameline(const char *nm, const int balls[maxfrm][maxbal], const int n[maxfrm], int total, char *out, int size);

// The score file of the first nros players and their games, laid out as
// the guide shows it, with LF line ends: to a stream, or to the file at
// path, written in full to a new file beside it and then renamed over it,
// so that path holds either its old bytes or all the new ones. False when
// a write fails, with the reason in why (size bytes).
bool putscores(std::FILE *to, const sheets &s);
bool savescores(const char *file, const sheets &s, char *why, int size);
