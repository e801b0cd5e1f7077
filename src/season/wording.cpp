// The season's words that the formats share.
#include <cstdio>

#include "bowlers.h"
#include "fold.h"
#include "league.h"
#include "wording.h"

const char *pointstext(long long p)
{
	static char buf[8][32];
	static int turn;
	char *s = buf[turn++ % 8];
	if (p % share == 0)
		std::snprintf(s, sizeof buf[0], "%lld", p / share);
	else  // to the nearest hundredth, a half upward
		std::snprintf(s, sizeof buf[0], "%lld.%02lld", (p * 100 + share / 2) / share / 100,
			(p * 100 + share / 2) / share % 100);
	return s;
}

void sumup(char *out, std::size_t size)
{
	int n = std::snprintf(out, size, "%d score file%s, %d bowler%s. Points: %s for each match won, %s for the night's "
		"best series, shared on a tie.", nnight, nnight == 1 ? "" : "s", nbowler, nbowler == 1 ? "" : "s",
		pointstext(rules.match * (share / 10)), pointstext(rules.night * (share / 10)));
	if (rules.handicap && n > 0 && static_cast<std::size_t>(n) < size)
		std::snprintf(out + n, size - static_cast<std::size_t>(n),
			" Handicap: %d%% of %d less the average the bowler enters the night with.", rules.percent, rules.base);
}
