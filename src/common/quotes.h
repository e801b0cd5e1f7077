// A name or a value in double quotes, as the sheets file and the rules file
// write one that would not stand as itself: "" stands for a quote inside.
#pragma once

// A name as the lines of a sheets file write it: as it is, or in double
// quotes (with "" for a quote inside) when it would not stand as itself,
// "" for the empty name. Into out, size bytes (2 * rosnam + 3 hold any).
void quoted(const char *nm, char *out, int size);

// A name as messages write it: as the sheets file does, made safe to show.
const char *called(const char *nm);

// The quoted text that begins at s[k], a double quote, up to its closing
// quote, of the len bytes at s: into out, size bytes with its end (what
// does not fit is dropped), and its bytes into bytes, those dropped
// counted too. The index past the closing quote, or -1 when there is none.
int unquote(const char *s, int len, int k, char *out, int size, int &bytes);
