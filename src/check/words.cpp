// The words of the checker's messages: a player, a line of a game, a frame's
// box; and a player's average, which the formats show.
#include "checker.h"
#include "names.h"
#include "rules.h"

const char *const ballname[matrow] = {"first-ball", "second-ball", "third-ball"};

const char *who(int p) { return playername(name[p], p); }

bool box(int p, int m, int f, char *out)
{
	return marks(f, balls[p][m][f], nballs[p][m][f], out);
}

bool avgof(int p, int &avg)
{
	bool played[maxmat];
	for (int m = 0; m < maxmat; m++)
		played[m] = bowled(nballs[p][m]);
	return nightavg(st, p, played, avg);
}
