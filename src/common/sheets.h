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
// every mistake in it (diags.h holds them, with their count); whether the
// tournament is whole is a check of its own, so that a file typed in part
// can be read and then added to. The names as its lines write them are
// the format's own rule (quotes.h), for the reader's messages and the
// writers alike.
#pragma once

#include <cstdint>

#include "linein.h"
#include "lines.h"
#include "tables.h"

inline constexpr int linemax = 512;        // a line longer than this is no line of a sheets file
inline constexpr long filemax = 1L << 20;  // nor a file longer than this a sheets file
inline constexpr int maxros = 8;           // roster lines kept: four players and a few more, to name the mistake
inline constexpr int rosnam = 64;          // bytes kept of a roster name
inline constexpr int namemax = namlim - 2;  // bytes of a name that skorvel reads whole
static_assert(keptmax >= linemax + bomlen + 2, "a line kept as read holds a sheets file's line whole");

// One game line: the game's balls frame by frame and the total on the sheet.
struct sgame {
	int line;                   // its line in the file; 0 when there is no game line
	int likely;                 // with none, the line of one whose name is not in the roster but that is likely
	                            // this player's game line (its error says so); 0 for none
	bool fine;                  // every box is (the start of) a frame under the rules
	bool whole;                 // ten frames with all their balls
	int balls[maxfrm][maxbal];  // each frame's balls in the order thrown
	int n[maxfrm];              // and how many; 0 for the frames after the last box
	int total;                  // the total written on the sheet; -1 for none, -2 for one that is no number
	                            // (or for none after an eleventh box, whose error is said instead)
	std::int16_t pts[maxfrm];   // the points skorvel gives each frame, when fine
	asread read;                // its line as the file holds it
};

// What a sheets file holds.
struct sheets {
	int nros;                    // players in the roster (more than maxply is a mistake)
	char name[maxros][rosnam];   // their names, unquoted, as skorvel will read them
	int nameline[maxros];        // the line of each
	asread nameread[maxros];     // and that line as the file holds it
	int heads;                   // match headings read: blocks 0 to heads - 1 have begun
	int headline[maxmat];        // the line of each match heading, 0 for none
	int shift;                   // what a heading's number is above its block's: 1 for headings
	                             // numbered from 1 (match 1, match 2, match 3, as people count)
	sgame game[maxmat][maxros];  // each player's game line in each match
	int lines;                   // lines read
	bool endlf;                  // empty or ending with a line end: a line can be added
	bool crlf;                   // the last line ends with CR LF: lines added end so too
	bool cut;                    // the reading stopped at a line or a file far too long
	bool scores;                 // the file reads as a score file, and its one error says so
};

// Reads the sheets file named file ("-" is standard input) into s and finds
// every mistake in what it holds, the diagnostics of file from none. False
// when the file cannot be read; errno says why.
bool readsheets(const char *file, sheets &s);

// Adds to the diagnostics of s's reading the mistakes of a tournament that
// is not whole: a match block missing, a player with no game line in a
// match; and the games without a total. A file with nothing in it, that
// its reading found no mistake in, is one error.
void complete(const sheets &s);
