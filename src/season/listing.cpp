// A folder's listing a part at a time.
#include <cerrno>
#include <cstring>

#include "listing.h"

// Puts nm into part l in its place by byte order, when it is among the
// listmax first; the last of a full part gives way to it.
static void keep(part &l, const char *nm)
{
	int at = l.n;
	while (at > 0 && std::strcmp(l.name[l.order[at - 1]], nm) > 0)
		at--;
	if (at == listmax)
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
	while ((nm = walknext()) != nullptr && std::strlen(nm) < namemax)
		if (std::strcmp(nm, after) > 0)
			keep(l, nm);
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
