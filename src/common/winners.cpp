// Game totals and the choice of winners. Every sum wraps at 16 bits.
#include "winners.h"

std::int16_t total(const std::int16_t pts[maxfrm])
{
	std::int16_t sum = 0;
	for (int f = 0; f < maxfrm; f++)
		sum = static_cast<std::int16_t>(sum + pts[f]);
	return sum;
}

std::int16_t pinfall(const std::int16_t games[maxmat][maxfrm])
{
	std::int16_t sum = 0;
	for (int m = 0; m < maxmat; m++)
		sum = static_cast<std::int16_t>(sum + total(games[m]));
	return sum;
}

std::int16_t max(const std::int16_t *arr, std::int16_t len)
{
	std::int16_t high = -1, ind = 0;
	for (std::int16_t i = 0; i < len; i++)
		if (arr[i] > high) {
			high = arr[i];
			ind = i;
		}
	return ind;
}
