// The entry screen of skorvel-enter --type, drawn from its state alone.
#pragma once

#include "typing.h"

// Draws what t holds, writing only the rows that changed. The row of the cursor.
int draw(const typing &t);

// The next draw blanks the screen and draws every row.
void redraw();
