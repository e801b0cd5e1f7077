// A night's date, from its path.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "dates.h"
#include "scorename.h"
#include "text.h"

static bool numeral(char c) { return c >= '0' && c <= '9'; }

// Whether c ends a folder in a path: a / or the system's own separator.
static bool endsfolder(char c) { return c == '/' || c == static_cast<char>(std::filesystem::path::preferred_separator); }

// The value of the n digits at s.
static int number(const char *s, int n)
{
	int v = 0;
	for (int k = 0; k < n; k++)
		v = 10 * v + (s[k] - '0');
	return v;
}

// Whether day d of month m of year y is on the calendar, leap years by the
// Gregorian rule.
static bool calendar(int y, int m, int d)
{
	static const int days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
	if (y < 1 || m < 1 || m > 12 || d < 1)
		return false;
	return d <= (m == 2 && !leap ? 28 : days[m - 1]);
}

// The first date of the len bytes at s, as yyyymmdd; 0 for none.
static int firstdate(const char *s, int len)
{
	for (int i = 0; i + 10 <= len; i++) {
		const char *d = s + i;
		if ((i > 0 && numeral(s[i - 1])) || (i + 10 < len && numeral(s[i + 10])) || d[4] != '-' || d[7] != '-')
			continue;
		bool shape = true;
		for (int k = 0; k < 10; k++)
			shape = shape && (k == 4 || k == 7 || numeral(d[k]));
		if (shape && calendar(number(d, 4), number(d + 5, 2), number(d + 8, 2)))
			return number(d, 4) * 10000 + number(d + 5, 2) * 100 + number(d + 8, 2);
	}
	return 0;
}

int datein(const char *name) { return firstdate(name, static_cast<int>(std::strlen(name))); }

// The date of the last folder of the len bytes of a path at s, which end
// with the separator after it; 0 for none.
static int lastfolder(const char *s, int len)
{
	if (len == 0 || !endsfolder(s[len - 1]))
		return 0;
	int start = len - 1;
	while (start > 0 && !endsfolder(s[start - 1]))
		start--;
	return firstdate(s + start, len - 1 - start);
}

int folderdate(const char *dir) { return lastfolder(dir, static_cast<int>(std::strlen(dir))); }

int filedate(const char *path)
{
	const char *leaf = leafname(path);
	int date = datein(leaf);
	return date != 0 || leaf == path ? date : lastfolder(path, static_cast<int>(leaf - path));
}

int writtendate(const char *s)
{
	for (int k = 0; k < 10; k++)
		if (k == 4 || k == 7 ? s[k] != '-' : !numeral(s[k]))
			return 0;
	if (s[10] != '\0')
		return 0;
	int y = number(s, 4), m = number(s + 5, 2), d = number(s + 8, 2);
	return calendar(y, m, d) ? y * 10000 + m * 100 + d : -1;
}

void datetext(int date, char *out)
{
	unsigned d = static_cast<unsigned>(date);
	std::snprintf(out, 11, "%04u-%02u-%02u", d / 10000 % 10000, d / 100 % 100, d % 100);
}

void undatedname(const char *path, char *out, int size)
{
	const char *leaf = leafname(path);
	int n = static_cast<int>(std::strlen(leaf));
	if (sheetsname(leaf))
		n -= 7;
	else if (scorelike(leaf))
		n -= 4;
	std::snprintf(out, static_cast<std::size_t>(size), "%.*s", n, leaf);
}
