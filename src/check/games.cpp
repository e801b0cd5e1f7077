// Every game whose lines stand where skorvel reads them and whose numbers
// are all numbers of pins, checked against the three-ball rules; then the
// ties that skorvel settles by naming the first player.
#include <cstring>

#include "check.h"
#include "mend.h"
#include "rules.h"

static int gm, gp;          // the game being checked: match and player
static char whose[160];     // "match 0, Alpha"

// Where number i of line r of the game stands; past the last, the line's end.
static void place(int r, int i, int &line, int &col)
{
	const item &it = items[rowitem[gp][3 * gm + r]];
	line = it.line;
	col = i < ntok[gp][3 * gm + r] ? nums[gp][3 * gm + r][i].at + 1 : static_cast<int>(std::strlen(it.text)) + 1;
}

static const char *const said[] = {"first ball", "second ball", "third ball", "first bonus ball",
	"second bonus ball", "bonus ball"};

// "frame 5's second ball", in one of 4 buffers used in turn: a message
// holds at most 4.
static const char *ball(int f, int b)
{
	static char buf[4][48];
	static int turn;
	char *s = buf[turn++ % 4];
	std::snprintf(s, sizeof buf[0], "frame %d's %s", f + 1, said[b]);
	return s;
}

// What skorvel reads number i of line r as, from the cells tally took.
static const char *readas(int r, int i)
{
	for (int f = 0; f < maxfrm; f++)
		for (int k = 0; k < maxbal; k++)
			if (took[gp][gm][f][k] == r * maxcel + i) {
				int b = r == 0 && k > 0 ? bbonus : r;
				static char buf[80];
				std::snprintf(buf, sizeof buf, "skorvel reads it as %s", ball(f, b));
				return buf;
			}
	return "skorvel does not use it";
}

// The numbers of line r that frame f was read from, in play order.
static int of(const game3 &g, const verdict &v, int f, int r, std::int16_t *vals)
{
	int n = 0;
	for (int i = 0; i < g.n[r]; i++)
		if (v.frm[r][i] == f)
			vals[n++] = g.v[r][i];
	return n;
}

// "strike" or "spare": what frame f is, a frame without a ball in line 2 or 3.
static const char *what(const game3 &g, const verdict &v, int f)
{
	std::int16_t first[maxnum];
	return of(g, v, f, 0, first) > 0 && first[0] == 10 ? "strike" : "spare";
}

// The change that makes the game whole, said where it belongs.
static void mended(const game3 &g, const mendment &x)
{
	int line, col;
	place(x.row, x.idx, line, col);
	const char *line3 = ballname[x.row];
	if (x.kind == xmove) {
		say(line, col, true,
			"%s: the tenth frame's bonus ball%s stand%s in the %s line, and bonus balls belong in the "
			"first-ball line, right behind the tenth frame's first ball: %s",
			whose, x.g.n[0] - g.n[0] > 1 ? "s" : "", x.g.n[0] - g.n[0] > 1 ? "" : "s", line3,
			readas(x.row, x.idx));
	} else if (x.kind == xzeros) {
		for (int r = 1; r < 3; r++) {
			int first = -1, count = 0;  // with a number in every box, number f is frame f's
			for (int i = 0; i < g.n[r]; i++)
				if (x.gone[r][i] && count++ == 0)
					first = i;
			if (count == 0)
				continue;
			place(r, first, line, col);
			say(line, col, true,
				"%s: a 0 for a ball that was not thrown: frame %d is a %s and has no %s, yet the %s line "
				"has a number for every frame, %d of them 0s for balls not thrown; %s, and every later "
				"ball of the line one frame early. A ball that was not thrown gets no number",
				whose, first + 1, g.v[0][first] == 10 ? "strike" : "spare", said[r], ballname[r], count,
				readas(r, first));
		}
	} else if (x.kind == xdrop && x.exact && x.frame >= 0) {
		say(line, col, true,
			"%s: this 0 is for a ball that was not thrown: frame %d is a %s and has no %s; %s, and "
			"every later ball of the line one frame early. A ball that was not thrown gets no number",
			whose, x.frame + 1, what(x.g, x.v, x.frame), said[x.row], readas(x.row, x.idx));
	} else if (x.kind == xdrop && x.exact) {
		say(line, col, true,
			"%s: this %d is one number too many in the %s line: without it the three lines make a "
			"whole game; %s",
			whose, g.v[x.row][x.idx], line3, readas(x.row, x.idx));
	} else if (x.kind == xdrop) {
		say(line, 0, true,
			"%s: the %s line has one number too many: without one of them the three lines make a whole "
			"game, but they do not tell which",
			whose, line3);
	} else if (x.exact) {
		say(line, col, true, "%s: a number is missing here: with %s here the three lines make a whole game%s",
			whose, ball(x.v.frm[x.row][x.idx], x.v.bal[x.row][x.idx]),
			x.row == 2 ? " (an open frame's third ball left out?)" : "");
	} else {
		char list[64] = "";
		for (int i = 0; x.row == 2 && i < x.g.n[2]; i++) {
			std::size_t len = std::strlen(list);
			std::snprintf(list + len, sizeof list - len, "%s%d", i == 0 ? "" : i == x.g.n[2] - 1 ? " and " : ", ",
				x.v.frm[2][i] + 1);
		}
		say(line, 0, true,
			"%s: the %s line has one number too few: with one more the three lines make a whole game, "
			"but they do not tell where%s%s%s",
			whose, line3, x.row == 2 ? "; a whole game has a third ball in frames " : "", list,
			x.row == 2 ? ", whose first two balls leave pins standing" : "");
	}
}

// The fault as the rules find it, where no one change mends the game.
static void fault(const game3 &g, const verdict &v)
{
	int line, col;
	place(v.row, v.idx, line, col);
	if (v.fault == fpins) {
		std::int16_t a[maxnum], b[maxnum], c[maxnum];
		of(g, v, v.frame, 0, a);
		of(g, v, v.frame, 1, b);
		of(g, v, v.frame, 2, c);
		if (v.ball == bbonus2)
			say(line, col, true,
				"%s, frame 10: the two bonus balls after the strike, %d and %d, make %d pins, more than "
				"the 10 that stand",
				whose, a[1], a[2], a[1] + a[2]);
		else if (v.ball == bsecond)
			say(line, col, true,
				"%s, frame %d: the first two balls, %d and %d, make %d pins, more than the 10 that stand",
				whose, v.frame + 1, a[0], b[0], a[0] + b[0]);
		else
			say(line, col, true,
				"%s, frame %d: the three balls, %d, %d and %d, make %d pins, more than the 10 that stand",
				whose, v.frame + 1, a[0], b[0], c[0], a[0] + b[0] + c[0]);
	} else if (v.fault == fover && v.frame == maxfrm) {
		say(line, col, true, "%s: this number is left over: the three lines make ten frames without it; %s",
			whose, readas(v.row, v.idx));
	} else if (v.fault == fover) {
		say(line, col, true,
			"%s: this number is left over: the first-ball line has no first ball for frame %d, and a "
			"frame has a %s only after its first ball; %s",
			whose, v.frame + 1, said[v.row], readas(v.row, v.idx));
	} else {
		say(line, col, true, "%s: %s is missing: the %s line ends here, while the first-ball line goes on",
			whose, ball(v.frame, v.ball), ballname[v.row]);
	}
}

// A game that stops before its end: the last ball there is, and the next.
static void unfinish(const game3 &g, const verdict &v)
{
	int line, col;
	place(v.row, v.idx, line, col);
	if (v.lrow < 0) {
		say(line, 0, false, "%s: the game has no balls at all: skorvel scores it 0", whose);
		return;
	}
	say(line, col, false,
		"%s: the game is unfinished: it ends with %s (%d), and a whole game goes on with %s, here in "
		"the %s line%s",
		whose, ball(v.frm[v.lrow][v.lidx], v.bal[v.lrow][v.lidx]), g.v[v.lrow][v.lidx],
		ball(v.frame, v.ball), ballname[v.row],
		v.ball >= bbonus1 ? " (a forgotten bonus ball?)" : "");
}

void games()
{
	for (gm = 0; gm < maxmat && instep(gm); gm++)
		for (gp = 0; gp < num; gp++) {
			if (!fine(gp, 3 * gm) || !fine(gp, 3 * gm + 1) || !fine(gp, 3 * gm + 2))
				continue;  // a game is checked once its numbers are
			game3 g;
			for (int r = 0; r < 3; r++) {
				g.n[r] = ntok[gp][3 * gm + r];
				std::memcpy(g.v[r], score[gp][3 * gm + r], sizeof g.v[r][0] * static_cast<std::size_t>(g.n[r]));
			}
			verdict v;
			walk(g, v);
			if (v.kind == whole)
				continue;
			std::snprintf(whose, sizeof whose, "match %d, %s", gm, who(gp));
			if (v.kind == unfinished)
				unfinish(g, v);
			if (v.kind != bad)
				continue;
			mendment x;
			mend(g, x);
			if (x.kind != xnone)
				mended(g, x);
			else
				fault(g, v);
		}
}

// A tie for entry w of the standings, as max settles it.
static void tie(int w, int line, const char *what)
{
	int first = st.win[w];
	if (num < 2)
		return;
	if (st.below[w]) {
		say(line, 0, false, "%s: every total is below 0, so skorvel names the first player, %s", what, who(0));
		return;
	}
	char others[160] = "";
	for (int p = first + 1, n = 0; p < num; p++)
		if (st.tied[w][p]) {
			std::size_t len = std::strlen(others);
			std::snprintf(others + len, sizeof others - len, "%s%s", n++ ? " and " : "", who(p));
		}
	if (st.share[w] > 0)
		say(line, 0, false, "%s is a tie at %d between %s and %s: skorvel names %s, the first of them",
			what, picked(st, w)[first], who(first), others, who(first));
}

void ties()
{
	if (fate != oreport)
		return;
	char what[32];
	for (int m = 0; m < maxmat; m++) {
		std::snprintf(what, sizeof what, "match %d", m);
		tie(m, items[sepitem[m]].line, what);
	}
	tie(maxmat, items[sepitem[maxmat - 1]].line, "the tournament");
}
