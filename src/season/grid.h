// What the page draws of the season week by week: each bowler's series of
// the last weeks, for the grid, and each bowler's average after the weeks
// charted, for the chart. Both are bounded: the grid keeps a ring of the
// last gridweeks weeks, and the chart at most maxpoint weeks, the same for
// every bowler, every second one dropped when it is full.
#pragma once

#include "bowlers.h"
#include "fold.h"
#include "weeks.h"

inline constexpr int gridweeks = 64;  // the weeks the grid shows at most: the last of the season

// Begins week w in the grid: its column, empty for every bowler.
void gridweek(const week &w);
// Adds night n, just folded, to its bowlers' series of the week.
void gridnight(const night &n);
// Marks bowler b's column of the week: their team took an absentee score for them.
void gridabsent(int b);
// Ends the week: the average of every bowler after it, when it is a week the chart draws.
void gridend();

// The weeks the grid holds, the k-th of them from 0 (the oldest first):
// its number and name.
int gridcount();
const week &gridweekof(int k);
// Bowler b's series in the grid's k-th week, -1 where the bowler bowled no
// game of it; and whether the team took an absentee score for them.
int gridseries(int b, int k);
bool gridwasabsent(int b, int k);

// The chart: the weeks it draws, the k-th of them from 0 by its number, and
// bowler b's average after it (-1 before the bowler's first game).
int chartcount();
int chartweek(int k);
int chartaverage(int b, int k);
