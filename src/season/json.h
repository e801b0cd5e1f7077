// --json: the season as JSON Lines, an object a night in their order; in
// a team league an object a pairing of each week, the week's once it ends;
// then an object a bowler in the order of the standings; in a team league
// last an object a team in the order of the team standings.
#pragma once

#include <cstdio>

#include "fold.h"
#include "pairings.h"
#include "weeks.h"

void jsonnight(std::FILE *to, const night &n);
void jsonpairs(std::FILE *to, const fixtures &f, const week &w);  // the pairings of week w, just ended
void jsonplayers();
void jsonteams();
