// The players' names as a reader sees them.
#include <cstring>

#include "names.h"

bool alike(const char *a, const char *b)
{
	while (*a == ' ')
		a++;
	while (*b == ' ')
		b++;
	std::size_t na = std::strlen(a), nb = std::strlen(b);
	while (na > 0 && a[na - 1] == ' ')
		na--;
	while (nb > 0 && b[nb - 1] == ' ')
		nb--;
	return na == nb && std::memcmp(a, b, na) == 0;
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
