// --json: one JSON object a file, on one line (JSON Lines). Every number is
// the one skorvel prints or decides by, 16-bit wraps included, and every
// string is UTF-8 whatever bytes the file holds.
#include <cstring>

#include "checker.h"
#include "formats.h"

// Writes s as a JSON string.
static void str(const char *s) { jsonstr(stdout, s, static_cast<int>(std::strlen(s))); }

// One game: each frame's balls and points, and the game total.
static void jsongame(int p, int m)
{
	std::printf("{\"frames\":[");
	for (int f = 0; f < maxfrm; f++) {
		std::printf("%s{\"balls\":[", f ? "," : "");
		for (int k = 0; k < nballs[p][m][f]; k++)
			std::printf("%s%d", k ? "," : "", balls[p][m][f][k]);
		std::printf("],\"points\":%d}", pts[p][m][f]);
	}
	std::printf("],\"total\":%d}", st.games[m][p]);
}

// "report", or the message that skorvel stops with.
static void outcome(int o) { str(fatals[o] ? fatals[o] : "report"); }

void jsonunread(const char *file, const char *why)
{
	std::printf("{\"file\":");
	str(file);
	std::printf(",\"outcome\":");
	outcome(onoopen);
	std::printf(",\"reason\":");
	str(why);
	std::printf(",\"players\":[],\"diagnostics\":[]}\n");
}

// A diagnostic's or a note's place, severity (none for a note) and message.
static void jsonplace(int line, int col, const char *severity, const char *text)
{
	std::printf("\"line\":%d,\"column\":", line);
	if (col > 0)
		std::printf("%d", col);
	else
		std::printf("null");
	if (severity)
		std::printf(",\"severity\":\"%s\"", severity);
	std::printf(",\"message\":");
	str(text);
}

void json()
{
	std::printf("{\"file\":");
	str(path);
	std::printf(",\"outcome\":");
	outcome(fate);
	std::printf(",\"players\":[");
	for (int p = 0; fate != otoomany && p < num; p++) {
		std::printf("%s{\"name\":", p ? "," : "");
		str(name[p]);
		if (fate == oreport) {
			std::printf(",\"games\":[");
			for (int m = 0; m < maxmat; m++) {
				std::printf("%s", m ? "," : "");
				jsongame(p, m);
			}
			std::printf("],\"total\":%d", st.tot[p]);
		}
		std::printf("}");
	}
	std::printf("]");
	if (fate == oreport) {
		std::printf(",\"winners\":[");
		for (int m = 0; m < maxmat; m++) {
			std::printf("%s", m ? "," : "");
			str(name[st.win[m]]);
		}
		std::printf("],\"tournament_winner\":");
		str(name[st.win[maxmat]]);
	}
	std::printf(",\"errors\":%d,\"warnings\":%d,\"diagnostics\":[", nerror, nwarn);
	for (int i = 0; i < ndiag; i++) {
		const diag &d = nth(i);
		std::printf("%s{", i ? "," : "");
		jsonplace(d.line, d.col, d.error ? "error" : "warning", d.text);
		std::printf(",\"notes\":[");
		for (int k = 0; k < d.nnote; k++) {
			std::printf("%s{", k ? "," : "");
			jsonplace(d.notes[k].line, d.notes[k].col, nullptr, d.notes[k].text);
			std::printf("}");
		}
		std::printf("]}");
	}
	std::printf("]}\n");
}
