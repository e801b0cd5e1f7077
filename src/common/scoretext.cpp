// The score file of a sheets file: the count, the names, then each
// match's three lines of numbers a player and its separator.
#include <cstdio>
#include <cstring>

#include "rules.h"
#include "scoretext.h"

// Adds what fits of the n bytes of text to the size bytes at out, at
// their end at.
static void scorebytes(char *out, int size, int &at, const char *text, int n)
{
	int k = n < size - 1 - at ? n : size - 1 - at;
	if (k <= 0)
		return;
	std::memcpy(out + at, text, static_cast<std::size_t>(k));
	at += k;
}

// One line of numbers, each 0 to 10, separated by blanks, at out; its
// length.
static int numline(const std::int16_t *v, int n, char *out)
{
	int len = 0;
	for (int i = 0; i < n; i++) {
		if (i > 0)
			out[len++] = ' ';
		if (v[i] >= 10)
			out[len++] = static_cast<char>('0' + v[i] / 10);
		out[len++] = static_cast<char>('0' + v[i] % 10);
	}
	out[len++] = '\n';
	return len;
}

int scoretext(const sheets &s, char *out, int size)
{
	int players = s.nros < maxply ? s.nros : maxply, at = 0;
	char line[3 * maxnum + 2];
	scorebytes(out, size, at, line, std::snprintf(line, sizeof line, "%d\n", players));
	for (int p = 0; p < players; p++) {
		scorebytes(out, size, at, s.name[p], static_cast<int>(std::strlen(s.name[p])));
		scorebytes(out, size, at, "\n", 1);
	}
	for (int m = 0; m < maxmat; m++) {
		for (int p = 0; p < players; p++) {
			game3 g;
			lay(s.game[m][p].balls, s.game[m][p].n, g);
			for (int r = 0; r < matrow; r++)
				scorebytes(out, size, at, line, numline(g.v[r], g.n[r], line));
		}
		scorebytes(out, size, at, "#\n", 2);
	}
	out[at] = '\0';
	return at;
}
