// The players' names as skorvel reads them and a reader sees them.
#pragma once

// Two names one to the eye: the same but for blanks at their ends.
bool alike(const char *a, const char *b);

// Whether a and b differ in one letter (a UTF-8 character): one put in,
// one left out, or one in place of another, as a slip of the keys makes.
bool oneletter(const char *a, const char *b);
