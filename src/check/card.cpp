// The night that the checker has just checked, as a card: what the season
// needs of the checker's tables, and nothing of how they are kept.
#include <cstring>

#include "card.h"
#include "checker.h"

void checkedcard(card &c)
{
	c.n = num;
	for (int p = 0; p < num; p++) {
		std::memcpy(c.name[p], name[p], sizeof c.name[p]);
		c.line[p] = items[1 + p].line;  // the count's item, then a name's for each player
		for (int m = 0; m < maxmat; m++) {
			c.games[p][m] = st.games[m][p];
			c.bowled[p][m] = bowled(nballs[p][m]);
		}
	}
	c.ties = 0;
	for (int i = 0; i < ndiag; i++)
		c.ties += !nth(i).error && nth(i).p < 0 && nth(i).m >= 0;  // about() marks a tie so
}
