// The nights named on the command line, in the season's order, a part at
// a time.
#include <cerrno>
#include <cstring>

#include "command.h"
#include "dates.h"
#include "folders.h"
#include "listing.h"
#include "nights.h"
#include "scorename.h"

int unread;

static int nargs;
static char **args;
static bool bydate;  // every file has a date, and the order goes by it

void nightargs(int n, char **a)
{
	nargs = n;
	args = a;
}

// What a night is placed by: its date (which the order goes by only when
// every file has one), its argument, and its name in the argument's folder
// or pattern ("" for a file named).
struct nightkey {
	int date, arg;
	const char *name;
};

// Below 0 when the night at a goes before the night at b.
static int compare(const nightkey &a, const nightkey &b)
{
	if (bydate && a.date != b.date)
		return a.date < b.date ? -1 : 1;
	if (a.arg != b.arg)
		return a.arg < b.arg ? -1 : 1;
	return namecmp(a.name, b.name);
}

// The part: the first partmax nights in order after the last part's last
// (after, once a part was read), each in a slot of its own.
inline constexpr int partmax = 256;
static struct {
	int n;
	int date[partmax], arg[partmax];
	char name[partmax][namemax];
	int order[partmax];  // the i-th night of the part is in slot order[i]
} inpart;
static bool after, filled, ended;
static int lastdate, lastarg, taken;  // the last part's last night, and the nights of this part given
static char lastname[namemax];
static char walkdir[pathmax];  // what the paths of the folder or pattern walked begin with

static nightkey slotted(int s) { return {inpart.date[s], inpart.arg[s], inpart.name[s]}; }

// Puts the night at p into the part, in its place, when it goes after the
// last part's and among the partmax first; the last of a full part gives
// way to it. A folder's score file beside its sheets file is left out.
static void consider(const nightkey &p, bool folder)
{
	if (after && compare(p, {lastdate, lastarg, lastname}) <= 0)
		return;
	int lo = 0, hi = inpart.n;
	while (lo < hi) {
		int mid = (lo + hi) / 2;
		if (compare(slotted(inpart.order[mid]), p) < 0)
			lo = mid + 1;
		else
			hi = mid;
	}
	if (lo == partmax || (folder && shadowed(walkdir, p.name)))
		return;
	int s = inpart.n < partmax ? inpart.n++ : inpart.order[partmax - 1];
	std::memmove(inpart.order + lo + 1, inpart.order + lo, sizeof inpart.order[0] * static_cast<std::size_t>(inpart.n - 1 - lo));
	inpart.order[lo] = s;
	inpart.date[s] = p.date;
	inpart.arg[s] = p.arg;
	std::memcpy(inpart.name[s], p.name, std::strlen(p.name) + 1);
}

// Whether argument i is walked, a folder or a pattern, and not a file named.
static bool walks(int i) { return pattern(args[i]) || isfolder(args[i]); }

// Whether the entry nm of the folder or pattern walked is a file, which is
// read as a night; any other is said where it would be read, and no file.
static bool readable(const char *nm)
{
	char path[pathmax];
	fileid id;
	return std::snprintf(path, pathmax, "%s%s", walkdir, nm) < pathmax && whatis(path, id) == efile;
}

// The walk of argument i, each of its entries considered for the part (or,
// survey, each file counted into files and dated); false when it cannot be
// read, errno saying why. A name too long for the part is no night.
static bool walkarg(int i, bool survey, int &files, int &dated)
{
	if (!walkbegin(args[i], walkdir)) {
		int err = errno;
		walkend();
		errno = err;
		return false;
	}
	int folder = folderdate(walkdir);
	bool ownfolder = !pattern(args[i]), toolong = false;
	const char *nm;
	while ((nm = walknext()) != nullptr) {
		if (std::strlen(nm) >= namemax) {
			toolong = true;
			continue;
		}
		int d = datein(nm);
		nightkey p = {d != 0 ? d : folder, i, nm};
		if (!survey) {
			consider(p, ownfolder);
		} else if ((!ownfolder || !shadowed(walkdir, nm)) && readable(nm)) {
			files++;
			dated += p.date != 0;
		}
	}
	int err = toolong ? ENAMETOOLONG : errno;
	walkend();
	errno = err;
	return err == 0;
}

void surveynights(int &files, int &dated)
{
	files = dated = 0;
	for (int i = 0; i < nargs; i++) {
		if (!walks(i)) {
			files++;
			dated += filedate(args[i]) != 0;
		} else if (!walkarg(i, true, files, dated)) {
			trouble(args[i], std::strerror(errno));
			unread++;
		}
	}
	bydate = files > 0 && dated == files;
}

// The next part, after the last one's last night. In the order given the
// arguments before that night's are past, and those after a full part's
// last are not yet due.
static void fillpart()
{
	int files, dated;
	inpart.n = 0;
	for (int i = after && !bydate ? lastarg : 0; i < nargs; i++) {
		if (!bydate && inpart.n == partmax && i > inpart.arg[inpart.order[partmax - 1]])
			break;
		if (!walks(i))
			consider({filedate(args[i]), i, ""}, false);
		else
			walkarg(i, false, files, dated);  // one that cannot be read was said by the survey
	}
}

// Why a folder's entry of kind k, which is no file nor folder, is not read.
static const char *nofile(entrykind k)
{
	switch (k) {
	case efifo:
		return "a FIFO: a folder's nights are read from its files alone";
	case esocket:
		return "a socket: a folder's nights are read from its files alone";
	case edevice:
		return "a device: a folder's nights are read from its files alone";
	case enowhere:
		return "a symbolic link that leads nowhere";
	case eloop:
		return "a loop of symbolic links";
	default:
		return std::strerror(errno);
	}
}

const nightfile *nextnight()
{
	static nightfile f;
	static char paths[2][pathmax];  // the path given, and the one before it
	static int turn;
	while (!ended) {
		if (taken == inpart.n) {
			if (filled && inpart.n < partmax)
				break;
			if (filled) {
				nightkey last = slotted(inpart.order[partmax - 1]);
				lastdate = last.date;
				lastarg = last.arg;
				std::memcpy(lastname, last.name, std::strlen(last.name) + 1);
				after = true;
			}
			fillpart();
			filled = true;
			taken = 0;
			continue;
		}
		int s = inpart.order[taken++];
		const char *a = args[inpart.arg[s]];
		f = {a, inpart.date[s], false, false};
		if (inpart.name[s][0] == '\0') {  // a file named
			f.sheets = sheetsname(a);
			return &f;
		}
		char dir[pathmax], *path = paths[turn];
		fileid id;
		dirof(a, dir);
		if (std::snprintf(path, pathmax, "%s%s", dir, inpart.name[s]) >= pathmax) {
			trouble(dir, "a name in the folder is too long to open: ", inpart.name[s]);
			unread++;
			continue;
		}
		entrykind k = whatis(path, id);
		if (k == efile) {
			f = {path, inpart.date[s], sheetsname(path), !pattern(a)};
			turn = 1 - turn;
			return &f;
		}
		if (k != efolder) {  // a folder come since the listing is left out, as the walk leaves one out
			trouble(path, nofile(k));
			unread++;
		}
	}
	ended = true;
	return nullptr;
}
