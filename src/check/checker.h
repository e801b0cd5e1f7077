// skorvel-check's own tables and routines, grouped by the file that owns
// them. One score file is checked at a time, in one pipeline (run.cpp):
// load reads it into the items and skorvel's tables, the checks add their
// findings (the diagnostics), the core ranks the players, and one output
// format writes the findings and the figures. A format reads nothing else.
#pragma once

#include <cstdint>
#include <cstdio>

#include "diags.h"
#include "fmtcheck.h"
#include "lines.h"
#include "text.h"
#include "tables.h"
#include "winners.h"

// run.cpp: one file from its reading to its output, and the formats' frame.
enum format { fplain, fsheet, fjson, fcsv, fhtml };
struct options {
	format fmt;
	bool strict;        // warnings count as errors for the status
	bool carets;        // each diagnostic's line and a caret under it
	const char *title;  // the heading of the sheets and the page, or nullptr
	const char *first;  // the first FILE, and how many there are
	int files;
};
bool check(const char *file);                  // reads and checks the file; false when it cannot be read
void begin(const options &o);                  // what a format writes before the first file
void body(const options &o);                   // one file's findings
void unreadable(const options &o, const char *file, const char *why);
void end(const options &o);                    // what a format writes after the last file

// load.cpp: the file read item by item, exactly as skorvel reads it.
inline constexpr int maxitem = 96;  // the count field, 4 names, 3 x 13 lines, and a look past a stop
enum itemkind { icount, iname, iline, isep, imore };
enum itemend { elf, efull, eeof };  // how a read ended: at a line feed, a full buffer, the file's end
enum outcome { oreport, oparse, otoomany, onoopen, noutcome };
extern const char *const fatals[noutcome];   // skorvel's message for each outcome, nullptr for the report
struct item {
	int line, col;  // where it starts: columns count bytes, carriage returns dropped
	int len;        // bytes stored, a NUL byte included
	itemkind kind;
	itemend end;
	char text[linlim];
};
enum rest { rnone, rtext, rctrlz };          // what follows the third separator line
extern const char *path;                     // the file as it was given
extern item items[maxitem];
extern int nitem;
extern int rowitem[maxply][maxrow];          // the item of each score line, -1 where none was read
extern int ntok[maxply][maxrow];             // how many numbers each score line gives
extern number nums[maxply][maxrow][maxnums]; // and each of them, as split took it
extern int sepitem[maxmat];                  // the item of each separator line, -1 where none was read
extern outcome fate;                         // what skorvel makes of the file
extern int stopm;                            // the match whose separator test failed
extern int endline, endcol;                  // where skorvel's reading ended
extern bool ctrlz;                           // the file ended at a Ctrl-Z
extern std::int16_t pts[maxply][maxmat][maxfrm];  // skorvel's frame points, when it reports
extern int balls[maxply][maxmat][maxfrm][maxbal]; // the pins of each frame's own balls, as tally took them
extern int nballs[maxply][maxmat][maxfrm];
extern standing st;                          // the standings, when skorvel reports
bool load(const char *file);                 // false when the file cannot be read
int more(int n);                             // reads one more line past skorvel's stop; its item or -1
int lead(int n);                             // the first byte of line n, 0 for an empty line, -1 past reach
rest after(int &line, int &col);             // the first text past the third separator, and where

// diag.cpp: the checker's diagnostics, in the store of diags.h, each with
// the game whose lines it stands on and the line as it was read, so that a
// format needs nothing else to write it.
int say(int line, int col, bool error, const char *fmt, ...)  // returns the diagnostic, or -1 when there is no room
	FMTCHECK(4, 5)
	;
void about(int d, int w);                    // diagnostic d is a tie for winner w of the standings

// words.cpp: the words of the checker's messages, and the figures that its formats share.
const char *who(int p);                            // the player as messages name them, in shown's buffers
extern const char *const ballname[matrow];         // "first-ball", "second-ball", "third-ball"
// The marks of player p's frame f in match m, e.g. "X" or "7/", into out
// (maxbal + 1 bytes). False for a frame that is no frame under the rules.
bool box(int p, int m, int f, char *out);
// Player p's average of the night, as the standings show it: the pinfall
// over the games bowled (nightavg). False for a player who bowled none.
bool avgof(int p, int &avg);

// layout.cpp, numbers.cpp, games.cpp: the checks, in the order run.cpp
// calls them; blocks.cpp finds where a match block's shape breaks for the
// layout.
void layout();                                     // the count, names, lines, separators and the file's end
inline constexpr int maxblock = 24;                // the lines of a block that the layout looks at
// Where match m's block of k lines before its separator (at[k]), one too
// few or too many, breaks: says so there and returns the diagnostic, or -1.
int shape(int m, char (*text)[2 * linlim], const int *at, int k);
bool instep(int m);                                // whether match m's lines stand where skorvel reads them
void numbers();                                    // every number of every score line of a match in step
bool fine(int p, int r);                           // whether every number of the line is a number of pins
void games();                                      // every game whose numbers are fine, by the rules
void repeats();                                    // a match block that repeats the one before it
void ties();                                       // the winners that skorvel picks from a tie

// sheet.cpp, json.cpp, csv.cpp, html.cpp: the output formats; each only
// writes the findings above.
void printdiags(std::FILE *to, bool carets);
void summary(bool strict);
void sheethead(const char *title);
void sheet();
void json();
void jsonunread(const char *file, const char *why);
void csvhead();
void csv();
void htmlhead(const char *title, const char *first, int files);
void html();
void htmlunread(const char *file, const char *why);
void htmltail();
