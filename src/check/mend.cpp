// The search for the one change that makes a faulty game whole. Every game
// has at most 12 numbers a line, so every search here is small and bounded.
#include <cstring>

#include "lines.h"
#include "mend.h"

// The game with number i of line r left out.
static void leaveout(const game3 &g, int r, int i, game3 &h)
{
	h = g;
	std::memmove(&h.v[r][i], &h.v[r][i + 1], sizeof h.v[r][0] * static_cast<std::size_t>(g.n[r] - i - 1));
	h.n[r]--;
}

// The game with the number pins put in before number i of line r.
static void putin(const game3 &g, int r, int i, int pins, game3 &h)
{
	h = g;
	std::memmove(&h.v[r][i + 1], &h.v[r][i], sizeof h.v[r][0] * static_cast<std::size_t>(g.n[r] - i));
	h.v[r][i] = static_cast<std::int16_t>(pins);
	h.n[r]++;
}

// No change found yet.
static void unmended(mendment &x)
{
	x.kind = xnone;
	x.frame = -1;
	x.nalt = 0;
	std::memset(x.gone, 0, sizeof x.gone);
}

static bool tries(const game3 &h, verdict &v)
{
	walk(h, v);
	return v.kind == whole;
}

// The tenth frame's bonus balls written at the end of the second- or the
// third-ball line, one or two of them, or one in each.
static bool moved(const game3 &g, mendment &x)
{
	static const int from[][2] = {{1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}};
	for (const auto &k : from) {
		if (g.n[1] < k[0] || g.n[2] < k[1] || g.n[0] + k[0] + k[1] > maxcel)
			continue;
		game3 &h = x.g;
		h = g;
		std::memset(x.gone, 0, sizeof x.gone);
		for (int r = 1; r < matrow; r++)
			for (int i = g.n[r] - k[r - 1]; i < g.n[r]; i++) {
				h.v[0][h.n[0]++] = g.v[r][i];
				x.gone[r][i] = true;
				h.n[r]--;
			}
		if (tries(h, x.v)) {
			x.kind = xmove;
			x.row = k[0] > 0 ? 1 : 2;
			x.idx = g.n[x.row] - k[x.row - 1];
			x.exact = true;
			return true;
		}
	}
	return false;
}

// A number in every box: the second- and third-ball lines hold one number
// for each frame, a 0 where the frame had no such ball.
static bool zeros(const game3 &g, mendment &x)
{
	if (g.n[1] < maxfrm - 1 || g.n[2] < maxfrm - 1)
		return false;
	std::memset(x.gone, 0, sizeof x.gone);
	int count = 0;
	for (int f = 0; f < maxfrm && f < g.n[0]; f++) {
		bool strike = g.v[0][f] == 10;
		bool spare = !strike && f < g.n[1] && g.v[0][f] + g.v[1][f] == 10;
		for (int r = 1; r < matrow; r++)
			if ((strike || (spare && r == 2)) && f < g.n[r]) {
				if (g.v[r][f] != 0)
					return false;
				x.gone[r][f] = true;
				count++;
			}
	}
	if (count < 2)
		return false;
	game3 &h = x.g;
	h = g;
	for (int r = 1; r < matrow; r++) {
		h.n[r] = 0;
		for (int i = 0; i < g.n[r]; i++)
			if (!x.gone[r][i])
				h.v[r][h.n[r]++] = g.v[r][i];
	}
	if (!tries(h, x.v))
		return false;
	x.kind = xzeros;
	x.row = -1;
	for (int r = 1; r < matrow && x.row < 0; r++)  // the first 0 left out
		for (int i = 0; i < g.n[r] && x.row < 0; i++)
			if (x.gone[r][i]) {
				x.row = r;
				x.idx = i;
			}
	x.exact = true;
	return true;
}

// For a 0 left out of line r before number i of the mended game: the frame
// between the numbers around it that has no ball in that line, or -1.
static int unthrown(const verdict &v, const game3 &h, int r, int i)
{
	int before = i > 0 ? v.frm[r][i - 1] : -1;
	int next = i < h.n[r] ? v.frm[r][i] : maxfrm;
	return before + 1 < next ? before + 1 : -1;
}

// Whether two games have the same lines.
static bool eq(const game3 &a, const game3 &b)
{
	for (int r = 0; r < matrow; r++)
		if (a.n[r] != b.n[r] || std::memcmp(a.v[r], b.v[r], sizeof a.v[r][0] * static_cast<std::size_t>(a.n[r])) != 0)
			return false;
	return true;
}

// Notes a change found in x, the first time.
static void found(mendment &x, int r, int i, int f, const game3 &h, const verdict &v)
{
	x.row = r;
	x.idx = i;
	x.frame = f;
	x.g = h;
	x.v = v;
}

// One number left out, or one put in, that makes the game whole. Several
// places name the number exactly only when they all give the same lines,
// or when just one of them is a 0 that stands for a ball not thrown;
// several places in one line name the line.
static bool single(const game3 &g, mendment &x, bool add)
{
	mendment first, zero;
	int places = 0, zeros = 0;
	bool same = true, oneline = true;
	game3 h;
	verdict v;
	for (int r = 0; r < matrow; r++)
		for (int i = 0; i < g.n[r] + add && (!add || g.n[r] < maxcel); i++) {
			// A third ball of 0 fits any open frame; a first or second
			// ball may make a strike or a spare, so every count is tried.
			bool fits = false;
			for (int pins = 0; pins <= (add && r < 2 ? 10 : 0) && !fits; pins++) {
				if (add)
					putin(g, r, i, pins, h);
				else
					leaveout(g, r, i, h);
				fits = tries(h, v);
			}
			if (!fits)
				continue;
			int f = !add && r > 0 && g.v[r][i] == 0 ? unthrown(v, h, r, i) : -1;
			if (places++ == 0)
				found(first, r, i, f, h, v);
			else {
				same = same && eq(h, first.g);
				oneline = oneline && r == first.row;
			}
			if (f >= 0 && zeros++ == 0)
				found(zero, r, i, f, h, v);
		}
	if (places == 0 || (!same && zeros != 1 && !oneline))
		return false;
	x = !same && zeros == 1 ? zero : first;
	x.kind = add ? xadd : xdrop;
	x.exact = same || zeros == 1;
	std::memset(x.gone, 0, sizeof x.gone);
	if (!add)
		x.gone[x.row][x.idx] = true;
	return true;
}

// The one exchange that mends the game: of two numbers side by side in a
// line, or (lines) of two of its lines typed in each other's place.
static bool exchange(const game3 &g, mendment &x, bool lines)
{
	game3 h;
	verdict v;
	int swaps = 0;
	for (int r = 0; r < matrow; r++)
		for (int i = lines ? r + 1 : 0; i < (lines ? matrow : g.n[r] - 1); i++) {
			// Lines r and i, or numbers i and i + 1 of line r.
			if (!lines && g.v[r][i] == g.v[r][i + 1])
				continue;
			h = g;
			if (lines) {
				std::memcpy(h.v[r], g.v[i], sizeof h.v[r]);
				std::memcpy(h.v[i], g.v[r], sizeof h.v[i]);
				h.n[r] = g.n[i];
				h.n[i] = g.n[r];
			} else {
				h.v[r][i] = g.v[r][i + 1];
				h.v[r][i + 1] = g.v[r][i];
			}
			if (!tries(h, v))
				continue;
			if (swaps++ > 0)
				return false;
			found(x, r, lines ? 0 : i, -1, h, v);
			x.altrow[0] = lines ? i : r;
			x.altidx[0] = lines ? 0 : i + 1;
		}
	if (swaps == 0)
		return false;
	x.kind = lines ? xlines : xswap;
	x.exact = true;
	x.nalt = 1;
	return true;
}

int tenapart(const game3 &g, game3 &h, verdict &v)
{
	// Strikes stand in the first-ball line. A place where the 0 alone
	// left out mends the game as well is no sign of a 10 typed apart.
	game3 t;
	verdict w;
	int at = -1;
	for (int i = 0; i + 1 < g.n[0]; i++) {
		if (g.v[0][i] != 1 || g.v[0][i + 1] != 0)
			continue;
		leaveout(g, 0, i + 1, t);
		bool alone = tries(t, w);
		t.v[0][i] = 10;
		if (alone || !tries(t, w))
			continue;
		if (at >= 0)
			return -1;
		at = i;
		h = t;
		v = w;
	}
	return at;
}

// A strike's 10 typed "1 0": the one such place that, made 10, mends the game.
static bool tenjoined(const game3 &g, mendment &x)
{
	game3 h;
	verdict v;
	int i = tenapart(g, h, v);
	if (i < 0)
		return false;
	found(x, 0, i, -1, h, v);
	x.kind = xjoin;
	x.exact = true;
	return true;
}

// Which counts a number is tried as: 10 for a 1 (a strike's 10 typed 1),
// the keys beside and above and below it on a keyboard's row and a
// number pad, or any count.
enum typo { tten, tnear, tany };

// The counts to try for v, into to; returns how many.
static int tried(int v, typo t, int *to)
{
	int n = 0;
	if (t == tten) {
		if (v == 1)
			to[n++] = 10;
		return n;
	}
	for (int pins = 0; pins <= 10; pins++)
		if (pins != v && (t == tany || pins == v - 1 || pins == v + 1 || pins == v - 3 || pins == v + 3))
			to[n++] = pins;
	return n;
}

// One number of another count that mends the game: the places where one
// does, when there are no more than 1 + maxalt of them.
static bool changed(const game3 &g, mendment &x, typo t)
{
	game3 h;
	verdict v;
	int places = 0, counts[11];
	for (int r = 0; r < (t == tten ? 1 : matrow); r++)
		for (int i = 0; i < g.n[r]; i++) {
			int n = tried(g.v[r][i], t, counts), k = 0;
			h = g;
			for (; k < n; k++) {
				h.v[r][i] = static_cast<std::int16_t>(counts[k]);
				if (tries(h, v))
					break;
			}
			if (k == n)
				continue;
			if (places == 0) {
				found(x, r, i, -1, h, v);
				x.pins = x.most = counts[k];
				for (int more = k + 1; more < n; more++) {
					h.v[r][i] = static_cast<std::int16_t>(counts[more]);
					if (tries(h, v))
						x.most = counts[more];
				}
			} else if (places <= maxalt) {
				x.altrow[places - 1] = r;
				x.altidx[places - 1] = i;
				x.altpins[places - 1] = counts[k];
			}
			places++;
		}
	if (places == 0 || places > 1 + maxalt)
		return false;
	x.kind = xvalue;
	x.exact = true;
	x.nalt = places - 1;
	return true;
}

unsigned leftout(const game3 &g)
{
	unsigned rows = 0;
	game3 h;
	verdict v;
	for (int r = 0; r < matrow; r++)
		for (int i = 0; i <= g.n[r] && g.n[r] < maxcel && !(rows & 1u << r); i++)
			for (int pins = 0; pins <= 10 && !(rows & 1u << r); pins++) {
				putin(g, r, i, pins, h);
				if (tries(h, v))
					rows |= 1u << r;
			}
	return rows;
}

bool mistyped(const game3 &g, mendment &x, bool ten)
{
	unmended(x);
	return ten ? changed(g, x, tten) : changed(g, x, tnear) || changed(g, x, tany);
}

void mend(const game3 &g, mendment &x)
{
	// Bonus balls in the wrong line and a 0 in every box change a whole
	// line, which no slip of one number could make whole. Then a 0 for a
	// ball not thrown is the likeliest slip, a strike's 10 typed "1 0" or
	// 1, two balls swapped, a ball left out, any other number too many, a
	// number mistyped; and last, where no one number tells the place, two
	// lines swapped (an open frame's second and third balls trade places
	// unseen, so a slip of one number may also make the swap fit). A search
	// that finds nothing sets no kind, but may leave its last try in x,
	// which the next search writes over; only a number left out is kept
	// apart, for after the likelier changes.
	unmended(x);
	if (moved(g, x) || zeros(g, x))
		return;
	mendment drop;
	unmended(drop);
	bool dropped = single(g, drop, false);
	if (dropped && drop.exact && drop.frame >= 0)
		x = drop;
	else if (tenjoined(g, x) || changed(g, x, tten) || exchange(g, x, false) || single(g, x, true))
		return;
	else if (dropped)
		x = drop;
	else if (!changed(g, x, tany))
		exchange(g, x, true);
}

unsigned fitting(const char *const *lines, int players)
{
	unsigned fit = 0;
	for (int p = 0; p < players; p++) {
		game3 g;
		bool fine = true;
		for (int r = 0; r < matrow && fine; r++) {
			std::int16_t row[maxcel];
			g.n[r] = split(lines[matrow * p + r], row);
			fine = g.n[r] <= maxcel;
			for (int i = 0; fine && i < g.n[r]; i++) {
				fine = row[i] >= 0 && row[i] <= 10;
				g.v[r][i] = row[i];
			}
		}
		verdict v;
		if (fine)
			walk(g, v);
		if (fine && v.kind != bad)
			fit |= 1u << p;
	}
	return fit;
}
