// The season's words that more than one format writes: points as text,
// and the sentence under the title.
#pragma once

#include <cstddef>

// Points in 120ths as written: whole, or with two decimals. In one of 8
// buffers used in turn.
const char *pointstext(long long p);

// The summary under the title, into out: the score files and the bowlers
// of the season, how points are won, and the handicap rule if there is
// one. The text writes it wrapped, the page as HTML text.
void sumup(char *out, std::size_t size);
