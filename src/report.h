// The report: one table per match with its winner, then the tournament winner.
#pragma once

#include <cstdint>

#include "tables.h"

// Writes the three match tables, the match winners and the tournament winner.
void report(const std::int16_t matsco[maxply][maxmat][maxfrm]);

// The index of the first highest of arr[0] to arr[len - 1], counting only
// values above -1; 0 when there is none.
std::int16_t max(const std::int16_t *arr, std::int16_t len);
