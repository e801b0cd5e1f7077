// skorvel-enter --type: a tournament typed at the keyboard from the paper
// sheets, one game at a time, each appended to the sheets file before the
// next begins. type.cpp runs it: the roster, the keys of each game, the
// appends and the end; screen.cpp draws what the state holds.
#pragma once

#include <cstdint>

#include "sheets.h"
#include "tables.h"

// What the keys do now.
enum phase {
	pcount,  // the number of players
	pname,   // a player's name
	pboxes,  // a game's boxes
	ptotal,  // the total written on the sheet for the game
	pwrite,  // a write failed: Enter tries again, Ctrl-C gives up
	pend     // every game is in: the standings
};

inline constexpr int msgsize = 160;

// The tournament being typed: everything the screen shows.
struct typing {
	const char *file, *out;         // SHEETS and the score file, as named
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
};

// type.cpp: the run, and the points of player p's game of match m as
// skorvel scores them, with how many frames of it have points that no
// later ball changes. typein returns the exit status.
int typein(const char *sheets, const char *out);
int scored(const typing &t, int p, int m, std::int16_t pts[maxfrm]);

// screen.cpp: the screen drawn from the state, only the rows that changed;
// the row of the cursor.
int draw(const typing &t);
void redraw();  // the next draw blanks the screen and draws every row
