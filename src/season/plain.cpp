// --text: the title, the standings, the season's highs and the nights, in
// lines of at most 79 columns for an 80-column terminal. A column is as
// wide as its widest figure; a name too wide for the room left stands on
// a line of its own above its figures.
#include <cstring>

#include "bowlers.h"
#include "league.h"
#include "plain.h"
#include "text.h"
#include "wording.h"

// The columns of the standings after the place and the name, each with a
// heading of two lines.
enum column { cpoints, cnights, cgames, cpins, cavg, chcp, chpins, chigh, cseries, ncol };
static const char *const heads[ncol][2] = {{"", "Points"}, {"", "Nights"}, {"", "Games"}, {"", "Pinfall"},
	{"", "Avg"}, {"", "Hcp"}, {"Pinfall", "+ hcp"}, {"High", "game"}, {"High", "series"}};
static const int figof[ncol] = {-1, fnights, fgames, fpins, favg, fhcp, fhpins, fhigh, fseries};

// Whether column c is written: the handicap's only under a handicap rule.
static bool incolumns(int c) { return rules.handicap || (c != chcp && c != chpins); }

// Column c of bowler b's row, into out (32 bytes).
static void textcell(int b, int c, char *out)
{
	long long fig[nfigure];
	figures(bowlers[b], fig);
	if (c == cpoints)
		std::snprintf(out, 32, "%s", pointstext(bowlers[b].points));
	else if (fig[figof[c]] < 0)
		std::snprintf(out, 32, "-");
	else
		std::snprintf(out, 32, "%lld", fig[figof[c]]);
}

// The name of bowler b as the text shows it.
static const char *textname(int b) { return shown(bowlers[b].name, static_cast<int>(std::strlen(bowlers[b].name))); }

// One line of the standings: the place, the name in nw columns (or blanks
// when it stands above), and the cells, each right in its width.
static void textrow(const char *pl, const char *nm, int nw, char cells[ncol][32], const int *w)
{
	std::printf("%5s  %s%*s", pl, nm, nw - width(nm), "");
	for (int c = 0; c < ncol; c++)
		if (incolumns(c))
			std::printf(" %*s", w[c], cells[c]);
	std::printf("\n");
}

// The standings, with a legend where a place is shared.
static void textstandings()
{
	int w[ncol], nw = 4, fixed = 7;  // the place, its blanks, and a blank before each cell
	char cells[ncol][32], pl[16];
	for (int c = 0; c < ncol; c++) {
		w[c] = static_cast<int>(std::strlen(heads[c][0]) > std::strlen(heads[c][1]) ? std::strlen(heads[c][0])
										       : std::strlen(heads[c][1]));
		for (int k = 0; k < nbowler; k++) {
			textcell(k, c, cells[c]);
			int n = static_cast<int>(std::strlen(cells[c]));
			w[c] = n > w[c] ? n : w[c];
		}
		fixed += incolumns(c) ? 1 + w[c] : 0;
	}
	for (int k = 0; k < nbowler; k++)
		nw = width(textname(k)) > nw ? width(textname(k)) : nw;
	nw = fixed + nw > maxcol ? maxcol - fixed : nw;
	for (int h = 0; h < 2; h++) {
		char line[ncol][32];
		for (int c = 0; c < ncol; c++)
			std::snprintf(line[c], 32, "%s", heads[c][h]);
		textrow(h ? "Place" : "", h ? "Name" : "", nw, line, w);
	}
	bool any = false;
	for (int k = 0; k < nbowler; k++) {
		int b = ranked[k];
		for (int c = 0; c < ncol; c++)
			textcell(b, c, cells[c]);
		std::snprintf(pl, sizeof pl, "%d%s", placed[b], shared[b] ? "=" : " ");
		const char *nm = textname(b);
		if (width(nm) > nw) {
			std::printf("%5s  %s\n", pl, nm);
			textrow("", "", nw, cells, w);
		} else {
			textrow(pl, nm, nw, cells, w);
		}
		any = any || shared[b];
	}
	if (any)
		std::printf("\n= a place shared: the same points and the same pinfall%s\n",
			rules.handicap ? " with the handicap" : "");
}

// One of the season's highs: the label, the figure, who and which night,
// and how many more reached it (one, or many, of them).
static void texthigh(int k)
{
	const high &h = highs[k];
	const char *label = highnames[k].label, *one = highnames[k].one, *many = highnames[k].many;
	char line[2 * pathmax];
	if (h.value < 0) {
		std::printf("%-27s none\n", label);
		return;
	}
	int n = std::snprintf(line, sizeof line, "%-27s%4d  %s, %s", label, h.value, bowlers[h.who].name, h.file);
	if (h.more > 0 && n > 0 && n < static_cast<int>(sizeof line))
		std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), "; %d more %s of %d", h.more,
			h.more == 1 ? one : many, h.value);
	putwrapped(stdout, line, 33);
}

void textseason(const char *title)
{
	const char *t = title != nullptr ? title : "Season standings";
	putwrapped(stdout, t, 0);
	int tw = width(shown(t, static_cast<int>(std::strlen(t))));
	for (int k = 0; k < tw && k < maxcol; k++)
		std::putchar('=');
	char line[512];
	sumup(line, sizeof line);
	std::printf("\n\n");
	putwrapped(stdout, line, 0);
	std::printf("\n");
	textstandings();
	std::printf("\nHighs\n");
	for (int k = 0; k < nhigh(); k++)
		texthigh(k);
	std::printf("\nNights\n");
}

void textnight(std::FILE *to, const night &n)
{
	char line[2 * pathmax];
	int at = std::snprintf(line, sizeof line, "%s:", n.file);
	for (int p = 0; p < n.read.n && at > 0 && at < static_cast<int>(sizeof line); p++) {
		bool any = false;
		for (int m = 0; m < maxmat; m++)
			any = any || n.read.bowled[p][m];
		at += std::snprintf(line + at, sizeof line - static_cast<std::size_t>(at), "%s %s %s", p ? "," : "",
			bowlers[n.who[p]].name, any ? pointstext(n.points[p]) : "(no game)");
	}
	if (n.read.n == 0)
		std::snprintf(line + at, sizeof line - static_cast<std::size_t>(at), " no bowlers");
	putwrapped(to, line, 4);
}
