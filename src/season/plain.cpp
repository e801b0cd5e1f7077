// --text: the title, the standings, the season's highs and the recap of
// every week, in lines of at most 79 columns for an 80-column terminal. A
// column of the standings is as wide as its widest figure; a name too wide
// for the room left stands on a line of its own above its figures.
#include <cstring>

#include "bowlers.h"
#include "folders.h"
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
		std::snprintf(out, 32, "%s", pointsshown(bowlers[b].points));
	else if (fig[figof[c]] < 0)
		std::snprintf(out, 32, "-");
	else
		std::snprintf(out, 32, "%lld", fig[figof[c]]);
}

// The name of bowler b as the text shows it.
static const char *textname(int b) { return shown(bowlers[b].name, static_cast<int>(std::strlen(bowlers[b].name))); }

// One line of the standings: the place, the name in nw columns (or blanks
// when it stands above), and the cells, each right in its width of
// columns (a fraction of the points is one column of several bytes).
static void textrow(const char *pl, const char *nm, int nw, char cells[ncol][32], const int *w)
{
	std::printf("%5s  %s%*s", pl, nm, nw - width(nm), "");
	for (int c = 0; c < ncol; c++)
		if (incolumns(c))
			std::printf(" %*s%s", w[c] - width(cells[c]), "", cells[c]);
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
			int n = width(cells[c]);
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

// One of the season's highs: the label, the figure, who and which week,
// and how many more reached it (one, or many, of them).
static void texthigh(int k)
{
	const high &h = highs[k];
	const char *label = highnames[k].label, *one = highnames[k].one, *many = highnames[k].many;
	char line[2 * weeknamemax];
	if (h.value < 0) {
		std::printf("%-27s none\n", label);
		return;
	}
	int n = std::snprintf(line, sizeof line, "%-27s%4d  %s, %s", label, h.value, bowlers[h.who].name,
		weekcalled(h.week, h.name, false));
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
	std::printf("\nWeeks\n");
}

// The recap's columns after the bowler's name, the handicap's under a
// handicap rule alone: the heading, and the width of each figure.
enum recapcol { rgames, rseries = rgames + maxmat, rhcp, rpoints, nrecap };
static const char *const recapheads[nrecap] = {"Game 1", "Game 2", "Game 3", "Series", "Hcp", "Points"};
static const int recapwidth[nrecap] = {6, 6, 6, 6, 4, 7};
inline constexpr int recapname = 28;  // the columns before the figures: the indent and the name

// A line of the recap as it is made, written whole: a night's recap is
// the most of the text, so each line is one write.
struct recapline {
	char text[512];
	int n;
};

// Adds the len bytes at s to line l.
static void recapbytes(recapline &l, const char *s, int len)
{
	len = len < static_cast<int>(sizeof l.text) - 1 - l.n ? len : static_cast<int>(sizeof l.text) - 1 - l.n;
	std::memcpy(l.text + l.n, s, static_cast<std::size_t>(len));
	l.n += len;
}

// Adds the first text of a line, shown text of w columns, after what the
// line holds (blanks), and the blanks after it to the figures; a text too
// wide stands on a line of its own.
static void recaplead(std::FILE *to, recapline &l, const char *first, int w)
{
	int at = l.n;
	if (at + w > recapname) {
		std::fprintf(to, "%.*s%s\n", at, l.text, first);
		first = "";
		w = 0;
	}
	recapbytes(l, first, static_cast<int>(std::strlen(first)));
	for (int k = at + w; k < recapname; k++)
		l.text[l.n++] = ' ';
}

// Adds column c's text s, right in its width after a blank; the
// handicap's under a handicap rule alone.
static void recapcell(recapline &l, int c, const char *s)
{
	if (c == rhcp && !rules.handicap)
		return;
	int len = static_cast<int>(std::strlen(s));
	l.text[l.n++] = ' ';
	for (int k = width(s); k < recapwidth[c]; k++)
		l.text[l.n++] = ' ';
	recapbytes(l, s, len);
}

// Adds column c's figure v, or - where there is none.
static void recapfig(recapline &l, int c, bool has, int v)
{
	char d[16], *at = d + sizeof d;
	*--at = '\0';
	unsigned u = static_cast<unsigned>(v < 0 ? -v : v);
	do
		*--at = static_cast<char>('0' + u % 10);
	while ((u /= 10) > 0);
	if (v < 0)
		*--at = '-';
	recapcell(l, c, has ? at : "-");
}

// Writes line l, with its line end.
static void recapend(std::FILE *to, recapline &l)
{
	l.text[l.n++] = '\n';
	std::fwrite(l.text, 1, static_cast<std::size_t>(l.n), to);
}

void textweek(std::FILE *to, const week &w)
{
	const char *head = weekcalled(w.number, w.name, true), *sh = shown(head, static_cast<int>(std::strlen(head)));
	recapline l = {{}, 0};
	std::fprintf(to, "\n");
	if (width(sh) > recapname) {
		putwrapped(to, head, 4);
		sh = "";
	}
	recaplead(to, l, sh, width(sh));
	for (int c = 0; c < nrecap; c++)
		recapcell(l, c, recapheads[c]);
	recapend(to, l);
}

// Whether the path is printable ASCII that fits a line after its indent,
// to write as it is.
static bool plainpath(const char *path)
{
	int n = 0;
	for (; path[n] != '\0'; n++)
		if (path[n] < ' ' || path[n] > '~')
			return false;
	return n <= maxcol - 2;
}

void textnight(std::FILE *to, const night &n)
{
	if (plainpath(n.file)) {
		std::fprintf(to, "  %s\n", n.file);
	} else {
		char line[pathmax + 8];
		std::snprintf(line, sizeof line, "  %s", n.file);
		putwrapped(to, line, 4);
	}
	for (int p = 0; p < n.read.n; p++) {
		recapline l = {{' ', ' ', ' ', ' '}, 4};
		const char *nm = textname(n.who[p]);
		recaplead(to, l, nm, width(nm));
		int series = 0, games = 0;
		for (int m = 0; m < maxmat; m++) {
			bool in = n.read.bowled[p][m];
			recapfig(l, rgames + m, in, n.read.games[p][m]);
			series += in ? n.read.games[p][m] : 0;
			games += in;
		}
		recapfig(l, rseries, games > 0, series);
		recapfig(l, rhcp, n.hcp[p] >= 0, n.hcp[p]);
		if (n.points[p] % share == 0)
			recapfig(l, rpoints, true, static_cast<int>(n.points[p] / share));
		else
			recapcell(l, rpoints, pointsshown(n.points[p]));
		recapend(to, l);
	}
	if (n.read.n == 0)
		std::fprintf(to, "    no bowlers\n");
}
