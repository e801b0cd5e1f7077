// A team league's standings: each team's points won and lost, its pinfall
// and its highs, added week by week from the week's pairings; the season's
// high team game and series; and at the end the teams in their places and
// the bowlers in theirs, by average, as a team league ranks them.
#pragma once

#include "fold.h"
#include "pairings.h"
#include "roster.h"

// A team's season, by its team line.
struct teamrecord {
	long long points = 0, lost = 0;  // won and lost, in 120ths
	long long pins = 0, hpins = 0;   // the team games' pinfall, absentee and vacancy scores in; and with handicap
	int high = -1, series = -1;      // the high team game and series, scratch; -1 for none
	int hhigh = -1, hseries = -1;    // and with handicap; -1 for none
};
extern teamrecord teamrecords[maxteam];

// The season's high team game and series, of the kinds of fold.h: who is
// the team line of the first team to reach it.
extern high teamhighs[nhighkind];

// The week's pairings into each team's season and the team highs.
void addweek(const fixtures &f);

// A team's figures as the formats write them, in the order of the JSON
// after its points, -1 for one that does not exist (a high without a week
// of team games; a figure with handicap without a handicap rule).
enum teamfigure { tpins, thpins, thigh, tseries, thhigh, thseries, nteamfigure };
extern const char *const teamfigname[nteamfigure];  // "pinfall" to "high_series_handicap"
void teamfigures(int t, long long fig[nteamfigure]);

// The team standings: by points won, then pinfall (with handicap under a
// handicap rule), then in the order of the team lines; each one's place,
// from 1, shared with every team of the same points and pinfall.
// teamranked[k] is the k-th team line; teamplaced and teamshared are by
// team line.
extern int teamranked[maxteam];
extern int teamplaced[maxteam];
extern bool teamshared[maxteam];
void rankteams();
