// The program-wide tables. Static storage starts zeroed: count 0, names empty.
#include <cstring>

#include "tables.h"

std::int16_t num;
char name[maxply][namlen];
std::int16_t score[maxply][maxrow][maxcel];
std::int8_t took[maxply][maxmat][maxfrm][maxbal];

void preset()
{
	num = 0;
	std::memset(name, 0, sizeof name);
	for (auto &rows : score)
		for (auto &row : rows)
			for (auto &cell : row)
				cell = empty;
}
