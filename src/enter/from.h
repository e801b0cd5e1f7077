// skorvel-enter --from: the sheets file of a score file.
#pragma once

// Writes to standard output the sheets file of the score file at path,
// when skorvel-check finds no error in it, from what the checker found:
// the roster, then each match's games in the roster's order, each with
// its total. The status to end with.
int fromscores(const char *path);
