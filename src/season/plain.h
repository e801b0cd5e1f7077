// --text, the default: the season in at most 80 columns.
#pragma once

#include <cstdio>

#include "fold.h"

void textnight(std::FILE *to, const night &n);  // one night's line of the table of the nights
void textseason(const char *title);             // the title, the standings, the highs, the heading of the nights
