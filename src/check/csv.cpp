// --csv: the frame points as RFC 4180 CSV in UTF-8, one row per player per
// match of every file that skorvel reports. A text that a spreadsheet would
// take for a formula is made to open as text.

#include "checker.h"
#include "formats.h"

// Writes s as a quoted field.
static void field(const char *s) { csvfield(stdout, s); }

void csvhead()
{
	std::printf("file,match,player");
	for (int f = 1; f <= maxfrm; f++)
		std::printf(",frame %d", f);
	std::printf(",total\r\n");
}

void csv()
{
	for (int m = 0; fate == oreport && m < maxmat; m++)
		for (int p = 0; p < num; p++) {
			field(path);
			std::printf(",%d,", m);
			field(name[p]);
			for (int f = 0; f < maxfrm; f++)
				std::printf(",%d", pts[p][m][f]);
			std::printf(",%d\r\n", st.games[m][p]);
		}
}
