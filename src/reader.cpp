// The score file reader. Every item of the file is found by its position
// alone: the count field, num name lines, then three match blocks of
// 3 x num score lines and a separator line. Only the separators are tested,
// so a fault shows at the next separator, not where it stands.
#include <cstdio>
#include <cstring>

#include "reader.h"
#include "skorvel.h"
#include "tables.h"

void readscores(textin &f1)
{
	char x[10];     // the count field and each separator line
	char temp[50];  // one score line

	// The count field is the first two characters, whatever they are: in
	// the usual "2\n" the line break is the second one.
	int k = 0;
	for (; k < 2; k++) {
		int c = txtget(f1);
		if (c == EOF) {
			f1.fail = true;
			break;
		}
		x[k] = static_cast<char>(c);
	}
	x[k] = '\0';
	num = toint(x);
	if (num > maxply)
		fatal("\nToo Many Players:Fatal !!");

	for (int p = 0; p < num; p++)
		readln(f1, name[p], 10);
	for (int m = 0; m < maxmat; m++) {
		for (int p = 0; p < num; p++)
			for (int b = 0; b < 3; b++) {
				readln(f1, temp, 46);
				convert(temp, p, 3 * m + b);
			}
		readln(f1, x, 10);
		if (x[0] != '#')
			fatal("\nParsing Error:Fatal !!");
	}
}

void convert(const char *arr, int i, int j)
{
	char tmp[7];
	int len = static_cast<int>(std::strlen(arr));
	for (int k = 0, l = 0; l < len; k++, l++) {
		// A token ends at a space, at the end of the line or after six
		// characters; the step past it drops the character that ended it,
		// so the seventh character of a long token is lost.
		int t = 0;
		while (l < len && arr[l] != ' ' && t < 6)
			tmp[t++] = arr[l++];
		tmp[t] = '\0';
		if (k < maxcel)  // numbers past the twelfth have no cell
			score[i][j][k] = toint(tmp);
	}
	std::fputs("\n", stdout);
	std::fflush(stdout);
}

void readln(textin &f, char *buf, int n)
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
}

std::int16_t toint(const char *s)
{
	while (*s == ' ' || (*s >= '\t' && *s <= '\r'))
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
