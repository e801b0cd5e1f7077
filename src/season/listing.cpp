// A folder's listing a part at a time, in the order of its names.
#include <cerrno>
#include <cstring>

#include "listing.h"
#include "scorename.h"

static bool digit(char c) { return c >= '0' && c <= '9'; }

// The digits of the run at s, and its leading 0s before the last digit.
static int run(const char *s, int &zeros)
{
	int n = 0;
	while (digit(s[n]))
		n++;
	for (zeros = 0; zeros < n - 1 && s[zeros] == '0';)
		zeros++;
	return n;
}

int namecmp(const char *a, const char *b)
{
	const char *x = a, *y = b;
	while (*x != '\0' && *y != '\0') {
		if (digit(*x) && digit(*y)) {
			int zx, zy, m = run(x, zx), n = run(y, zy);
			if (m - zx != n - zy)  // the number of more digits is the greater
				return m - zx < n - zy ? -1 : 1;
			int c = std::strncmp(x + zx, y + zy, static_cast<std::size_t>(m - zx));
			if (c != 0)
				return c;
			x += m;
			y += n;
		} else if (*x != *y) {
			return static_cast<unsigned char>(*x) < static_cast<unsigned char>(*y) ? -1 : 1;
		} else {
			x++;
			y++;
		}
	}
	if (*x != *y)
		return *x == '\0' ? -1 : 1;
	return std::strcmp(a, b);
}

bool shadowed(const char *dir, const char *nm)
{
	int n = static_cast<int>(std::strlen(nm));
	if (n <= 4 || sheetsname(nm) || !scorelike(nm))
		return false;
	char path[pathmax + namemax];
	fileid id;
	if (std::snprintf(path, sizeof path, "%s%.*s.sheets", dir, n - 4, nm) >= static_cast<int>(sizeof path))
		return false;
	entrykind k = whatis(path, id);
	return k != efolder && k != efailed;
}

// Puts nm into part l in its place, when it is among the listmax first
// and a night (a folder's, shadowed, is not); the last of a full part
// gives way to it.
static void keep(part &l, const char *nm, bool folder)
{
	int at = l.n;
	while (at > 0 && namecmp(l.name[l.order[at - 1]], nm) > 0)
		at--;
	if (at == listmax || (folder && shadowed(l.dir, nm)))
		return;
	int slot = l.n < listmax ? l.n++ : l.order[listmax - 1];
	std::memmove(l.order + at + 1, l.order + at, sizeof l.order[0] * static_cast<std::size_t>(l.n - 1 - at));
	l.order[at] = slot;
	std::memcpy(l.name[slot], nm, std::strlen(nm) + 1);
}

// The part of where's listing of the names after after. False when
// where cannot be read; errno says why.
static bool fill(const char *where, const char *after, part &l)
{
	l.n = 0;
	if (!walkbegin(where, l.dir))
		return false;
	const char *nm;
	bool folder = !pattern(where);
	while ((nm = walknext()) != nullptr && std::strlen(nm) < namemax)
		if (*after == '\0' || namecmp(nm, after) > 0)
			keep(l, nm, folder);
	int err = nm != nullptr ? ENAMETOOLONG : errno;
	walkend();
	errno = err;
	return err == 0;
}

int readpart(const char *where, part &l, bool first)
{
	char last[namemax] = "";
	if (!first && l.n < listmax)
		return 0;
	if (!first)
		std::memcpy(last, l.name[l.order[l.n - 1]], std::strlen(l.name[l.order[l.n - 1]]) + 1);
	if (!fill(where, last, l))
		return -1;
	return l.n > 0;
}
