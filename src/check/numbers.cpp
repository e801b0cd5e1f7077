// The numbers of every score line, one by one, as skorvel splits them: each
// that it reads as another number than the one written, or that is no
// number of pins, is an error; one that it reads as written but that is
// not plain digits, a warning.
#include <cstring>

#include "checker.h"
#include "mend.h"

static bool good[maxply][maxrow];  // every number of the line is a number of pins
static int tp, tr;                 // the line being checked: player and ball row

// "match 0, Alpha's first-ball line", made only when a diagnostic needs it.
static const char *lineplace()
{
	static char buf[160];
	std::snprintf(buf, sizeof buf, "match %d, %s's %s line", tr / 3, who(tp), ballname[tr % 3]);
	return buf;
}

// A run of n empty numbers from blanks, the first empty one at index at.
// Returns the diagnostic.
static int blanks(int line, int at, int n, bool end)
{
	if (at == 0 && end)
		return say(line, 1, true,
			"%s: a line of blanks: skorvel reads %d ball%s of 0 pins here, where an empty line has none",
			lineplace(), n, n == 1 ? "" : "s");
	if (at == 0 && n == 1)
		return say(line, 1, true,
			"%s: a blank at the start of the line: skorvel reads a 0, a ball that took no pins, before "
			"the first number",
			lineplace());
	if (at == 0)
		return say(line, 1, true,
			"%s: %d blanks at the start of the line: skorvel reads %d balls of 0 pins before the first "
			"number",
			lineplace(), n, n);
	return say(line, at, true, "%s: %d blanks in a row%s: skorvel reads %s %s", lineplace(), n + 1,
			end ? " at the end of the line" : "",
			n == 1 ? "a 0, a ball that took no pins," : "a 0 for each blank but one,",
			end ? "after the last number" : "between the numbers");
}

// A number that skorvel cut after 6 characters: the values it reads.
static void cutoff(int line, const char *t, int at, int end, const std::int16_t *vals, int n)
{
	char list[128] = "";
	for (int i = 0; i < n; i++) {
		std::size_t len = std::strlen(list);
		std::snprintf(list + len, sizeof list - len, "%s%d", i == 0 ? "" : i == n - 1 ? " and " : ", ",
			vals[i]);
	}
	say(line, at + 1, true,
		"%s: \"%s\" has %d characters: skorvel reads a number of %d at most and drops the %dth, so it "
		"reads %s here",
		lineplace(), shown(t + at, end - at), end - at, toklen, toklen + 1, list);
}

// What a number w of n characters without a digit likely meant, as the
// end of its diagnostic: a sheet's mark, or the letter O.
static const char *nodigit(const char *w, int n)
{
	if (n == 1 && (w[0] == 'X' || w[0] == 'x'))
		return "; write a strike as 10";
	if (n == 1 && w[0] == '/')
		return "; write a spare's second ball as the pins it took";
	if (n == 1 && w[0] == '-')
		return "; write a ball that took no pins as 0";
	if (n == 1 && (w[0] == 'O' || w[0] == 'o'))
		return "; that is the letter O, and a ball that took no pins is the digit 0";
	return "";
}

// One number of 1 to 6 characters, w[0] to w[n - 1], that skorvel reads as v.
static bool onenumber(int line, int col, const char *w, int n, std::int16_t v)
{
	int i = 0;
	while (i < n && white(w[i]))
		i++;
	bool lead = i > 0, sign = i < n && (w[i] == '+' || w[i] == '-'), neg = sign && w[i] == '-';
	i += sign;
	int d = i;
	long written = 0;
	for (; i < n && w[i] >= '0' && w[i] <= '9'; i++)
		written = written * 10 + (w[i] - '0');
	bool rest = false;  // other characters after the digits
	for (int k = i; k < n; k++)
		rest = rest || !white(w[k]);

	if (i == d) {
		say(line, col, true, "%s: \"%s\" is no number of pins: skorvel reads it as 0, a ball that took no pins%s",
			lineplace(), shown(w, n), nodigit(w, n));
		return false;
	}
	if (rest) {
		bool tab = i < n && white(w[i]);
		say(line, col, true, "%s: %sskorvel reads \"%s\" as %d and drops the rest%s", lineplace(),
			tab ? "a tab between two numbers: " : "", shown(w, n), v, tab ? "; separate numbers with single blanks" : "");
		return false;
	}
	if (neg && written > 0) {
		say(line, col, true, "%s: \"%s\" is a negative number: skorvel takes it as no ball at all", lineplace(), shown(w, n));
		return false;
	}
	if (written > 10) {
		if (written == v)
			say(line, col, true, "%s: %s is more pins than stand: a ball takes 0 to 10 pins, and skorvel scores it as %d",
				lineplace(), shown(w, n), v);
		else
			say(line, col, true, "%s: %s is more pins than stand: skorvel reads it as %d%s", lineplace(), shown(w, n), v,
				v < 0 ? ", which it takes as no ball at all" : "");
		return false;
	}
	if (lead || sign || (i - d > 1 && w[d] == '0') || i < n)
		say(line, col, false, "%s: skorvel reads \"%s\" as %d; write it as plain digits, %d", lineplace(), shown(w, n), v, v);
	return true;
}

// The column of the 1 where a strike's 10 typed "1 0" makes the line
// being checked a number too long, and the game whole as 10; else 0. Only
// a game of plain numbers of pins is tried.
static int apart()
{
	game3 g;
	for (int b = 0; b < matrow; b++) {
		int r = tr / matrow * matrow + b, n = ntok[tp][r];
		if (n > (r == tr ? maxcel + 1 : maxcel))
			return 0;
		g.n[b] = n;
		for (int k = 0; k < n; k++) {
			const number &x = nums[tp][r][k];
			if (x.len == 0 || x.cut || x.v < 0 || x.v > 10)
				return 0;
			g.v[b][k] = x.v;
		}
	}
	game3 h;
	verdict v;
	int i = tr % matrow == 0 ? tenapart(g, h, v) : -1;
	return i < 0 ? 0 : nums[tp][tr][i].at + 1;
}

// The 13th number of a line, at column at + 1. Where the line holds 12
// numbers but for the 0s that blanks make, its 13th is their doing: a note
// of diagnostic d, the first run of blanks. Where a strike's 10 typed
// "1 0" makes the line a number too long, it is a note of that.
static void thirteenth(int line, int at, int d)
{
	int ten = d < 0 ? apart() : 0;
	if (d >= 0)
		note(d, line, at + 1,
			"counting the 0s that blanks make, this number is the %dth, which skorvel drops with every one after it",
			maxcel + 1);
	else if (ten > 0)
		note(say(line, ten, true,
			"%s: this \"1 0\" seems to be a strike's 10 with a blank typed in it: as 10, the line holds %d numbers "
			"and the three lines make a whole game", lineplace(), maxcel),
			line, at + 1, "so this number is the %dth, which skorvel drops with every one after it", maxcel + 1);
	else
		say(line, at + 1, true,
			"%s: a %dth number: a score line holds %d, and skorvel drops this one and every one after it", lineplace(),
			maxcel + 1, maxcel);
}

// The walk along the line being checked.
struct linewalk {
	const char *t;  // its text, and its length up to a NUL byte
	int len, line;
	std::int16_t vals[maxnums];
	int run, runat;      // empty numbers in a row, from blanks
	int empties, said;   // all of them, and the diagnostic of the first run
	int over;            // where the 13th number starts
	int word, wordend;   // a number longer than 6 characters
	int nvals, last;
	bool fine;
};
static linewalk lw;

// Number k of the line being checked, said of as the walk comes to it.
static void token(int k)
{
	const number &x = nums[tp][tr][k];
	int start = x.at, l = x.at + x.len;
	lw.empties += x.len == 0;
	if (k == maxcel) {
		lw.over = start;
		lw.fine = false;
	}
	if (lw.word >= 0 && start <= lw.wordend) {  // the rest of a long number
		lw.vals[lw.nvals++] = x.v;
		return;
	}
	if (lw.word >= 0) {
		cutoff(lw.line, lw.t, lw.word, lw.wordend, lw.vals, lw.nvals);
		lw.word = -1;
	}
	if (x.len == 0) {  // a blank where a number belongs
		if (lw.run++ == 0)
			lw.runat = start;
		return;
	}
	if (lw.run > 0) {
		int d = blanks(lw.line, lw.runat, lw.run, false);
		lw.said = lw.said < 0 ? d : lw.said;
		lw.run = 0;
		lw.fine = false;
	}
	lw.last = l;
	if (x.cut) {
		lw.word = start;
		for (lw.wordend = l; lw.wordend < lw.len && lw.t[lw.wordend] != ' ';)
			lw.wordend++;
		lw.vals[0] = x.v;
		lw.nvals = 1;
		lw.fine = false;
		return;
	}
	lw.fine = onenumber(lw.line, start + 1, lw.t + start, x.len, x.v) && lw.fine;
}

// What the walk leaves at the end of the line: a long number or blanks
// there, a 13th number, a blank after the last.
static void lineend()
{
	if (lw.word >= 0)
		cutoff(lw.line, lw.t, lw.word, lw.wordend, lw.vals, lw.nvals);
	if (lw.run > 0) {
		int d = blanks(lw.line, lw.runat, lw.run, true);
		lw.said = lw.said < 0 ? d : lw.said;
		lw.fine = false;
	}
	if (lw.over >= 0)
		thirteenth(lw.line, lw.over, ntok[tp][tr] - lw.empties <= maxcel ? lw.said : -1);
	const char *t = lw.t;
	int len = lw.len;
	if (len >= 2 && t[len - 1] == ' ' && t[len - 2] != ' ' && lw.last == len - 1)
		say(lw.line, len, false, "%s: a blank at the end of the line: skorvel ignores it", lineplace());
}

// The numbers of one score line, as split took them.
static bool line(int p, int r)
{
	const item &it = items[rowitem[p][r]];
	lw = {};
	lw.t = it.text;
	lw.len = static_cast<int>(std::strlen(it.text));
	lw.line = it.line;
	lw.said = lw.over = lw.word = -1;
	lw.fine = true;
	tp = p;
	tr = r;
	if (lw.len < it.len) {
		say(it.line, lw.len + 1, true, "%s: a NUL byte: skorvel reads nothing of the line after it", lineplace());
		lw.fine = false;
	}
	for (int k = 0; k < ntok[p][r]; k++)
		token(k);
	lineend();
	return lw.fine;
}

void numbers()
{
	std::memset(good, 0, sizeof good);
	for (int m = 0; m < maxmat && instep(m); m++)
		for (int p = 0; p < num; p++)
			for (int b = 0; b < matrow; b++)
				good[p][matrow * m + b] = line(p, matrow * m + b);
}

bool fine(int p, int r) { return good[p][r]; }
