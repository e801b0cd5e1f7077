// The kind of file given: a sheets file (skorvel-enter's input) given in
// place of a score file reads as one, and is told so.
#pragma once

// Whether the file just checked reads as a sheets file: a roster, then
// match headings ("match 0") and game lines ("Alpha: X 7/ ..."), or a
// roster alone. If so, its diagnostics as a score file give way to one
// error that says so and how skorvel-enter converts it. A file that
// skorvel reads to its report is a score file, and so is one that shows
// neither kind.
bool sheetsfile();
