// The season's table of bowlers: one record a name, folded into night by
// night, and the standings that it gives at the end. The table is fixed:
// the memory of a season grows with its bowlers, not with its nights.
#pragma once

#include "tables.h"

inline constexpr int maxbowler = 1024;  // bowlers the table holds
inline constexpr int maxpoint = 64;     // the weeks of the chart of averages

struct bowler {
	char name[namlen];
	int given;                // the entering average of the rules file, -1 for none
	int first;                // the average of the first night on which the bowler bowled a game, -1 before it
	int now, lastnight;       // the average for the week of the bowler's last night (-1 for none), and its number
	int nights, games;        // the nights on which the bowler bowled a game, the games bowled
	long long pins, hpins;    // the pinfall, and with the handicap
	long long points;         // in 120ths
	int high, hhigh;          // the high game, and with the handicap; -1 for none
	int series, hseries;      // the high series of a night of three games, and with the handicap; -1 for none
	int week, file;           // the week whose file last named the bowler, and that file's place in it from 0
};
extern bowler bowlers[maxbowler];  // in the order the nights first name them
extern int nbowler;

int findbowler(const char *nm);  // the bowler of this name, or -1
int addbowler(const char *nm);   // a new bowler of this name, or -1 when the table is full
int averageof(long long pins, int games);  // pins over games, the fraction dropped; -1 without a game
int average(const bowler &b);              // the bowler's average, averageof its pinfall and games

// The average that the bowler carries into a week not yet folded for them,
// as its handicap goes by and the standings' handicap for the next week:
// with the rules file's establish games or more bowled, the bowler's own;
// with fewer, the entering average: the rules file's, else that of the
// bowler's first night. -1 for none.
int carried(const bowler &b);
// The bowler's average for the week whose nights are those folded after
// the since-th (nnight before its first): that of the bowler's night in
// it, or for a bowler who bowls in none of them, the one carried. What an
// absent bowler's place in a team's game goes by.
int weekaverage(const bowler &b, int since);

// A bowler's figures as the formats write them, in the order of the JSON,
// -1 for one that does not exist: an average without a game, a high
// series without a night of three games, a handicap without a handicap
// rule or without any average. handicap is the one for the next night,
// from the season's average or else the rules file's.
enum figure { fnights, fgames, fpins, favg, fhigh, fseries, fhcp, fhpins, fhhigh, fhseries, nfigure };
extern const char *const figname[nfigure];  // "nights" to "high_series_handicap"
void figures(const bowler &b, long long fig[nfigure]);

// The standings: the bowlers by points, then by pinfall (with the handicap
// under a handicap rule), then in the order of the table; or byaverage, as
// a team league ranks them, by average (pins over games, compared
// exactly), then by pinfall without handicap, then in the order of the
// table, those without an average last. Each one's place, from 1, is
// shared with every bowler equal in both.
extern int ranked[maxbowler];
extern int placed[maxbowler];
extern bool shared[maxbowler];
void rankbowlers(bool byaverage);
