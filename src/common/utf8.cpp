// UTF-8: a character's length, no overlong form or surrogate taken for
// one, and bytes of any kind written as UTF-8.
#include <cstring>

#include "utf8.h"

int utf8len(unsigned char c)
{
	return c < 0x80 ? 1 : c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
}

// How many of the n bytes at s stand as they would in a UTF-8 character
// led by s[0], as utf8part; *want is the length of that character, 0 when
// s[0] leads none.
static int startof(const unsigned char *s, int n, int *want)
{
	unsigned c = s[0], lo = 0x80, hi = 0xbf;  // the range of the second byte
	*want = utf8len(s[0]);
	if (*want == 3) {
		// No overlong forms and no surrogates.
		lo = c == 0xe0 ? 0xa0 : 0x80;
		hi = c == 0xed ? 0x9f : 0xbf;
	} else if (*want == 4) {
		// Nothing past U+10FFFF, and no overlong forms.
		lo = c == 0xf0 ? 0x90 : 0x80;
		hi = c == 0xf4 ? 0x8f : 0xbf;
	}
	int k = 1;
	for (; k < *want && k < n && s[k] >= lo && s[k] <= hi; k++)
		lo = 0x80, hi = 0xbf;
	return k;
}

int utf8part(const unsigned char *s, int n)
{
	int want;
	return startof(s, n, &want);
}

int utf8(const unsigned char *s, int n)
{
	int want, k = startof(s, n, &want);
	return k == want ? k : 0;
}

int recode(const char *s, int len, int k, char *out, int *n)
{
	const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
	int want, took = startof(u + k, len - k, &want);
	if (took == want) {
		std::memcpy(out, u + k, static_cast<std::size_t>(took));
		*n = took;
	} else {
		std::memcpy(out, "\xef\xbf\xbd", 3);  // U+FFFD, the replacement character
		*n = 3;
	}
	return took;
}
