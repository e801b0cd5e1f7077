// --json: JSON Lines, one object a night in the order read, with its
// week's number and date, then one a bowler in the order of the standings,
// with the bowler's team. A figure that does not exist is null, and so is
// the team of a bowler in none; points are whole, or written with two
// decimals.
#include <cstring>

#include "bowlers.h"
#include "formats.h"
#include "json.h"
#include "roster.h"
#include "wording.h"

// A name as a JSON string.
static void jsonname(std::FILE *to, const char *nm) { jsonstr(to, nm, static_cast<int>(std::strlen(nm))); }

// A figure, or null for -1.
static void figure(std::FILE *to, long long v)
{
	if (v < 0)
		std::fputs("null", to);
	else
		std::fprintf(to, "%lld", v);
}

void jsonnight(std::FILE *to, const night &n)
{
	std::fprintf(to, "{\"kind\":\"night\",\"week\":%d,\"date\":", n.in->number);
	if (n.in->date != 0)
		std::fprintf(to, "\"%s\"", n.in->name);  // YYYY-MM-DD, which needs no escape
	else
		std::fputs("null", to);
	std::fputs(",\"file\":", to);
	jsonname(to, n.file);
	std::fputs(",\"players\":[", to);
	for (int p = 0; p < n.read.n; p++) {
		std::fputs(p ? ",{\"name\":" : "{\"name\":", to);
		jsonname(to, bowlers[n.who[p]].name);
		std::fputs(",\"games\":[", to);
		for (int m = 0; m < maxmat; m++) {
			std::fputs(m ? "," : "", to);
			figure(to, n.read.bowled[p][m] ? n.read.games[p][m] : -1);
		}
		std::fputs("],\"handicap\":", to);
		figure(to, n.hcp[p]);
		std::fprintf(to, ",\"points\":%s}", pointstext(n.points[p]));
	}
	std::fputs("]}\n", to);
}

void jsonplayers()
{
	for (int k = 0; k < nbowler; k++) {
		const bowler &b = bowlers[ranked[k]];
		long long fig[nfigure];
		figures(b, fig);
		std::printf("{\"kind\":\"player\",\"place\":%d,\"name\":", placed[ranked[k]]);
		jsonname(stdout, b.name);
		std::printf(",\"points\":%s", pointstext(b.points));
		for (int f = 0; f < nfigure; f++) {
			std::printf(",\"%s\":", figname[f]);
			figure(stdout, fig[f]);
		}
		int t = teamof(b.name);
		std::printf(",\"team\":");
		if (t >= 0)
			jsonname(stdout, teamlines[t].name);
		else
			std::printf("null");
		std::printf("}\n");
	}
}
