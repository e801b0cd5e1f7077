// UTF-8 as every program reads and writes it: the length of a character,
// and any bytes written as UTF-8 without a byte taken for another letter.
#pragma once

int utf8len(unsigned char c);  // the length of the UTF-8 character that byte c leads, 0 if it leads none
int utf8(const unsigned char *s, int n);  // the length of the UTF-8 character at s (n bytes there), 0 if none
// How many of the n bytes at s stand as they would in a UTF-8 character
// led by s[0]: its length for a whole one, fewer for one cut short, 1 for
// a byte that leads none.
int utf8part(const unsigned char *s, int n);
// The UTF-8 bytes of the character at s[k] into out (*n of them, at most 4):
// bytes that are no UTF-8 character become U+FFFD, one for each start of a
// character cut short and one for each other byte, so that no byte is
// written as a letter that it is not. Returns the bytes of s it took.
int recode(const char *s, int len, int k, char *out, int *n);
