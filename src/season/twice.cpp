// The NIGHT arguments checked before any night is read: a folder named
// twice, and a file named twice by any path. Files are told
// apart by their identity, found a part of identities at a time in passes
// over every file named, so that the memory stays flat in their number.
#include <cstring>

#include "command.h"
#include "folders.h"
#include "listing.h"
#include "twice.h"

static int nargs;
static char **args;

// The identities of the folders named: each names one entry, found
// through a table of hashes of twice as many slots.
inline constexpr int maxnamed = 1 << 16;
struct entry {
	fileid id;
	int arg;  // the argument that names it
};
static entry entries[maxnamed];
static int nentry;
static int idslots[2 * maxnamed];  // an entry plus 1, 0 for none
static unsigned nslot;           // the slots in use: a power of 2, at least twice the entries

static bool sameid(const fileid &a, const fileid &b) { return a.vol == b.vol && a.file == b.file; }

// The slot of id, or the empty one where it would go.
static unsigned idslot(const fileid &id)
{
	unsigned long long h = (id.vol * 0x9e3779b97f4a7c15ull ^ id.file) * 0xff51afd7ed558ccdull;
	unsigned s = static_cast<unsigned>(h >> 40) & (nslot - 1);
	while (idslots[s] != 0 && !sameid(entries[idslots[s] - 1].id, id))
		s = (s + 1) & (nslot - 1);
	return s;
}

// The entry of id, or -1 after it is put in as argument arg's.
static int entered(const fileid &id, int arg)
{
	unsigned s = idslot(id);
	if (idslots[s] != 0)
		return idslots[s] - 1;
	entries[nentry] = {id, arg};
	idslots[s] = ++nentry;
	return -1;
}

// Whether argument i names a folder, and the first naming of it: a folder
// named twice is read once.
static bool firstfolder(int i)
{
	fileid id;
	if (pattern(args[i]) || whatis(args[i], id) != efolder)
		return false;
	int e = idslots[idslot(id)];
	return e != 0 && entries[e - 1].arg == i;
}

// A pass over every file that the nights name, the folders' files first,
// so that a file named and in a folder named too is the folder's, then the
// files named and those that a pattern matches, each argument in its
// order. A sorted pass takes each folder's names by byte order, as the
// nights are read, a part at a time; an unsorted one as the folder gives
// them, which costs one reading of it. A file that is not there and a
// folder are no file of a pass, and a folder's entry is one only when it
// is a file and a night (not a score file beside its sheets file): the
// reading of the nights says what is wrong with the others.
struct pass {
	bool sorted;
	bool rest;      // past the folders
	int i;          // the argument
	bool walking;   // through the folder or pattern of argument i
	int k;          // the next name of the part, sorted
	char dir[pathmax];
	char path[pathmax + namemax];
	// The file the pass is at: its path, its argument, whether it is a
	// folder's and its name there, and its identity.
	const char *at;
	int arg;
	bool infolder;
	const char *name;
	fileid id;
};
static part listing;  // the part of a sorted pass

// The next name of the folder or pattern that pass p walks; nullptr after
// the last, the walk then ended.
static const char *walked(pass &p)
{
	const char *nm;
	if (!p.sorted) {
		while ((nm = walknext()) != nullptr && std::strlen(nm) >= namemax)
			;
		if (nm == nullptr)
			walkend();
		return nm;
	}
	if (p.k == listing.n) {
		if (readpart(args[p.i], listing, false) <= 0)
			return nullptr;
		p.k = 0;
	}
	return listing.name[listing.order[p.k++]];
}

// Whether a file named, of kind k, is one of a pass: a folder is no file,
// and a path that leads nowhere has none to read.
static bool hasfile(entrykind k) { return k == efile || k == efifo || k == esocket || k == edevice; }

// Moves pass p to its next file; false after the last.
static bool nextnamed(pass &p)
{
	for (;;) {
		if (p.walking) {
			const char *nm = walked(p);
			if (nm == nullptr) {
				p.walking = false;
				p.i++;
				continue;
			}
			const char *dir = p.sorted ? listing.dir : p.dir;
			if (std::snprintf(p.path, sizeof p.path, "%s%s", dir, nm) >= static_cast<int>(sizeof p.path))
				continue;
			entrykind k = whatis(p.path, p.id);
			if (p.rest ? !hasfile(k) : k != efile || (!p.sorted && shadowed(dir, nm)))  // a sorted part has none
				continue;
			p.at = p.path;
			p.arg = p.i;
			p.infolder = !p.rest;
			p.name = nm;
			return true;
		}
		if (p.i == nargs && p.rest)
			return false;
		if (p.i == nargs) {
			p.rest = true;
			p.i = 0;
			continue;
		}
		const char *a = args[p.i];
		if (p.rest && !pattern(a)) {  // a file named
			p.at = p.name = a;
			p.arg = p.i++;
			p.infolder = false;
			if (hasfile(whatis(a, p.id)))
				return true;
			continue;
		}
		if (!p.rest && !firstfolder(p.i)) {
			p.i++;
			continue;
		}
		p.k = 0;
		p.walking = p.sorted ? readpart(a, listing, true) > 0 : walkbegin(a, p.dir);
		if (!p.walking) {
			walkend();
			p.i++;
		}
	}
}

// A part of the identities of the files named: the first idmax by their
// order after those of the part before, each with whether it is named
// twice. Equal identities meet in one part, and a pass over the files
// finds them, so that the memory stays one part's for any number of files.
inline constexpr int idmax = 1024;
static fileid ids[idmax];           // in order
static unsigned char times[idmax];  // how often each is named: 1, or 2 for more
static int nid;
// The first naming of each identity named twice, as the sorted pass meets
// it: its argument, -1 for none yet; whether it is a folder's file, and its
// name there.
static int firstarg[idmax];
static bool firstfold[idmax];
static char firstname[idmax][namemax];

static bool before(const fileid &a, const fileid &b) { return a.vol < b.vol || (a.vol == b.vol && a.file < b.file); }

// Where id stands in the part, or would.
static int idplace(const fileid &id)
{
	int lo = 0, hi = nid;
	while (lo < hi) {
		int mid = (lo + hi) / 2;
		if (before(ids[mid], id))
			lo = mid + 1;
		else
			hi = mid;
	}
	return lo;
}

// Counts one naming of id into the part, when id is among its first
// idmax; the last of a full part gives way to it.
static void countid(const fileid &id)
{
	int at = idplace(id);
	if (at < nid && sameid(ids[at], id)) {
		times[at] = 2;
		return;
	}
	if (at == idmax)
		return;
	if (nid < idmax)
		nid++;
	std::size_t n = static_cast<std::size_t>(nid - 1 - at);
	std::memmove(ids + at + 1, ids + at, sizeof ids[0] * n);
	std::memmove(times + at + 1, times + at, n);
	ids[at] = id;
	times[at] = 1;
}

// The message of the file that pass p is at, named twice: the first naming
// of the same file is the part's at.
static void twice(pass &p, int at)
{
	const char *first = args[firstarg[at]];
	fileid self, in, folder;
	if (!firstfold[at]) {
		trouble(p.at, pattern(first) ? "named twice: the same file is one that this matches: " :
			"named twice: the same file as ", first);
	} else if (!p.infolder && identify(p.at, self, in) && whatis(first, folder) == efolder && sameid(in, folder)) {
		trouble(p.at, "named twice: it is a night of the folder ", first);
	} else {
		char path[pathmax + namemax] = "";
		dirof(first, path);
		std::strcat(path, firstname[at]);
		trouble(p.at, "named twice: the same file as ", path);
	}
}

// Says each file of the part named twice at its later namings, in the
// order of the nights, with its first; whether any was.
static bool saytwice()
{
	for (int k = 0; k < nid; k++)
		firstarg[k] = -1;
	static pass p;
	p = {};
	p.sorted = true;
	bool said = false;
	while (nextnamed(p)) {
		int at = idplace(p.id);
		if (at == nid || !sameid(ids[at], p.id) || times[at] < 2)
			continue;
		if (firstarg[at] >= 0) {
			twice(p, at);
			said = true;
			continue;
		}
		firstarg[at] = p.arg;
		firstfold[at] = p.infolder;
		if (p.infolder)
			std::memcpy(firstname[at], p.name, std::strlen(p.name) + 1);
	}
	return said;
}

// Says every file named twice, a part of identities at a time; whether
// any was.
static bool alltwice()
{
	static pass p;
	bool said = false, after = false;
	fileid last = {0, 0};
	for (;;) {
		nid = 0;
		p = {};
		while (nextnamed(p))
			if (!after || before(last, p.id))
				countid(p.id);
		bool twin = false;
		for (int k = 0; k < nid; k++)
			twin = twin || times[k] == 2;
		if (twin && saytwice())
			said = true;
		if (nid < idmax)
			return said;
		last = ids[nid - 1];
		after = true;
	}
}

int vetnights(int n, char **a)
{
	nargs = n;
	args = a;
	int folders = 0, status = 0;
	fileid id;
	for (int i = 0; i < n; i++)
		folders += !pattern(args[i]) && isfolder(args[i]);
	if (folders > maxnamed) {
		std::fprintf(stderr, "skorvel-season: more than %d folders named\n", maxnamed);
		return 2;
	}
	for (nslot = 1; nslot < 2u * static_cast<unsigned>(folders); nslot *= 2)
		;
	for (int i = 0; i < n; i++) {
		// One come since the count is left out, so that a slot stays empty.
		if (pattern(args[i]) || whatis(args[i], id) != efolder || nentry == folders)
			continue;
		int e = entered(id, i);
		if (e >= 0) {
			trouble(args[i], "named twice: the same folder as ", args[entries[e].arg]);
			status = 2;
		}
	}
	if (alltwice())
		status = 2;
	return status;
}
