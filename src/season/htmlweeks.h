// --html: the recap of the weeks, written week by week as the nights are
// read, into the table of the weeks that the page's head begins.
#pragma once

#include <cstdio>

#include "fold.h"
#include "pairings.h"
#include "weeks.h"

int recapcolumns();                                // the columns of the table of the weeks
void htmlweek(std::FILE *to, const week &w);       // the heading of a week's recap
void htmlnight(std::FILE *to, const night &n);     // one file of the week's recap: its bowlers' games, series and points
void htmlpairs(std::FILE *to, const fixtures &f);  // a team league's week: each pairing, its teams' places and points
