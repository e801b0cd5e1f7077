// A line of a text file as the companions read it: byte by byte up to its
// line feed, so that no line holds the reading up, at most a given number
// of its bytes kept; a carriage return is no text of it, and UTF-8's
// byte-order mark at the start of the file is no text of the first line.
// The line as the file holds it can be kept too, to tell later whether the
// file still holds it.
#pragma once

#include <cstdint>
#include <cstdio>

// UTF-8's byte-order mark, which an editor may put at the start of a file.
inline constexpr char utf8bom[] = "\xef\xbb\xbf";
inline constexpr int bomlen = 3;

// The bytes of the byte-order mark that the n bytes at s begin with:
// bomlen, or 0 for none.
int bomat(const char *s, int n);

inline constexpr int keptmax = 520;  // bytes kept of a line as read: a sheets file's, its mark and its line end

// A line as the file holds it, byte for byte with its carriage returns and
// its line feed: its first keptmax bytes, and the count and a digest of all
// of them, for a line that carriage returns make longer still.
struct asread {
	int len;             // its bytes
	std::uint64_t sum;   // their 64-bit FNV-1a digest
	char bytes[keptmax];
};

// Begins a line kept as read, then adds its bytes one at a time.
void keepfrom(asread &a);
void keepbyte(asread &a, char c);

// Whether two lines kept are the same bytes.
bool sameline(const asread &a, const asread &b);

// A file read line by line, and what the last line read was.
struct linein {
	std::FILE *in;
	int max;         // the bytes of a line's text that are kept: a longer line ends the reading
	long most;       // the bytes that the file may hold, -1 for any: a longer file ends the reading
	bool lonecr;     // a carriage return is text but for the one of a CR LF line end (else none is)
	long taken;      // bytes of the file read
	int lines;       // lines read
	int len;         // the last line's bytes of text, without its line end
	bool lf;         // it ended with a line feed (else with the file)
	bool crlf;       // and a carriage return stood right before that
	bool bom;        // it is the first line, and a byte-order mark began it
};

// Begins to read in, keeping max bytes of a line and reading at most most
// bytes of the file.
void linefrom(linein &r, std::FILE *in, int max, long most, bool lonecr);

// What reading a line found.
enum lineread {
	lnone,   // the file's end, with no line before it
	lline,   // a line
	llong,   // a line longer than max: its first max bytes are read, and no more
	lfile    // the file goes on past most bytes: what came before is read, and no more
};

// Reads the next line of r into text (max + 1 bytes, its end a NUL), and
// each of its bytes as the file holds them into kept when that is not
// nullptr. A line of no text at the file's end is none, and so is a first
// line of the byte-order mark alone, as an editor saves an empty file.
lineread readline(linein &r, char *text, asread *kept);
