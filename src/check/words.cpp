// The words of the checker's messages: a player, a line of a game, a frame's
// box; and a player's average, which the formats show.
#include <cstring>

#include "checker.h"
#include "rules.h"

const char *const ballname[3] = {"first-ball", "second-ball", "third-ball"};

const char *who(int p)
{
	if (name[p][0] != '\0')
		return shown(name[p], static_cast<int>(std::strlen(name[p])));
	char nobody[24];
	std::snprintf(nobody, sizeof nobody, "player %d", p + 1);
	return shown(nobody, static_cast<int>(std::strlen(nobody)));
}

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
