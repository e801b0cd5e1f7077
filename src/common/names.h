// The players' names as skorvel reads them and a reader sees them.
#pragma once

// Two names one to the eye: the same but for blanks at their ends.
bool alike(const char *a, const char *b);
