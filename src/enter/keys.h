// skorvel-enter --type: what each key does, phase by phase.
#pragma once

#include "sheets.h"

// Key k in the phase that the state is in.
void onkey(int k);

// The game under the cursor.
sgame &atcursor();

// Whether the game under the cursor is one in SHEETS with its balls
// changed, a mend not written yet.
bool mended();

// The cursor back into the boxes of the game under it, at the box where
// it goes on, the mend under way kept.
void resume();

// Puts the cursor on game (m, p), in its boxes, at the box where it goes
// on: a game being typed keeps the balls typed so far.
void opengame(int m, int p);
