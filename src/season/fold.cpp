// One night into the season. The players come as skorvel reads them, each
// game's pins as skorvel scores it; a game without a ball is a game not
// bowled and counts for nothing. Each game's handicap comes from the
// average that the bowler enters the night with, and the night's points
// are won among the bowlers of the file.
#include <cstdarg>
#include <cstring>

#include "bowlers.h"
#include "fmtcheck.h"
#include "fold.h"
#include "league.h"
#include "names.h"
#include "said.h"
#include "text.h"

high highs[nhighkind] = {{-1, 0, 0, 0, {}}, {-1, 0, 0, 0, {}}, {-1, 0, 0, 0, {}}, {-1, 0, 0, 0, {}}};
const highname highnames[nhighkind] = {{"High game", "game", "games"}, {"High series", "series", "series"},
	{"High game with handicap", "game", "games"}, {"High series with handicap", "series", "series"}};

int nhigh() { return rules.handicap ? hhseries + 1 : hseries + 1; }
int nnight;

// One diagnostic of night n at the line of player p's name.
static void saynight(const night &n, int p, bool error, const char *fmt, ...) FMTCHECK(4, 5);
static void saynight(const night &n, int p, bool error, const char *fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	vdiagnose(n.file, n.read.line[p], 0, error, fmt, ap);
	va_end(ap);
}

// Whether player p's bowler b is in an earlier file of the night's week,
// said as an error.
static bool twiceinweek(const night &n, int p, int b)
{
	if (b < 0 || bowlers[b].week != n.in->number)
		return false;
	const char *other = weekpath(bowlers[b].file);
	saynight(n, p, true, "player %d, \"%s\", is also in %s%s, of the same week (week %d, %s): the season cannot "
		"tell their games apart", p + 1, playername(n.read.name[p], p), other != nullptr ? "" : "an earlier file",
		other != nullptr ? shown(other, static_cast<int>(std::strlen(other))) : "", n.in->number,
		shown(n.in->name, static_cast<int>(std::strlen(n.in->name))));
	return true;
}

// The night's bowlers into n.who: a name twice in the file or in two files
// of the week is an error, a name new to the season and like a bowler's a
// warning.
static bool bowlersof(night &n, int &warned)
{
	const card &c = n.read;
	for (int p = 0; p < c.n; p++)
		for (int q = 0; q < p; q++)
			if (std::strcmp(c.name[q], c.name[p]) == 0) {
				saynight(n, p, true, "player %d has the same name as player %d, \"%s\": the season cannot tell "
					"their games apart", p + 1, q + 1, playername(c.name[p], p));
				return false;
			}
	for (int p = 0; p < c.n; p++)
		if (twiceinweek(n, p, findbowler(c.name[p])))
			return false;
	for (int p = 0; p < c.n; p++) {
		int b = findbowler(c.name[p]);
		for (int o = 0; b < 0 && o < nbowler; o++)
			if (lookalike(bowlers[o].name, c.name[p])) {
				saynight(n, p, false, "player %d, \"%s\", is \"%s\" of an earlier night but for accents, "
					"letter case or blanks at the ends: the same bowler? The season counts them apart", p + 1,
					playername(c.name[p], p),
					shown(bowlers[o].name, static_cast<int>(std::strlen(bowlers[o].name))));
				warned++;
				break;
			}
		if (b < 0 && (b = addbowler(c.name[p])) < 0) {
			saynight(n, p, true, "player %d, \"%s\", is one bowler more than the season's table holds (%d)",
				p + 1, playername(c.name[p], p), maxbowler);
			return false;
		}
		n.who[p] = b;
		bowlers[b].week = n.in->number;
		bowlers[b].file = n.place;
	}
	return true;
}

// Player p's average of this night's games alone, as a bowler's average is
// reckoned; -1 for one who bowled none.
static int ownaverage(const card &c, int p)
{
	long long pins = 0;
	int games = 0;
	for (int m = 0; m < maxmat; m++)
		if (c.bowled[p][m]) {
			pins += c.games[p][m];
			games++;
		}
	return averageof(pins, games);
}

// Each player's handicap under a handicap rule, from the bowler's average
// for the week: the one carried into it, which on the bowler's first night
// with a game is that night's own when the rules file gives none; -1 for
// none.
static void handicaps(night &n)
{
	for (int p = 0; p < n.read.n; p++) {
		bowler &b = bowlers[n.who[p]];
		if (b.first < 0)
			b.first = ownaverage(n.read, p);
		b.now = carried(b);
		b.lastnight = nnight + 1;
		n.hcp[p] = rules.handicap && b.now >= 0 ? handicap(b.now) : -1;
	}
}

// A game's score for the points, -1 for a game not bowled: its pins, with
// the handicap under a rule.
static int forpoints(const night &n, int p, int m)
{
	if (!n.read.bowled[p][m])
		return -1;
	return n.read.games[p][m] + (n.hcp[p] > 0 ? n.hcp[p] : 0);
}

// Points worth tenths to the highest of vals (-1 for a player out of it),
// shared equally on a tie; none where fewer than two are in it.
static void award(night &n, const int *vals, int tenths)
{
	int in = 0, top = -1, tied = 0;
	for (int p = 0; p < n.read.n; p++)
		if (vals[p] >= 0) {
			in++;
			tied = vals[p] > top ? 1 : tied + (vals[p] == top);
			top = vals[p] > top ? vals[p] : top;
		}
	for (int p = 0; in >= 2 && p < n.read.n; p++)
		if (vals[p] == top)
			n.points[p] += tenths * (share / 10) / tied;
}

// The night's points: each match to its highest game, the night to its
// highest series.
static void nightpoints(night &n)
{
	int series[maxply], vals[maxply];
	for (int p = 0; p < n.read.n; p++) {
		n.points[p] = 0;
		series[p] = -1;
	}
	for (int m = 0; m < maxmat; m++) {
		for (int p = 0; p < n.read.n; p++) {
			vals[p] = forpoints(n, p, m);
			if (vals[p] >= 0)
				series[p] = (series[p] < 0 ? 0 : series[p]) + vals[p];
		}
		award(n, vals, rules.match);
	}
	award(n, series, rules.night);
}

void reach(high &h, int v, int who, const week &w)
{
	if (v < h.value)
		return;
	if (v == h.value) {
		h.more++;
		return;
	}
	h.value = v;
	h.who = who;
	h.more = 0;
	h.week = w.number;
	std::memcpy(h.name, w.name, sizeof h.name);
}

// The night into each bowler's record and the season's highs.
static void intoseason(const night &n)
{
	for (int p = 0; p < n.read.n; p++) {
		bowler &b = bowlers[n.who[p]];
		int hcp = n.hcp[p] > 0 ? n.hcp[p] : 0, count = 0, series = 0;
		for (int m = 0; m < maxmat; m++) {
			if (!n.read.bowled[p][m])
				continue;
			int g = n.read.games[p][m];
			count++;
			series += g;
			b.pins += g;
			b.hpins += g + hcp;
			b.high = g > b.high ? g : b.high;
			b.hhigh = g + hcp > b.hhigh ? g + hcp : b.hhigh;
			reach(highs[hgame], g, n.who[p], *n.in);
			if (rules.handicap)
				reach(highs[hhgame], g + hcp, n.who[p], *n.in);
		}
		b.games += count;
		b.points += n.points[p];
		if (count == maxmat) {
			b.series = series > b.series ? series : b.series;
			b.hseries = series + maxmat * hcp > b.hseries ? series + maxmat * hcp : b.hseries;
			reach(highs[hseries], series, n.who[p], *n.in);
			if (rules.handicap)
				reach(highs[hhseries], series + maxmat * hcp, n.who[p], *n.in);
		}
		b.nights += count > 0;
	}
}

bool fold(const char *file, const card &c, night &n, int &warned)
{
	n.file = file;
	n.in = &thisweek;
	n.place = thisweek.files - 1;
	n.read = c;
	if (!bowlersof(n, warned))
		return false;
	handicaps(n);
	nightpoints(n);
	intoseason(n);
	nnight++;
	return true;
}
