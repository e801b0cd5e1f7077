// The platform layer: the console, standard output's set-up, what a stream
// is (a terminal, a binary stream), text-mode reading of the score file and
// a whole-screen session on the console. One source file per platform
// implements the console, the streams and the session; the text-mode
// reading is the same everywhere.
#pragma once

#include <cstdio>

// Puts the null device on each of the descriptors of standard input,
// output and error that is closed, so that no file opened later takes its
// place and gets what is meant for the stream. Which were closed: 1 for
// standard input, 2 for standard output, 4 for standard error.
int stdnull();

// Prepares standard output (unbuffered on a terminal, buffered otherwise;
// a refused write never ends the process), then clears the screen and homes
// the cursor, straight on the console and never through standard output.
// Does nothing to a screen where there is none.
void clrscr();

// Waits for one key: one byte, no echo, no Enter, no prompt; Ctrl-C is a key.
// Reads one byte of standard input when that is no terminal and never waits
// past its end. Returns the byte, or EOF.
int getch();

// Whether the stream is a terminal (a console).
bool istty(std::FILE *f);

// Puts the stream into binary mode, so that its bytes leave as written.
void binary(std::FILE *f);

// An input file read in text mode, with the end-of-file and failure marks
// that the reader's line read keeps.
struct textin {
	std::FILE *fp;
	bool eof;   // the end has been reached; set once, it stays
	bool fail;  // a read found nothing at all; set once, it stays
};

// Opens path for reading as it is given. False when it cannot be read,
// a directory included.
bool txtopen(textin &f, const char *path);

// The next character in text mode: every carriage return is dropped and
// Ctrl-Z ends the file. EOF at the end, which sets f.eof.
int txtget(textin &f);

void txtclose(textin &f);

// A whole-screen session on the console, for a program that is typed into:
// keys raw and without echo for the whole session, a screen of scrrows rows
// drawn row by row, each row rewritten whole. The console gets back its
// settings at every way out: the session's end, an exit, and a signal that
// ends the process (which then ends as the signal would have).
inline constexpr int scrrows = 24, scrcols = 80;

// What key returns beside the bytes of typed text (UTF-8, one at a time).
enum keycode {
	kenter = 256,  // Enter
	kback,         // Backspace
	kintr,         // Ctrl-C, a key like any other
	kredraw,       // Ctrl-L: draw the whole screen again
	kother,        // a key that types nothing: Escape, a function key, Home, an arrow with Shift, Ctrl or Alt
	kresize,       // no key: the console's size changed, and the screen is to be drawn again
	kup,           // the four arrows, alone
	kdown,
	kleft,
	kright
};

// The size of the console that standard output is, in columns and rows.
// False when it does not tell.
bool scrsize(int &cols, int &rows);

// Takes the console for a session, when standard input and output both are
// one, and clears the screen. False when they are not.
bool scrbegin();

// Waits for the next key: a byte of its text, a keycode, or EOF when the
// console is gone. A change of the console's size ends the wait too
// (kresize), but bytes typed before it come first.
int key();

// Puts back key k, as key returned it: the next call of key returns it
// again, before any other. One key at a time.
void unkey(int k);

// Row r (0 to scrrows - 1) is to show s (UTF-8, at most scrcols - 1
// columns), blanks after it. Nothing is shown before scrshow.
void scrput(int r, const char *s);

// The whole screen is to be blanked before the rows put after this.
void scrclear();

// Shows the rows put since the last call, then the cursor at row r and
// column c, in one write.
void scrshow(int r, int c);

// Ends the session: the console as it was, the cursor at the start of row r.
void scrend(int r);

// Ends the session as scrend does, for a run whose work is done but for
// its last reads and writes: from here to the program's end an interrupt
// (Ctrl-C, which the console makes a signal again once it has its settings
// back) ends nothing, so that they are done and the run ends with its own
// status.
void scrover(int r);
