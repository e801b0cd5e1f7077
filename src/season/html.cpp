// --html: the season as one self-contained page in the house style: the
// standings first, with the highs, then the grid of each bowler's series
// week by week, a chart of each bowler's average on the weeks' axis and
// one scale (inline SVG), then the recap of every week, each file's
// bowlers with their games, series and points. On a phone each bowler's
// row of the standings becomes a card of its own, so that nothing
// scrolls sideways; printed, the standings of a league of 40 fit the first
// page, and the rest follows without a page left blank. Every name and
// file name is escaped, and a file is named without its folders.
#include <cstring>

#include "bowlers.h"
#include "formats.h"
#include "grid.h"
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

// The chart's scale, one for every bowler: the lowest and highest average
// of the points drawn, to whole tens, at least 20 apart.
static void chartscale(int &lo, int &hi)
{
	lo = 300;
	hi = 0;
	for (int b = 0; b < nbowler; b++) {
		if (bowlers[b].games == 0)
			continue;
		int avg = average(bowlers[b]);
		lo = avg < lo ? avg : lo;
		hi = avg > hi ? avg : hi;
		for (int k = 0; k < chartcount(); k++) {
			int v = chartaverage(b, k);
			lo = v >= 0 && v < lo ? v : lo;
			hi = v > hi ? v : hi;
		}
	}
	lo = lo / 10 * 10;
	hi = (hi + 9) / 10 * 10;
	if (hi - lo < 20) {
		lo = lo >= 10 ? lo - 10 : 0;
		hi = lo + 20;
	}
}

// The x of week w on the chart's axis, from week 1 at the left to the
// last at the right.
static int chartx(int w)
{
	int last = thisweek.number;
	return last > 1 ? 32 + 162 * (w - 1) / (last - 1) : 113;
}

// One bowler's chart on the weeks' axis and the one scale: the average
// after each week charted from the bowler's first game on, and after the
// last week when it is not among them.
static void htmlchart(int b, int lo, int hi)
{
	const bowler &bw = bowlers[b];
	int avg = average(bw), last = thisweek.number, n = chartcount(), points = 0;
	bool tail = n == 0 || chartweek(n - 1) != last;  // the last week is not among the points
	for (int k = 0; k < n; k++)
		points += chartaverage(b, k) >= 0;
	points += tail;
	std::printf("<figure class=\"chart\"><svg viewBox=\"0 0 200 112\" role=\"img\" aria-label=\"");
	puthtml(stdout, bw.name);
	std::printf(": average %d after %d night%s\"><title>", avg, bw.nights, bw.nights == 1 ? "" : "s");
	puthtml(stdout, bw.name);
	std::printf("</title><text x=\"2\" y=\"13\">");
	puthtml(stdout, bw.name);
	std::printf("</text><text x=\"198\" y=\"13\" text-anchor=\"end\">%d</text>", avg);
	std::printf("<line class=\"grid\" x1=\"30\" y1=\"25\" x2=\"196\" y2=\"25\"/><line class=\"grid\" x1=\"30\" "
		    "y1=\"92\" x2=\"196\" y2=\"92\"/><text class=\"scale\" x=\"26\" y=\"29\" text-anchor=\"end\">%d</text>"
		    "<text class=\"scale\" x=\"26\" y=\"96\" text-anchor=\"end\">%d</text>", hi, lo);
	std::printf("<text class=\"scale\" x=\"%d\" y=\"108\" text-anchor=\"%s\">%d</text>", chartx(1),
		last > 1 ? "start" : "middle", 1);
	if (last > 1)
		std::printf("<text class=\"scale\" x=\"%d\" y=\"108\" text-anchor=\"end\">%d</text>", chartx(last), last);
	std::printf(points > 1 ? "<polyline class=\"line\" points=\"" : "");
	bool first = true;
	for (int k = 0; k <= n; k++) {
		int v = k < n ? chartaverage(b, k) : avg, w = k < n ? chartweek(k) : last;
		if (v < 0 || (k == n && !tail))
			continue;
		int x = chartx(w), y = 92 - 67 * (v - lo) / (hi - lo);
		if (points > 1)
			std::printf("%s%d,%d", first ? "" : " ", x, y);
		else
			std::printf("<circle cx=\"%d\" cy=\"%d\" r=\"3\"/>", x, y);
		first = false;
	}
	std::printf(points > 1 ? "\"/>" : "");
	std::printf("</svg></figure>\n");
}

// The charts of every bowler with a game, in the order of the standings,
// under a line that says what they show.
static void htmlcharts()
{
	int lo, hi, n = chartcount(), stride = n > 0 ? chartweek(0) : 1;
	chartscale(lo, hi);
	static const char *const every[] = {"", "each week", "every second week", "every third week", "every fourth week"};
	bool tail = n == 0 || chartweek(n - 1) != thisweek.number;
	std::printf("<section aria-labelledby=\"averages\">\n<h2 id=\"averages\">Averages week by week</h2>\n<p>");
	if (stride <= 4)
		std::printf("Each bowler's average after %s%s", every[stride], stride > 1 && tail ? " and the last" : "");
	else
		std::printf("Each bowler's average after every %dth week%s", stride, tail ? " and the last" : "");
	std::printf(", on one scale from %d to %d, weeks 1 to %d along the axis.</p>\n<div class=\"charts\">\n", lo, hi,
		thisweek.number);
	for (int k = 0; k < nbowler; k++)
		if (bowlers[ranked[k]].games > 0)
			htmlchart(ranked[k], lo, hi);
	std::printf("</div>\n</section>\n");
}

inline constexpr int gridblock = 10;  // the weeks of one table of the grid, to fit a printed page

// The grid's cell of bowler b in its k-th week: the series, a dash for
// none, a before it where the team took an absentee score for the bowler.
static void gridcell(int b, int k)
{
	int v = gridseries(b, k);
	bool a = gridwasabsent(b, k);
	if (v < 0 && !a)
		std::printf("<td>&ndash;</td>");
	else if (v < 0)
		std::printf("<td>a</td>");
	else
		std::printf("<td>%s%d</td>", a ? "a&nbsp;" : "", v);
}

// The grid of each bowler's series week by week, the last weeks of the
// season, in tables of gridblock weeks, each in a box of its own that
// scrolls sideways on a narrow screen.
static void htmlgrid()
{
	int n = gridcount();
	std::printf("<section aria-labelledby=\"series\">\n<h2 id=\"series\">Series week by week</h2>\n");
	if (thisweek.number > n)
		std::printf("<p>The last %d of the season's %d weeks.</p>\n", n, thisweek.number);
	for (int from = 0; from < n; from += gridblock) {
		int to = from + gridblock < n ? from + gridblock : n;
		std::printf("<div class=\"gridbox\"><table class=\"grid\">\n<caption>Weeks %d to %d</caption>\n"
			    "<thead><tr><th class=\"who\" scope=\"col\">Bowler</th>", gridweekof(from).number,
			gridweekof(to - 1).number);
		for (int k = from; k < to; k++) {
			std::printf("<th scope=\"col\">%d<span class=\"wk\"> ", gridweekof(k).number);
			puthtml(stdout, gridweekof(k).name);
			std::printf("</span></th>");
		}
		std::printf("</tr></thead>\n<tbody>\n");
		for (int r = 0; r < nbowler; r++) {
			std::printf("<tr><th class=\"who\" scope=\"row\">");
			puthtml(stdout, bowlers[ranked[r]].name);
			std::printf("</th>");
			for (int k = from; k < to; k++)
				gridcell(ranked[r], k);
			std::printf("</tr>\n");
		}
		std::printf("</tbody></table></div>\n");
	}
	std::printf("</section>\n");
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
	htmlgrid();
	htmlcharts();
	std::printf("<section aria-labelledby=\"weeks\">\n<h2 id=\"weeks\">Weeks</h2>\n"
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
