// --json: JSON Lines, one object a night in the order read, with its
// week's number and date; in a team league one a pairing of each week;
// then one a bowler in the order of the standings, with the bowler's team;
// in a team league last one a team in the order of the team standings. A
// figure that does not exist is null, and so is the team of a bowler in
// none, and a bowler's points in a team league; points are whole, or
// written with two decimals.
#include <cstring>

#include "bowlers.h"
#include "folders.h"
#include "formats.h"
#include "json.h"
#include "league.h"
#include "pairings.h"
#include "roster.h"
#include "teams.h"
#include "utf8.h"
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

// The line of a night or a pairing as it is made, written whole: they are
// most of the output, so each is one write. It holds the longest: a path
// of pathmax bytes, each byte escaped in at most 6, and four players; or
// two teams of maxplace places.
static char line[8 * pathmax];
static int at;

// Adds the text s.
static void put(const char *s)
{
	std::size_t n = std::strlen(s);
	std::memcpy(line + at, s, n);
	at += static_cast<int>(n);
}

// Adds a figure, or null for -1.
static void putfig(long long v)
{
	if (v < 0) {
		put("null");
		return;
	}
	char d[24], *e = d + sizeof d;
	*--e = '\0';
	do
		*--e = static_cast<char>('0' + v % 10);
	while ((v /= 10) > 0);
	put(e);
}

// Adds the text s as a JSON string, as jsonstr writes one.
static void putstr(const char *s)
{
	int len = static_cast<int>(std::strlen(s));
	line[at++] = '"';
	for (int k = 0; k < len;) {
		unsigned char c = static_cast<unsigned char>(s[k]);
		if (c == '"' || c == '\\' || c < 0x20) {
			static const char hex[] = "0123456789abcdef";
			char esc[8] = {'\\', static_cast<char>(c), '\0'};
			if (c < 0x20)
				esc[1] = 'u', esc[2] = esc[3] = '0', esc[4] = hex[c >> 4], esc[5] = hex[c & 15], esc[6] = '\0';
			put(esc);
			k++;
		} else if (c < 0x80) {  // ASCII as it is, as recode leaves it
			line[at++] = static_cast<char>(c);
			k++;
		} else {
			int n;
			k += recode(s, len, k, line + at, &n);
			at += n;
		}
	}
	line[at++] = '"';
}

// Writes the line, with its line end.
static void putline(std::FILE *to)
{
	line[at++] = '\n';
	std::fwrite(line, 1, static_cast<std::size_t>(at), to);
	at = 0;
}

// The week w's number and date as a night and a pairing begin with them.
static void putweek(const char *kind, const week &w)
{
	put("{\"kind\":\"");
	put(kind);
	put("\",\"week\":");
	putfig(w.number);
	put(",\"date\":");
	if (w.date != 0) {  // YYYY-MM-DD, which needs no escape
		put("\"");
		put(w.name);
		put("\"");
	} else {
		put("null");
	}
}

// Adds three values of a place or a team, each null for -1.
static void putthree(const int *v)
{
	for (int m = 0; m < maxmat; m++) {
		put(m ? "," : "[");
		putfig(v[m]);
	}
	put("]");
}

void jsonnight(std::FILE *to, const night &n)
{
	putweek("night", *n.in);
	put(",\"file\":");
	putstr(n.file);
	put(",\"players\":[");
	for (int p = 0; p < n.read.n; p++) {
		put(p ? ",{\"name\":" : "{\"name\":");
		putstr(bowlers[n.who[p]].name);
		int g[maxmat];
		for (int m = 0; m < maxmat; m++)
			g[m] = n.read.bowled[p][m] ? n.read.games[p][m] : -1;
		put(",\"games\":");
		putthree(g);
		put(",\"handicap\":");
		putfig(n.hcp[p]);
		put(",\"points\":");
		put(teamleague() ? "null" : pointstext(n.points[p]));
		put("}");
	}
	put("]}");
	putline(to);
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

// Adds a team's side of a pairing, with its places.
static void putside(const side &s)
{
	static const char *const marked[] = {"null", "\"\"", "\"a\"", "\"v\""};
	put("{\"team\":");
	putstr(teamlines[s.team].name);
	if (!s.bowled) {
		put(",\"games\":[null,null,null],\"series\":null,\"points\":0,\"places\":[]}");
		return;
	}
	put(",\"games\":");
	putthree(pointgames(s));
	put(",\"series\":");
	putfig(pointseries(s));
	put(",\"points\":");
	put(pointstext(s.points));
	put(",\"places\":[");
	for (int k = 0; k < s.nplace; k++) {
		const place &p = s.places[k];
		put(k ? ",{\"name\":" : "{\"name\":");
		if (p.member >= 0)
			putstr(members[p.member].name);
		else
			put("null");
		put(",\"games\":");
		putthree(p.games);
		for (int m = 0; m < maxmat; m++) {
			put(m ? "," : ",\"marks\":[");
			put(marked[p.marks[m]]);
		}
		put("],\"handicap\":");
		putfig(p.hcp);
		put("}");
	}
	put("]}");
}

void jsonpairs(std::FILE *to, const fixtures &f, const week &w)
{
	for (int k = 0; k < f.n; k++) {
		putweek("pairing", w);
		put(",\"teams\":[");
		for (int j = 0; j < f.pairs[k].n; j++) {
			put(j ? "," : "");
			putside(f.pairs[k].sides[j]);
		}
		put("]}");
		putline(to);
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
