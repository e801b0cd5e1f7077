// One night folded into the season: the players of a night read (a card,
// whatever it was read from), their games, the handicap and the points of
// the night, into the table of bowlers and the season's highs. The night
// is then forgotten but for what a format writes of it.
#pragma once

#include "card.h"
#include "tables.h"
#include "weeks.h"

// A night as the formats write it: the card read, its week, and what the
// season makes of it.
struct night {
	const char *file;
	const week *in;            // its week, and the file's place in it from 0
	int place;
	card read;                 // the players, their games, and whether each was bowled
	int who[maxply];           // each one's bowler
	int hcp[maxply];           // the handicap of each game, -1 for none
	long long points[maxply];  // the points won, in 120ths
};

// The season's high game and high series, scratch and with the handicap:
// the first bowler to reach it, the week (its number and name), and how
// many more games or series reached it later.
enum highkind { hgame, hseries, hhgame, hhseries, nhighkind };
struct high {
	int value;  // -1 while there is none
	int who, more;
	int week;
	char name[weeknamemax];
};
extern high highs[nhighkind];
// Holds v, of who (a bowler, or a team line) in week w, against the high h:
// a new high, or one more that reaches it.
void reach(high &h, int v, int who, const week &w);
// Each high as the formats name it ("High game"), with the word for one
// more of its kind and for several ("game", "games"); and the highs that
// the season has: the scratch ones, and those with the handicap under a
// handicap rule.
struct highname {
	const char *label, *one, *many;
};
extern const highname highnames[nhighkind];
int nhigh();
extern int nnight;  // the nights folded

// Folds the night c, read from file, the latest of the week begun (weeks.h),
// into the season and into n. Its own errors (a name twice in it or in two
// files of the week, a bowler more than the table holds) and warnings (a
// name like another's) on standard error, at the line of the name; warned
// counts the warnings. False when it has an error.
bool fold(const char *file, const card &c, night &n, int &warned);
