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

const char *weekcalled(int number, const char *called, bool heading)
{
	static char buf[4][weeknamemax + 24];
	static int turn;
	char *s = buf[turn++ % 4];
	std::snprintf(s, sizeof buf[0], "%s %d, %s", heading ? "Week" : "week", number, called);
	return s;
}

// The files of the season, "8 score files" or "6 score files and 2 sheets
// files", into out.
static void filestext(char *out, std::size_t size)
{
	int scores = nnight - nsheets;
	const char *ss = scores == 1 ? "" : "s", *hs = nsheets == 1 ? "" : "s";
	if (nsheets == 0)
		std::snprintf(out, size, "%d score file%s", scores, ss);
	else if (scores == 0)
		std::snprintf(out, size, "%d sheets file%s", nsheets, hs);
	else
		std::snprintf(out, size, "%d score file%s and %d sheets file%s", scores, ss, nsheets, hs);
}

void sumup(char *out, std::size_t size)
{
	char files[64];
	filestext(files, sizeof files);
	int n = thisweek.number == 0 ? std::snprintf(out, size, "No week yet: ") :
		std::snprintf(out, size, "After %s: ", weekcalled(thisweek.number, thisweek.name, false));
	if (n > 0 && static_cast<std::size_t>(n) < size)
		n += std::snprintf(out + n, size - static_cast<std::size_t>(n), "%s, %d bowler%s. Points: %s for each match "
			"won, %s for each file's best series, shared on a tie.", files, nbowler, nbowler == 1 ? "" : "s",
			pointstext(rules.match * (share / 10)), pointstext(rules.night * (share / 10)));
	if (rules.handicap && n > 0 && static_cast<std::size_t>(n) < size)
		std::snprintf(out + n, size - static_cast<std::size_t>(n),
			" Handicap: %d%% of %d less the average the bowler enters the night with.", rules.percent, rules.base);
}
