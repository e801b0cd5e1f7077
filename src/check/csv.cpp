// --csv: the frame points as RFC 4180 CSV in UTF-8, one row per player per
// match of every file that skorvel reports. A text that a spreadsheet would
// take for a formula is made to open as text.
#include <cstring>

#include "checker.h"

// Writes s as a quoted field.
static void field(const char *s)
{
	int len = static_cast<int>(std::strlen(s)), n;
	char one[4];
	std::putchar('"');
	if (len > 0 && std::strchr("=+-@\t\r", s[0]) != nullptr)
		std::putchar('\'');
	for (int k = 0; k < len;) {
		if (s[k] == '"')
			std::putchar('"');
		k += recode(s, len, k, one, &n);
		std::fwrite(one, 1, static_cast<std::size_t>(n), stdout);
	}
	std::putchar('"');
}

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
