// Game totals and the choice of winners. Every sum wraps at 16 bits.
#include "winners.h"

// Adds frame points into game totals and pinfalls, then ranks the players by them. rank fills a
// standing through total, pinfall, max and places; nightavg, tiedfor and picked only read it, so
// rank must run first. Each sum is made in int and cut to 16 bits, so 32767 + 1 becomes -32768 and
// a total can be negative.
std::int16_t total(const std::int16_t pts[maxfrm])
{
	std::int16_t sum = 0;
	for (int f = 0; f < maxfrm; f++)
		sum = static_cast<std::int16_t>(sum + pts[f]);
	return sum;
}

void running(const std::int16_t pts[maxfrm], std::int16_t run[maxfrm])
{
	std::int16_t sum = 0;
	for (int f = 0; f < maxfrm; f++)
		run[f] = sum = static_cast<std::int16_t>(sum + pts[f]);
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

const std::int16_t *picked(const standing &s, int w) { return w < maxmat ? s.games[w] : s.tot; }

void rank(const std::int16_t pts[maxply][maxmat][maxfrm], std::int16_t players, standing &s)
{
	// share is added to below, and tiedfor reads tied up to maxply, past the players set here, so
	// both must start at zero.
	s = {};
	for (int p = 0; p < players; p++) {
		for (int m = 0; m < maxmat; m++)
			s.games[m][p] = total(pts[p][m]);
		s.tot[p] = pinfall(pts[p]);
	}
	for (int w = 0; w <= maxmat; w++) {
		const std::int16_t *vals = picked(s, w);
		int best = s.win[w] = max(vals, players);
		// max returns 0 both when the first player leads and when no value is above -1; the sign
		// tells them apart.
		s.below[w] = players > 0 && vals[best] < 0;
		// max picks the first highest, so ties stand only after it: 200, 210, 210 give win 1 and
		// share 1.
		for (int p = best + 1; p < players && !s.below[w]; p++)
			s.share[w] += s.tied[w][p] = vals[p] == vals[best];
	}
	for (int p = 0; p < players; p++) {  // an insertion sort keeps the order of the file on a tie
		int k = p;
		for (; k > 0 && s.tot[s.order[k - 1]] < s.tot[p]; k--)
			s.order[k] = s.order[k - 1];
		s.order[k] = p;
	}
	bool tied[maxply];
	for (int k = 0; k < players; k++)
		tied[k] = k > 0 && s.tot[s.order[k - 1]] == s.tot[s.order[k]];
	places(s.order, tied, players, s.place, s.shared);
}

void places(const int *order, const bool *tied, int n, int *place, bool *shared)
{
	for (int k = 0; k < n; k++) {
		int p = order[k], up = k > 0 ? order[k - 1] : p;
		bool tie = k > 0 && tied[k];
		place[p] = tie ? place[up] : k + 1;
		shared[p] = tie;
		// The first of a tied run is marked only here, when the one below it is reached.
		shared[up] = shared[up] || tie;
	}
}

int lastball(const int n[maxfrm])
{
	int last = maxfrm - 1;
	while (last >= 0 && n[last] == 0)
		last--;
	return last;
}

bool bowled(const int n[maxfrm]) { return lastball(n) >= 0; }

bool nightavg(const standing &s, int p, const bool played[maxmat], int &avg)
{
	int games = 0;
	for (int m = 0; m < maxmat; m++)
		games += played[m];
	if (games == 0)
		return false;
	// 401 pins over 3 games give 133.
	avg = s.tot[p] / games;  // a game not bowled adds no pins to the pinfall
	return true;
}

int tiedfor(const standing &s, int w, int who[maxply])
{
	if (s.share[w] == 0)
		return 0;
	int n = 0;
	who[n++] = s.win[w];
	for (int p = s.win[w] + 1; p < maxply; p++)
		if (s.tied[w][p])
			who[n++] = p;
	return n;
}

// In a list of one, k is also n - 1, so the test for 0 must come first.
const char *listsep(int k, int n) { return k == 0 ? "" : k == n - 1 ? " and " : ", "; }
