// --text, the default: the season in at most 80 columns.
#pragma once

#include <cstdio>

#include "fold.h"
#include "weeks.h"

void textseason(const char *title);             // the title, the standings, the highs, the heading of the weeks
void textweek(std::FILE *to, const week &w);    // the heading of a week's recap
void textnight(std::FILE *to, const night &n);  // one file of the week's recap: its bowlers' games, series and points
