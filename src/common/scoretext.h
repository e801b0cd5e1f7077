// The score file of a sheets file, as skorvel-enter writes it and
// skorvel-season compares a score file with it: laid out as the guide
// shows it, with LF line ends.
#pragma once

#include "sheets.h"

// The bytes of the score file of the first maxply players of s and their
// games into out (size bytes; scoremax hold any), and their number.
inline constexpr int scoremax = 4096;
int scoretext(const sheets &s, char *out, int size);
