// The players' names as a person reads them.
#include <cstdio>
#include <cstring>

#include "names.h"
#include "text.h"
#include "utf8.h"

void findfaults(const char *nm, int len, namefaults &f)
{
	f = {len == 0, -1, -1, -1, -1, -1, len > 0 && nm[0] == '#'};
	if (len > 0 && nm[0] == ' ')
		f.lead = 0;
	if (len > 1 && nm[len - 1] == ' ')
		f.trail = len - 1;
	const unsigned char *u = reinterpret_cast<const unsigned char *>(nm);
	for (int k = 0, w; k < len && f.stop < 0; k += w > 0 ? w : 1) {
		unsigned char c = u[k];
		w = utf8(u + k, len - k);
		if (c == '\0' || c == 26)
			f.stop = k;
		else if ((c < 0x20 || c == 0x7f) && f.control < 0)
			f.control = k;
		else if (w == 0 && f.notutf8 < 0)
			f.notutf8 = k;
	}
}

inline constexpr int most = 256;  // the bytes of a name compared; the rest is left out

// Whether the two bytes at c are a combining accent, U+0300 to U+036F.
static bool combining(const unsigned char *c)
{
	return (c[0] == 0xcc && c[1] >= 0x80 && c[1] < 0xc0) || (c[0] == 0xcd && c[1] >= 0x80 && c[1] < 0xb0);
}

// Name nm written into out (most bytes) so that two names alike but for
// the given ways are written the same: the blanks at its ends left out;
// every capital letter made small; every letter but an ASCII one as 0x80,
// and one that a combining accent follows as one such letter with it (so
// the two ways that Unicode stores ü, as one letter or as u and its
// accent, leave the same letters). True when nm holds a combining accent.
static bool written(const char *nm, unsigned ways, char *out)
{
	const unsigned char *c = reinterpret_cast<const unsigned char *>(nm);
	std::size_t n = std::strlen(nm);
	if (ways & nblanks) {
		while (n > 0 && *c == ' ')
			c++, n--;
		while (n > 0 && c[n - 1] == ' ')
			n--;
	}
	const unsigned char *end = c + n;
	int o = 0;
	bool accent = false;
	for (; c < end && o < most - 2; c++) {
		unsigned char b = *c;
		if ((ways & ncase) && b >= 'A' && b <= 'Z')
			b = static_cast<unsigned char>(b + 32);
		if ((ways & naccent) && c + 1 < end && combining(c)) {
			accent = true;
			if (o > 0)
				out[o - 1] = '\x80';
			c++;
		} else if ((ways & naccent) && b >= 0x80) {
			if ((b & 0xc0) != 0x80)  // not the later byte of a UTF-8 letter
				out[o++] = '\x80';
		} else if ((ways & ncase) && b == 0xc3 && c + 1 < end && c[1] >= 0x80 && c[1] <= 0x9e && c[1] != 0x97) {
			out[o++] = static_cast<char>(b);  // À to Þ, but ×, as à to þ
			out[o++] = static_cast<char>(*++c + 0x20);
		} else {
			out[o++] = static_cast<char>(b);
		}
	}
	out[o] = '\0';
	return accent;
}

// Whether a and b are alike but for the given ways.
static bool alikefor(const char *a, const char *b, unsigned ways)
{
	char x[most], y[most];
	bool ax = written(a, ways, x), by = written(b, ways, y);
	if (std::strcmp(x, y) != 0)
		return false;
	// Only a combining accent in one of them, and letters to go with it,
	// tell that an accent is stored two ways.
	return !(ways & naccent) || (ax != by && x[0] != '\0');
}

unsigned namediff(const char *a, const char *b)
{
	// Names that differ written every way differ in more than those ways:
	// most names are told apart so, at once.
	static const unsigned every = nblanks | ncase | naccent;
	char x[most], y[most];
	written(a, every, x);
	written(b, every, y);
	if (std::strcmp(x, y) != 0)
		return napart;
	// The fewest ways that make the two the same.
	static const unsigned tries[] = {nsame, nblanks, ncase, naccent, nblanks | ncase, nblanks | naccent,
		ncase | naccent, every};
	for (unsigned ways : tries)
		if (alikefor(a, b, ways))
			return ways;
	return napart;
}

// The base letter of each character from U+00C0 to U+017F, small; "" for
// one that has none and stays as it is (×, ÷, þ, ĸ, ŋ). Þ and Ŋ, which have
// none, as their small letters.
static const char *const bases[0x180 - 0xc0] = {
	"a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",           // À to Ï
	"d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "\xc3\xbe", "ss",   // Ð to ß
	"a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",           // à to ï
	"d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "", "y",              // ð to ÿ
	"a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",            // Ā to ď
	"d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",            // Đ to ğ
	"g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",            // Ġ to į
	"i", "i", "ij", "ij", "j", "j", "k", "k", "", "l", "l", "l", "l", "l", "l", "l",           // İ to Ŀ
	"l", "l", "l", "n", "n", "n", "n", "n", "n", "n", "\xc5\x8b", "", "o", "o", "o", "o",      // ŀ to ŏ
	"o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",          // Ő to ş
	"s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",            // Š to ů
	"u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s",            // Ű to ſ
};

void baseletters(const char *nm, char *out, int size)
{
	const unsigned char *c = reinterpret_cast<const unsigned char *>(nm);
	int n = static_cast<int>(std::strlen(nm)), o = 0;
	while (n > 0 && *c == ' ')
		c++, n--;
	while (n > 0 && c[n - 1] == ' ')
		n--;
	for (int k = 0; k < n && o < size - 1;) {
		int w = utf8(c + k, n - k);
		unsigned at = w == 2 ? ((c[k] & 0x1fu) << 6) | (c[k + 1] & 0x3fu) : 0;
		const char *base = at >= 0xc0 && at < 0x180 ? bases[at - 0xc0] : "";
		if (at >= 0x300 && at < 0x370) {
			k += 2;  // a combining accent
			continue;
		}
		if (*base != '\0') {
			for (; *base != '\0' && o < size - 1; base++)
				out[o++] = *base;
			k += 2;
			continue;
		}
		for (int e = k + (w > 0 ? w : 1); k < e && o < size - 1; k++)
			out[o++] = static_cast<char>(c[k] >= 'A' && c[k] <= 'Z' ? c[k] + 32 : c[k]);
	}
	out[o] = '\0';
}

bool lookalike(const char *a, const char *b)
{
	if (std::strcmp(a, b) == 0)
		return false;
	char x[most], y[most];
	baseletters(a, x, most);
	baseletters(b, y, most);
	return std::strcmp(x, y) == 0;
}

int twin(const char *nm, const char *names, int stride, int n, unsigned &how)
{
	for (int q = 0; q < n; q++) {
		how = namediff(names + q * stride, nm);
		if (how == nsame || (nm[0] != '\0' && (how == nblanks || how == naccent || how == (nblanks | naccent))))
			return q;
	}
	return -1;
}

inline constexpr int maxlet = 64;  // the letters of a name that oneletter compares

// Where each letter of nm begins, into at (at[n] where the last ends): n,
// the letters; -1 for a name of more than maxlet.
static int letterat(const char *nm, int at[maxlet + 1])
{
	int n = 0, k = 0;
	for (; nm[k] != '\0'; n++) {
		if (n == maxlet)
			return -1;
		at[n] = k++;
		while ((static_cast<unsigned char>(nm[k]) & 0xc0) == 0x80)  // the later bytes of a UTF-8 letter
			k++;
	}
	at[n] = k;
	return n;
}

// Whether letter i of a, which begins at x[i], is letter j of b.
static bool sameletter(const char *a, const int *x, int i, const char *b, const int *y, int j)
{
	int n = x[i + 1] - x[i];
	return n == y[j + 1] - y[j] && std::memcmp(a + x[i], b + y[j], static_cast<std::size_t>(n)) == 0;
}

bool oneletter(const char *a, const char *b)
{
	int x[maxlet + 1], y[maxlet + 1];
	int na = letterat(a, x), nb = letterat(b, y);
	if (na < 0 || nb < 0 || na - nb > 1 || nb - na > 1)
		return false;
	// What is left of each between the letters they begin with and those they end with.
	int head = 0, tail = 0;
	while (head < na && head < nb && sameletter(a, x, head, b, y, head))
		head++;
	while (tail < na - head && tail < nb - head && sameletter(a, x, na - 1 - tail, b, y, nb - 1 - tail))
		tail++;
	int ra = na - head - tail, rb = nb - head - tail;
	return ra <= 1 && rb <= 1 && ra + rb > 0;
}

const char *playername(const char *nm, int p)
{
	if (nm[0] != '\0')
		return shown(nm, static_cast<int>(std::strlen(nm)));
	char nobody[24];
	std::snprintf(nobody, sizeof nobody, "player %d", p + 1);
	return shown(nobody, static_cast<int>(std::strlen(nobody)));
}
