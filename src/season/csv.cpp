// --csv: the standings as RFC 4180 CSV in UTF-8, the columns of the JSON's
// bowlers, or with --csv=teams of its teams; a figure that does not exist
// left empty, and so is the team of a bowler in none and a bowler's points
// in a team league. A name that a spreadsheet would take for a formula is
// made to open as text.
#include "bowlers.h"
#include "csv.h"
#include "formats.h"
#include "pairings.h"
#include "roster.h"
#include "teams.h"
#include "wording.h"

// A figure, or nothing for -1, after its comma.
static void csvfigure(long long v)
{
	if (v < 0)
		std::printf(",");
	else
		std::printf(",%lld", v);
}

void csvplayers()
{
	std::printf("place,name,points");
	for (int f = 0; f < nfigure; f++)
		std::printf(",%s", figname[f]);
	std::printf(",team\r\n");
	for (int k = 0; k < nbowler; k++) {
		const bowler &b = bowlers[ranked[k]];
		long long fig[nfigure];
		figures(b, fig);
		std::printf("%d,", placed[ranked[k]]);
		csvfield(stdout, b.name);
		std::printf(",%s", teamleague() ? "" : pointstext(b.points));
		for (int f = 0; f < nfigure; f++)
			csvfigure(fig[f]);
		int t = teamof(b.name);
		std::printf(",");
		if (t >= 0)
			csvfield(stdout, teamlines[t].name);
		std::printf("\r\n");
	}
}

void csvteams()
{
	std::printf("place,team,points,points_lost");
	for (int f = 0; f < nteamfigure; f++)
		std::printf(",%s", teamfigname[f]);
	std::printf("\r\n");
	for (int k = 0; k < nteamline; k++) {
		int t = teamranked[k];
		long long fig[nteamfigure];
		teamfigures(t, fig);
		std::printf("%d,", teamplaced[t]);
		csvfield(stdout, teamlines[t].name);
		std::printf(",%s,%s", pointstext(teamrecords[t].points), pointstext(teamrecords[t].lost));
		for (int f = 0; f < nteamfigure; f++)
			csvfigure(fig[f]);
		std::printf("\r\n");
	}
}
