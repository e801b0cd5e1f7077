// skorvel-enter --type: a tournament typed at the keyboard from the paper
// sheets (typing.h holds its state).
#pragma once

// Runs the session on SHEETS, the score file written at the end to out
// (SHEETS with .txt for .sheets when out is nullptr). The exit status.
int typein(const char *sheets, const char *out);
