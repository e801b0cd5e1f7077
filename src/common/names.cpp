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
