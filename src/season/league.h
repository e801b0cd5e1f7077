// The league's rules: the points of a match and of a night, the handicap,
// the bowlers' entering averages and how long they hold, and the places of
// a team's game, as the rules file sets them; the defaults where it does
// not. Its teams and weeks are roster.h's.
#pragma once

#include "tables.h"

inline constexpr int share = 120;  // points are kept in 120ths: a tenth shared by 2, 3 or 4 is whole

struct league {
	int match, night;   // the points of a match and of the night's best series, in tenths
	bool handicap;      // whether there is a handicap rule
	int base, percent;  // and its base and percentage
	int establish;      // the games for which a bowler's entering average holds, 1 to 99
	int lineup;         // the places of a team in each game, 1 to 8; 0 for none
	int absentee;       // the pins below an absent bowler's average that the team scores, 0 to 300
	int vacancy;        // the score of a place that no bowler takes, 0 to 300; -1 for none
};
extern league rules;

// The average lines of the rules file, in its order: a bowler's name, the
// average the bowler enters the season with, and where the name stands.
inline constexpr int maxgiven = 1024;  // average lines the rules file may hold
struct entering {
	char name[namlen];
	int avg, line, col;
};
extern entering avgs[maxgiven];
extern int navg;

// Reads the rules file; its errors on standard error, each with its line
// and column. 0 when it has none, 1 when it has errors, 2 when it cannot
// be read.
int readrules(const char *file);

// The entering average that the rules file gives the bowler of this name,
// or -1.
int given(const char *nm);

// A game's handicap for a bowler of average avg, under the handicap rule:
// (base - avg) x percent / 100, the fraction dropped, never below 0.
int handicap(int avg);
