// The state of skorvel-enter --type: the tournament being typed at the
// keyboard, one game at a time, each appended to the sheets file before
// the next begins. type.cpp changes it key by key; screen.cpp draws it.
#pragma once

#include "sheets.h"
#include "tables.h"
#include "write.h"

// What the keys do now.
enum phase {
	pcount,  // the number of players
	pname,   // a player's name
	pboxes,  // a game's boxes
	ptotal,  // the total written on the sheet for the game
	pwrite,  // a write failed: Enter tries again, Ctrl-C gives up
	pend     // every game is in: the standings
};

// What a write is for.
enum task { troster, tgame, tscore };

inline constexpr int msgsize = 160;

// The tournament being typed: everything the screen shows, and the append
// under way.
struct typing {
	const char *file, *out;         // SHEETS and the score file, as named
	bool made;                      // SHEETS was not there, and its lock made it empty
	char outname[4096];             // the score file's name when -o names none
	sheets sh;                      // what SHEETS holds: the roster and the games, with those typed
	int players;                    // the roster's players, who play the games
	int games, saved;               // games in the tournament, and in SHEETS
	phase ph;
	int m, p;                       // the game being typed, or the name
	int cur;                        // the frame its next ball goes to; maxfrm once the game is whole
	char field[4 * namemax];        // the count, the name or the total, as typed so far
	bool again;                     // the next Enter in the boxes goes to the total: set by Enter once on an
	                                // unfinished game (once more keeps it) and by a total refused
	char msg[msgsize];              // the messages line
	char failed[msgsize];           // pwrite: what failed, and why
	int cols, rows;                 // the terminal's size, 0 x 0 when it does not tell
	bool small;                     // smaller than the screen: a line says so, and keys wait
	task doing;                     // the write under way, or the one that failed and is tried again on Enter
	char rec[maxply * linesize];    // the bytes of an append,
	int nrec, done;                 // how many, and how many of them are in SHEETS
	int lost;                       // the errno of the append that failed
};
