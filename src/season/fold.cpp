// One night into the season. The players are taken from the checker's
// tables as skorvel reads them, each game's pins as skorvel scores it; a
// game without a ball is a game not bowled and counts for nothing. Each
// game's handicap comes from the average that the bowler enters the night
// with, and the night's points are won among the bowlers of the file.
#include <cstdarg>
#include <cstring>

#include "bowlers.h"
#include "checker.h"
#include "fmtcheck.h"
#include "fold.h"
#include "league.h"
#include "names.h"
#include "said.h"

high highs[4] = {{-1, 0, 0, {}}, {-1, 0, 0, {}}, {-1, 0, 0, {}}, {-1, 0, 0, {}}};
const highname highnames[4] = {{"High game", "game", "games"}, {"High series", "series", "series"},
	{"High game with handicap", "game", "games"}, {"High series with handicap", "series", "series"}};

int nhigh() { return rules.handicap ? hhseries + 1 : hseries + 1; }
int nnight;

// One diagnostic of the night at the line of player p's name.
static void saynight(const char *file, int p, bool error, const char *fmt, ...) FMTCHECK(4, 5);
static void saynight(const char *file, int p, bool error, const char *fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	vdiagnose(file, items[1 + p].line, 0, error, fmt, ap);
	va_end(ap);
}

// The night's bowlers into n.who: a name twice in the file is an error, a
// name new to the season and like a bowler's a warning.
static bool bowlersof(const char *file, night &n, int &warned)
{
	for (int p = 0; p < num; p++)
		for (int q = 0; q < p; q++)
			if (std::strcmp(name[q], name[p]) == 0) {
				saynight(file, p, true, "player %d has the same name as player %d, \"%s\": the season cannot tell "
					"their games apart", p + 1, q + 1, who(p));
				return false;
			}
	for (int p = 0; p < num; p++) {
		int b = findbowler(name[p]);
		for (int o = 0; b < 0 && o < nbowler; o++)
			if (lookalike(bowlers[o].name, name[p])) {
				saynight(file, p, false, "player %d, \"%s\", is \"%s\" of an earlier night but for letter case, "
					"blanks at the ends or how an accent is stored: the same player? The season counts "
					"them apart", p + 1, who(p), shown(bowlers[o].name, static_cast<int>(std::strlen(bowlers[o].name))));
				warned++;
				break;
			}
		if (b < 0 && (b = addbowler(name[p])) < 0) {
			saynight(file, p, true, "player %d, \"%s\", is one bowler more than the season's table holds (%d)",
				p + 1, who(p), maxbowler);
			return false;
		}
		n.who[p] = b;
	}
	return true;
}

// Each game's pins, -1 where no ball was thrown, and each player's
// handicap: from the average of the games of earlier nights, or the rules
// file's, or this night's own.
static void gamesof(night &n)
{
	for (int p = 0; p < num; p++) {
		const bowler &b = bowlers[n.who[p]];
		for (int m = 0; m < maxmat; m++)
			n.games[p][m] = bowled(nballs[p][m]) ? st.games[m][p] : -1;
		int own, avg = b.games > 0 ? average(b) : b.given >= 0 ? b.given : avgof(p, own) ? own : -1;
		n.hcp[p] = rules.handicap && avg >= 0 ? handicap(avg) : -1;
	}
}

// A game's score for the points: its pins, with the handicap under a rule.
static int forpoints(const night &n, int p, int m) { return n.games[p][m] + (n.hcp[p] > 0 ? n.hcp[p] : 0); }

// Points worth tenths to the highest of vals (-1 for a player out of it),
// shared equally on a tie; none where fewer than two are in it.
static void award(night &n, const int *vals, int tenths)
{
	int in = 0, top = -1, tied = 0;
	for (int p = 0; p < n.n; p++)
		if (vals[p] >= 0) {
			in++;
			tied = vals[p] > top ? 1 : tied + (vals[p] == top);
			top = vals[p] > top ? vals[p] : top;
		}
	for (int p = 0; in >= 2 && p < n.n; p++)
		if (vals[p] == top)
			n.points[p] += tenths * (share / 10) / tied;
}

// The night's points: each match to its highest game, the night to its
// highest series.
static void nightpoints(night &n)
{
	int series[maxply], vals[maxply];
	for (int p = 0; p < n.n; p++) {
		n.points[p] = 0;
		series[p] = -1;
	}
	for (int m = 0; m < maxmat; m++) {
		for (int p = 0; p < n.n; p++) {
			vals[p] = n.games[p][m] >= 0 ? forpoints(n, p, m) : -1;
			if (vals[p] >= 0)
				series[p] = (series[p] < 0 ? 0 : series[p]) + vals[p];
		}
		award(n, vals, rules.match);
	}
	award(n, series, rules.night);
}

// The season's high of kind k, as v of bowler b on the night in file.
static void reached(highkind k, int v, int b, const char *file)
{
	high &h = highs[k];
	if (v < h.value)
		return;
	if (v == h.value) {
		h.more++;
		return;
	}
	h.value = v;
	h.who = b;
	h.more = 0;
	std::snprintf(h.file, sizeof h.file, "%s", file);
}

// The night into each bowler's record and the season's highs.
static void intoseason(const night &n)
{
	for (int p = 0; p < n.n; p++) {
		bowler &b = bowlers[n.who[p]];
		int hcp = n.hcp[p] > 0 ? n.hcp[p] : 0, count = 0, series = 0;
		for (int m = 0; m < maxmat; m++) {
			int g = n.games[p][m];
			if (g < 0)
				continue;
			count++;
			series += g;
			b.pins += g;
			b.hpins += g + hcp;
			b.high = g > b.high ? g : b.high;
			b.hhigh = g + hcp > b.hhigh ? g + hcp : b.hhigh;
			reached(hgame, g, n.who[p], n.file);
			if (rules.handicap)
				reached(hhgame, g + hcp, n.who[p], n.file);
		}
		b.games += count;
		b.points += n.points[p];
		if (count == maxmat) {
			b.series = series > b.series ? series : b.series;
			b.hseries = series + maxmat * hcp > b.hseries ? series + maxmat * hcp : b.hseries;
			reached(hseries, series, n.who[p], n.file);
			if (rules.handicap)
				reached(hhseries, series + maxmat * hcp, n.who[p], n.file);
		}
		if (count > 0) {
			b.nights++;
			charted(b);
		}
	}
}

bool fold(const char *file, night &n, int &warned)
{
	n.file = file;
	n.n = num;
	if (!bowlersof(file, n, warned))
		return false;
	gamesof(n);
	nightpoints(n);
	intoseason(n);
	nnight++;
	return true;
}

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
