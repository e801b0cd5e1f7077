// The platform layer: the console, standard output's set-up, what a stream
// is (a terminal, a binary stream) and text-mode reading of the score file.
// One source file per platform implements the console and the streams; the
// text-mode reading is the same everywhere.
#pragma once

#include <cstdio>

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
