// The nights of the command line in their order: a file as it is named, a
// folder as its .txt files by the byte order of their names, and on
// Windows a pattern as the files it matches, in the same order. A folder
// is read a part at a time (listing.h), so that one of any size costs the
// memory of one part.
#pragma once

// The n NIGHT arguments at args, which nextnight reads.
void nightargs(int n, char **args);

// The path of the next night, nullptr after the last. A folder that cannot
// be read, and a folder's entry that is no file (a FIFO, a link that leads
// nowhere), is said on standard error and counted in unread.
const char *nextnight();
extern int unread;
