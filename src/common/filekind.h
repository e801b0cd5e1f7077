// The kind of a file by its lines: a score file (skorvel's input) or a
// sheets file (skorvel-enter's). Each program reads a file its own way and
// shows each line to one look; both tell the kinds apart by the same rule.
#pragma once

inline constexpr int looklen = 128;  // the bytes of a line looked at: a game line's name and first boxes
inline constexpr int lookros = 8;    // the roster lines kept: four players, and a few more

// What the lines shown so far hold of either kind.
struct filelook {
	int lines;                    // lines shown
	long count;                   // the number that the first line begins with, as a score file's count; -1
	                              // for none
	int numbers;                  // after the lines of that many names: lines of two numbers or more alone
	bool unscored;                // after them: a match heading or a line with a colon, which no score file has
	int heads, firsthead;         // match headings, and the line of the first
	char ros[lookros][looklen];   // the roster: the lines before the first heading
	int roslen[lookros], nros;
	bool gamelike;                // one of those lines is a game line: too long for a name, with a colon
	int plays, others;            // after the first heading: game lines, and the other lines
};

// The three answers: a file holds what only a score file holds, or what
// only a sheets file holds, or neither; each program reads a file of
// neither kind as its own.
enum filekind { kscores, ksheets, kunsure };

// Begins a look at a file.
void lookfrom(filelook &f);

// Shows the look the file's next line: its bytes without the line end, the
// carriage returns and, on the first line, the byte-order mark.
void lookat(filelook &f, const char *s, int len);

// The kind of file the lines shown make; whole says that they were all of
// its lines. A score file: the count on the first line, that many lines
// of names, then lines of numbers, and after the names no match heading
// and no line with a colon. A sheets file: match headings with game lines
// under them or with nothing else but the roster, or a roster alone, one
// to four names and nothing else but comments and empty lines.
filekind lookedkind(const filelook &f, bool whole);

// Whether the kind is settled, whatever lines come after: a game line
// under a heading, and after the names no more score file.
bool looksettled(const filelook &f);
