// The rules file's lines and their values, apart from what the keys mean:
// each line read by readline of linein.h, a value plain or in double
// quotes, a whole number and a number of points read from one, and every
// mistake said at its line and column.
#pragma once

#include "fmtcheck.h"

inline constexpr int rulesmax = 512;  // bytes of a line
inline constexpr int wordmax = 64;    // bytes kept of a value

extern const char *rulespath;  // the rules file as named, for a diagnostic at one of its lines
extern int ruleno;             // the line being read, from 1
extern int rulelen;            // its bytes
extern int ruleerrors;         // the errors said so far

// One value of a line: where it stands (its column, from 1), its bytes
// unquoted, and whether it was in quotes.
struct rulevalue {
	int col;
	char text[wordmax];
	int size;  // its bytes, more than text keeps of a long one
	bool quoted;
};

// Opens the rules file: false, errno saying why, when it cannot.
bool openrules(const char *file);
// Reads its next line, a byte-order mark at the very start skipped and the
// carriage return of a CR LF dropped: 1 for a line, 0 at the file's end, -1
// for a line past rulesmax bytes, which is said and ends the reading. A
// line with a control character is said and read as empty.
int nextrule();
// Closes the file: false when it could not be read to its end.
bool closerules();

// One error at column col of the line being read, and one at a place of a
// line read before, for what is known once the whole file is read.
void misrule(int col, const char *fmt, ...) FMTCHECK(2, 3);
void misruleat(int line, int col, const char *fmt, ...) FMTCHECK(3, 4);

// Reads the value at byte k of the line on, past the blanks before it,
// into v, and moves k past it. 1 for a value, 0 at the line's end or at a
// comment; -1 for a quote left open or text right after its closing
// quote, an error said.
int ruleword(int &k, rulevalue &v);

// The value v as a whole number from least to most; -1, with the error
// said in the words of what, when it is none.
int rulewhole(const rulevalue &v, int least, int most, const char *what);

// The value v as points, 0 or more with at most one decimal, in tenths;
// -1, with the error said, when it is none.
int ruletenths(const rulevalue &v);

// Whether the value v is written as a whole number: digits alone, unquoted.
bool digits(const rulevalue &v);

// Value v shown in a message, escaped.
const char *showvalue(const rulevalue &v);
