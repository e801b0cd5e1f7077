// UTF-8: a character's length, no overlong form or surrogate taken for
// one, and bytes of any kind recoded as UTF-8.
#include <cstring>

#include "utf8.h"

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
