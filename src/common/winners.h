// Game totals and the choice of winners, as the report names them.
#pragma once

#include <cstdint>

#include "tables.h"

// The game total: the ten frame points added up, wrapping at 16 bits.
std::int16_t total(const std::int16_t pts[maxfrm]);

// Total pinfall, the three game totals added up, wrapping at 16 bits: the
// tournament goes to its highest.
std::int16_t pinfall(const std::int16_t games[maxmat][maxfrm]);

// The index of the first highest of arr[0] to arr[len - 1], counting only
// values above -1; 0 when there is none.
std::int16_t max(const std::int16_t *arr, std::int16_t len);
