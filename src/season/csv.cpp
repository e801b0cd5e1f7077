// --csv: the standings as RFC 4180 CSV in UTF-8, the columns of the JSON's
// bowlers, a figure that does not exist left empty, and so is the team of
// a bowler in none. A name that a spreadsheet would take for a formula is
// made to open as text.
#include "bowlers.h"
#include "csv.h"
#include "formats.h"
#include "roster.h"
#include "wording.h"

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
		std::printf(",%s", pointstext(b.points));
		for (int f = 0; f < nfigure; f++)
			if (fig[f] < 0)
				std::printf(",");
			else
				std::printf(",%lld", fig[f]);
		int t = teamof(b.name);
		std::printf(",");
		if (t >= 0)
			csvfield(stdout, teamlines[t].name);
		std::printf("\r\n");
	}
}
