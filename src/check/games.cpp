// Every game whose lines stand where skorvel reads them and whose numbers
// are all numbers of pins, checked against the three-ball rules; then the
// ties that skorvel settles by naming the first player.
#include <cstring>

#include "checker.h"
#include "mend.h"
#include "rules.h"

static int gm, gp;          // the game being judged: its match, and its player
static char whose[160];     // "match 0, Alpha"

// Where number i of line r of player p's game of the match stands; past
// the last, the line's end.
static void placeof(int p, int r, int i, int &line, int &col)
{
	const item &it = items[rowitem[p][matrow * gm + r]];
	line = it.line;
	col = i < ntok[p][matrow * gm + r] ? nums[p][matrow * gm + r][i].at + 1 : static_cast<int>(std::strlen(it.text)) + 1;
}

// The same in the game being judged.
static void place(int r, int i, int &line, int &col) { placeof(gp, r, i, line, col); }

// "frame 5's second ball", in one of 4 buffers used in turn: a message
// holds at most 4.
static const char *frameball(int f, int b)
{
	static char buf[4][48];
	static int turn;
	char *s = buf[turn++ % 4];
	std::snprintf(s, sizeof buf[0], "frame %d's %s", f + 1, ballword[b]);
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
				std::snprintf(buf, sizeof buf, "skorvel reads it as %s", frameball(f, b));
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
static const char *strikeorspare(const game3 &g, const verdict &v, int f)
{
	std::int16_t first[maxnum];
	return of(g, v, f, 0, first) > 0 && first[0] == 10 ? "strike" : "spare";
}

// Notes to diagnostic d of the places where one number of another count
// would make the game whole as well: a number mistyped is as likely as one
// left out or put in somewhere in a line.
static void typos(const game3 &g, int d)
{
	mendment x;
	if (!mistyped(g, x, false))
		return;
	int line, col;
	for (int k = 0; k <= x.nalt; k++) {
		int r = k == 0 ? x.row : x.altrow[k - 1], i = k == 0 ? x.idx : x.altidx[k - 1];
		int pins = k == 0 ? x.pins : x.altpins[k - 1];
		place(r, i, line, col);
		note(d, line, col, "or this %d is mistyped: with %d here the game is whole", g.v[r][i], pins);
	}
}

// Notes to diagnostic d on each line but line r where one number put in
// would make the game whole.
static void lacking(const game3 &g, int d, int r)
{
	unsigned rows = leftout(g);
	int line, col;
	for (int k = 0; k < matrow; k++)
		if (k != r && rows & 1u << k) {
			place(k, 0, line, col);
			note(d, line, 0, "or a ball left out of the %s line: with one more number there the game is whole",
				ballname[k]);
		}
}

// The 0s of every empty box, said on the first 0 of each line that has them.
static void everybox(const game3 &g, const mendment &x)
{
	int line, col;
	for (int r = 1; r < matrow; r++) {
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
			whose, first + 1, g.v[0][first] == 10 ? "strike" : "spare", ballword[r], ballname[r], count,
			readas(r, first));
	}
}

// A number that seems typed wrong, or two swapped, said at line and col
// with a note on each other place that the file cannot tell from it.
static void retyped(const game3 &g, const mendment &x, int line, int col)
{
	if (x.kind == xvalue && x.pins == 10 && g.v[x.row][x.idx] == 1) {
		say(line, col, true,
			"%s: this 1 seems to be a strike's 10: with 10 here the three lines make a whole game; %s",
			whose, readas(x.row, x.idx));
	} else if (x.kind == xvalue) {
		char counts[32];
		std::snprintf(counts, sizeof counts, x.most > x.pins ? "a number from %d to %d" : "%d", x.pins, x.most);
		int d = say(line, col, true,
			"%s: this %d seems mistyped: with %s here the three lines make a whole game%s",
			whose, g.v[x.row][x.idx], counts, x.nalt > 0 ? "; so would another number in a place below" : "");
		for (int k = 0; k < x.nalt; k++) {
			place(x.altrow[k], x.altidx[k], line, col);
			note(d, line, col, "or this %d: with %d here the game is whole too", g.v[x.altrow[k]][x.altidx[k]],
				x.altpins[k]);
		}
	} else {
		int d = say(line, col, true,
			"%s: this %d and the %d after it seem swapped: the other way round, the three lines make a "
			"whole game",
			whose, g.v[x.row][x.idx], g.v[x.row][x.idx + 1]);
		place(x.altrow[0], x.altidx[0], line, col);
		note(d, line, col, "the %d that belongs before it", g.v[x.row][x.idx + 1]);
	}
}

// A number too many in a line, said where it stands, or on its line
// where the lines do not tell which.
static void surplus(const game3 &g, const mendment &x, int line, int col)
{
	const char *line3 = ballname[x.row];
	if (x.exact && x.frame >= 0) {
		say(line, col, true,
			"%s: this 0 is for a ball that was not thrown: frame %d is a %s and has no %s; %s, and "
			"every later ball of the line one frame early. A ball that was not thrown gets no number",
			whose, x.frame + 1, strikeorspare(x.g, x.v, x.frame), ballword[x.row], readas(x.row, x.idx));
	} else if (x.exact) {
		say(line, col, true,
			"%s: this %d is one number too many in the %s line: without it the three lines make a "
			"whole game; %s",
			whose, g.v[x.row][x.idx], line3, readas(x.row, x.idx));
	} else {
		typos(g, say(line, 0, true,
			"%s: the %s line has one number too many: without one of them the three lines make a whole "
			"game, but they do not tell which",
			whose, line3));
	}
}

// A number missing from a line, said where it belongs, or on its line
// where the lines do not tell where.
static void shortfall(const game3 &g, const mendment &x, int line, int col)
{
	const char *line3 = ballname[x.row];
	if (x.exact) {
		say(line, col, true, "%s: a number is missing here: with %s here the three lines make a whole game%s",
			whose, frameball(x.v.frm[x.row][x.idx], x.v.bal[x.row][x.idx]),
			x.row == 2 ? " (an open frame's third ball left out?)" : "");
	} else {
		char list[64] = "";
		for (int i = 0; x.row == 2 && i < x.g.n[2]; i++) {
			std::size_t len = std::strlen(list);
			std::snprintf(list + len, sizeof list - len, "%s%d", i == 0 ? "" : i == x.g.n[2] - 1 ? " and " : ", ",
				x.v.frm[2][i] + 1);
		}
		typos(g, say(line, 0, true,
			"%s: the %s line has one number too few: with one more the three lines make a whole game, "
			"but they do not tell where%s%s%s",
			whose, line3, x.row == 2 ? "; a whole game has a third ball in frames " : "", list,
			x.row == 2 ? ", whose first two balls leave pins standing" : ""));
	}
}

// The change that makes the game whole, said where it belongs.
static void saymended(const game3 &g, const mendment &x)
{
	int line, col;
	place(x.row, x.idx, line, col);
	const char *line3 = ballname[x.row];
	if (x.kind == xzeros) {
		everybox(g, x);
	} else if (x.kind == xjoin) {
		say(line, col, true, "%s: this \"1 0\" seems to be a strike's 10 with a blank typed in it: as 10, the "
			"three lines make a whole game; %s", whose, readas(x.row, x.idx));
	} else if (x.kind == xlines) {
		int d = say(line, 0, true, "%s: the %s line and the %s line seem swapped: the other way round, the three "
			"lines make a whole game", whose, line3, ballname[x.altrow[0]]);
		place(x.altrow[0], 0, line, col);
		note(d, line, 0, "the %s line, which belongs in the place of the %s line", ballname[x.altrow[0]], line3);
	} else if (x.kind == xvalue || x.kind == xswap) {
		retyped(g, x, line, col);
	} else if (x.kind == xmove) {
		say(line, col, true,
			"%s: the tenth frame's bonus ball%s stand%s in the %s line, and bonus balls belong in the "
			"first-ball line, right behind the tenth frame's first ball: %s",
			whose, x.g.n[0] - g.n[0] > 1 ? "s" : "", x.g.n[0] - g.n[0] > 1 ? "" : "s", line3,
			readas(x.row, x.idx));
	} else if (x.kind == xdrop) {
		surplus(g, x, line, col);
	} else {
		shortfall(g, x, line, col);
	}
}

// Too many pins in a frame: said on the first of the balls that make them,
// each of which may be the one mistyped, with a note on each of the others.
static void over(const game3 &g, const verdict &v)
{
	std::int16_t a[maxnum], b[maxnum], c[maxnum];
	of(g, v, v.frame, 0, a);
	of(g, v, v.frame, 1, b);
	of(g, v, v.frame, 2, c);
	// The frame's balls in the order thrown, which is the order of their
	// kinds; after a tenth-frame strike only its bonus balls make the pins.
	int rows[maxbal], idx[maxbal], n = 0, first = v.ball == bbonus2 ? 1 : 0;
	for (int kind = bfirst; kind <= bbonus; kind++)
		for (int r = 0; r < matrow; r++)
			for (int i = 0; i < g.n[r]; i++)
				if (v.frm[r][i] == v.frame && v.bal[r][i] == kind && n < maxbal) {
					rows[n] = r;
					idx[n++] = i;
				}
	int line, col, d;
	place(rows[first], idx[first], line, col);
	if (v.ball == bbonus2)
		d = say(line, col, true,
			"%s, frame 10: the two bonus balls after the strike, %d and %d, make %d pins, more than the 10 "
			"that stand",
			whose, a[1], a[2], a[1] + a[2]);
	else if (v.ball == bsecond)
		d = say(line, col, true,
			"%s, frame %d: the first two balls, %d and %d, make %d pins, more than the 10 that stand",
			whose, v.frame + 1, a[0], b[0], a[0] + b[0]);
	else
		d = say(line, col, true,
			"%s, frame %d: the three balls, %d, %d and %d, make %d pins, more than the 10 that stand",
			whose, v.frame + 1, a[0], b[0], c[0], a[0] + b[0] + c[0]);
	for (int k = first + 1; k < n; k++) {
		place(rows[k], idx[k], line, col);
		note(d, line, col, "or this ball is the one mistyped");
	}
}

// The fault as the rules find it, where no one change mends the game.
static void fault(const game3 &g, const verdict &v)
{
	int line, col;
	place(v.row, v.idx, line, col);
	if (v.fault == fpins) {
		over(g, v);
	} else if (v.fault == fover && v.frame == maxfrm) {
		say(line, col, true, "%s: this number is left over: the three lines make ten frames without it; %s",
			whose, readas(v.row, v.idx));
	} else if (v.fault == fover) {
		say(line, col, true,
			"%s: this number is left over: the first-ball line has no first ball for frame %d, and a "
			"frame has a %s only after its first ball; %s",
			whose, v.frame + 1, ballword[v.row], readas(v.row, v.idx));
	} else {
		lacking(g, say(line, col, true, "%s: %s is missing: the %s line ends here, while the first-ball line goes on",
			whose, frameball(v.frame, v.ball), ballname[v.row]), v.row);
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
	// What is likeliest: a whole game but for its bonus balls lacks them;
	// one of nine whole frames lacks a frame of the paper's ten.
	const char *likely = v.ball >= bbonus1 ? " (a forgotten bonus ball?)"
		: v.frame == maxfrm - 1 && v.ball == bfirst ? " (nine whole frames: a frame left out?)" : "";
	int d = say(line, col, false,
		"%s: the game is unfinished: it ends with %s (%d), and a whole game goes on with %s, here in "
		"the %s line%s",
		whose, frameball(v.frm[v.lrow][v.lidx], v.bal[v.lrow][v.lidx]), g.v[v.lrow][v.lidx],
		frameball(v.frame, v.ball), ballname[v.row], likely);
	// A strike's 10 typed 1, or a frame left out, gives a game that stops
	// short of its end.
	mendment x;
	if (mistyped(g, x, true)) {
		place(x.row, x.idx, line, col);
		note(d, line, col, "or this 1 is a strike's 10: with 10 here the game is whole");
	}
	if (v.ball < bbonus1)
		lacking(g, d, v.row);
}

// One game's verdict said: unfinished, or what is at fault and the change
// that mends it.
static void judge(const game3 &g, const verdict &v, const mendment &x)
{
	std::snprintf(whose, sizeof whose, "match %d, %s", gm, who(gp));
	if (v.kind == unfinished)
		unfinish(g, v);
	if (v.kind != bad)
		return;
	// Too many pins in a frame are said as such: any ball of it may be the
	// one mistyped, and another count in many places would mend it.
	bool strike = x.kind == xvalue && x.pins == 10 && g.v[x.row][x.idx] == 1;
	if (x.kind != xnone && !(x.kind == xvalue && v.fault == fpins && !strike))
		saymended(g, x);
	else
		fault(g, v);
}

// Whether games a and b of the match, with line r (all of it for i < 0,
// else its number i) exchanged between them, are both whole.
static bool traded(const game3 &a, const game3 &b, int r, int i)
{
	game3 x = a, y = b;
	if (i < 0) {
		std::memcpy(x.v[r], b.v[r], sizeof x.v[r]);
		std::memcpy(y.v[r], a.v[r], sizeof y.v[r]);
		x.n[r] = b.n[r];
		y.n[r] = a.n[r];
	} else {
		x.v[r][i] = b.v[r][i];
		y.v[r][i] = a.v[r][i];
	}
	verdict v;
	walk(x, v);
	if (v.kind != whole)
		return false;
	walk(y, v);
	return v.kind == whole;
}

// A line, or one number, that two players' games of the match swapped,
// where one exchange makes both whole and no other does: said on the
// first game with a note on the other, and both marked done. A faulty game
// beside a whole one is more likely mistyped in itself, where a change of
// its own mends it, than traded with a game that reads well.
static void exchanged(const game3 *g, const verdict *v, const mendment *x, const bool *look, bool *done)
{
	int n = 0, ep = 0, eq = 0, er = 0, ei = 0;
	for (int p = 0; p < num; p++)
		for (int q = p + 1; q < num; q++) {
			if (!look[p] || !look[q])
				continue;
			if (v[p].kind != bad && v[q].kind != bad)
				continue;
			if ((v[p].kind == whole && x[q].kind != xnone) || (v[q].kind == whole && x[p].kind != xnone))
				continue;
			for (int r = 0; r < matrow; r++)
				for (int i = -1; i < g[p].n[r] && i < g[q].n[r]; i++) {
					bool same = i < 0 ? g[p].n[r] == g[q].n[r] &&
							std::memcmp(g[p].v[r], g[q].v[r], sizeof g[p].v[r][0] * static_cast<std::size_t>(g[p].n[r])) == 0
							  : g[p].v[r][i] == g[q].v[r][i];
					if (same || !traded(g[p], g[q], r, i))
						continue;
					if (n++ == 0) {
						ep = p;
						eq = q;
						er = r;
						ei = i;
					}
				}
		}
	if (n != 1)
		return;
	int line, col, d;
	placeof(ep, er, ei < 0 ? 0 : ei, line, col);
	if (ei < 0)
		d = say(line, 0, true,
			"match %d: %s's %s line and %s's seem swapped: exchanged, both games are whole", gm, who(ep),
			ballname[er], who(eq));
	else
		d = say(line, col, true,
			"match %d, %s: this %d seems to belong to %s, whose %d stands in the same place of the %s line: "
			"exchanged, both games are whole",
			gm, who(ep), g[ep].v[er][ei], who(eq), g[eq].v[er][ei], ballname[er]);
	placeof(eq, er, ei < 0 ? 0 : ei, line, col);
	note(d, line, ei < 0 ? 0 : col, "%s's %s line", who(eq), ballname[er]);
	done[ep] = done[eq] = true;
}

void games()
{
	for (int m = 0; m < maxmat && instep(m); m++) {
		game3 g[maxply];
		verdict v[maxply];
		mendment x[maxply];
		bool look[maxply] = {}, done[maxply] = {};
		for (int p = 0; p < num; p++) {
			// A game is checked once its numbers are.
			look[p] = true;
			for (int r = 0; r < matrow; r++)
				look[p] = look[p] && fine(p, matrow * m + r);
			for (int r = 0; look[p] && r < matrow; r++) {
				g[p].n[r] = ntok[p][matrow * m + r];
				std::memcpy(g[p].v[r], score[p][matrow * m + r], sizeof g[p].v[r][0] * static_cast<std::size_t>(g[p].n[r]));
			}
			if (look[p])
				walk(g[p], v[p]);
			if (look[p] && v[p].kind == bad)
				mend(g[p], x[p]);
		}
		gm = m;
		exchanged(g, v, x, look, done);
		for (int p = 0; p < num; p++)
			if (look[p] && !done[p] && v[p].kind != whole) {
				gp = p;
				judge(g[p], v[p], x[p]);
			}
	}
}

// A tie for entry w of the standings, as max settles it.
static void tie(int w, int line, const char *what)
{
	int first = st.win[w];
	if (num < 2)
		return;
	if (st.below[w]) {
		about(say(line, 0, false, "%s: every total is below 0, so skorvel names the first player, %s", what, who(0)), w);
		return;
	}
	char all[160] = "";
	int tied[maxply], nt = tiedfor(st, w, tied);
	for (int k = 0; k < nt; k++) {
		std::size_t len = std::strlen(all);
		std::snprintf(all + len, sizeof all - len, "%s%s", listsep(k, nt), who(tied[k]));
	}
	if (nt > 0)
		about(say(line, 0, false, "%s is a tie at %d between %s: skorvel names %s, the first of them",
			what, picked(st, w)[first], all, who(first)), w);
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
