// The three-ball rules, ball by ball: the one place that says what the
// next ball of a frame may be. The walk of a game's three lines, the marks
// of a frame and the laying of balls into lines all go by it.
#include <cstring>

#include "rules.h"

const char *const ballword[6] = {"first ball", "second ball", "third ball", "first bonus ball",
	"second bonus ball", "bonus ball"};

bool next(int f, const int *balls, int n, nextball &b)
{
	int a = n > 0 ? balls[0] : 0, s = n > 1 ? balls[1] : 0;
	bool tenth = f == maxfrm - 1;
	if (n == 0) {
		b = {bfirst, 0, 10};
	} else if (n == 1 && a == 10) {
		if (!tenth)
			return false;
		b = {bbonus1, 0, 10};
	} else if (n == 1) {
		b = {bsecond, 1, 10 - a};
	} else if (n == 2 && a == 10) {  // the tenth frame's second bonus ball
		b = {bbonus2, 0, s == 10 ? 10 : 10 - s};
	} else if (n == 2 && a + s == 10) {
		if (!tenth)
			return false;
		b = {bbonus, 0, 10};
	} else if (n == 2) {
		b = {bthird, 2, 10 - a - s};
	} else {
		return false;
	}
	return true;
}

bool marks(int f, const int *balls, int n, char *out)
{
	bool fits = true;
	nextball b;
	int nth = 0;  // balls thrown at the pins standing; the tenth frame sets them up again
	for (int k = 0; k < n; k++) {
		int v = balls[k];
		fits = fits && next(f, balls, k, b) && v <= b.standing;
		if (fits && v == b.standing) {
			out[k] = nth == 0 ? 'X' : nth == 1 ? '/' : 'T';
			nth = 0;
		} else {
			out[k] = v == 0 ? '-' : v > 9 ? '?' : static_cast<char>('0' + v);
			nth++;
		}
	}
	out[n] = '\0';
	return fits;
}

void spaced(const char *marks, char *out)
{
	int n = 0;
	for (int k = 0; marks[k] != '\0'; k++) {
		if (k > 0)
			out[n++] = ' ';
		out[n++] = marks[k];
	}
	out[n] = '\0';
}

// Takes the next number of line r as ball b of frame f. False when the
// line has none left; the verdict then names that place.
static bool take(const game3 &g, verdict &v, int *c, int r, int f, int b, int &pins)
{
	if (c[r] == g.n[r]) {
		v.frame = f;
		v.ball = b;
		v.row = r;
		v.idx = c[r];
		return false;
	}
	pins = g.v[r][c[r]];
	v.frm[r][c[r]] = f;
	v.bal[r][c[r]] = b;
	v.lrow = r;
	v.lidx = c[r]++;
	return true;
}

// The first number not read, line by line. False when every one was read.
static bool left(const game3 &g, const int *c, verdict &v)
{
	for (int r = 0; r < 3; r++)
		if (c[r] < g.n[r]) {
			v.row = r;
			v.idx = c[r];
			return true;
		}
	return false;
}

// The game ran out of a line where it needed a ball. Unfinished if every
// number was read; otherwise a number left over, where the first-ball line
// ended, or the place where another line ran short.
static void ran(const game3 &g, const int *c, verdict &v)
{
	int r = v.row, i = v.idx;
	if (!left(g, c, v)) {
		v.kind = unfinished;
		v.row = r;
		v.idx = i;
		return;
	}
	v.kind = bad;
	v.fault = r == 0 ? fover : fshort;
	if (r != 0) {
		v.row = r;
		v.idx = i;
	}
}

void walk(const game3 &g, verdict &v)
{
	int c[3] = {};
	v.kind = whole;
	v.fault = fnone;
	v.frame = v.ball = v.row = v.idx = 0;
	v.lrow = v.lidx = -1;
	std::memset(v.frm, -1, sizeof v.frm);
	std::memset(v.bal, -1, sizeof v.bal);
	for (int f = 0; f < maxfrm; f++) {
		int balls[maxbal], n = 0;
		nextball b;
		while (next(f, balls, n, b)) {
			if (!take(g, v, c, b.row, f, b.kind, balls[n]))
				return ran(g, c, v);
			if (balls[n++] > b.standing) {  // more pins than stand
				v.kind = bad;
				v.fault = fpins;
				v.frame = f;
				v.ball = b.kind;
				v.row = b.row;
				v.idx = c[b.row] - 1;
				return;
			}
		}
	}
	if (left(g, c, v)) {
		v.kind = bad;
		v.fault = fover;
		v.frame = maxfrm;  // past the tenth frame
	}
}

void lay(const int balls[maxfrm][maxbal], const int n[maxfrm], game3 &g)
{
	g.n[0] = g.n[1] = g.n[2] = 0;
	nextball b;
	for (int f = 0; f < maxfrm; f++)
		for (int k = 0; k < n[f] && next(f, balls[f], k, b); k++)
			g.v[b.row][g.n[b.row]++] = static_cast<std::int16_t>(balls[f][k]);
}
