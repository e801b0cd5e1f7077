// --json: JSON Lines, one object a night in the order read, with its
// week's number and date; in a team league one a pairing of each week;
// then one a bowler in the order of the standings, with the bowler's team;
// in a team league last one a team in the order of the team standings. A
// figure that does not exist is null, and so is the team of a bowler in
// none, and a bowler's points in a team league; points are whole, or
// written with two decimals.
#include <cstring>

#include "bowlers.h"
#include "formats.h"
#include "json.h"
#include "league.h"
#include "pairings.h"
#include "roster.h"
#include "teams.h"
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

// The week w's number and date as a night and a pairing begin with them.
static void jsonweek(std::FILE *to, const char *kind, const week &w)
{
	std::fprintf(to, "{\"kind\":\"%s\",\"week\":%d,\"date\":", kind, w.number);
	if (w.date != 0)
		std::fprintf(to, "\"%s\"", w.name);  // YYYY-MM-DD, which needs no escape
	else
		std::fputs("null", to);
}

void jsonnight(std::FILE *to, const night &n)
{
	jsonweek(to, "night", *n.in);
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
		std::fprintf(to, ",\"points\":%s}", teamleague() ? "null" : pointstext(n.points[p]));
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
		std::printf(",\"points\":%s", teamleague() ? "null" : pointstext(b.points));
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

// Three values of a place or a team, each null for -1.
static void three(std::FILE *to, const int *v)
{
	for (int m = 0; m < maxmat; m++) {
		std::fputs(m ? "," : "[", to);
		figure(to, v[m]);
	}
	std::fputs("]", to);
}

// A team's side of a pairing, with its places.
static void jsonside(std::FILE *to, const side &s)
{
	static const char *const marked[] = {"null", "\"\"", "\"a\"", "\"v\""};
	std::fputs("{\"team\":", to);
	jsonname(to, teamlines[s.team].name);
	if (!s.bowled) {
		std::fputs(",\"games\":[null,null,null],\"series\":null,\"points\":0,\"places\":[]}", to);
		return;
	}
	std::fputs(",\"games\":", to);
	three(to, pointgames(s));
	std::fprintf(to, ",\"series\":%d,\"points\":%s,\"places\":[", pointseries(s), pointstext(s.points));
	for (int k = 0; k < s.nplace; k++) {
		const place &p = s.places[k];
		std::fputs(k ? ",{\"name\":" : "{\"name\":", to);
		if (p.member >= 0)
			jsonname(to, members[p.member].name);
		else
			std::fputs("null", to);
		std::fputs(",\"games\":", to);
		three(to, p.games);
		for (int m = 0; m < maxmat; m++)
			std::fprintf(to, "%s%s", m ? "," : ",\"marks\":[", marked[p.marks[m]]);
		std::fputs("],\"handicap\":", to);
		figure(to, p.hcp);
		std::fputs("}", to);
	}
	std::fputs("]}", to);
}

void jsonpairs(std::FILE *to, const fixtures &f, const week &w)
{
	for (int k = 0; k < f.n; k++) {
		jsonweek(to, "pairing", w);
		std::fputs(",\"teams\":[", to);
		for (int j = 0; j < f.pairs[k].n; j++) {
			std::fputs(j ? "," : "", to);
			jsonside(to, f.pairs[k].sides[j]);
		}
		std::fputs("]}\n", to);
	}
}

void jsonteams()
{
	for (int k = 0; k < nteamline; k++) {
		int t = teamranked[k];
		const teamrecord &r = teamrecords[t];
		long long fig[nteamfigure];
		teamfigures(t, fig);
		std::printf("{\"kind\":\"team\",\"place\":%d,\"team\":", teamplaced[t]);
		jsonname(stdout, teamlines[t].name);
		std::printf(",\"points\":%s,\"points_lost\":%s", pointstext(r.points), pointstext(r.lost));
		for (int f = 0; f < nteamfigure; f++) {
			std::printf(",\"%s\":", teamfigname[f]);
			figure(stdout, fig[f]);
		}
		std::printf("}\n");
	}
}
