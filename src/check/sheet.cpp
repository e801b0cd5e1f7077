// --sheet: the tournament as score sheets, to hold against the paper ones:
// for each match and player the ten frames with their balls in the usual
// marks, the running total under each frame and the game total; then the
// standings. The points are skorvel's, also where the file has mistakes,
// so that a mistake shows where it lands. Every line fits in 80 columns.
#include <cstring>

#include "check.h"
#include "winners.h"

void marks(int p, int m, int f, char *buf)
{
	int standing = 10, nth = 0, n = 0;  // pins standing, balls thrown at them
	for (int k = 0; k < maxbal && took[p][m][f][k] >= 0; k++) {
		int cell = took[p][m][f][k];
		int v = score[p][3 * m + cell / maxcel][cell % maxcel];
		char c;
		if (v > 10)
			c = '?';
		else if (v == standing)
			c = nth == 0 ? 'X' : nth == 1 ? '/' : 'T';
		else if (v == 0)
			c = '-';
		else
			c = static_cast<char>('0' + v);
		// The tenth frame sets the pins up again after a strike or a spare.
		if (v == standing) {
			standing = 10;
			nth = 0;
		} else {
			standing = v > standing ? 0 : standing - v;
			nth++;
		}
		if (n > 0)
			buf[n++] = ' ';
		buf[n++] = c;
	}
	buf[n] = '\0';
}

// A line of the sheet, built in place and written at once.
static char row[96];
static int len;

// Adds s, and blanks after it to make w columns.
static void add(const char *s, int w)
{
	while (*s && len < static_cast<int>(sizeof row) - 1)
		row[len++] = *s++;
	while (w-- > 0 && len < static_cast<int>(sizeof row) - 1)
		row[len++] = ' ';
}

// Adds v right-justified in w columns.
static void decimal(int v, int w)
{
	char buf[8], *s = buf + sizeof buf - 1;
	unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
	*s = '\0';
	do
		*--s = static_cast<char>('0' + u % 10);
	while ((u /= 10) != 0);
	if (v < 0)
		*--s = '-';
	add("", w - static_cast<int>(buf + sizeof buf - 1 - s));
	add(s, 0);
}

// Writes the line and starts the next.
static void put()
{
	row[len] = '\0';
	std::puts(row);
	len = 0;
}

// The player's name and, below it, the boxes of one game.
static void game(int p, int m)
{
	char box[8];
	std::puts(who(p));
	add("|", 0);
	for (int f = 0; f < maxfrm; f++) {
		marks(p, m, f, box);
		add(" ", 0);
		add(box, 5 - static_cast<int>(std::strlen(box)));
		add("|", 0);
	}
	put();
	add("|", 0);
	std::int16_t run = 0;
	for (int f = 0; f < maxfrm; f++) {
		run = static_cast<std::int16_t>(run + pts[p][m][f]);
		decimal(run, 6);
		add("|", 0);
	}
	decimal(total(pts[p][m]), 7);
	put();
}

// "Alpha" or "Alpha (a tie at 107 with Bravo; skorvel names the first)"
static void winner(const std::int16_t *vals)
{
	if (num <= 0) {
		std::printf("nobody: there are no players, and skorvel names an empty name\n");
		return;
	}
	int w = max(vals, num);
	std::printf("%s", who(w));
	if (shared(vals) > 1) {
		std::printf(" (a tie at %d with", vals[w]);
		for (int p = w + 1, n = 0; p < num; p++)
			if (vals[p] == vals[w])
				std::printf("%s %s", n++ ? " and" : "", who(p));
		std::printf("; skorvel names the first)");
	}
	std::printf("\n");
}

// Pads shown text s to w columns.
static void padded(const char *s, int w)
{
	std::printf("%s%*s", s, w > width(s) ? w - width(s) : 0, "");
}

void sheet()
{
	if (fate != oreport) {
		std::printf("\nno score sheets: skorvel prints no report for this file\n");
		return;
	}
	for (int m = 0; m < maxmat; m++) {
		std::printf("\nmatch %d\n", m);
		for (int f = 1; f <= maxfrm; f++)
			std::printf("%7d", f);
		std::printf("%8s\n", "total");
		for (int p = 0; p < num; p++)
			game(p, m);
	}
	std::printf("\nX strike, / spare, T ten (three balls take all ten pins), - no pins, ? over 10\n");

	std::printf("\n%-12s %8s %8s %8s %8s %8s\n", "standings", "match 0", "match 1", "match 2", "pinfall",
		"average");
	std::int16_t games[maxmat][maxply], tot[maxply];
	totals(games, tot);
	for (int p = 0; p < num; p++) {
		padded(who(p), 12);
		for (int m = 0; m < maxmat; m++)
			std::printf(" %8d", games[m][p]);
		std::printf(" %8d %8d\n", tot[p], tot[p] / 3);  // the average truncated, as leagues do
	}
	std::printf("\n");
	for (int m = 0; m < maxmat; m++) {
		std::printf("winner of match %d: ", m);
		winner(games[m]);
	}
	std::printf("tournament winner: ");
	winner(tot);
}
