// Frame scoring under three-ball rules.
#pragma once

#include <cstdint>

#include "tables.h"

// Scores one game from its first-, second- and third-ball rows (maxcel
// cells each, a negative cell no ball) into pts, and notes the cells of
// each frame's own balls in own, as took names them.
void scorerows(const std::int16_t *r1, const std::int16_t *r2, const std::int16_t *r3, std::int16_t pts[maxfrm],
	std::int8_t own[maxfrm][maxbal]);

// Fills matsco[p][m][f] with the points of frame f, bonus included, for
// every player below num and every match, from score, and took with the
// cells each frame was scored from. Writes nothing else.
void tally(std::int16_t matsco[maxply][maxmat][maxfrm]);

// The points that skorvel gives each frame of a game, from its balls frame
// by frame (n[f] balls of frame f in balls[f], under the rules): the game
// laid into its lines and scored as tally scores it, without the tables.
void gamepoints(const int balls[maxfrm][maxbal], const int n[maxfrm], std::int16_t pts[maxfrm]);
