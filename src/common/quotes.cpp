// Names in double quotes: written where a name would not read back as
// itself, and read back.
#include <cstdio>
#include <cstring>

#include "heading.h"
#include "linein.h"
#include "quotes.h"
#include "sheets.h"
#include "text.h"

void quoted(const char *nm, char *out, int size)
{
	int n = static_cast<int>(std::strlen(nm)), m;
	// A byte-order mark at the start of the first line is taken for no text,
	// and blanks at a name's ends for none of it.
	bool plain = n > 0 && !blank(nm[0]) && !blank(nm[n - 1]) && nm[0] != '#' && nm[0] != '"' &&
		!heading(nm, n, m, false) && !heading(nm, n, m, true) && bomat(nm, n) == 0;
	if (plain) {
		std::snprintf(out, static_cast<std::size_t>(size), "%s", nm);
		return;
	}
	int o = 0;
	out[o++] = '"';
	for (int k = 0; k < n && o < size - 3; k++) {
		if (nm[k] == '"')
			out[o++] = '"';
		out[o++] = nm[k];
	}
	out[o++] = '"';
	out[o] = '\0';
}

const char *called(const char *nm)
{
	char q[2 * rosnam + 3];
	quoted(nm, q, sizeof q);
	return shown(q, static_cast<int>(std::strlen(q)));
}

int unquote(const char *s, int len, int k, char *out, int size, int &bytes)
{
	int o = 0;
	for (k++, bytes = 0; k < len; k++, bytes++) {
		if (s[k] == '"' && (k + 1 == len || s[k + 1] != '"'))
			break;
		k += s[k] == '"';  // "" is one quote
		if (o < size - 1)
			out[o++] = s[k];
	}
	out[o] = '\0';
	return k < len ? k + 1 : -1;
}
