// The score file's text as both programs take it. Every item of the file is
// found by its position alone, so these limits decide what each item is.
#include <cstring>

#include "lines.h"

int readln(textin &f, char *buf, int n)
{
	int len = 0;
	// Once either mark is set, every read gives an empty line.
	if (!f.eof && !f.fail)
		while (len < n - 1) {
			int c = txtget(f);
			if (c == EOF) {
				f.fail = len == 0;
				break;
			}
			if (c == '\n')
				break;
			buf[len++] = static_cast<char>(c);
		}
	buf[len] = '\0';
	return len;
}

int readcount(textin &f, char x[3])
{
	// In the usual "2\n" the line break is the field's second character.
	int k = 0;
	for (; k < 2; k++) {
		int c = txtget(f);
		if (c == EOF) {
			f.fail = true;
			break;
		}
		x[k] = static_cast<char>(c);
	}
	x[k] = '\0';
	return k;
}

// Copies the number that starts at arr[l] into tmp: up to a blank, the end
// of the line or toklen characters. Returns the index where it stopped.
static int cut(const char *arr, int len, int l, char tmp[toklen + 1])
{
	int t = 0;
	while (l < len && arr[l] != ' ' && t < toklen)
		tmp[t++] = arr[l++];
	tmp[t] = '\0';
	return l;
}

int split(const char *arr, std::int16_t row[maxcel], number *nums)
{
	char tmp[toklen + 1];
	int len = static_cast<int>(std::strlen(arr)), k = 0;
	// The step past a number drops the character that ended it: the blank,
	// or the seventh character of a long number.
	for (int l = 0; l < len; k++, l++) {
		int at = l;
		l = cut(arr, len, l, tmp);
		std::int16_t v = toint(tmp);
		if (k < maxcel)  // numbers past the twelfth have no cell
			row[k] = v;
		if (nums != nullptr)
			nums[k] = {at, l - at, l < len && arr[l] != ' ', v};
	}
	return k;
}

std::int16_t toint(const char *s)
{
	while (white(*s))
		s++;
	bool neg = *s == '-';
	if (*s == '-' || *s == '+')
		s++;
	std::uint32_t v = 0;  // wraps at 32 bits; only the low 16 count
	for (; *s >= '0' && *s <= '9'; s++)
		v = v * 10u + static_cast<std::uint32_t>(*s - '0');
	if (neg)
		v = 0u - v;
	return static_cast<std::int16_t>(v);  // congruent modulo 2^16
}
