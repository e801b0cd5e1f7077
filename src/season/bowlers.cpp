// The table of bowlers, found by name through a table of hashes, and the
// standings.
#include <cstring>

#include "bowlers.h"
#include "league.h"
#include "winners.h"

bowler bowlers[maxbowler];
int nbowler;
int ranked[maxbowler], placed[maxbowler];
bool shared[maxbowler];

// The slots of the names: each the index of a bowler plus 1, 0 where there
// is none; twice as many as bowlers, so that a search is short.
inline constexpr int nslot = 2 * maxbowler;
static short slots[nslot];

// The slot where the name nm is, or the empty slot where it would go.
static int slotof(const char *nm)
{
	unsigned h = 2166136261u;  // FNV-1a
	for (const char *c = nm; *c != '\0'; c++)
		h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
	int s = static_cast<int>(h % nslot);
	while (slots[s] != 0 && std::strcmp(bowlers[slots[s] - 1].name, nm) != 0)
		s = (s + 1) % nslot;
	return s;
}

int findbowler(const char *nm) { return slots[slotof(nm)] - 1; }

int addbowler(const char *nm)
{
	if (nbowler == maxbowler)
		return -1;
	bowler &b = bowlers[nbowler];
	b = {};
	std::memcpy(b.name, nm, std::strlen(nm) + 1);
	b.given = given(nm);
	b.first = b.now = -1;
	b.high = b.hhigh = b.series = b.hseries = -1;
	slots[slotof(nm)] = static_cast<short>(++nbowler);
	return nbowler - 1;
}

int averageof(long long pins, int games) { return games > 0 ? static_cast<int>(pins / games) : -1; }

int average(const bowler &b) { return averageof(b.pins, b.games); }

int carried(const bowler &b) { return b.games >= rules.establish ? average(b) : b.given >= 0 ? b.given : b.first; }

int weekaverage(const bowler &b, int since) { return b.lastnight > since ? b.now : carried(b); }

const char *const figname[nfigure] = {"nights", "games", "pinfall", "average", "high_game", "high_series",
	"handicap", "pinfall_handicap", "high_game_handicap", "high_series_handicap"};

void figures(const bowler &b, long long fig[nfigure])
{
	int avg = average(b), entering = carried(b);
	bool h = rules.handicap;
	fig[fnights] = b.nights;
	fig[fgames] = b.games;
	fig[fpins] = b.pins;
	fig[favg] = avg;
	fig[fhigh] = b.high;
	fig[fseries] = b.series;
	fig[fhcp] = h && entering >= 0 ? handicap(entering) : -1;
	fig[fhpins] = h ? b.hpins : -1;
	fig[fhhigh] = h ? b.hhigh : -1;
	fig[fhseries] = h ? b.hseries : -1;
}

// The pinfall that places go by after the points.
static long long placing(const bowler &b) { return rules.handicap ? b.hpins : b.pins; }

// Whether bowler x stands above bowler y: by points and pinfall, or
// byaverage by average and pinfall.
static bool above(int x, int y, bool byaverage)
{
	const bowler &a = bowlers[x], &b = bowlers[y];
	if (!byaverage && a.points != b.points)
		return a.points > b.points;
	if (!byaverage)
		return placing(a) > placing(b);
	if ((a.games > 0) != (b.games > 0))
		return a.games > 0;
	// The averages compared exactly: pins over games, cross-multiplied.
	long long l = a.pins * (b.games > 0 ? b.games : 1), r = b.pins * (a.games > 0 ? a.games : 1);
	if (l != r)
		return l > r;
	return a.pins > b.pins;
}

void rankbowlers(bool byaverage)
{
	// An insertion sort keeps the order of the table where bowlers tie.
	for (int i = 0; i < nbowler; i++) {
		int k = i;
		for (; k > 0 && above(i, ranked[k - 1], byaverage); k--)
			ranked[k] = ranked[k - 1];
		ranked[k] = i;
	}
	static bool tied[maxbowler];
	for (int k = 0; k < nbowler; k++)
		tied[k] = k > 0 && !above(ranked[k - 1], ranked[k], byaverage);
	places(ranked, tied, nbowler, placed, shared);
}
