// A sheets file as a night, and its score file held against it.
#include <cstdio>
#include <cstring>

#include "diags.h"
#include "fromsheets.h"
#include "scoretext.h"
#include "sheets.h"
#include "winners.h"

static sheets lastread;  // the sheets file last read

int sheetsnight(const char *file, card &c)
{
	if (!readsheets(file, lastread))
		return -1;
	complete(lastread);
	putdiags(stderr, file);
	if (nerror > 0)
		return 0;
	c.n = lastread.nros < maxply ? lastread.nros : maxply;
	for (int p = 0; p < c.n; p++) {
		std::snprintf(c.name[p], sizeof c.name[p], "%.*s", namlen - 1, lastread.name[p]);  // a name skorvel reads whole
		c.line[p] = lastread.nameline[p];
		for (int m = 0; m < maxmat; m++) {
			const sgame &g = lastread.game[m][p];
			c.games[p][m] = total(g.pts);
			c.bowled[p][m] = bowled(g.n);
		}
	}
	c.ties = 0;  // the sheets file's reader warns of none
	return 1;
}

bool staletxt(const char *txt)
{
	static char made[scoremax];
	int n = scoretext(lastread, made, sizeof made), at = 0, ch;
	std::FILE *f = std::fopen(txt, "rb");
	if (f == nullptr)
		return false;
	bool same = true;
	while (same && (ch = std::getc(f)) != EOF) {
		if (ch == '\r') {
			int next = std::getc(f);
			if (next == '\n')
				ch = next;
			else if (next != EOF)
				std::ungetc(next, f);
		}
		same = at < n && static_cast<unsigned char>(made[at++]) == ch;
	}
	same = same && at == n && !std::ferror(f);
	std::fclose(f);
	return !same;
}
