// UTF-8 as every program reads and writes it: the length of a character,
// and any bytes recoded as UTF-8 without a byte lost.
#pragma once

int utf8(const unsigned char *s, int n);  // the length of the UTF-8 character at s (n bytes there), 0 if none
// The UTF-8 bytes of the character at s[k] into out (*n of them, at most 4):
// a byte that starts no UTF-8 character becomes U+0080 to U+00FF of the
// same value, so that nothing is lost. Returns the bytes of s it took.
int recode(const char *s, int len, int k, char *out, int *n);
