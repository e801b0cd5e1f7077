// --text: the recap of the weeks, written week by week as the nights are
// read, to follow the standings.
#pragma once

#include <cstdio>

#include "fold.h"
#include "pairings.h"
#include "weeks.h"

void textweek(std::FILE *to, const week &w);          // the heading of a week's recap
void textnight(std::FILE *to, const night &n);        // one file of the week's recap: its bowlers' games, series and points
void textpairs(std::FILE *to, const fixtures &f);     // a team league's week: each pairing, its teams' places and points
