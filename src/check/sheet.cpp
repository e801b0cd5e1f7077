// --sheet: the tournament as score sheets, to hold against the paper ones:
// for each match and player the ten frames with their balls in the usual
// marks, the running total under each frame and the game total; then the
// standings. The points are skorvel's, also where the file has mistakes,
// so that a mistake shows where it lands. Every line fits in 80 columns.
#include <cstring>

#include "checker.h"
#include "rules.h"

// A line of the sheet, built in place and written at once.
static char row[96];
static int len;

// Adds s, and blanks after it to make w columns.
static void addtext(const char *s, int w)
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
	addtext("", w - static_cast<int>(buf + sizeof buf - 1 - s));
	addtext(s, 0);
}

// Writes the line and starts the next.
static void putrow()
{
	row[len] = '\0';
	std::puts(row);
	len = 0;
}

// The player's name and, below it, the boxes of one game.
static void sheetgame(int p, int m)
{
	char marks[maxbal + 1], boxed[2 * maxbal];
	std::puts(who(p));
	addtext("|", 0);
	for (int f = 0; f < maxfrm; f++) {
		bool fits = box(p, m, f, marks);
		spaced(marks, boxed);
		addtext(fits ? " " : "!", 0);
		addtext(boxed, 5 - static_cast<int>(std::strlen(boxed)));
		addtext("|", 0);
	}
	putrow();
	addtext("|", 0);
	std::int16_t run[maxfrm];
	running(pts[p][m], run);
	for (int f = 0; f < maxfrm; f++) {
		decimal(run[f], 6);
		addtext("|", 0);
	}
	decimal(st.games[m][p], 7);
	putrow();
}

// Writes "winner of match 0: Alpha" or "...: Alpha (a tie at 107 with
// Bravo; skorvel names the first)", for entry w of the standings. Where
// that is too wide, the tie goes on a line of its own, broken to fit.
static void sheetwinner(const char *what, int w)
{
	char head[128], tie[4 * (4 * namlen + 16)];
	if (num <= 0) {
		std::printf("%snobody (there are no players; skorvel names an empty name)\n", what);
		return;
	}
	int first = st.win[w], n;
	std::snprintf(head, sizeof head, "%s%s", what, who(first));
	if (st.share[w] == 0) {
		std::printf("%s\n", head);
		return;
	}
	int tied[maxply], nt = tiedfor(st, w, tied);
	n = std::snprintf(tie, sizeof tie, "    (a tie at %d with ", picked(st, w)[first]);
	for (int k = 1; k < nt; k++)
		n += std::snprintf(tie + n, sizeof tie - static_cast<std::size_t>(n), "%s%s", listsep(k - 1, nt - 1),
			who(tied[k]));
	std::snprintf(tie + n, sizeof tie - static_cast<std::size_t>(n), "; skorvel names the first)");
	if (width(head) + width(tie) - 3 <= maxcol) {
		std::printf("%s", head);
		putwrapped(stdout, tie + 3, 4);
	} else {
		std::printf("%s\n", head);
		putwrapped(stdout, tie, 4);
	}
}

// Pads shown text s to w columns.
static void padded(const char *s, int w)
{
	std::printf("%s%*s", s, w > width(s) ? w - width(s) : 0, "");
}

// The standings, in their places by total pinfall; a name too wide for its
// column has a line of its own above its figures. A game not bowled shows
// as -, and so does the average of a player who bowled none.
static void sheetstandings()
{
	bool shared = false, missed = false;
	std::printf("\n%-17s %8s %8s %8s %8s %8s\n", "standings", "match 0", "match 1", "match 2", "pinfall",
		"average");
	for (int k = 0; k < num; k++) {
		int p = st.order[k], avg;
		const char *n = who(p);
		std::printf("%2d%c  ", st.place[p], st.shared[p] ? '=' : ' ');
		if (width(n) > 12)
			std::printf("%s\n%17s", n, "");
		else
			padded(n, 12);
		for (int m = 0; m < maxmat; m++) {
			if (bowled(nballs[p][m]))
				std::printf(" %8d", st.games[m][p]);
			else
				std::printf(" %8s", "-");
			missed = missed || !bowled(nballs[p][m]);
		}
		std::printf(" %8d", st.tot[p]);
		if (avgof(p, avg))
			std::printf(" %8d\n", avg);  // truncated, as leagues do
		else
			std::printf(" %8s\n", "-");
		shared = shared || st.shared[p];
	}
	if (shared)
		std::printf("= a place shared: the same total pinfall\n");
	if (missed)
		std::printf("- a game not bowled, which the average leaves out\n");
}

void sheethead(const char *title)
{
	if (title == nullptr)
		return;
	int n = static_cast<int>(std::strlen(title)), w = upto(title, n, n);
	putwrapped(stdout, title, 0);
	for (int k = 0; k < w && k < maxcol; k++)
		std::putchar('=');
	std::printf("\n\n");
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
			sheetgame(p, m);
	}
	std::printf("\nX strike, / spare, T ten (three balls take all ten pins), - no pins\n"
		    "! no frame: its balls take more pins than stand (? a ball of more than 9)\n");

	sheetstandings();
	std::printf("\n");
	for (int m = 0; m < maxmat; m++) {
		char what[24];
		std::snprintf(what, sizeof what, "winner of match %d: ", m);
		sheetwinner(what, m);
	}
	sheetwinner("tournament winner: ", maxmat);
}
