// The grid of the bowlers' series week by week and the chart of their
// averages, kept in fixed tables as the weeks are read: a ring of the last
// weeks for the grid, and points at every stride-th week for the chart.
#include <cstring>

#include "grid.h"

// The ring: the week in each slot, and each bowler's series in it plus 1
// (0 for none, as a bowler new to the table has), with the absentee marks.
static week ringweeks[gridweeks];
static short ring[maxbowler][gridweeks];
static bool absentin[maxbowler][gridweeks];
static int nweeks;  // the weeks begun

// The chart's points: the average after every stride-th week, for every
// bowler, plus 1 (0 for none, as a bowler new to the table has in the
// weeks before the bowler's first night).
static int npoint, stride = 1;
static short chart[maxbowler][maxpoint];

// The ring's slot of the week begun.
static int ringslot() { return (nweeks - 1) % gridweeks; }

void gridweek(const week &w)
{
	nweeks++;
	int s = ringslot();
	std::memcpy(&ringweeks[s], &w, sizeof w);
	for (int b = 0; b < nbowler; b++) {
		ring[b][s] = 0;
		absentin[b][s] = false;
	}
}

void gridnight(const night &n)
{
	int s = ringslot();
	for (int p = 0; p < n.read.n; p++) {
		int series = 0;
		bool any = false;
		for (int m = 0; m < maxmat; m++)
			if (n.read.bowled[p][m]) {
				series += n.read.games[p][m];
				any = true;
			}
		if (any)
			ring[n.who[p]][s] = static_cast<short>(series + 1);
	}
}

void gridabsent(int b) { absentin[b][ringslot()] = true; }

void gridend()
{
	if (nweeks % stride != 0)
		return;
	if (npoint == maxpoint) {
		// Every second point stays, for every bowler alike: those of the weeks of the double stride.
		for (int b = 0; b < nbowler; b++)
			for (int k = 0; k < maxpoint / 2; k++)
				chart[b][k] = chart[b][2 * k + 1];
		npoint = maxpoint / 2;
		stride *= 2;
		if (nweeks % stride != 0)
			return;
	}
	for (int b = 0; b < nbowler; b++)
		chart[b][npoint] = static_cast<short>(average(bowlers[b]) + 1);
	npoint++;
}

int gridcount() { return nweeks < gridweeks ? nweeks : gridweeks; }

// The ring's slot of the grid's k-th week.
static int ringof(int k) { return (nweeks - gridcount() + k) % gridweeks; }

const week &gridweekof(int k) { return ringweeks[ringof(k)]; }

int gridseries(int b, int k) { return ring[b][ringof(k)] - 1; }

bool gridwasabsent(int b, int k) { return absentin[b][ringof(k)]; }

int chartcount() { return npoint; }

int chartweek(int k) { return (k + 1) * stride; }

int chartaverage(int b, int k) { return chart[b][k] - 1; }
