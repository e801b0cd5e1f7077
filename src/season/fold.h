// One night folded into the season: the players of a score file that the
// checker passed, their games as skorvel scores them, the handicap and the
// points of the night, into the table of bowlers and the season's highs.
// The night is then forgotten but for what a format writes of it.
#pragma once

#include "folders.h"
#include "tables.h"

// A night as the formats write it.
struct night {
	const char *file;
	int n;                      // players
	int who[maxply];            // each one's bowler
	int games[maxply][maxmat];  // the pins of each game, -1 for a game not bowled
	int hcp[maxply];            // the handicap of each game, -1 for none
	long long points[maxply];   // the points won, in 120ths
};

// The season's high game and high series, scratch and with the handicap:
// the first bowler to reach it, the night, and how many more games or
// series reached it later.
enum highkind { hgame, hseries, hhgame, hhseries };
struct high {
	int value;  // -1 while there is none
	int who, more;
	char file[pathmax];
};
extern high highs[4];
// Each high as the formats name it ("High game"), with the word for one
// more of its kind and for several ("game", "games"); and the highs that
// the season has: the scratch ones, and those with the handicap under a
// handicap rule.
struct highname {
	const char *label, *one, *many;
};
extern const highname highnames[4];
int nhigh();
extern int nnight;  // the nights folded

// Folds the night that the checker's tables hold, read from file, into the
// season and into n. Its own errors (a name twice in it, a bowler more
// than the table holds) and warnings (a name like another's) on standard
// error; warned counts the warnings. False when it has an error.
bool fold(const char *file, night &n, int &warned);

// Points in 120ths as written: whole, or with two decimals. In one of 8
// buffers used in turn.
const char *pointstext(long long p);
