// The platform layer for files that are replaced whole or grow a record at
// a time: a new file beside another, its bytes on the disk, the rename
// over the old one, and what a path names. One source file per platform.
#pragma once

#include <cstdio>

// What a path names.
enum pathkind { pnone, pfile, pother };  // nothing, a regular file, anything else (a device, a pipe)
pathkind kindof(const char *path);

// Whether two paths name the same file.
bool samefile(const char *a, const char *b);

// Creates a new file beside path (in its directory, under a name no other
// file has) and opens it for writing in binary; its name into tmp, size
// bytes. nullptr when it cannot be made; errno says why.
std::FILE *beside(const char *path, char *tmp, int size);

// Writes out what the stream holds and waits until it is on the disk.
// False when that fails; errno says why.
bool synced(std::FILE *f);

// Renames from over to, which need not exist: to then names the new file
// whole. False when that fails; errno says why.
bool replace(const char *from, const char *to);

// Appends the n bytes at s to the file at path, made if it is not there,
// and puts them on the disk before it returns. done counts the bytes that
// calls before appended: a call after one that failed part way goes on
// after them. 0 when all n bytes are on the disk, else the errno of the
// failure.
int append(const char *path, const char *s, int n, int &done);
