// --html: the season as one page to post and to print.
#pragma once

#include <cstdio>

#include "fold.h"

void htmlnight(std::FILE *to, const night &n);  // one night's rows of the table of the nights
void htmlseason(const char *title);             // the page up to the table of the nights
void htmlend();                                 // the rest of the page
