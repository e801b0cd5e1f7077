// --text, the default: the season in at most 80 columns.
#pragma once

// The title, the team standings of a team league, the bowlers' standings,
// the highs, and the heading of the weeks, whose recap (textweeks.h)
// follows.
void textseason(const char *title);
