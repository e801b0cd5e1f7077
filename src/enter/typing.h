// The state of skorvel-enter --type: the tournament being typed at the
// keyboard, one game at a time, each appended to the sheets file before
// the next begins, and the games and names in it mended, each mend written
// into it at once. keys.cpp changes it key by key, store.cpp writes what
// it holds, and screen.cpp draws it.
#pragma once

#include "rewrite.h"
#include "sheets.h"
#include "tables.h"
#include "winners.h"
#include "write.h"

// What the keys do now.
enum phase {
	pcount,   // the number of players
	pname,    // a player's name
	pboxes,   // a game's boxes: the game being typed, or one in SHEETS opened to be mended
	ptotal,   // the total written on the sheet for the game
	prename,  // a roster name mended, on the row of the game under the cursor
	pwrite,   // a write failed: Enter tries again, Ctrl-C gives up
	pend      // every game is in: the standings; Enter ends the run, Up and Down go back to the games
};

// What a write is for: the roster, a game appended, the score file, and
// SHEETS written anew with a game or a name mended; or SHEETS read anew,
// after another program changed it into what the run cannot go on with.
enum task { troster, tgame, tscore, tmend, tread };

inline constexpr int msgsize = 160;  // the messages line's bytes
// The bytes of why a mend is not written, so that the line that says so,
// its words and why, fits in msgsize: "The mend is not written to FILE:
// REASON. Nothing typed is lost."
inline constexpr int whysize = msgsize - static_cast<int>(sizeof "The mend is not written to . Nothing typed is lost.");
// The bytes of the score file's name and why it is not written, in the
// line that says so with a few words: "The score file is not written: ...".
inline constexpr int scorewhy = msgsize - 40;

// The standings as the end screen shows them, worked out from SHEETS each
// time the score file is written from it.
struct standings {
	standing st;                  // places, game totals, pinfall and the winners, as rank() gives them
	bool played[maxply][maxmat];  // each game bowled: one not bowled shows -, and no average counts it
	bool averaged[maxply];        // the player bowled a game, so has an average,
	int avg[maxply];              // of the games bowled, the fraction dropped
};

// The tournament being typed: everything the screen shows, and the write
// under way.
struct typing {
	const char *file, *out;         // SHEETS and the score file, as named
	bool made;                      // SHEETS was not there, and its lock made it empty
	char outname[4096];             // the score file's name when -o names none
	sheets sh;                      // what SHEETS holds: the roster and the games, with those typed
	int players;                    // the roster's players, who play the games
	int games, saved;               // games in the tournament, and in SHEETS
	int resumed;                    // games in SHEETS when the run began; -1 when it held no roster
	bool keyed;                     // a key has been typed in this run
	int scored;                     // times the score file is written in this run
	bool over;                      // the run ends at the standings: they stay on the screen, without the keys
	phase ph;
	int m, p;                       // the game under the cursor (the match shown), or the name being typed
	int cur;                        // the box under the cursor, from 0; maxfrm past the tenth, the game's end
	bool retype;                    // the next key clears what is under the cursor first: a box that
	                                // holds marks, reached with an arrow, or the name
	int refused;                    // the total typed for the game and refused, -1 for none: the game's
	                                // totals are shown beside it
	sgame was;                      // the game under the cursor as SHEETS holds it, when it is there
	char field[4 * namemax];        // the count, the name or the total, as typed so far
	bool again;                     // the next Enter in the boxes goes to the total: set by Enter once on an
	                                // unfinished game (once more keeps it) and by a total refused
	char msg[msgsize];              // the messages line
	char failed[2 * msgsize];       // pwrite: what failed, and why
	char why[whysize];              // tmend: why SHEETS is not written anew, "FILE: REASON"; tread: why
	                                // SHEETS as it is now cannot be gone on with
	int cols, rows;                 // the terminal's size, 0 x 0 when it does not tell
	bool small;                     // smaller than the screen: a line says so, and keys wait
	task doing;                     // the write under way, or the one that failed and is tried again on Enter
	char rec[maxply * linesize];    // the bytes of an append,
	int nrec, done;                 // how many, and how many of them are in SHEETS
	int lost;                       // the errno of the append that failed
	edit ed[1 + maxmat];            // the lines of a mend: a game's, or a roster name's and its game lines
	int ned;
	standings stand;                // the standings, once the score file is written
};
