// The lines of a text file, read a byte at a time up to the line feed.
#include <cstring>

#include "linein.h"

int bomat(const char *s, int n) { return n >= bomlen && std::memcmp(s, utf8bom, bomlen) == 0 ? bomlen : 0; }

void keepfrom(asread &a)
{
	a.len = 0;
	a.sum = 0xcbf29ce484222325u;
}

void keepbyte(asread &a, char c)
{
	if (a.len < keptmax)
		a.bytes[a.len] = c;
	a.len = a.len < 0x7fffffff ? a.len + 1 : a.len;
	a.sum = (a.sum ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
}

bool sameline(const asread &a, const asread &b)
{
	int n = a.len < keptmax ? a.len : keptmax;
	return a.len == b.len && a.sum == b.sum && std::memcmp(a.bytes, b.bytes, static_cast<std::size_t>(n)) == 0;
}

void linefrom(linein &r, std::FILE *in, int max, long most, bool lonecr)
{
	std::memset(&r, 0, sizeof r);
	r.in = in;
	r.max = max;
	r.most = most;
	r.lonecr = lonecr;
}

// Adds byte c to the text of the line, and takes a byte-order mark that
// the file begins with for no text. False when the line has no room for it.
static bool addbyte(linein &r, char *text, char c)
{
	if (r.len == r.max)
		return false;
	text[r.len++] = c;
	if (r.lines == 0 && r.len == bomlen && !r.bom && bomat(text, bomlen) == bomlen) {
		r.bom = true;
		r.len = 0;
	}
	return true;
}

lineread readline(linein &r, char *text, asread *kept)
{
	int c, prev = EOF;
	lineread got = lline;
	r.len = 0;
	r.bom = false;
	if (kept != nullptr)
		keepfrom(*kept);
	for (; (c = std::getc(r.in)) != EOF; prev = c) {
		if (kept != nullptr)
			keepbyte(*kept, static_cast<char>(c));
		if (r.most >= 0 && ++r.taken > r.most) {
			got = lfile;
			break;
		}
		if (c == '\n')
			break;
		if (c == '\r' && !r.lonecr)
			continue;
		// With lone carriage returns kept, a carriage return is text once
		// the byte after it is no line feed.
		if (prev == '\r' && r.lonecr && !addbyte(r, text, '\r')) {
			got = llong;
			break;
		}
		if (c != '\r' && !addbyte(r, text, static_cast<char>(c))) {
			got = llong;
			break;
		}
	}
	if (c == EOF && prev == '\r' && r.lonecr && !addbyte(r, text, '\r'))
		got = llong;
	text[r.len] = '\0';
	r.lf = c == '\n' && got == lline;
	r.crlf = r.lf && prev == '\r';
	if (got == lline && !r.lf && r.len == 0)
		return lnone;
	r.lines++;
	return got;
}
