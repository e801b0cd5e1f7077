// --json: the season as JSON Lines, an object a night in their order, then
// an object a bowler in the order of the standings.
#pragma once

#include <cstdio>

#include "fold.h"

void jsonnight(std::FILE *to, const night &n);
void jsonplayers();
