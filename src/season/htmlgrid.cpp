// --html: the grid of each bowler's series week by week, the last weeks
// of the season in tables of a printed page's width, and the charts of
// the bowlers' averages (inline SVG), every one on the weeks' axis and the
// one scale.
#include <cstring>

#include "bowlers.h"
#include "formats.h"
#include "grid.h"
#include "htmlgrid.h"

// Writes s as HTML text.
static void gridtext(const char *s) { htmltext(stdout, s, static_cast<int>(std::strlen(s))); }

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
	gridtext(bw.name);
	std::printf(": average %d after %d night%s\"><title>", avg, bw.nights, bw.nights == 1 ? "" : "s");
	gridtext(bw.name);
	std::printf("</title><text x=\"2\" y=\"13\">");
	gridtext(bw.name);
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
void htmlcharts()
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
void htmlgrid()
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
			gridtext(gridweekof(k).name);
			std::printf("</span></th>");
		}
		std::printf("</tr></thead>\n<tbody>\n");
		for (int r = 0; r < nbowler; r++) {
			std::printf("<tr><th class=\"who\" scope=\"row\">");
			gridtext(bowlers[ranked[r]].name);
			std::printf("</th>");
			for (int k = from; k < to; k++)
				gridcell(ranked[r], k);
			std::printf("</tr>\n");
		}
		std::printf("</tbody></table></div>\n");
	}
	std::printf("</section>\n");
}
