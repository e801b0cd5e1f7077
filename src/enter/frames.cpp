// A game's boxes as the entry screen walks them.
#include "frames.h"
#include "rules.h"
#include "winners.h"

bool wholebox(const sgame &g, int f)
{
	nextball b;
	return !next(f, g.balls[f], g.n[f], b);
}

int endbox(const sgame &g)
{
	int last = lastball(g.n);
	if (last < 0)
		return 0;
	// With the last ball in box 3, counted from 0, this gives 3 while that box takes another ball,
	// else 4.
	return wholebox(g, last) ? last + 1 : last;
}

int holebox(const sgame &g)
{
	int end = endbox(g);
	for (int f = 0; f < end; f++)
		if (!wholebox(g, f))
			return f;
	return -1;
}

bool samegame(const sgame &g, const sgame &h)
{
	for (int f = 0; f < maxfrm; f++) {
		if (g.n[f] != h.n[f])
			return false;
		// Only the first n balls are compared: an entry past them may be left from a ball taken
		// back.
		for (int b = 0; b < g.n[f]; b++)
			if (g.balls[f][b] != h.balls[f][b])
				return false;
	}
	return true;
}
