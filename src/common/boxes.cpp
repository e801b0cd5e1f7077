// The box reader. What a ball may be comes from the three-ball rules
// (next); a mark only says how many of the standing pins it took, and
// whether it may say so: X takes a full rack, / the rest of a rack after
// one ball at it, T the rest after two. A box is a frame's marks with
// nothing between them, and a game line's boxes are its frames in order.
#include <cstdio>
#include <cstring>

#include "boxes.h"
#include "diags.h"
#include "rules.h"
#include "text.h"
#include "utf8.h"
#include "winners.h"

// The balls thrown at the rack that stands for frame f's next ball, after
// its first n: 0 when the pins were set up again (a new frame, or the
// tenth frame's after a strike or a spare).
static int atrack(int f, const int *balls, int n)
{
	nextball b;
	int k = 0;
	for (int i = 0; i < n && next(f, balls, i, b); i++)
		k = balls[i] == b.standing ? 0 : k + 1;
	return k;
}

// Why frame f takes no ball after its n balls.
static void whyfull(int f, const int *balls, int n, char *why, int size)
{
	if (f == maxfrm - 1)
		std::snprintf(why, static_cast<std::size_t>(size), "frame 10 is whole");
	else if (n == 1)
		std::snprintf(why, static_cast<std::size_t>(size),
			"frame %d is a strike: in frames 1 to 9 a strike has no other ball", f + 1);
	else if (n == 2 && balls[0] + balls[1] == 10)
		std::snprintf(why, static_cast<std::size_t>(size),
			"frame %d is a spare: in frames 1 to 9 a spare has no third ball", f + 1);
	else
		std::snprintf(why, static_cast<std::size_t>(size), "frame %d is whole after three balls", f + 1);
}

// Whether the character of len bytes at ch is no mark at all, wherever it
// stands; if so the reason, for frame f, into why.
static bool nomark(int f, const char *ch, int len, char *why, int size)
{
	char c = ch[0];
	if (len == 1 && (c == 'X' || c == 'x' || c == '/' || c == 'T' || c == '-' || (c >= '0' && c <= '9')))
		return false;
	std::size_t sz = static_cast<std::size_t>(size);
	unsigned u = static_cast<unsigned char>(c);
	if (len > 1 || (u > ' ' && u < 0x7f))
		std::snprintf(why, sz, "frame %d: \"%s\" is no mark: a ball is X, /, T, -, or 0 to 9", f + 1,
			shown(ch, len));
	else
		std::snprintf(why, sz, "frame %d: the byte 0x%02x is no mark: a ball is X, /, T, -, or 0 to 9", f + 1, u);
	return true;
}

bool readmark(int f, const int *balls, int n, const char *ch, int len, int &pins, char *why, int size)
{
	nextball b;
	std::size_t sz = static_cast<std::size_t>(size);
	// A byte that is no mark is that, wherever it stands: no frame it would
	// end or overfill is the reason.
	if (nomark(f, ch, len, why, size))
		return false;
	if (!next(f, balls, n, b)) {
		whyfull(f, balls, n, why, size);
		return false;
	}
	char c = ch[0];
	int k = atrack(f, balls, n);
	if (c == 'X' || c == 'x') {
		if (k == 0) {
			pins = 10;
			return true;
		}
		std::snprintf(why, sz, "frame %d: X is a strike, all ten pins at one ball; %d stand%s here, and the ball that takes them is %s",
			f + 1, b.standing, b.standing == 1 ? "s" : "", k == 1 ? "/" : "T");
		return false;
	}
	if (c == '/' || c == 'T') {
		if (k == (c == '/' ? 1 : 2)) {
			pins = b.standing;
			return true;
		}
		if (k == 0 && n > 0)  // only the tenth frame sets the pins up again for a ball of its own
			std::snprintf(why, sz, "frame %d: after the %s the pins are set up again, so this ball is X, - or a digit; "
				"%c is the %s ball that takes the rest of the pins", f + 1,
				atrack(f, balls, n - 1) == 0 ? "strike" : "spare", c, c == '/' ? "second" : "third");
		else if (k == 0)
			std::snprintf(why, sz, "frame %d: a %c needs %s before it", f + 1, c, c == '/' ? "a ball" : "two balls");
		else if (c == '/')
			std::snprintf(why, sz, "frame %d: / is the second ball that takes the rest of the pins; the third is T", f + 1);
		else
			std::snprintf(why, sz, "frame %d: T is the third ball that takes the rest of the pins; the second is /", f + 1);
		return false;
	}
	pins = c == '-' ? 0 : c - '0';
	if (pins <= b.standing)
		return true;
	std::snprintf(why, sz, "frame %d: only %d pin%s", f + 1, b.standing, b.standing == 1 ? " stands" : "s stand");
	return false;
}

// The marks of a box read as frame f's balls after those it had: the
// frame's balls then, and the first mark refused.
struct markrun {
	int balls[maxbal];
	int n;
	int bad;        // the byte of the box whose mark is refused, -1 for none
	char why[160];  // and why
};

// Feeds the mark at text[j] to run r, unless a mark before it was refused.
static void feed(markrun &r, int f, const char *text, int j)
{
	int pins;
	if (r.bad >= 0)
		return;
	if (readmark(f, r.balls, r.n, text + j, 1, pins, r.why, sizeof r.why))
		r.balls[r.n++] = pins;
	else
		r.bad = j;
}

// Whether run r stands as frame f's balls in a box: every mark taken, and
// the frame whole after them or the box the game line's last.
static bool stands(const markrun &r, int f, bool last)
{
	nextball b;
	return r.bad < 0 && (last || !next(f, r.balls, r.n, b));
}

// Reads the box text[k] to text[end - 1] as the marks of frame f's next
// balls, into balls[f] and n[f]. The box is read once, as the marks it
// holds and, where it begins with 10 in a frame of no balls yet, as a
// strike typed 10 (a 1 and a miss, which is no frame or stops short where
// X would stand): so read when that stands and the marks as they are do
// not. False when a mark is refused, which is said once for the box; a
// character that is no mark at all is said first, wherever it stands.
static bool readbox(const char *text, int k, int end, bool last, int f, int line, const char *whose,
	int balls[maxfrm][maxbal], int n[maxfrm])
{
	markrun plain, strike;  // their why is written only where a mark is refused
	std::memcpy(plain.balls, balls[f], sizeof plain.balls);
	plain.n = n[f];
	plain.bad = strike.bad = -1;
	strike.balls[0] = 10;
	strike.balls[1] = strike.balls[2] = 0;
	strike.n = 1;
	bool ten = n[f] == 0 && end - k >= 2 && text[k] == '1' && text[k + 1] == '0';
	for (int j = k, w = 1; j < end; j += w) {
		char why[160];
		w = utf8(reinterpret_cast<const unsigned char *>(text + j), end - j);
		w = w > 0 ? w : 1;  // a byte that begins no UTF-8 letter on its own
		if (nomark(f, text + j, w, why, sizeof why)) {
			tell(line, j + 1, true, "%s, %s", whose, why);
			return false;
		}
		feed(plain, f, text, j);
		if (ten && j >= k + 2)
			feed(strike, f, text, j);
	}
	if (ten && !stands(plain, f, last) && stands(strike, f, last)) {
		// Read as the strike it stands for, so that the boxes after it
		// stay in their frames.
		tell(line, k + 1, true, "%s, frame %d: a strike is written X, not 10, which reads as a 1 and a miss; "
			"write X%.*s", whose, f + 1, end - k - 2, text + k + 2);
		std::memcpy(balls[f], strike.balls, sizeof strike.balls);
		n[f] = strike.n;
		return false;
	}
	std::memcpy(balls[f], plain.balls, sizeof plain.balls);
	n[f] = plain.n;
	if (plain.bad >= 0) {
		tell(line, plain.bad + 1, true, "%s, %s", whose, plain.why);
		return false;
	}
	return true;
}

// The error of an eleventh box, text[at] to text[e - 1], on line line of
// whose game: a total without its =, when it is all digits.
static void eleventh(const char *text, int at, int e, int line, const char *whose)
{
	int d = at;
	while (d < e && text[d] >= '0' && text[d] <= '9')
		d++;
	if (d == e)
		tell(line, at + 1, true, "%s: an eleventh box, %.*s: the total without an = before it? Write it \"= %.*s\"",
			whose, e - at, text + at, e - at, text + at);
	else
		tell(line, at + 1, true, "%s: an eleventh box: a game has ten frames, and the tenth box holds its bonus "
			"balls too, with nothing between its marks (X72)", whose);
}

boxline readboxes(const char *text, int k, int e, int line, const char *whose, int balls[maxfrm][maxbal],
	int n[maxfrm])
{
	boxline r = {true, false, false};
	int f = 0, shortf = -1, shortcol = 0;
	while (k < e) {
		while (k < e && blank(text[k]))
			k++;
		if (k == e)
			break;
		int at = k;
		if (f == maxfrm) {
			eleventh(text, at, e, line, whose);
			r.fine = false;
			r.eleventh = true;
			return r;
		}
		if (shortf >= 0) {
			bool rest = text[at] == '/' || text[at] == 'T' || (text[at] >= '0' && text[at] <= '9') || text[at] == '-';
			tell(line, shortcol, true,
				"%s, frame %d: the box ends after %d ball%s, and the frame needs another; only the "
				"last box of an unfinished game may stop short%s",
				whose, shortf + 1, n[shortf], n[shortf] == 1 ? "" : "s",
				rest ? " (a box's marks are written with nothing between them: 7/, not 7 /)" : "");
			r.fine = false;
			// Marks that go on with the frame are read as its own, so that
			// the boxes after stay in step and say nothing more of it.
			if (rest)
				f = shortf;
			shortf = -1;
		}
		int end = k;
		while (end < e && !blank(text[end]))
			end++;
		bool last = true;
		for (int j = end; j < e; j++)
			last = last && blank(text[j]);
		bool ok = readbox(text, k, end, last, f, line, whose, balls, n);
		k = end;
		r.fine = r.fine && ok;
		nextball b;
		if (ok && next(f, balls[f], n[f], b)) {
			shortf = f;
			shortcol = k;
		}
		f++;
	}
	r.whole = r.fine && f == maxfrm && shortf < 0;
	return r;
}

void writeboxes(const int balls[maxfrm][maxbal], const int n[maxfrm], char *out, int size)
{
	int last = lastball(n), len = 0;
	out[0] = '\0';
	for (int f = 0; f <= last; f++) {
		char m[maxbal + 1];
		marks(f, balls[f], n[f], m);
		len += std::snprintf(out + len, static_cast<std::size_t>(size - len), "%s%s", f > 0 ? " " : "", m);
		if (len >= size)
			return;
	}
}
