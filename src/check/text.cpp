// The bytes of a score file made fit to show: a name or a number as typed
// may hold any byte, and none of them may reach a terminal as a control
// code or break a line of output in two.
#include <cstring>

#include "check.h"
#include "rules.h"

const char *const ballname[3] = {"first-ball", "second-ball", "third-ball"};

// Whether s[k] exists and lies in lo to hi.
static bool in(const unsigned char *s, int n, int k, unsigned lo, unsigned hi)
{
	return k < n && s[k] >= lo && s[k] <= hi;
}

int utf8(const unsigned char *s, int n)
{
	unsigned c = s[0];
	if (c < 0x80)
		return 1;
	if (c >= 0xc2 && c <= 0xdf)
		return in(s, n, 1, 0x80, 0xbf) ? 2 : 0;
	if (c >= 0xe0 && c <= 0xef) {
		// No overlong forms and no surrogates.
		unsigned lo = c == 0xe0 ? 0xa0 : 0x80, hi = c == 0xed ? 0x9f : 0xbf;
		return in(s, n, 1, lo, hi) && in(s, n, 2, 0x80, 0xbf) ? 3 : 0;
	}
	if (c >= 0xf0 && c <= 0xf4) {
		unsigned lo = c == 0xf0 ? 0x90 : 0x80, hi = c == 0xf4 ? 0x8f : 0xbf;
		return in(s, n, 1, lo, hi) && in(s, n, 2, 0x80, 0xbf) && in(s, n, 3, 0x80, 0xbf) ? 4 : 0;
	}
	return 0;
}

// Escapes the character at u[k] into out: a control code, a backslash and
// a byte that starts no UTF-8 character become \t, \\ or \xHH. Returns
// the bytes of u it took; *n is set to the bytes written, at most 4.
static int esc(const unsigned char *u, int len, int k, char *out, int *n)
{
	static const char hex[] = "0123456789abcdef";
	unsigned c = u[k];
	int w = c >= 0x80 ? utf8(u + k, len - k) : 1;
	bool c1 = c == 0xc2 && w == 2 && u[k + 1] < 0xa0;  // U+0080 to U+009F are controls too
	if (c >= ' ' && c < 0x7f && c != '\\') {
		out[0] = static_cast<char>(c);
		*n = 1;
	} else if (c == '\\' || c == '\t') {
		out[0] = '\\';
		out[1] = c == '\t' ? 't' : '\\';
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

// The texts of shown and who, in 8 buffers used in turn.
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

int width(const char *s)
{
	int w = 0;
	for (; *s; s++)
		w += (static_cast<unsigned char>(*s) & 0xc0) != 0x80;
	return w;
}

const char *who(int p)
{
	if (name[p][0] != '\0')
		return shown(name[p], static_cast<int>(std::strlen(name[p])));
	char *buf = pool[turn++ % 8];
	std::snprintf(buf, sizeof pool[0], "player %d", p + 1);
	return buf;
}

int recode(const char *s, int len, int k, char *out, int *n)
{
	const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
	int w = utf8(u + k, len - k);
	if (w > 0) {
		std::memcpy(out, u + k, static_cast<std::size_t>(w));
		*n = w;
		return w;
	}
	out[0] = static_cast<char>(0xc0 | u[k] >> 6);
	out[1] = static_cast<char>(0x80 | (u[k] & 0x3f));
	*n = 2;
	return 1;
}

bool box(int p, int m, int f, char *out)
{
	return marks(f, balls[p][m][f], nballs[p][m][f], out);
}
