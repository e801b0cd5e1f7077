// The program-wide tables as main leaves them before the reader runs: for
// the unit tests and the fuzz target, which run many inputs in one process.
#pragma once

#include <cstring>

#include "tables.h"

// Puts the program-wide tables back as main leaves them before the reader.
inline void reset()
{
	num = 0;
	std::memset(name, 0, sizeof name);
	for (auto &rows : score)
		for (auto &row : rows)
			for (auto &cell : row)
				cell = empty;
}
