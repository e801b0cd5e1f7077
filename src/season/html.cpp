// --html: the season as one self-contained page in the house style: in a
// team league the team standings first, then the bowlers' standings, the
// highs, the grid of each bowler's series week by week and the charts of
// their averages (htmlgrid.h), then the recap of every week (htmlweeks.h).
// On a phone each row of the standings becomes a card of its own, so that
// nothing scrolls sideways; printed, the standings of a league of 40 (or
// of 8 teams of 5 and their bowlers) fit the first page, and the rest
// follows without a page left blank. Every name and file name is escaped,
// and a file is named without its folders.
#include <cstring>

#include "bowlers.h"
#include "formats.h"
#include "html.h"
#include "htmlgrid.h"
#include "htmlweeks.h"
#include "league.h"
#include "pairings.h"
#include "roster.h"
#include "teams.h"
#include "text.h"
#include "weeks.h"
#include "wording.h"

static const char seasonstyle[] =
	".season{width:100%;max-width:60rem}"
	".season th,.season td{padding:.2rem .45rem;text-align:right;white-space:nowrap}"
	".season thead th{background:#eee;font-size:.85rem;vertical-align:bottom;white-space:normal}"
	".season .who{text-align:left}"
	".highs{margin:.4rem 0;padding-left:1.2rem}"
	".charts{display:grid;grid-template-columns:repeat(auto-fill,minmax(9rem,1fr));gap:.6rem}"
	".chart{margin:0;border:1px solid #aaa;padding:.2rem .3rem}"
	".chart svg{display:block;width:100%;height:auto}"
	".chart text{font:13px system-ui,-apple-system,'Segoe UI',sans-serif;fill:#111}"
	".chart .scale{font-size:10px;fill:#555}.chart .grid{stroke:#bbb;stroke-width:1}"
	".chart .line{fill:none;stroke:#1f4e9e;stroke-width:2.5;stroke-linejoin:round}.chart circle{fill:#1f4e9e}"
	".gridbox{overflow-x:auto;max-width:100%;margin:0 0 .6rem}"
	".grid caption{text-align:left;font-weight:700;padding:.2rem 0}"
	".grid th,.grid td{padding:.15rem .4rem;text-align:right;white-space:nowrap}"
	".grid thead th{background:#eee;font-size:.85rem;vertical-align:bottom}"
	".grid thead .wk{display:block;font-size:.7rem;font-weight:400}"
	".grid .who{text-align:left;position:sticky;left:0;background:#fff}.grid thead .who{background:#eee}"
	".nights{width:100%;max-width:40rem}"
	".nights th,.nights td{padding:.15rem .4rem;text-align:right}"
	".nights thead th{background:#eee;font-size:.85rem}"
	".nights .week{text-align:left;background:#ddd;overflow-wrap:anywhere;white-space:normal}"
	".nights .night{text-align:left;background:#f4f4f4;font-weight:400;overflow-wrap:anywhere;white-space:normal}"
	".nights .who{text-align:left;white-space:nowrap}"
	".nights .team{text-align:left;padding-left:.8rem;overflow-wrap:anywhere;white-space:normal}"
	".nights .total>*{font-weight:700}.nights .sum{text-align:left}.season .of{text-align:left}"
	"@media (max-width:40rem){"
	".season thead{position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%)}"
	".season,.season tbody{display:block}"
	".season tr{display:grid;grid-template-columns:repeat(4,1fr);border:1px solid #555;margin:0 0 .4rem}"
	".season tr>*,.season tr:first-child>*,.season tr>:first-child{border:0;text-align:left;padding:.1rem .3rem}"
	".season .who{grid-column:2/span 2;font-weight:700;font-size:1.05rem;white-space:normal;overflow-wrap:anywhere}"
	".season .of{white-space:normal;overflow-wrap:anywhere}"
	".season td::before{content:attr(data-k);display:block;font-size:.7rem;color:#555;white-space:nowrap}"
	".season td:first-child{font-weight:700;font-size:1.05rem}.season td:first-child::before{content:none}"
	".nights{font-size:.8rem}.nights th,.nights td{padding:.1rem .15rem}.nights thead th{font-size:.62rem;font-weight:400}"
	".nights tbody .who{font-weight:400}}"
	"@media print{section+section{break-before:auto}.season{max-width:none;font-size:.85rem;line-height:1.25}.season th,.season td{padding:.05rem .35rem}"
	".season thead th{font-size:.8rem}.charts{grid-template-columns:repeat(4,1fr)}"
	".gridbox{overflow:visible}.grid{font-size:.75rem}.grid th,.grid td{padding:.02rem .25rem}"
	".grid .who{position:static}.grid thead .wk{font-size:.6rem}.gridbox{break-inside:avoid}"
	".chart{break-inside:avoid}.nights{max-width:34rem}.nights th,.nights td{padding:.02rem .4rem}}";

// Writes s as HTML text.
static void puthtml(std::FILE *to, const char *s) { htmltext(to, s, static_cast<int>(std::strlen(s))); }

// The columns of the standings after the place and the name: the heading,
// and the figure of each bowler (-1 for the points).
struct column {
	const char *head;  // as the page writes it, a soft hyphen in a long word
	const char *key;   // as a card names it
	int fig;
	bool handicap;     // shown only under a handicap rule
};
static const column stcolumns[] = {
	{"Points", "Points", -1, false}, {"Nights", "Nights", fnights, false}, {"Games", "Games", fgames, false},
	{"Pin&shy;fall", "Pinfall", fpins, false}, {"Aver&shy;age", "Average", favg, false},
	{"Handi&shy;cap", "Handicap", fhcp, true}, {"Pinfall with handi&shy;cap", "With handicap", fhpins, true},
	{"High game", "High game", fhigh, false}, {"High series", "High series", fseries, false}};

// The summary under the title: the nights, the bowlers, and the rules.
static void htmlrules()
{
	char line[1024];
	sumup(line, sizeof line);
	std::printf("<p>");
	puthtml(stdout, line);
	std::printf("</p>\n");
}

// The cell of column c of a row of figures fig: points (c.fig below 0)
// as the sheet shows them, a figure that does not exist as a dash.
static void cell(const column &c, const long long *fig, long long points)
{
	std::printf("<td data-k=\"%s\">", c.key);
	if (c.fig < 0)
		std::printf("%s", pointsshown(points));
	else if (fig[c.fig] < 0)
		std::printf("&ndash;");
	else
		std::printf("%lld", fig[c.fig]);
	std::printf("</td>");
}

// The standings, a row a bowler: under teams, headed Bowlers, with each
// one's team and without points.
static void htmlbowlers()
{
	bool teams = teamleague();
	std::printf("<div class=\"standing\"><h2 id=\"standings\">%s</h2>\n<table class=\"season\" "
		    "aria-labelledby=\"standings\">\n<thead><tr><th scope=\"col\">Place</th><th class=\"who\" "
		    "scope=\"col\">Name</th>%s", teams ? "Bowlers" : "Standings", teams ? "<th class=\"of\" scope=\"col\">Team</th>" : "");
	for (const column &c : stcolumns)
		if ((rules.handicap || !c.handicap) && (c.fig >= 0 || !teams))
			std::printf("<th scope=\"col\">%s</th>", c.head);
	std::printf("</tr></thead>\n<tbody>\n");
	bool any = false;
	for (int k = 0; k < nbowler; k++) {
		int b = ranked[k];
		long long fig[nfigure];
		figures(bowlers[b], fig);
		std::printf("<tr><td data-k=\"Place\">%d%s</td><th class=\"who\" scope=\"row\">", placed[b], shared[b] ? "=" : "");
		puthtml(stdout, bowlers[b].name);
		std::printf("</th>");
		if (teams) {
			int t = teamof(bowlers[b].name);
			std::printf("<td class=\"of\" data-k=\"Team\">");
			if (t >= 0)
				puthtml(stdout, teamlines[t].name);
			else
				std::printf("&ndash;");
			std::printf("</td>");
		}
		for (const column &c : stcolumns) {
			if ((!rules.handicap && c.handicap) || (teams && c.fig < 0))
				continue;
			cell(c, fig, bowlers[b].points);
		}
		std::printf("</tr>\n");
		any = any || shared[b];
	}
	std::printf("</tbody></table>\n");
	if (any && teams)
		std::printf("<p class=\"legend\">= a place shared: the same average and the same pinfall.</p>\n");
	else if (any)
		std::printf("<p class=\"legend\">= a place shared: the same points and the same pinfall%s.</p>\n",
			rules.handicap ? " with the handicap" : "");
	std::printf("</div>\n");
}

// The columns of the team standings after the place and the team: the
// heading, the name of its figure on a card, and the figure (-1 for the
// points won, -2 for those lost).
static const column teamcolumns[] = {{"Won", "Won", -1, false}, {"Lost", "Lost", -2, false},
	{"Pin&shy;fall", "Pinfall", tpins, false}, {"Pinfall with handi&shy;cap", "With handicap", thpins, true},
	{"High game", "High game", thigh, false}, {"High series", "High series", tseries, false},
	{"High game with handi&shy;cap", "Game + hcp", thhigh, true},
	{"High series with handi&shy;cap", "Series + hcp", thseries, true}};

// The team standings, a row a team.
static void htmlteams()
{
	std::printf("<div class=\"standing\"><h2 id=\"teams\">Teams</h2>\n<table class=\"season teams\" "
		    "aria-labelledby=\"teams\">\n<thead><tr><th scope=\"col\">Place</th><th class=\"who\" "
		    "scope=\"col\">Team</th>");
	for (const column &c : teamcolumns)
		if (rules.handicap || !c.handicap)
			std::printf("<th scope=\"col\">%s</th>", c.head);
	std::printf("</tr></thead>\n<tbody>\n");
	bool any = false;
	for (int k = 0; k < nteamline; k++) {
		int t = teamranked[k];
		long long fig[nteamfigure];
		teamfigures(t, fig);
		std::printf("<tr><td data-k=\"Place\">%d%s</td><th class=\"who\" scope=\"row\">", teamplaced[t],
			teamshared[t] ? "=" : "");
		puthtml(stdout, teamlines[t].name);
		std::printf("</th>");
		for (const column &c : teamcolumns) {
			if (!rules.handicap && c.handicap)
				continue;
			cell(c, fig, c.fig == -1 ? teamrecords[t].points : teamrecords[t].lost);
		}
		std::printf("</tr>\n");
		any = any || teamshared[t];
	}
	std::printf("</tbody></table>\n");
	if (any)
		std::printf("<p class=\"legend\">= a place shared: the same points won and the same pinfall%s.</p>\n",
			rules.handicap ? " with the handicap" : "");
	std::printf("</div>\n");
}

// One of the season's highs as an item of the list: who reached it, a
// bowler, or with team a team, and which week.
static void htmlhigh(const high &h, const highname &hn, bool team)
{
	std::printf("<li>%s: ", hn.label);
	if (h.value < 0) {
		std::printf("none</li>\n");
		return;
	}
	std::printf("<strong>%d</strong>, ", h.value);
	puthtml(stdout, team ? teamlines[h.who].name : bowlers[h.who].name);
	std::printf(", ");
	puthtml(stdout, weekcalled(h.week, h.name, false));
	if (h.more > 0)
		std::printf("; %d more %s of %d", h.more, h.more == 1 ? hn.one : hn.many, h.value);
	std::printf("</li>\n");
}

void htmlseason(const char *title)
{
	const char *t = title != nullptr ? title : "Season standings";
	std::printf("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
		    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>");
	puthtml(stdout, t);
	std::printf("</title>\n<style>%s%s</style>\n</head>\n<body>\n<section aria-labelledby=\"title\">\n<h1 id=\"title\">",
		housestyle, seasonstyle);
	puthtml(stdout, t);
	std::printf("</h1>\n");
	htmlrules();
	if (teamleague())
		htmlteams();
	htmlbowlers();
	std::printf("<h2 id=\"highs\">Highs</h2>\n<ul class=\"highs\">\n");
	for (int k = 0; k < nhigh(); k++)
		htmlhigh(highs[k], highnames[k], false);
	for (int k = 0; teamleague() && k < nhigh(); k++)
		htmlhigh(teamhighs[k], teamhighnames[k], true);
	std::printf("</ul>\n</section>\n");
	if (thisweek.number > 0) {  // a season of no week yet has no grid and no chart
		htmlgrid();
		htmlcharts();
	}
	std::printf("<section aria-labelledby=\"weeks\">\n<h2 id=\"weeks\">Weeks</h2>\n"
		    "<table class=\"nights\" aria-labelledby=\"weeks\">\n<thead><tr><th class=\"who\" scope=\"col\">Bowler</th>");
	for (int m = 0; m < maxmat; m++)
		std::printf("<th scope=\"col\">Game %d</th>", m + 1);
	std::printf("<th scope=\"col\">Series</th>%s<th scope=\"col\">Points</th></tr></thead>\n",
		rules.handicap ? "<th scope=\"col\">Handi&shy;cap</th>" : "");
}

void htmlend() { std::printf("</table>\n</section>\n</body>\n</html>\n"); }
