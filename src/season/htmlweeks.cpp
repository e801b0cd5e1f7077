// --html: the recap of every week, in the table of the weeks: without
// teams each file's bowlers with their games, series and points; in a
// team league each pairing, each team's places with their games (a before
// an absentee's score, v before a vacancy's), the team's games and series
// and the points it won.
#include <cstring>

#include "bowlers.h"
#include "formats.h"
#include "htmlweeks.h"
#include "league.h"
#include "pairings.h"
#include "roster.h"
#include "text.h"
#include "wording.h"

// Writes s as HTML text.
static void weektext(std::FILE *to, const char *s) { htmltext(to, s, static_cast<int>(std::strlen(s))); }

// The columns of the recap: the bowler, the games, the series, the
// handicap under a rule, the points.
int recapcolumns() { return 1 + maxmat + 1 + rules.handicap + 1; }

// The row of a week's heading.
static void weekrow(std::FILE *to, const week &w)
{
	std::fprintf(to, "<tr><th class=\"week\" colspan=\"%d\" scope=\"colgroup\">", recapcolumns());
	weektext(to, weekcalled(w.number, w.name, true));
	std::fprintf(to, "</th></tr>");
}

void htmlweek(std::FILE *to, const week &w)
{
	// A team league's week heads its first pairing's rows, which a page
	// printed keeps together, so that a heading never ends a page.
	if (teamleague())
		return;
	std::fprintf(to, "<tbody>");
	weekrow(to, w);
	std::fprintf(to, "</tbody>\n");
}

void htmlnight(std::FILE *to, const night &n)
{
	std::fprintf(to, "<tbody><tr><th class=\"night\" colspan=\"%d\" scope=\"colgroup\">", recapcolumns());
	weektext(to, leafname(n.file));
	std::fprintf(to, "</th></tr>\n");
	for (int p = 0; p < n.read.n; p++) {
		std::fprintf(to, "<tr><th class=\"who\" scope=\"row\">");
		weektext(to, bowlers[n.who[p]].name);
		std::fprintf(to, "</th>");
		int series = -1;
		for (int m = 0; m < maxmat; m++)
			if (!n.read.bowled[p][m]) {
				std::fprintf(to, "<td>&ndash;<span class=\"sr\"> not bowled</span></td>");
			} else {
				std::fprintf(to, "<td>%d</td>", n.read.games[p][m]);
				series = (series < 0 ? 0 : series) + n.read.games[p][m];
			}
		if (series < 0)
			std::fprintf(to, "<td>&ndash;</td>");
		else
			std::fprintf(to, "<td>%d</td>", series);
		if (rules.handicap && n.hcp[p] < 0)
			std::fprintf(to, "<td>&ndash;</td>");
		else if (rules.handicap)
			std::fprintf(to, "<td>%d</td>", n.hcp[p]);
		std::fprintf(to, "<td>%s</td></tr>\n", pointsshown(n.points[p]));
	}
	std::fprintf(to, "</tbody>\n");
}

// A score of a place or a team: a dash where it has none, its mark (a, v)
// before it where it was taken so.
static void pairscore(std::FILE *to, int v, mark how)
{
	if (v < 0)
		std::fprintf(to, "<td>&ndash;</td>");
	else
		std::fprintf(to, "<td>%s%d</td>", how == mabsent ? "a&nbsp;" : how == mvacant ? "v&nbsp;" : "", v);
}

// One team's side of a pairing: its name, its places, its team games and
// series, scratch and with the handicap under a rule, and the points won
// on the row of the games that the points go by.
static void htmlside(std::FILE *to, const side &s)
{
	std::fprintf(to, "<tr><th class=\"team\" colspan=\"%d\" scope=\"colgroup\">", recapcolumns());
	weektext(to, teamlines[s.team].name);
	std::fprintf(to, "%s</th></tr>\n", s.bowled ? "" : ": no bowler bowled a ball, 0 points");
	if (!s.bowled)
		return;
	for (int k = 0; k < s.nplace; k++) {
		const place &p = s.places[k];
		std::fprintf(to, "<tr><th class=\"who\" scope=\"row\">");
		weektext(to, p.member >= 0 ? members[p.member].name : "vacancy");
		std::fprintf(to, "</th>");
		int series = -1;
		for (int m = 0; m < maxmat; m++) {
			pairscore(to, p.games[m], p.marks[m]);
			series = p.games[m] >= 0 ? (series < 0 ? 0 : series) + p.games[m] : series;
		}
		pairscore(to, series, mbowled);
		if (rules.handicap)
			pairscore(to, p.hcp, mbowled);
		std::fprintf(to, "<td></td></tr>\n");
	}
	for (int h = 0; h <= static_cast<int>(rules.handicap); h++) {
		const int *g = h ? s.withhcp : s.scratch;
		std::fprintf(to, "<tr class=\"total\"><th class=\"sum\" scope=\"row\">%s</th>",
			h ? "Team with handi&shy;cap" : "Team");
		for (int m = 0; m < maxmat; m++)
			std::fprintf(to, "<td>%d</td>", g[m]);
		std::fprintf(to, "<td>%d</td>%s", h ? s.hseries : s.series, rules.handicap ? "<td></td>" : "");
		if (h == static_cast<int>(rules.handicap))
			std::fprintf(to, "<td>%s</td></tr>\n", pointsshown(s.points));
		else
			std::fprintf(to, "<td></td></tr>\n");
	}
}

void htmlpairs(std::FILE *to, const fixtures &f)
{
	for (int k = 0; k < f.n; k++) {
		const pairing &p = f.pairs[k];
		std::fprintf(to, "<tbody>");
		if (k == 0)
			weekrow(to, thisweek);
		std::fprintf(to, "<tr><th class=\"night\" colspan=\"%d\" scope=\"colgroup\">", recapcolumns());
		weektext(to, teamlines[p.sides[0].team].name);
		if (p.n == 2) {
			std::fprintf(to, " against ");
			weektext(to, teamlines[p.sides[1].team].name);
		} else {
			std::fprintf(to, ": a bye");
		}
		std::fprintf(to, "</th></tr>\n");
		for (int j = 0; j < p.n; j++)
			htmlside(to, p.sides[j]);
		std::fprintf(to, "</tbody>\n");
	}
}
