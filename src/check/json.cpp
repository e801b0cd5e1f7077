// --json: one JSON object a file, on one line (JSON Lines). Every number is
// the one skorvel prints or decides by, 16-bit wraps included, and every
// string is UTF-8 whatever bytes the file holds.
#include <cstring>

#include "check.h"
#include "winners.h"

// Writes s[0] to s[len - 1] as a JSON string.
static void str(const char *s, int len)
{
	std::putchar('"');
	char one[4];
	int n;
	for (int k = 0; k < len;) {
		unsigned char c = static_cast<unsigned char>(s[k]);
		if (c == '"' || c == '\\') {
			std::printf("\\%c", c);
			k++;
		} else if (c < 0x20) {
			std::printf("\\u%04x", c);
			k++;
		} else {
			k += recode(s, len, k, one, &n);
			std::fwrite(one, 1, static_cast<std::size_t>(n), stdout);
		}
	}
	std::putchar('"');
}

static void str(const char *s) { str(s, static_cast<int>(std::strlen(s))); }

static const char *outcomes[] = {"report", "Parsing Error:Fatal !!", "Too Many Players:Fatal !!",
	"File Init Error:Fatal !!"};

// One game: each frame's balls and points, and the game total.
static void game(int p, int m)
{
	std::printf("{\"frames\":[");
	for (int f = 0; f < maxfrm; f++) {
		std::printf("%s{\"balls\":[", f ? "," : "");
		for (int k = 0; k < maxbal && took[p][m][f][k] >= 0; k++) {
			int cell = took[p][m][f][k];
			std::printf("%s%d", k ? "," : "", score[p][3 * m + cell / maxcel][cell % maxcel]);
		}
		std::printf("],\"points\":%d}", pts[p][m][f]);
	}
	std::printf("],\"total\":%d}", total(pts[p][m]));
}

void json(const char *reason)
{
	std::printf("{\"file\":");
	str(path);
	std::printf(",\"outcome\":");
	str(outcomes[reason ? onoopen : fate]);
	if (reason) {
		std::printf(",\"reason\":");
		str(reason);
		std::printf(",\"players\":[],\"diagnostics\":[]}\n");
		return;
	}
	std::printf(",\"players\":[");
	for (int p = 0; fate != otoomany && p < num; p++) {
		std::printf("%s{\"name\":", p ? "," : "");
		str(name[p]);
		if (fate == oreport) {
			std::printf(",\"games\":[");
			for (int m = 0; m < maxmat; m++) {
				std::printf("%s", m ? "," : "");
				game(p, m);
			}
			std::printf("],\"total\":%d", pinfall(pts[p]));
		}
		std::printf("}");
	}
	std::printf("]");
	if (fate == oreport) {
		std::int16_t games[maxmat][maxply], tot[maxply];
		totals(games, tot);
		std::printf(",\"winners\":[");
		for (int m = 0; m < maxmat; m++) {
			std::printf("%s", m ? "," : "");
			str(name[max(games[m], num)]);
		}
		std::printf("],\"tournament_winner\":");
		str(name[max(tot, num)]);
	}
	std::printf(",\"errors\":%d,\"warnings\":%d,\"diagnostics\":[", nerror, nwarn);
	for (int i = 0; i < ndiag; i++) {
		const diag &d = nth(i);
		std::printf("%s{\"line\":%d,\"column\":", i ? "," : "", d.line);
		if (d.col > 0)
			std::printf("%d", d.col);
		else
			std::printf("null");
		std::printf(",\"severity\":\"%s\",\"message\":", d.error ? "error" : "warning");
		str(d.text);
		std::printf("}");
	}
	std::printf("]}\n");
}
