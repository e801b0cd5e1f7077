// The names of the two kinds of file: a sheets file named SHEETS.sheets,
// and the score file that skorvel-enter makes of it when -o names none,
// SHEETS.txt, the name that skorvel-season reads in a folder of nights.
#pragma once

// Whether a file's name ends .sheets, as a sheets file's does.
bool sheetsname(const char *file);

// Whether a file's name ends .txt, in any case, as a score file's does:
// a name that skorvel-season takes for a night's on some system.
bool scorelike(const char *file);

// The score file's name of the sheets file named file, into out (size
// bytes): file with .txt for .sheets, or with .txt added.
void scorename(const char *file, char *out, int size);
