// A sheets file given in place of a score file. skorvel takes its first two
// bytes for the count and is out of step from there on, so what the checks
// of a score file find in it helps nobody; the file's shape tells the two
// kinds apart, since no score file holds a line "match 0" followed by lines
// "NAME: boxes". The lines looked at are the items that the load and the
// checks read, and more of them read on in the same way, so the file is
// read once, from a pipe as from a disk, and no further than the items go.
#include <cstring>

#include "checker.h"
#include "heading.h"
#include "kind.h"
#include "text.h"

inline constexpr int looklen = 128;  // the bytes of a line looked at: a game line's name and first boxes
inline constexpr int maxros = 8;     // the roster lines kept: four players, and a few more

static char ln[looklen];             // the line being put together from its items
static int lnlen, lnno;              // its bytes kept and its number
static char ros[maxros][looklen];    // the roster: the lines before the first heading
static int roslen[maxros], nros;
static int heads, firsthead, plays, others;  // the headings, the first one's line, the game lines, the rest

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
static bool inroster(const char *s, int n)
{
	for (int p = 0; p < nros && p < maxros; p++)
		if (roslen[p] == n && std::memcmp(ros[p], s, static_cast<std::size_t>(n)) == 0)
			return true;
	return false;
}

// Takes the line put together as a comment, a heading, a roster line, a
// game line or something else, and starts the next.
static void endln()
{
	const char *s = ln;
	int n = lnlen, k = 0, m;
	if (lnno == 1 && n >= 3 && std::memcmp(s, "\xef\xbb\xbf", 3) == 0) {  // a sheets file may begin with one
		s += 3;
		n -= 3;
	}
	int e = n;
	while (k < e && blank(s[k]))
		k++;
	while (e > k && blank(s[e - 1]))
		e--;
	const char *colon = static_cast<const char *>(std::memchr(s + k, ':', static_cast<std::size_t>(e - k)));
	if (k == e || s[k] == '#') {
		// a comment or an empty line
	} else if (heading(s, n, m, false)) {
		firsthead = heads++ == 0 ? lnno : firsthead;
	} else if (heads == 0) {
		if (nros < maxros) {
			std::memcpy(ros[nros], s + k, static_cast<std::size_t>(e - k));
			roslen[nros] = e - k;
		}
		nros++;
	} else if (colon != nullptr) {
		int c = static_cast<int>(colon - s), ne = c;
		while (ne > k && blank(s[ne - 1]))
			ne--;
		(inroster(s + k, ne - k) || boxlike(colon + 1, e - c - 1) ? plays : others)++;
	} else {
		others++;
	}
	lnlen = 0;
	lnno++;
}

// The score file that skorvel-enter is to make of file: its name with .txt
// for its extension, or with -scores.txt where that is its name already.
static void scoresname(const char *file, char *out, int size)
{
	const char *base = file, *dot = nullptr;
	for (const char *s = file; *s != '\0'; s++)
		if (*s == '/' || *s == '\\')
			base = s + 1;
	for (const char *s = base + 1; *base != '\0' && *s != '\0'; s++)
		if (*s == '.')
			dot = s;
	int stem = static_cast<int>((dot != nullptr ? dot : base + std::strlen(base)) - file);
	bool txt = dot != nullptr && std::strlen(dot) == 4 && (dot[1] | 0x20) == 't' && (dot[2] | 0x20) == 'x' &&
		(dot[3] | 0x20) == 't';
	std::snprintf(out, static_cast<std::size_t>(size), "%.*s%s", stem, file, txt ? "-scores.txt" : ".txt");
}

bool sheetsfile()
{
	// A file that skorvel reads to its report is a score file, whatever it
	// holds (and the look past its end read on without items); so is one
	// whose count is one digit alone.
	const item &c = items[0];
	if (fate == oreport || (c.len == 2 && c.text[0] >= '0' && c.text[0] <= '9' && c.text[1] == '\n'))
		return false;
	lnlen = nros = heads = firsthead = plays = others = 0;
	lnno = 1;
	for (int i = 0; plays == 0; i++) {
		if (i == nitem && (items[nitem - 1].end == eeof || more(linlim) < 0))
			break;
		const item &it = items[i];
		for (int k = 0; k < it.len; k++)
			if (it.text[k] == '\n')  // only the count field holds its line end
				endln();
			else if (lnlen < looklen)
				ln[lnlen++] = it.text[k];
		if (it.kind != icount && it.end == elf)
			endln();
	}
	if (lnlen > 0)
		endln();  // a last line without its line end
	if (heads == 0 || (plays == 0 && (nros > 0 || others > 0)))
		return false;

	char txt[4 * linlim + 16];
	scoresname(path, txt, sizeof txt);
	cleardiags();
	say(firsthead, 0, true,
		"this is a sheets file, not a score file: a roster, then match headings like this one and game "
		"lines, which skorvel does not read; convert it with skorvel-enter, then check the score file that "
		"it writes: skorvel-enter %s -o %s",
		argname(path), argname(txt));
	return true;
}
