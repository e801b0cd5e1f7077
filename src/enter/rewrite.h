// SHEETS written anew with some of its lines changed: a game mended on the
// entry screen, or a roster name with the game lines that begin with it.
#pragma once

#include "write.h"

// What of a line changes.
enum edithow {
	eroster,  // a roster line, whole: text is the name as the line writes it
	ename,    // the name that a game line begins with: text is the new one as the line writes it
	eboxes    // what a game line holds after its name's colon: text is that (writetail)
};

// One line of SHEETS to change.
struct edit {
	int line;             // its number, from 1
	edithow how;
	const asread *was;    // the line as the run read it (or wrote it)
	const char *old;      // the name that it holds, as the reader took it
	char text[linesize];  // what takes the place of that part, without a line end
};

// Writes the sheets file named file anew with the n edits made, through a
// new file renamed over it, which takes the run's lock first (replacing,
// movelock, replaced). Every other byte stays as it was. 0 when done;
// otherwise the file is as it was, and the result is the first line of an
// edit that no longer holds, byte for byte, what was says (the file
// changed by another program since the run read it), or -1 when the
// rewrite cannot be done, with the reason in why (size bytes).
int rewrite(const char *file, const edit *e, int n, char *why, int size);
