// A sheets file read as a night: by the reader that skorvel-enter reads
// it with (sheets.h), its diagnostics said as skorvel-enter says them,
// and its players and games taken as the card of card.h, each game as
// skorvel scores the score file that skorvel-enter makes of it.
#pragma once

#include "card.h"

// Reads the sheets file named file into c, its diagnostics on standard
// error: 1 when it is read, 0 when it has an error, -1 when it cannot be
// read (errno says why).
int sheetsnight(const char *file, card &c);

// Whether the score file at txt differs from the one that skorvel-enter
// makes of the sheets file last read, byte for byte with a CR LF taken as
// LF. A score file that cannot be read differs from none.
bool staletxt(const char *txt);
