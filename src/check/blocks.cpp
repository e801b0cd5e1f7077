// A match block with a line too few or too many: where its shape breaks.
// The block's lines are mended in each way that a typist breaks one (an
// empty line or a line of numbers left out, two lines joined into one, a
// line typed twice or put in, a line split in two), and the one way that
// makes every game of the match read by the rules names the place. The
// lines are at most a block's and a few more, so every search is small.
#include <cstring>

#include "checker.h"
#include "mend.h"

static const char *lines[maxblock + 2];  // the block mended, as the games read it
static char piece[2][2 * linlim];        // the two halves of a line cut, or two lines joined

// Whether every game of the block mended reads by the rules; with skip a
// player, every game but that player's.
static bool fit(int skip = -1)
{
	unsigned all = (1u << num) - 1, mask = skip >= 0 ? all & ~(1u << skip) : all;
	return (fitting(lines, num) & mask) == mask;
}

// The block with line j left out (add false) or an empty line put in before
// line j (add true): k lines become k - 1 or k + 1.
static void withline(char (*text)[2 * linlim], int k, int j, bool add)
{
	int c = 0;
	for (int i = 0; i <= k; i++) {
		if (i == j && add)
			lines[c++] = "";
		if (i < k && (i != j || add))
			lines[c++] = text[i];
	}
}

// Whether lines a to b (b included) are all the same as the one to stand
// there: an empty line, or line a.
static bool same(char (*text)[2 * linlim], int a, int b, bool add)
{
	for (int i = a; i <= b; i++)
		if (std::strcmp(text[i], add ? "" : text[a]) != 0)
			return false;
	return true;
}

// The places where an empty line put in, or a line left out, makes every
// game read by the rules. Places that give the same lines count once: the
// first of a run of empty lines, the last of a line typed twice. Of several
// lines left out, a line typed twice is the likeliest, when there is one.
static int alone(char (*text)[2 * linlim], int k, bool add, int &at)
{
	int places = 0, prev = -1, twice = 0, again = -1;
	at = -1;
	for (int j = 0; j < (add ? k + 1 : k); j++) {
		withline(text, k, j, add);
		if (!fit())
			continue;
		if (prev < 0 || !same(text, prev, add ? j - 1 : j, add))
			places++;
		if (at < 0 || !add)
			at = j;
		if (!add && j > 0 && std::strcmp(text[j], text[j - 1]) == 0 && (again < 0 || !same(text, again, j, false))) {
			twice++;
			again = j;
		}
		prev = j;
	}
	if (places > 1 && twice == 1) {
		at = again;
		return 1;
	}
	return places;
}

// Where line i splits into two lines after its c-th number: the start of
// number c, or -1 when it has no more than c numbers.
static int cutat(const char *t, int c)
{
	static number recs[2 * linlim];
	std::int16_t row[maxcel];
	int n = split(t, row, recs);
	return c > 0 && c < n ? recs[c].at : -1;
}

// The block with line i cut in two at byte at.
static void cutline(char (*text)[2 * linlim], int k, int i, int at)
{
	std::snprintf(piece[0], sizeof piece[0], "%.*s", at > 0 ? at - 1 : 0, text[i]);
	std::snprintf(piece[1], sizeof piece[1], "%s", text[i] + at);
	int c = 0;
	for (int j = 0; j < k; j++)
		if (j == i) {
			lines[c++] = piece[0];
			lines[c++] = piece[1];
		} else {
			lines[c++] = text[j];
		}
}

// The block with lines i and i + 1 joined into one, a blank between.
static void join(char (*text)[2 * linlim], int k, int i)
{
	std::snprintf(piece[0], sizeof piece[0], "%s %s", text[i], text[i + 1]);
	int c = 0;
	for (int j = 0; j < k; j++)
		if (j == i) {
			lines[c++] = piece[0];
			j++;
		} else {
			lines[c++] = text[j];
		}
}

// A line of two joined into one: the line, and the byte where it splits
// when only one place does; -1 when no line, or lines in two places.
static int joinedline(char (*text)[2 * linlim], int k, int &at)
{
	int line = -1;
	at = -1;
	for (int i = 0; i < k; i++)
		for (int c = 1, b; (b = cutat(text[i], c)) > 0; c++) {
			cutline(text, k, i, b);
			if (!fit())
				continue;
			if (line >= 0 && line != i)
				return -1;
			at = line == i ? -1 : b;
			line = i;
		}
	return line;
}

// The player whose game lacks a line: put in before the player's lines,
// an empty line makes all the other games read by the rules. -1 when no one
// player, or several.
static int short1(char (*text)[2 * linlim], int k)
{
	int who = -1;
	for (int p = 0; p < num; p++) {
		withline(text, k, matrow * p, true);
		if (!fit(p))
			continue;
		if (who >= 0)
			return -1;
		who = p;
	}
	return who;
}

// Which of the player's three lines is missing, from the two there are, a
// and b: a line of fewer than ten numbers is no first-ball line; of a
// first-ball line and another, the other is the second-ball line when the
// two make frames that a third-ball line of 0s would finish.
static int lacks(const char *a, const char *b)
{
	std::int16_t row[maxcel];
	if (split(a, row) < maxfrm)
		return 0;
	char zeros[2 * maxfrm] = "";  // no more third balls than frames
	for (int n = 0; n <= maxfrm; n++) {
		const char *three[matrow] = {a, b, zeros};
		if (fitting(three, 1) == 1)
			return 2;
		if (n < maxfrm)
			std::strcat(zeros, n == 0 ? "0" : " 0");
	}
	return 1;
}

// How many numbers line t gives.
static int numbersin(const char *t)
{
	std::int16_t row[maxcel];
	return split(t, row);
}

int shape(int m, char (*text)[2 * linlim], const int *at, int k)
{
	int want = matrow * num, j, b, d = -1;
	if (num <= 0)
		return -1;
	if (k == want - 1 && alone(text, k, true, j) == 1) {
		d = say(at[j], 0, true,
			"match %d has a line too few: %s's %s line is missing before this line (with an empty line "
			"there, as a game without an open frame has, every game of the match is whole)",
			m, who(j / matrow), ballname[j % matrow]);
	} else if (k == want - 1 && (j = joinedline(text, k, b)) >= 0) {
		d = say(at[j], b >= 0 ? b + 1 : 0, true,
			"match %d has a line too few: this line holds %d numbers, two lines joined into one? "
			"Split %s, every game of the match reads by the rules",
			m, numbersin(text[j]), b >= 0 ? "before this number" : "in two");
	} else if (k == want - 1 && (j = short1(text, k)) >= 0) {
		j = matrow * j + lacks(text[matrow * j], text[matrow * j + 1]);
		d = say(at[j], 0, true,
			"match %d has a line too few: %s's %s line seems to be missing before this line: with a "
			"line there, all the other games of the match read by the rules",
			m, who(j / matrow), ballname[j % matrow]);
	} else if (k == want + 1 && alone(text, k, false, j) == 1) {
		d = say(at[j], 0, true, "match %d: this line is one too many: %s every game of the match is whole",
			m, j > 0 && std::strcmp(text[j], text[j - 1]) == 0 ? "it repeats the line before it; without it,"
										: "without it,");
	} else if (k == want + 1) {
		for (int i = 0; i + 1 < k && d < 0; i++) {
			join(text, k, i);
			if (!fit())
				continue;
			d = say(at[i + 1], 0, true,
				"match %d has a line too many: this line and the one before it seem to be one line split "
				"in two: joined, every game of the match reads by the rules",
				m);
			note(d, at[i], 0, "the first half of the line");
		}
	}
	for (int i = 0; i < k && d < 0 && k < want; i++)
		if (numbersin(text[i]) > maxcel)
			d = say(at[i], 0, true,
				"match %d has a line too few, and this line holds %d numbers, more than the %d of a "
				"score line: two lines joined into one?",
				m, numbersin(text[i]), maxcel);
	if (d >= 0 && k < want)
		note(d, at[k], 0, "skorvel reads this separator line as %s's %s line", who(k / 3), ballname[k % 3]);
	return d;
}
