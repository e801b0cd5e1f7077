// The season's words that more than one format writes: points as text, a
// week as it is named, and the sentence under the title.
#pragma once

#include <cstddef>

#include "fold.h"

// Points in 120ths as written: whole, or with two decimals. In one of 8
// buffers used in turn.
const char *pointstext(long long p);
// Points in 120ths as the text and the page write them, so that a sheet's
// points add up: the whole number and its fraction as a vulgar fraction
// where Unicode has one (5½, 1⅓), else in superscript and subscript digits
// about a fraction slash (1¹⁄₁₂); the fraction alone for no whole point.
// UTF-8, each character one column on a terminal; in one of 8 buffers used
// in turn.
const char *pointsshown(long long p);

// A week by its number and its name, "week 2, 2026-09-10" (Week with a
// capital for a heading), as every format names one. In one of 4 buffers
// used in turn; the name as it is, for the format to show.
const char *weekcalled(int number, const char *called, bool heading);

// The summary under the title, into out: the season after its last week,
// its score files and sheets files and its bowlers, how points are won,
// and the handicap rule if there is one. The text writes it wrapped, the
// page as HTML text.
void sumup(char *out, std::size_t size);

// The teams' highs as the text and the page name them ("Team game").
extern const highname teamhighnames[nhighkind];
