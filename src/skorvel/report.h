// The report: one table per match with its winner, then the tournament winner.
#pragma once

#include <cstdint>

#include "tables.h"

// Writes the three match tables, the match winners and the tournament winner.
void report(const std::int16_t matsco[maxply][maxmat][maxfrm]);

