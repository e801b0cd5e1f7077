// Frame scoring under three-ball rules.
#pragma once

#include <cstdint>

#include "tables.h"

// Fills matsco[p][m][f] with the points of frame f, bonus included, for
// every player below num and every match, from score, and took with the
// cells each frame was scored from. Writes nothing else.
void tally(std::int16_t matsco[maxply][maxmat][maxfrm]);
