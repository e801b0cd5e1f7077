// Frame scoring. A player's game stands in three packed ball rows: every
// ball thrown has one cell in the row of its ball number, so a strike has
// no second or third ball and a spare no third. One cursor per row walks
// the game; bonus balls are read ahead where the next frames' balls stand
// and are taken again by those frames. The tenth frame's bonus balls stand
// in the first-ball row right behind its first ball. A negative cell is no
// ball; every sum wraps at 16 bits.
#include <cstring>

#include "rules.h"
#include "scoring.h"

static bool isball(std::int16_t cell) { return cell >= 0; }

static std::int16_t add16(std::int16_t a, std::int16_t b)
{
	return static_cast<std::int16_t>(a + b);
}

// Cell c of ball row b, as took names it.
static std::int8_t cellof(int b, int c) { return static_cast<std::int8_t>(b * maxcel + c); }

// The tenth frame's points: what it finds from the three cursors on, its
// own balls' cells into ten.
static std::int16_t tenth(const std::int16_t *r1, const std::int16_t *r2, const std::int16_t *r3, int c1, int c2,
	int c3, std::int8_t *ten)
{
	int k = 0;  // its own balls so far
	std::int16_t sco = 0;
	if (r1[c1] == 10) {
		ten[k++] = cellof(0, c1);
		sco = 10;
		if (isball(r1[c1 + 1])) {
			ten[k++] = cellof(0, c1 + 1);
			sco = add16(sco, r1[c1 + 1]);
			if (isball(r1[c1 + 2])) {
				ten[k++] = cellof(0, c1 + 2);
				sco = add16(sco, r1[c1 + 2]);
			}
		}
	} else if (add16(r1[c1], r2[c2]) == 10) {
		// The raw sum, empty cells with their negative values: a lone
		// first ball is never made a spare by an empty second cell.
		if (isball(r1[c1]))
			ten[k++] = cellof(0, c1);
		if (isball(r2[c2]))
			ten[k++] = cellof(1, c2);
		sco = 10;
		if (isball(r1[c1 + 1])) {
			ten[k++] = cellof(0, c1 + 1);
			sco = add16(sco, r1[c1 + 1]);
		}
	} else {
		const std::int16_t *rows[] = {r1, r2, r3};
		const int cur[] = {c1, c2, c3};
		for (int b = 0; b < 3; b++)
			if (isball(rows[b][cur[b]])) {
				ten[k++] = cellof(b, cur[b]);
				sco = add16(sco, rows[b][cur[b]]);
			}
	}
	return sco;
}

void scorerows(const std::int16_t *r1, const std::int16_t *r2, const std::int16_t *r3, std::int16_t pts[maxfrm],
	std::int8_t own[maxfrm][maxbal])
{
	int c1 = 0, c2 = 0, c3 = 0;  // each frame moves each cursor by one at most

	std::memset(own, -1, maxfrm * maxbal);

	for (int f = 0; f < maxfrm - 1; f++) {
		std::int16_t sco = 0;
		if (r1[c1] == 10) {  // strike: the next two balls
			own[f][0] = cellof(0, c1);
			sco = 10;
			c1++;
			if (isball(r1[c1])) {
				sco = add16(sco, r1[c1]);
				// After a second strike the next ball is the first ball
				// of the frame after; else the next frame's second ball.
				std::int16_t next = r1[c1] == 10 ? r1[c1 + 1] : r2[c2];
				if (isball(next))
					sco = add16(sco, next);
			}
		} else if (!isball(r1[c1])) {  // no first ball
			c1++;
		} else if (!isball(r2[c2])) {  // a first ball alone
			own[f][0] = cellof(0, c1);
			sco = r1[c1++];
			c2++;
		} else if (add16(r1[c1], r2[c2]) == 10) {  // spare: the next ball
			own[f][0] = cellof(0, c1);
			own[f][1] = cellof(1, c2);
			sco = 10;
			c1++;
			c2++;
			if (isball(r1[c1]))
				sco = add16(sco, r1[c1]);
		} else {  // a ten or an open frame: its own balls, no bonus
			own[f][0] = cellof(0, c1);
			own[f][1] = cellof(1, c2);
			sco = add16(r1[c1++], r2[c2++]);
			if (isball(r3[c3])) {
				own[f][2] = cellof(2, c3);
				sco = add16(sco, r3[c3]);
			}
			c3++;
		}
		pts[f] = sco;
	}

	pts[maxfrm - 1] = tenth(r1, r2, r3, c1, c2, c3, own[maxfrm - 1]);
}

void tally(std::int16_t matsco[maxply][maxmat][maxfrm])
{
	for (int m = 0; m < maxmat; m++)
		for (int p = 0; p < num; p++)
			scorerows(score[p][3 * m], score[p][3 * m + 1], score[p][3 * m + 2], matsco[p][m], took[p][m]);
}

void gamepoints(const int balls[maxfrm][maxbal], const int n[maxfrm], std::int16_t pts[maxfrm])
{
	// The game laid into its lines as skorvel's tables hold a game, in rows
	// of its own: every cell after the last ball empty.
	game3 g;
	lay(balls, n, g);
	std::int16_t rows[3][maxcel];
	for (int r = 0; r < 3; r++)
		for (int c = 0; c < maxcel; c++)
			rows[r][c] = c < g.n[r] ? g.v[r][c] : empty;
	std::int8_t own[maxfrm][maxbal];
	scorerows(rows[0], rows[1], rows[2], pts, own);
}
