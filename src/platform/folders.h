// The platform layer for the nights of a season: what a path names, the
// files that a folder holds or a pattern matches, which paths name one
// file, and a scratch file for output held back until the end. One source
// file per platform.
#pragma once

#include <cstdio>

inline constexpr int pathmax = 4096;  // bytes of a path, its end included

bool isfolder(const char *path);  // whether path names a folder

// Whether the program is to expand arg itself, as a pattern of file names:
// on Windows, whose command prompt passes * and ? as typed, an argument
// that holds one; elsewhere the shell has expanded it, and none is.
bool pattern(const char *arg);

// Whether a folder's walk takes a file of this name: a score file's, which
// ends in .txt (on Windows in either case, as Windows takes names), or a
// sheets file's, which ends in .sheets as skorvel-enter names one.
bool nightname(const char *name);

// A walk over the entries of where, one at a time and in no order: a
// folder's entries whose names nightname takes, but for its subfolders and the
// symbolic links to one, or the files that a pattern matches. One walk at
// a time. walkbegin puts into dir (pathmax bytes) what each entry's path
// begins with, as dirof does, and is false when where cannot be read;
// walknext gives the next entry's name, or nullptr at the end, where errno
// is 0, or on a failure, where errno says why. What an entry is, whatis
// tells: it may be no file at all.
bool walkbegin(const char *where, char *dir);
const char *walknext();
void walkend();

// What the path of each entry of where begins with, into dir (pathmax
// bytes): the folder and a separator, or nothing. False when it is too long.
bool dirof(const char *where, char *dir);

// What tells a file or a folder from every other.
struct fileid {
	unsigned long long vol, file;
};
// The identity of what path names, and of the folder that holds it as the
// path names it ("." for a path without one). False when path names nothing.
bool identify(const char *path, fileid &self, fileid &folder);

// What a path names, a symbolic link followed: a file, a folder, a FIFO, a
// socket, a device; or nothing, through a symbolic link that leads nowhere
// or round a loop of them; or efailed, when it cannot be told (errno says
// why). The identity is set for the first five.
enum entrykind { efile, efolder, efifo, esocket, edevice, enowhere, eloop, efailed };
entrykind whatis(const char *path, fileid &id);

// A new file to write and read back, gone once it is closed or the program
// ends. nullptr when none can be made; errno says why.
std::FILE *spool();
