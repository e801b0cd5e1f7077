// --html: the season as one page to post and to print.
#pragma once

#include <cstdio>

#include "fold.h"
#include "weeks.h"

void htmlseason(const char *title);             // the page up to the recap of the weeks
void htmlweek(std::FILE *to, const week &w);    // the heading of a week's recap
void htmlnight(std::FILE *to, const night &n);  // one file of the week's recap: its bowlers' games, series and points
void htmlend();                                 // the rest of the page
