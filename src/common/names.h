// The players' names: what of a name skorvel reads as it stands but its
// report shows otherwise, or a person takes for something else, and when
// two names are one to the eye. Each program words these in its own
// messages.
#pragma once

// The faults of one name, each at the byte where it shows, -1 for none.
struct namefaults {
	bool empty;   // no name at all: the report shows an empty name
	int lead;     // a blank at its start, which skorvel keeps and its report does not show
	int trail;    // a blank at its end (not in a name of one byte)
	int control;  // the first control character before any NUL or Ctrl-Z: the report writes it to the screen
	int stop;     // the first NUL or Ctrl-Z: the report shows the name up to a NUL, and a Ctrl-Z ends a score file
	int notutf8;  // the first byte before any NUL or Ctrl-Z that is no UTF-8 character: the JSON and the CSV
	              // show it as U+FFFD, as they show every such byte
	bool hash;    // it begins with #: its line looks like a separator line to a person, though skorvel
	              // reads it as the name
};
void findfaults(const char *nm, int len, namefaults &f);

// The ways in which two names that are one to the eye differ, a bit each:
// blanks at their ends, the case of a letter (A to Z and the letters of
// Latin-1 with their accents), how an accent is stored (as one letter, or
// as a letter and a combining accent after it). nsame when the bytes are
// the same; napart when they differ in more than those ways.
enum namediffs : unsigned { nsame = 0, nblanks = 1, ncase = 2, naccent = 4, napart = 8 };
unsigned namediff(const char *a, const char *b);

// Name nm as names alike are compared, into out (size bytes with its end):
// the blanks at its ends left out, each letter of Latin-1 and Latin
// Extended-A as its base letter (À and à as a, Ł as l, Æ as ae, ß as ss),
// the combining accents U+0300 to U+036F dropped, A to Z as a to z; every
// other byte as it is.
void baseletters(const char *nm, char *out, int size);

// Whether a and b are two writings of one name: they differ, but not in
// their base letters, only in accents, letter case or blanks at their
// ends. "The same bowler?"
bool lookalike(const char *a, const char *b);

// The first of n names that name nm is to the eye: the same bytes, or
// (where nm is a name) alike but for blanks at their ends or for how an
// accent is stored; how they differ into how (nsame, nblanks, naccent or
// both). -1 when there is none. Name q stands at names + q * stride.
int twin(const char *nm, const char *names, int stride, int n, unsigned &how);

// Whether a and b differ in one letter (a UTF-8 character): one put in,
// one left out, or one in place of another, as a slip of the keys makes.
bool oneletter(const char *a, const char *b);

// Player p (from 0) as the messages name a player: the name, shown as
// shown() shows text, or "player N" for an empty name, which the report
// shows as nothing. In shown's buffers.
const char *playername(const char *nm, int p);
