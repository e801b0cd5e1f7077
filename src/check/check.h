// skorvel-check's own tables and routines, grouped by the file that owns
// them. One score file is checked at a time: load fills the tables, the
// checks add diagnostics, and one output format writes them.
#pragma once

#include <cstdint>
#include <cstdio>

#include "lines.h"
#include "tables.h"

// run.cpp: one file from its reading to its output.
enum { mplain, msheet, mjson, mcsv, mhtml };  // the output formats
bool check(const char *file);        // reads and checks the file; false when it cannot be read
void show(int mode, bool carets);    // writes what check found in one format

// load.cpp: the file read item by item, exactly as skorvel reads it.
inline constexpr int maxitem = 64;  // the count field, 4 names, 3 x 13 lines, and a look past a stop
enum itemkind { icount, iname, iline, isep, imore };
enum itemend { elf, efull, eeof };  // how a read ended: at a line feed, a full buffer, the file's end
enum outcome { oreport, oparse, otoomany, onoopen };
struct item {
	int line, col;  // where it starts: columns count bytes, carriage returns dropped
	int len;        // bytes stored, a NUL byte included
	int kind, end;
	char text[linlim];
};
extern const char *path;                     // the file as it was given
extern item items[maxitem];
extern int nitem;
extern int rowitem[maxply][maxrow];          // the item of each score line, -1 where none was read
extern int ntok[maxply][maxrow];             // how many numbers each score line gives
extern int sepitem[maxmat];                  // the item of each separator line, -1 where none was read
extern int fate;                             // what skorvel makes of the file
extern int stopm;                            // the match whose separator test failed
extern int endline, endcol;                  // where skorvel's reading ended
extern bool ctrlz;                           // the file ended at a Ctrl-Z
extern std::int16_t pts[maxply][maxmat][maxfrm];  // skorvel's frame points, when it reports
bool load(const char *file);                 // false when the file cannot be read
int more(int n);                             // reads one more line past skorvel's stop; its item or -1
int after(int &line, int &col);              // the first text past the third separator: 1 text, 2 after a Ctrl-Z, 0 none

// diag.cpp: the diagnostics of the file being checked.
inline constexpr int maxdiag = 256;
inline constexpr int msglen = 640;
struct diag {
	int line, col;  // col 0: the whole line
	bool error;
	char text[msglen];
};
extern diag diags[maxdiag];
extern int ndiag, nerror, nwarn, nlost;
void say(int line, int col, bool error, const char *fmt, ...)
#if defined(__GNUC__)
	__attribute__((format(printf, 4, 5)))
#endif
	;
void sortdiags();
const diag &nth(int i);                      // the i-th diagnostic in the order of the file
void printdiags(std::FILE *to, bool carets);
void summary();

// text.cpp: bytes of the file made fit to show.
int utf8(const unsigned char *s, int n);           // the length of the UTF-8 character at s, 0 if none
const char *shown(const char *s, int len);         // printable and escaped, in one of a few rotating buffers
void putesc(std::FILE *to, const char *s);         // the same, straight to a stream, of any length
int width(const char *s);                          // the columns that shown text takes
// The UTF-8 bytes of the character at s[k] into out (*n of them, at most 4):
// a byte that starts no UTF-8 character becomes U+0080 to U+00FF of the
// same value, so that nothing is lost. Returns the bytes of s it took.
int recode(const char *s, int len, int k, char *out, int *n);
const char *who(int p);                            // the player as messages name them
extern const char *const ballname[3];              // "first-ball", "second-ball", "third-ball"

// layout.cpp, tokens.cpp, games.cpp: the checks.
void layout();
bool instep(int m);                                // whether match m's lines stand where skorvel reads them
extern int tokcol[maxply][maxrow][maxcel];        // the column where each number of a score line starts
bool tokens(int p, int r);                        // false when a number of the line is at fault
void games();
void ties();
int shared(const std::int16_t *vals);             // how many players share the highest, as max picks it
// Each player's game totals, match by match, and total pinfall, as skorvel adds them up.
void totals(std::int16_t games[maxmat][maxply], std::int16_t tot[maxply]);

// sheet.cpp, json.cpp, csv.cpp, html.cpp: the output formats. json and
// html take the reason why a file cannot be read, or nullptr.
void sheet();
void json(const char *reason);
void csvhead();
void csv();
void htmlhead(const char *first, int files);
void html(const char *reason);
void htmltail();

// The marks of one frame's balls as the sheets show them, e.g. "X 7 /".
void marks(int p, int m, int f, char *buf);
