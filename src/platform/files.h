// The platform layer for files that are replaced whole or grow a record at
// a time: a file replaced by a new one renamed over it, an append that
// reaches the disk, the lock of a file that one run at a time appends to,
// and what a path names. One source file per platform.
#pragma once

#include <cstdio>

// What a path names.
enum pathkind { pnone, pfile, pother };  // nothing, a regular file, anything else (a device, a pipe)
pathkind kindof(const char *path);

// Whether two paths name the same file.
bool samefile(const char *a, const char *b);

// Begins to replace the file at path, or to make it: a new file, open for
// writing in binary, in the same folder under a short name of its own,
// ".skorvel-HASH-PID-N": HASH, eight hexadecimal digits, is a digest of the
// file's name in its folder, PID the process's id, N a count.
// Where path is a symbolic link, the file it names is replaced and the
// link left as it is. The new file gets the old one's mode without the
// set-user-ID and set-group-ID bits, and its owner and group where the
// system lets them be kept (otherwise the user's, as a new file's). Until
// replaced ends it, a signal that ends the program removes the new file
// first. One replacement at a time. nullptr when the new file cannot be
// made; errno says why.
std::FILE *replacing(const char *path);

// Ends what replacing began. With ok: what f holds put on the disk, the
// new file renamed over the old one (with the lock, after movelock), and
// the folder put on the disk, so that path names the old file whole or the
// new one whole. Without ok, or
// when any of that fails: the new file removed. Closes f. True when the
// new file took the old one's place; else errno says why (with ok false,
// the errno that the call found).
bool replaced(std::FILE *f, bool ok);

// Appends the n bytes at s to the file at path, made if it is not there,
// and puts them on the disk before it returns. done counts the bytes that
// calls before appended: a call after one that failed part way goes on
// after them. 0 when all n bytes are on the disk (or where the file has
// no disk to wait for, a device), else the errno of the failure.
int append(const char *path, const char *s, int n, int &done);

// Takes the lock on the file at path, made empty if it is not there, that
// keeps a second run that locks it out until this one ends: an advisory
// lock, or the system's own. A run that is killed leaves no lock behind.
// The lock is on the file that the path names when it is taken: one taken
// on a file that another run has just replaced (and let go of) is let go
// and taken again on the file at the path.
// Removes what replacements of the file at path left beside it when the
// process that made them was killed before the rename: each file in the
// folder of replacing's new files whose name is ".skorvel-HASH-PID-N" of
// that file and whose process PID no longer runs. Nothing else, and
// nothing unless the lock of lockfile is held on the file, so that no
// other run is replacing it. How many it removed.
int sweep(const char *path);

enum lockhow {
	lheld,     // the lock is held until the program ends
	lbusy,     // another run holds it
	lnotfile,  // path names no regular file: a device, a pipe, a folder
	lfailed    // the file cannot be opened or made; errno says why
};
lockhow lockfile(const char *path);

// Moves the lock that lockfile holds onto f, the new file that replacing
// made to take the locked file's place: f is locked at once, before the
// rename, and the old file is let go once replaced has renamed f over it
// (or f let go when it does not), so that the lock holds across the
// replacement without a moment free. Nothing when no lock is held.
void movelock(std::FILE *f);
