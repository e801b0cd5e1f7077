// --text: each week's recap, in lines of at most 79 columns: without
// teams each file's bowlers with their games, series and points; in a
// team league each pairing, each team's places with their games (a before
// an absentee's score, v before a vacancy's), the team's games and series
// and the points it won.
#include <cstring>

#include "bowlers.h"
#include "folders.h"
#include "league.h"
#include "roster.h"
#include "text.h"
#include "textweeks.h"
#include "wording.h"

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
	int len = 0;
	bool ascii = true;  // then its columns are its bytes, without counting them as a terminal does
	for (; s[len] != '\0'; len++)
		ascii = ascii && static_cast<unsigned char>(s[len]) < 0x80;
	l.text[l.n++] = ' ';
	for (int k = ascii ? len : width(s); k < recapwidth[c]; k++)
		l.text[l.n++] = ' ';
	recapbytes(l, s, len);
}

// The bytes of s where it is printable ASCII, whose columns they are;
// -1 where it holds any other byte.
static int plainlen(const char *s)
{
	int n = 0;
	for (; s[n] != '\0'; n++)
		if (s[n] < ' ' || s[n] > '~')
			return -1;
	return n;
}

// Adds column c's figure v (0 or more) after the text before, or - for
// v below 0: a figure is the most of the text, so it is made by hand.
static void recapmarked(recapline &l, int c, int v, const char *before)
{
	if (c == rhcp && !rules.handicap)
		return;
	char d[24], *at = d + sizeof d;
	if (v < 0) {
		*--at = '-';
	} else {
		unsigned u = static_cast<unsigned>(v);
		do
			*--at = static_cast<char>('0' + u % 10);
		while ((u /= 10) > 0);
		for (int k = static_cast<int>(std::strlen(before)); k > 0; k--)
			*--at = before[k - 1];
	}
	int len = static_cast<int>(d + sizeof d - at);
	if (l.n + 1 + recapwidth[c] + len >= static_cast<int>(sizeof l.text))
		return;
	l.text[l.n++] = ' ';
	for (int k = len; k < recapwidth[c]; k++)
		l.text[l.n++] = ' ';
	std::memcpy(l.text + l.n, at, static_cast<std::size_t>(len));
	l.n += len;
}

// Adds column c's figure v, or - where there is none.
static void recapfig(recapline &l, int c, bool has, int v) { recapmarked(l, c, has ? v : -1, ""); }

// Writes line l, without the blanks of cells left empty at its end, with
// its line end.
static void recapend(std::FILE *to, recapline &l)
{
	while (l.n > 0 && l.text[l.n - 1] == ' ')
		l.n--;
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
		const char *nm = shown(bowlers[n.who[p]].name, static_cast<int>(std::strlen(bowlers[n.who[p]].name)));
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

// Adds a place's score in column c, with its mark (a, v) before it where
// it was taken so, or - where it has none.
static void recapscore(recapline &l, int c, int v, mark how)
{
	recapmarked(l, c, v, how == mabsent ? "a " : how == mvacant ? "v " : "");
}

// The line of a team that bowled no ball in the week: its points, none.
static void nopoints(std::FILE *to)
{
	recapline l = {{}, 0};
	recaplead(to, l, "      Points", 12);
	for (int c = rgames; c < rpoints; c++)
		recapcell(l, c, "");
	recapcell(l, rpoints, "0");
	recapend(to, l);
}

// One team's side of a pairing: its name, its places, its team games and
// series, scratch and with the handicap under a rule, and the points won
// on the line of the games that the points go by.
static void textside(std::FILE *to, const side &s)
{
	const char *tm = teamlines[s.team].name, *how = s.bowled ? "" : ": no bowler bowled a ball";
	if (plainlen(tm) >= 0) {  // a name of 24 bytes and its words fit a line
		std::fprintf(to, "    %s%s\n", tm, how);
	} else {
		char line[teamlen + 48];
		std::snprintf(line, sizeof line, "    %s%s", tm, how);
		putwrapped(to, line, 6);
	}
	if (!s.bowled) {
		nopoints(to);
		return;
	}
	for (int k = 0; k < s.nplace; k++) {
		const place &p = s.places[k];
		recapline l = {{' ', ' ', ' ', ' ', ' ', ' '}, 6};
		const char *nm = p.member >= 0 ? members[p.member].name : "vacancy";
		int len = plainlen(nm);  // a name of printable ASCII, as most are, is shown as it is
		const char *sh = len >= 0 ? nm : shown(nm, static_cast<int>(std::strlen(nm)));
		recaplead(to, l, sh, len >= 0 ? len : width(sh));
		int series = 0, any = 0;
		for (int m = 0; m < maxmat; m++) {
			recapscore(l, rgames + m, p.games[m], p.marks[m]);
			series += p.games[m] >= 0 ? p.games[m] : 0;
			any += p.games[m] >= 0;
		}
		recapfig(l, rseries, any > 0, series);
		recapfig(l, rhcp, p.hcp >= 0, p.hcp);
		recapend(to, l);
	}
	for (int h = 0; h <= static_cast<int>(rules.handicap); h++) {
		recapline l = {{}, 0};
		const char *label = h ? "      Team with handicap" : "      Team";
		recaplead(to, l, label, static_cast<int>(std::strlen(label)));
		const int *g = h ? s.withhcp : s.scratch;
		for (int m = 0; m < maxmat; m++)
			recapfig(l, rgames + m, true, g[m]);
		recapfig(l, rseries, true, h ? s.hseries : s.series);
		recapcell(l, rhcp, "");
		if (h == static_cast<int>(rules.handicap) && s.points % share == 0)
			recapfig(l, rpoints, true, static_cast<int>(s.points / share));
		else if (h == static_cast<int>(rules.handicap))
			recapcell(l, rpoints, pointsshown(s.points));
		recapend(to, l);
	}
}

void textpairs(std::FILE *to, const fixtures &f)
{
	for (int k = 0; k < f.n; k++) {
		const pairing &p = f.pairs[k];
		const char *a = teamlines[p.sides[0].team].name;
		const char *b = p.n == 2 ? teamlines[p.sides[1].team].name : "";
		if (plainlen(a) >= 0 && plainlen(b) >= 0) {  // two names of 24 bytes and their words fit a line
			std::fprintf(to, "  %s%s%s\n", a, p.n == 2 ? " against " : ": a bye", b);
		} else {
			char line[2 * teamlen + 16];
			std::snprintf(line, sizeof line, "  %s%s%s", a, p.n == 2 ? " against " : ": a bye", b);
			putwrapped(to, line, 4);
		}
		for (int j = 0; j < p.n; j++)
			textside(to, p.sides[j]);
	}
}
