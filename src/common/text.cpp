// Text of a file made fit to show: a name or a number as typed may hold
// any byte, and none of them may reach a terminal as a control code or
// break a line of output in two.
#include <cstring>
#include <filesystem>
#include <iterator>

#include "lines.h"
#include "text.h"
#include "utf8.h"

// Escapes the character at u[k] into out: a control code and a byte that
// starts no UTF-8 character become \t or \xHH; everything else, a
// backslash too, stands as it is. Returns the bytes of u it took; *n is
// set to the bytes written, at most 4.
static int esc(const unsigned char *u, int len, int k, char *out, int *n)
{
	static const char hex[] = "0123456789abcdef";
	unsigned c = u[k];
	int w = c >= 0x80 ? utf8(u + k, len - k) : 1;
	bool c1 = c == 0xc2 && w == 2 && u[k + 1] < 0xa0;  // U+0080 to U+009F are controls too
	if (c >= ' ' && c < 0x7f) {
		out[0] = static_cast<char>(c);
		*n = 1;
	} else if (c == '\t') {
		out[0] = '\\';
		out[1] = 't';
		*n = 2;
	} else if (w > 1 && !c1) {
		std::memcpy(out, u + k, static_cast<std::size_t>(w));
		*n = w;
		return w;
	} else {
		out[0] = '\\';
		out[1] = 'x';
		out[2] = hex[c >> 4];
		out[3] = hex[c & 15];
		*n = 4;
	}
	return 1;
}

// The texts of shown, in 8 buffers used in turn.
static char pool[8][4 * linlim + 16];
static int turn;

const char *shown(const char *s, int len)
{
	char *buf = pool[turn++ % 8];
	const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
	int at = 0, n;
	char one[4];
	for (int k = 0; k < len;) {
		k += esc(u, len, k, one, &n);
		if (at + n >= static_cast<int>(sizeof pool[0]))
			break;
		std::memcpy(buf + at, one, static_cast<std::size_t>(n));
		at += n;
	}
	buf[at] = '\0';
	return buf;
}

void putesc(std::FILE *to, const char *s)
{
	const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
	int len = static_cast<int>(std::strlen(s)), n;
	char one[4];
	for (int k = 0; k < len;) {
		k += esc(u, len, k, one, &n);
		std::fwrite(one, 1, static_cast<std::size_t>(n), to);
	}
}

// The code points that a terminal shows in two columns (East Asian wide
// and fullwidth, and the emoji shown so) and in none (combining marks and
// zero-width characters), in order.
static const unsigned wide[][2] = {
	{0x1100, 0x115f}, {0x231a, 0x231b}, {0x2329, 0x232a}, {0x23e9, 0x23ec}, {0x23f0, 0x23f3},
	{0x25fd, 0x25fe}, {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267f, 0x267f}, {0x2693, 0x2693},
	{0x26a1, 0x26a1}, {0x26aa, 0x26ab}, {0x26bd, 0x26be}, {0x26c4, 0x26c5}, {0x26ce, 0x26ce},
	{0x26d4, 0x26d4}, {0x26ea, 0x26ea}, {0x26f2, 0x26f5}, {0x26fa, 0x26fa}, {0x26fd, 0x26fd},
	{0x2705, 0x2705}, {0x270a, 0x270b}, {0x2728, 0x2728}, {0x274c, 0x274e}, {0x2753, 0x2757},
	{0x2795, 0x2797}, {0x27b0, 0x27b0}, {0x27bf, 0x27bf}, {0x2b1b, 0x2b1c}, {0x2b50, 0x2b55},
	{0x2e80, 0x303e}, {0x3041, 0x33ff}, {0x3400, 0x4dbf}, {0x4e00, 0x9fff}, {0xa000, 0xa4cf},
	{0xa960, 0xa97f}, {0xac00, 0xd7a3}, {0xf900, 0xfaff}, {0xfe10, 0xfe19}, {0xfe30, 0xfe6f},
	{0xff00, 0xff60}, {0xffe0, 0xffe6}, {0x16fe0, 0x18cff}, {0x1b000, 0x1b2ff}, {0x1f004, 0x1f004},
	{0x1f0cf, 0x1f0cf}, {0x1f18e, 0x1f18e}, {0x1f191, 0x1f19a}, {0x1f200, 0x1f2ff}, {0x1f300, 0x1f64f},
	{0x1f680, 0x1f6ff}, {0x1f7e0, 0x1f7eb}, {0x1f90c, 0x1f9ff}, {0x1fa70, 0x1faff}, {0x20000, 0x3fffd},
};
static const unsigned none[][2] = {
	{0x0300, 0x036f}, {0x0483, 0x0489}, {0x0591, 0x05bd}, {0x0610, 0x061a}, {0x064b, 0x065f},
	{0x200b, 0x200f}, {0x20d0, 0x20f0}, {0xfe00, 0xfe0f}, {0xfe20, 0xfe2f},
};

// Whether c lies in one of the n ranges of r.
static bool among(unsigned c, const unsigned (*r)[2], int n)
{
	for (int i = 0; i < n && r[i][0] <= c; i++)
		if (c <= r[i][1])
			return true;
	return false;
}

// The columns that a terminal gives the character of w bytes at u.
static int columns(const unsigned char *u, int w)
{
	if (w < 2)
		return 1;
	unsigned c = u[0] & (0x7fu >> w);
	for (int k = 1; k < w; k++)
		c = c << 6 | (u[k] & 0x3fu);
	if (among(c, wide, static_cast<int>(std::size(wide))))
		return 2;
	return among(c, none, static_cast<int>(std::size(none))) ? 0 : 1;
}

int width(const char *s)
{
	const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
	int len = static_cast<int>(std::strlen(s)), cols = 0;
	for (int k = 0; k < len;) {
		int w = utf8(u + k, len - k);
		cols += columns(u + k, w);
		k += w > 0 ? w : 1;
	}
	return cols;
}

int bytesin(const char *s, int cols)
{
	const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
	int len = static_cast<int>(std::strlen(s)), used = 0, k = 0;
	while (k < len) {
		int w = utf8(u + k, len - k), step = w > 0 ? w : 1;
		used += columns(u + k, w);
		if (used > cols)
			break;
		k += step;
	}
	return k;
}

// Escapes the character at u[k] into out, as esc does, and sets *w to the
// columns that it takes on a terminal. Returns the bytes of u it took.
static int glyph(const unsigned char *u, int len, int k, char *out, int *n, int *w)
{
	int step = esc(u, len, k, out, n);
	*w = *n > 1 && out[0] == '\\' ? *n : columns(u + k, step);
	return step;
}

int upto(const char *s, int len, int at)
{
	const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
	int cols = 0, n, w;
	char one[4];
	for (int k = 0; k < len;) {
		int step = glyph(u, len, k, one, &n, &w);
		if (k + step > at)
			break;  // the character that holds byte at
		cols += w;
		k += step;
	}
	return cols;
}

void putwrapped(std::FILE *to, const char *s, int ind)
{
	const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
	int len = static_cast<int>(std::strlen(s)), col = 0, n, w;
	char one[4];
	for (int k = 0; k < len;) {
		int step = glyph(u, len, k, one, &n, &w), end = k + 1;
		while (s[k] == ' ' && end < len && s[end] != ' ')
			end++;
		// A blank before a word that does not fit ends the line; a word
		// longer than a line is broken where the line is full.
		bool full = s[k] == ' ' ? col + 1 + upto(s + k + 1, end - k - 1, end - k - 1) > maxcol : col + w > maxcol;
		if (full && col > ind) {
			std::fprintf(to, "\n%*s", ind, "");
			col = ind;
			if (s[k] == ' ') {
				k++;
				continue;
			}
		}
		std::fwrite(one, 1, static_cast<std::size_t>(n), to);
		col += w;
		k += step;
	}
	std::fputc('\n', to);
}

const char *argname(const char *file)
{
	bool plain = *file != '\0';
	for (const char *s = file; *s != '\0'; s++) {
		unsigned char c = static_cast<unsigned char>(*s);
		plain = plain && (c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
			(c >= '0' && c <= '9') || std::strchr("._-/\\:+,=@", c) != nullptr);
	}
	static char buf[2][sizeof pool[0] + 2];
	static int half;
	char *out = buf[half++ % 2];
	const char *s = shown(file, static_cast<int>(std::strlen(file)));
	std::snprintf(out, sizeof buf[0], plain ? "%s" : "\"%s\"", s);
	return out;
}

const char *leafname(const char *file)
{
	const char *base = file;
	for (const char *s = file; *s != '\0'; s++)
		if (*s == '/' || *s == static_cast<char>(std::filesystem::path::preferred_separator))
			base = s + 1;
	return *base != '\0' ? base : file;
}

void gnu(std::FILE *to, const char *file, int n, int col, const char *kind, const char *text)
{
	putesc(to, file);
	if (col > 0)
		std::fprintf(to, ":%d:%d: %s: %s\n", n, col, kind, text);
	else
		std::fprintf(to, ":%d: %s: %s\n", n, kind, text);
}
