// The nights named on the command line, and the checks of the names
// before the season begins.
#include <cerrno>
#include <cstring>

#include "folders.h"
#include "nights.h"
#include "said.h"
#include "text.h"

int unread;

static int nargs;
static char **args;

// A part of a listing: the first listmax names, by byte order, of those
// that come after a name.
inline constexpr int listmax = 256;
inline constexpr int namemax = 256;  // bytes of a name, its end included
struct part {
	char dir[pathmax];            // what each path begins with
	int n;
	char name[listmax][namemax];  // in no order
	int order[listmax];           // the i-th name by byte order is name[order[i]]
};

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

// The identities of the files and folders named: each names one entry,
// found through a table of hashes of twice as many slots.
inline constexpr int maxnamed = 1 << 16;
struct entry {
	fileid id;
	int arg;      // the argument that names it
	bool folder;  // a folder, not a file
};
static entry entries[maxnamed];
static int nentry;
static int idslots[2 * maxnamed];  // an entry plus 1, 0 for none
static unsigned nslot;           // the slots in use: a power of 2, at least twice the entries

// The slot of id, or the empty one where it would go.
static unsigned idslot(const fileid &id)
{
	unsigned long long h = (id.vol * 0x9e3779b97f4a7c15ull ^ id.file) * 0xff51afd7ed558ccdull;
	unsigned s = static_cast<unsigned>(h >> 40) & (nslot - 1);
	while (idslots[s] != 0 && (entries[idslots[s] - 1].id.vol != id.vol || entries[idslots[s] - 1].id.file != id.file))
		s = (s + 1) & (nslot - 1);
	return s;
}

// The entry of id, or -1 after it is put in as argument arg's.
static int entered(const fileid &id, int arg, bool folder)
{
	unsigned s = idslot(id);
	if (idslots[s] != 0)
		return idslots[s] - 1;
	entries[nentry] = {id, arg, folder};
	idslots[s] = ++nentry;
	return -1;
}

// The message of file path, named twice: the other naming was argument
// e's; in is a folder that holds it.
static void twice(const char *path, const entry &e, bool in)
{
	if (in)
		trouble(path, "named twice: it is a night of the folder ", args[e.arg]);
	else if (pattern(args[e.arg]))
		trouble(path, "named twice: the same file is one that this matches: ", args[e.arg]);
	else
		trouble(path, e.folder ? "named twice: the same folder as " : "named twice: the same file as ", args[e.arg]);
}

// Whether path is a sheets file, said with how to make its score file.
static bool issheets(const char *path)
{
	std::size_t n = std::strlen(path);
	if (n < 7 || std::strcmp(path + n - 7, ".sheets") != 0)
		return false;
	char how[3 * pathmax];
	std::snprintf(how, sizeof how, "%s -o %.*s.txt, and name that", path, static_cast<int>(n - 7), path);
	trouble(path, "a sheets file, not a score file: make its score file with skorvel-enter ", how);
	return true;
}

// One file named by argument arg: a sheets file, or named twice. False
// when it is; the status then is 2.
static bool onefile(const char *path, int arg)
{
	if (issheets(path))
		return false;
	fileid self, in;
	if (!identify(path, self, in))
		return true;  // the reading says what is wrong with it
	int e = entered(self, arg, false);
	if (e >= 0) {
		twice(path, entries[e], false);
		return false;
	}
	int f = txtname(path) ? idslots[idslot(in)] - 1 : -1;
	if (f >= 0 && entries[f].folder) {
		twice(path, entries[f], true);
		return false;
	}
	return true;
}

// The next part of the listing of where into l, after the part that l
// holds (none for the first): 1 when there is one, 0 after the last, -1
// when where cannot be read (errno says why).
static int readpart(const char *where, part &l, bool first)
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

int named(int n, char **a)
{
	nargs = n;
	args = a;
	static part l;
	int files = 0, status = 0;
	for (int i = 0; i < n; i++)
		if (!pattern(args[i]))
			files++;
		else
			for (bool first = true; readpart(args[i], l, first) > 0; first = false)
				files += l.n;
	if (files > maxnamed) {
		std::fprintf(stderr, "skorvel-season: more than %d files named: name the folder that holds them\n", maxnamed);
		return 2;
	}
	for (nslot = 1; nslot < 2u * static_cast<unsigned>(files); nslot *= 2)
		;
	// The folders first, so that a file in one is found whichever comes first.
	for (int i = 0; i < n; i++) {
		fileid self, in;
		if (!pattern(args[i]) && isfolder(args[i]) && identify(args[i], self, in)) {
			int e = entered(self, i, true);
			if (e >= 0) {
				twice(args[i], entries[e], false);
				status = 2;
			}
		}
	}
	char path[pathmax + namemax];
	for (int i = 0; i < n; i++) {
		if (!pattern(args[i])) {
			if (!isfolder(args[i]) && !onefile(args[i], i))
				status = 2;
			continue;
		}
		for (bool first = true; readpart(args[i], l, first) > 0; first = false)
			for (int k = 0; k < l.n; k++) {
				std::snprintf(path, sizeof path, "%s%s", l.dir, l.name[l.order[k]]);
				if (!onefile(path, i))
					status = 2;
			}
	}
	return status;
}

// Where the nights are taken from: the next argument, and the part of
// the listing of the folder or pattern being read.
static int nextarg;
static bool listed;
static part inpart;
static int taken;
static char nightpath[pathmax];

// The first or the next part of the listing of where into inpart: false,
// said, after the last or when where cannot be read.
static bool nextpart(const char *where, bool first)
{
	int got = readpart(where, inpart, first);
	taken = 0;
	if (got < 0) {
		trouble(where, std::strerror(errno));
		unread++;
	}
	return got > 0;
}

const char *nextnight()
{
	for (;;) {
		if (listed && taken < inpart.n) {
			const char *nm = inpart.name[inpart.order[taken++]];
			if (std::snprintf(nightpath, sizeof nightpath, "%s%s", inpart.dir, nm) < static_cast<int>(sizeof nightpath))
				return nightpath;
			trouble(inpart.dir, "a name in the folder is too long to open: ", nm);
			unread++;
		} else if (listed) {
			listed = nextpart(args[nextarg - 1], false);
		} else if (nextarg == nargs) {
			return nullptr;
		} else if (pattern(args[nextarg]) || isfolder(args[nextarg])) {
			listed = nextpart(args[nextarg++], true);
		} else {
			return args[nextarg++];
		}
	}
}
