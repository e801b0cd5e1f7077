// The kind of a file by its lines. Either kind can look like the other at
// a glance: a roster whose names are numbers ("12", "34") begins as a
// score file's count does, and a score file may name a player "match 0".
// So each kind is told by what the other never holds: a score file by its
// count, that many names and then lines of numbers, with no heading and
// no game line after the names; a sheets file by its headings and game
// lines, or by a roster with nothing after it.
#include <cstring>

#include "filekind.h"
#include "heading.h"
#include "lines.h"
#include "tables.h"

inline constexpr int namebytes = namlim - 2;  // a name's bytes that skorvel reads whole

void lookfrom(filelook &f)
{
	std::memset(&f, 0, sizeof f);
	f.count = -1;
}

// Whether s is frame boxes and a total as a game line has them after its
// colon: marks, digits, = and blanks, one mark at least.
static bool boxlike(const char *s, int n)
{
	bool mark = false;
	for (int k = 0; k < n; k++) {
		if (s[k] == '\0' || std::strchr("0123456789Xx/T-= \t", s[k]) == nullptr)
			return false;
		mark = mark || !blank(s[k]);
	}
	return mark;
}

// Whether s[0] to s[n - 1] is a name of the roster.
static bool inroster(const filelook &f, const char *s, int n)
{
	for (int p = 0; p < f.nros && p < lookros; p++)
		if (f.roslen[p] == n && std::memcmp(f.ros[p], s, static_cast<std::size_t>(n)) == 0)
			return true;
	return false;
}

// The number that s begins with, after blanks, when a blank or the end
// follows it, as a score file's count line ("2", "2 players"); else -1.
static long leadnumber(const char *s, int n)
{
	int k = 0;
	long v = 0;
	while (k < n && blank(s[k]))
		k++;
	int from = k;
	for (; k < n && s[k] >= '0' && s[k] <= '9'; k++)
		v = v < 100000 ? 10 * v + (s[k] - '0') : v;
	return k > from && (k == n || blank(s[k])) ? v : -1;
}

// Whether s is numbers alone, two of them at least, as a score line is and
// a name hardly ever: digits with blanks between, a sign before any.
static bool numbersline(const char *s, int n)
{
	int runs = 0;
	bool in = false;
	for (int k = 0; k < n; k++) {
		bool digit = s[k] >= '0' && s[k] <= '9';
		if (!digit && !blank(s[k]) && s[k] != '+' && s[k] != '-')
			return false;
		runs += digit && !in;
		in = digit;
	}
	return runs >= 2;
}

void lookat(filelook &f, const char *s, int len)
{
	int n = len < looklen ? len : looklen, k = 0, e = n, m;
	int line = ++f.lines;
	while (k < e && blank(s[k]))
		k++;
	while (e > k && blank(s[e - 1]))
		e--;
	bool comment = k == e || s[k] == '#';
	bool head = !comment && heading(s, n, m, false);
	const char *colon = static_cast<const char *>(std::memchr(s + k, ':', static_cast<std::size_t>(e - k)));

	// The score file's shape: every line after the count is a name, up to
	// as many as it says, whatever the line holds.
	if (line == 1)
		f.count = leadnumber(s, n);
	else if (f.count >= 0 && line - 1 > f.count && !(k < e && s[k] == '#')) {
		f.unscored = f.unscored || head || colon != nullptr;
		f.numbers += numbersline(s + k, e - k);
	}

	// The sheets file's: a roster, then headings and game lines.
	if (comment) {
		// a comment or an empty line
	} else if (head) {
		f.firsthead = f.heads++ == 0 ? line : f.firsthead;
	} else if (f.heads == 0) {
		if (f.nros < lookros) {
			std::memcpy(f.ros[f.nros], s + k, static_cast<std::size_t>(e - k));
			f.roslen[f.nros] = e - k;
		}
		f.nros++;
		f.gamelike = f.gamelike || (colon != nullptr && e - k > namebytes);
	} else if (colon != nullptr) {
		int c = static_cast<int>(colon - s), ne = c;
		while (ne > k && blank(s[ne - 1]))
			ne--;
		(inroster(f, s + k, ne - k) || boxlike(colon + 1, e - c - 1) ? f.plays : f.others)++;
	} else {
		f.others++;
	}
}

filekind lookedkind(const filelook &f, bool whole)
{
	if (f.count >= 0 && f.numbers > 0 && !f.unscored)
		return kscores;
	if (f.heads > 0 && (f.plays > 0 || f.others == 0))
		return ksheets;
	if (whole && f.heads == 0 && f.nros > 0 && f.nros <= maxply && !f.gamelike)
		return ksheets;
	return kunsure;
}

bool looksettled(const filelook &f) { return f.plays > 0 && (f.count < 0 || f.unscored); }
