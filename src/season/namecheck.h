// The names of the rules file held against those of the nights, which
// the rules reader does not know: a night's bowler in no team line, and
// what the rules file names that no night uses.
#pragma once

#include "fold.h"

// Once night n is folded, in a season of teams: warns of each of its
// bowlers new to the season (those from the first-th of the table on) who
// is in no team line and whose name is like a team line's name, alike or
// one letter off, naming the one most like it. The number of warnings.
int strangers(const night &n, int first);

// Once every night is folded: warns of each name of an average line or a
// team line that bowls in none of the nights, naming a bowler whose name
// is like it, and of each week line that is no week of the season (how
// the weeks go where it names its week by number and they go by their
// dates, or the other way round); says as an error each two neighbouring
// bowlers of a team line that bowl in none of the nights while the two
// joined by a blank do. The number of warnings; the errors are added to
// errors.
int leftovers(int &errors);
