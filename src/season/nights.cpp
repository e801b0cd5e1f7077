// The nights named on the command line, read in their order.
#include <cerrno>
#include <cstring>

#include "command.h"
#include "folders.h"
#include "listing.h"
#include "nights.h"

int unread;

static int nargs;
static char **args;

void nightargs(int n, char **a)
{
	nargs = n;
	args = a;
}

// Where the nights are taken from: the next argument, the part of the
// listing of the folder or pattern being read and the next name of it, and
// the path of the night last given.
static int nextarg;
static bool listed;
static part inpart;
static int inparttaken;
static char nightpath[pathmax];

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

// The first or the next part of the listing of where into inpart: false,
// said, after the last or when where cannot be read.
static bool nextpart(const char *where, bool first)
{
	int got = readpart(where, inpart, first);
	inparttaken = 0;
	if (got < 0) {
		trouble(where, std::strerror(errno));
		unread++;
	}
	return got > 0;
}

const char *nextnight()
{
	for (;;) {
		if (listed && inparttaken < inpart.n) {
			const char *nm = inpart.name[inpart.order[inparttaken++]];
			fileid id;
			int len = std::snprintf(nightpath, sizeof nightpath, "%s%s", inpart.dir, nm);
			if (len >= static_cast<int>(sizeof nightpath)) {
				trouble(inpart.dir, "a name in the folder is too long to open: ", nm);
				unread++;
				continue;
			}
			entrykind k = whatis(nightpath, id);
			if (k == efile)
				return nightpath;
			if (k != efolder) {  // a folder come since the listing is left out, as the listing leaves one out
				trouble(nightpath, nofile(k));
				unread++;
			}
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
