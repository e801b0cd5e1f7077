// --html: the season as one self-contained page in the house style: the
// standings first, with the highs, then a chart of each bowler's average
// night by night (inline SVG), then the recap of every week, each file's
// bowlers with their games, series and points. On a phone each bowler's
// row of the standings becomes a card of its own, so that nothing
// scrolls sideways; printed, the standings of a league of 40 fit the first
// page, and the rest follows without a page left blank. Every name and
// file name is escaped, and a file is named without its folders.
#include <cstring>

#include "bowlers.h"
#include "formats.h"
#include "html.h"
#include "league.h"
#include "text.h"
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
	".nights{width:100%;max-width:40rem}"
	".nights th,.nights td{padding:.15rem .4rem;text-align:right}"
	".nights thead th{background:#eee;font-size:.85rem}"
	".nights .week{text-align:left;background:#ddd;overflow-wrap:anywhere;white-space:normal}"
	".nights .night{text-align:left;background:#f4f4f4;font-weight:400;overflow-wrap:anywhere;white-space:normal}"
	".nights .who{text-align:left;white-space:nowrap}"
	"@media (max-width:40rem){"
	".season thead{position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%)}"
	".season,.season tbody{display:block}"
	".season tr{display:grid;grid-template-columns:repeat(4,1fr);border:1px solid #555;margin:0 0 .4rem}"
	".season tr>*,.season tr:first-child>*,.season tr>:first-child{border:0;text-align:left;padding:.1rem .3rem}"
	".season .who{grid-column:2/span 2;font-weight:700;font-size:1.05rem;white-space:normal;overflow-wrap:anywhere}"
	".season td::before{content:attr(data-k);display:block;font-size:.7rem;color:#555;white-space:nowrap}"
	".season td:first-child{font-weight:700;font-size:1.05rem}.season td:first-child::before{content:none}"
	".nights{font-size:.8rem}.nights th,.nights td{padding:.1rem .15rem}.nights thead th{font-size:.62rem;font-weight:400}"
	".nights tbody .who{font-weight:400}}"
	"@media print{section+section{break-before:auto}.season{max-width:none}.season th,.season td{padding:.05rem .35rem}"
	".season thead th{font-size:.8rem}.charts{grid-template-columns:repeat(4,1fr)}"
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
	char line[512];
	sumup(line, sizeof line);
	std::printf("<p>");
	puthtml(stdout, line);
	std::printf("</p>\n");
}

// The standings, a row a bowler.
static void htmlbowlers()
{
	std::printf("<div class=\"standing\"><h2 id=\"standings\">Standings</h2>\n<table class=\"season\" "
		    "aria-labelledby=\"standings\">\n<thead><tr><th scope=\"col\">Place</th><th class=\"who\" "
		    "scope=\"col\">Name</th>");
	for (const column &c : stcolumns)
		if (rules.handicap || !c.handicap)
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
		for (const column &c : stcolumns) {
			if (!rules.handicap && c.handicap)
				continue;
			std::printf("<td data-k=\"%s\">", c.key);
			if (c.fig < 0)
				std::printf("%s", pointsshown(bowlers[b].points));
			else if (fig[c.fig] < 0)
				std::printf("&ndash;");
			else
				std::printf("%lld", fig[c.fig]);
			std::printf("</td>");
		}
		std::printf("</tr>\n");
		any = any || shared[b];
	}
	std::printf("</tbody></table>\n");
	if (any)
		std::printf("<p class=\"legend\">= a place shared: the same points and the same pinfall%s.</p>\n",
			rules.handicap ? " with the handicap" : "");
	std::printf("</div>\n");
}

// One of the season's highs as an item of the list.
static void htmlhigh(int k)
{
	const high &h = highs[k];
	const char *label = highnames[k].label, *one = highnames[k].one, *many = highnames[k].many;
	std::printf("<li>%s: ", label);
	if (h.value < 0) {
		std::printf("none</li>\n");
		return;
	}
	std::printf("<strong>%d</strong>, ", h.value);
	puthtml(stdout, bowlers[h.who].name);
	std::printf(", ");
	puthtml(stdout, weekcalled(h.week, h.name, false));
	if (h.more > 0)
		std::printf("; %d more %s of %d", h.more, h.more == 1 ? one : many, h.value);
	std::printf("</li>\n");
}

// The scale of bowler b's chart: its lowest and highest average, to whole
// tens, at least 20 apart.
static void chartscale(const bowler &b, int &lo, int &hi)
{
	lo = 300;
	hi = 0;
	for (int k = 0; k < b.npoint; k++) {
		lo = b.chart[k] < lo ? b.chart[k] : lo;
		hi = b.chart[k] > hi ? b.chart[k] : hi;
	}
	int avg = average(b);
	lo = (avg < lo ? avg : lo) / 10 * 10;
	hi = ((avg > hi ? avg : hi) + 9) / 10 * 10;
	if (hi - lo < 20) {
		lo = lo >= 10 ? lo - 10 : 0;
		hi = lo + 20;
	}
}

// One bowler's chart: the average after each night charted, and the
// average now after the last night.
static void htmlchart(const bowler &b)
{
	int n = b.npoint, avg = average(b), lo, hi;
	chartscale(b, lo, hi);
	bool last = n * b.stride < b.nights;  // the last night is not among the points
	int points = n + last;
	std::printf("<figure class=\"chart\"><svg viewBox=\"0 0 200 100\" role=\"img\" aria-label=\"");
	puthtml(stdout, b.name);
	std::printf(": average %d after %d night%s\"><title>", avg, b.nights, b.nights == 1 ? "" : "s");
	puthtml(stdout, b.name);
	std::printf("</title><text x=\"2\" y=\"13\">");
	puthtml(stdout, b.name);
	std::printf("</text><text x=\"198\" y=\"13\" text-anchor=\"end\">%d</text>", avg);
	std::printf("<line class=\"grid\" x1=\"30\" y1=\"25\" x2=\"196\" y2=\"25\"/><line class=\"grid\" x1=\"30\" "
		    "y1=\"92\" x2=\"196\" y2=\"92\"/><text class=\"scale\" x=\"26\" y=\"29\" text-anchor=\"end\">%d</text>"
		    "<text class=\"scale\" x=\"26\" y=\"96\" text-anchor=\"end\">%d</text>", hi, lo);
	std::printf(points > 1 ? "<polyline class=\"line\" points=\"" : "");
	for (int k = 0; k < points; k++) {
		int v = k < n ? b.chart[k] : avg;
		int x = points > 1 ? 32 + 162 * k / (points - 1) : 113, y = 92 - 67 * (v - lo) / (hi - lo);
		if (points > 1)
			std::printf("%s%d,%d", k ? " " : "", x, y);
		else
			std::printf("<circle cx=\"%d\" cy=\"%d\" r=\"3\"/>", x, y);
	}
	std::printf(points > 1 ? "\"/>" : "");
	std::printf("</svg></figure>\n");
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
	htmlbowlers();
	std::printf("<h2 id=\"highs\">Highs</h2>\n<ul class=\"highs\">\n");
	for (int k = 0; k < nhigh(); k++)
		htmlhigh(k);
	std::printf("</ul>\n</section>\n");
	std::printf("<section aria-labelledby=\"averages\">\n<h2 id=\"averages\">Averages night by night</h2>\n"
		    "<div class=\"charts\">\n");
	for (int k = 0; k < nbowler; k++)
		if (bowlers[ranked[k]].games > 0)
			htmlchart(bowlers[ranked[k]]);
	std::printf("</div>\n</section>\n<section aria-labelledby=\"weeks\">\n<h2 id=\"weeks\">Weeks</h2>\n"
		    "<table class=\"nights\" aria-labelledby=\"weeks\">\n<thead><tr><th class=\"who\" scope=\"col\">Bowler</th>");
	for (int m = 0; m < maxmat; m++)
		std::printf("<th scope=\"col\">Game %d</th>", m + 1);
	std::printf("<th scope=\"col\">Series</th>%s<th scope=\"col\">Points</th></tr></thead>\n",
		rules.handicap ? "<th scope=\"col\">Handi&shy;cap</th>" : "");
}

// The columns of the recap: the bowler, the games, the series, the
// handicap under a rule, the points.
static int recapcolumns() { return 1 + maxmat + 1 + rules.handicap + 1; }

void htmlweek(std::FILE *to, const week &w)
{
	std::fprintf(to, "<tbody><tr><th class=\"week\" colspan=\"%d\" scope=\"colgroup\">", recapcolumns());
	puthtml(to, weekcalled(w.number, w.name, true));
	std::fprintf(to, "</th></tr></tbody>\n");
}

void htmlnight(std::FILE *to, const night &n)
{
	std::fprintf(to, "<tbody><tr><th class=\"night\" colspan=\"%d\" scope=\"colgroup\">", recapcolumns());
	puthtml(to, leafname(n.file));
	std::fprintf(to, "</th></tr>\n");
	for (int p = 0; p < n.read.n; p++) {
		std::fprintf(to, "<tr><th class=\"who\" scope=\"row\">");
		puthtml(to, bowlers[n.who[p]].name);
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

void htmlend() { std::printf("</table>\n</section>\n</body>\n</html>\n"); }
