// The season's words that the formats share.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "bowlers.h"
#include "fmtcheck.h"
#include "fold.h"
#include "league.h"
#include "pairings.h"
#include "roster.h"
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

// The vulgar fractions of Unicode that a share of 120ths may be, by their
// numerator and denominator.
struct vulgar {
	int top, bottom;
	const char *text;
};
static const vulgar vulgars[] = {{1, 2, "\u00bd"}, {1, 3, "\u2153"}, {2, 3, "\u2154"}, {1, 4, "\u00bc"},
	{3, 4, "\u00be"}, {1, 5, "\u2155"}, {2, 5, "\u2156"}, {3, 5, "\u2157"}, {4, 5, "\u2158"},
	{1, 6, "\u2159"}, {5, 6, "\u215a"}, {1, 8, "\u215b"}, {3, 8, "\u215c"}, {5, 8, "\u215d"},
	{7, 8, "\u215e"}, {1, 10, "\u2152"}};
static const char *const supers[10] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074", "\u2075", "\u2076",
	"\u2077", "\u2078", "\u2079"};
static const char *const subs[10] = {"\u2080", "\u2081", "\u2082", "\u2083", "\u2084", "\u2085", "\u2086",
	"\u2087", "\u2088", "\u2089"};

// Appends the digits of v (below 1000), each as digits gives it, to s at n.
static int digitsof(char *s, int n, int v, const char *const digits[10])
{
	char d[4];
	int k = 0;
	do
		d[k++] = static_cast<char>(v % 10);
	while ((v /= 10) > 0 && k < 3);
	while (k > 0) {
		const char *g = digits[static_cast<int>(d[--k])];
		for (; *g != '\0'; g++)
			s[n++] = *g;
	}
	return n;
}

const char *pointsshown(long long p)
{
	static char buf[8][64];
	static int turn;
	char *s = buf[turn++ % 8];
	long long whole = p / share;
	int top = static_cast<int>(p % share), bottom = share;
	int n = whole != 0 || top == 0 ? std::snprintf(s, 32, "%lld", whole) : 0;
	if (top == 0)
		return s;
	int a = top, b = bottom;  // the fraction in its lowest terms, by Euclid's rule
	while (b != 0) {
		int r = a % b;
		a = b;
		b = r;
	}
	top /= a;
	bottom /= a;
	for (const vulgar &v : vulgars)
		if (v.top == top && v.bottom == bottom) {
			std::snprintf(s + n, 16, "%s", v.text);
			return s;
		}
	n = digitsof(s, n, top, supers);
	std::memcpy(s + n, "\u2044", 3);
	n = digitsof(s, n + 3, bottom, subs);
	s[n] = '\0';
	return s;
}

const highname teamhighnames[nhighkind] = {{"Team game", "game", "games"}, {"Team series", "series", "series"},
	{"Team game with handicap", "game", "games"}, {"Team series with handicap", "series", "series"}};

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

// Adds the text of fmt to out, which holds n bytes of size; n grows by
// what it adds, and stays where there is no room.
static void addto(char *out, std::size_t size, int &n, const char *fmt, ...) FMTCHECK(4, 5);
static void addto(char *out, std::size_t size, int &n, const char *fmt, ...)
{
	if (n < 0 || static_cast<std::size_t>(n) >= size)
		return;
	va_list ap;
	va_start(ap, fmt);
	int k = std::vsnprintf(out + n, size - static_cast<std::size_t>(n), fmt, ap);
	va_end(ap);
	n = k < 0 ? n : n + k;
}

void sumup(char *out, std::size_t size)
{
	char files[64];
	filestext(files, sizeof files);
	int n = 0;
	out[0] = '\0';
	if (thisweek.number == 0)
		addto(out, size, n, "No week yet: ");
	else
		addto(out, size, n, "After %s: ", weekcalled(thisweek.number, thisweek.name, false));
	addto(out, size, n, "%s, ", files);
	if (teamleague())
		addto(out, size, n, "%d team%s, ", nteamline, nteamline == 1 ? "" : "s");
	addto(out, size, n, "%d bowler%s. Points: %s for each %s, %s for %s, shared on a tie.", nbowler,
		nbowler == 1 ? "" : "s", pointstext(rules.match * (share / 10)),
		teamleague() ? "team game won against the team met" : "match won", pointstext(rules.night * (share / 10)),
		teamleague() ? "the higher team series" : "each file's best series");
	if (rules.handicap)
		addto(out, size, n, " Handicap: %d%% of %d less the average the bowler enters the night with.", rules.percent,
			rules.base);
	if (teamleague() && rules.lineup > 0)
		addto(out, size, n, " Lineup: %d place%s a team each game; a bowler away scores their average less %d "
			"(marked a), an empty place %d (marked v).", rules.lineup, rules.lineup == 1 ? "" : "s", rules.absentee,
			rules.vacancy >= 0 ? rules.vacancy : 0);
}
