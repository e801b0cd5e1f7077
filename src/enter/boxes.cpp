// The box reader. What a ball may be comes from the three-ball rules
// (next); a mark only says how many of the standing pins it took, and
// whether it may say so: X takes a full rack, / the rest of a rack after
// one ball at it, T the rest after two.
#include <cstdio>
#include <cstring>

#include "boxes.h"
#include "rules.h"
#include "text.h"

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
static void done(int f, const int *balls, int n, char *why, int size)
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


bool nomark(int f, const char *ch, int len, char *why, int size)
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

bool mark(int f, const int *balls, int n, char c, int &pins, char *why, int size)
{
	nextball b;
	std::size_t sz = static_cast<std::size_t>(size);
	// A byte that is no mark is that, wherever it stands: no frame it would
	// end or overfill is the reason.
	if (nomark(f, &c, 1, why, size))
		return false;
	if (!next(f, balls, n, b)) {
		done(f, balls, n, why, size);
		return false;
	}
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

void boxes(const int balls[maxfrm][maxbal], const int n[maxfrm], char *out, int size)
{
	int last = maxfrm - 1, len = 0;
	while (last >= 0 && n[last] == 0)
		last--;
	out[0] = '\0';
	for (int f = 0; f <= last; f++) {
		char m[maxbal + 1];
		marks(f, balls[f], n[f], m);
		len += std::snprintf(out + len, static_cast<std::size_t>(size - len), "%s%s", f > 0 ? " " : "", m);
		if (len >= size)
			return;
	}
}
