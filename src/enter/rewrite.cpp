// SHEETS written anew with some of its lines changed. The new file is the
// old one byte for byte but for those lines, so that what a person typed
// into it and the entry screen does not own stays as it was: comments,
// empty lines, each line's end (CR LF or LF), the byte-order mark, and the
// blanks and quotes of every line that is not changed. Of a game line
// mended, only what follows its name's colon is written anew, and of a
// game line whose player is named anew, only the name: the blanks around
// it, the colon and the boxes stay as typed. A roster line is written
// whole, as the writer writes a name. A line is changed only where it is
// still, byte for byte, the line that the run read there: a line that an
// editor changed meanwhile is never written over. The lines are copied as
// they come, so no more than one line is held at a time.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "boxes.h"
#include "files.h"
#include "linein.h"
#include "quotes.h"
#include "rewrite.h"
#include "sheets.h"

// Says why, "FILE: REASON", and fails.
static int failed(const char *file, const char *reason, char *why, int size)
{
	std::snprintf(why, static_cast<std::size_t>(size), "%s: %s", file, reason);
	return -1;
}

// The end of the name nm where text holds it from k, as the reader reads
// it there: in double quotes ("" a quote inside) or as it is. The index
// past it; -1 when text does not hold nm there.
static int namend(const char *text, int len, int k, const char *nm)
{
	int n = static_cast<int>(std::strlen(nm));
	if (text[k] != '"')
		return len - k >= n && std::memcmp(text + k, nm, static_cast<std::size_t>(n)) == 0 ? k + n : -1;
	char held[linemax + 1];
	int bytes, end = unquote(text, len, k, held, sizeof held, bytes);
	return end >= 0 && bytes == n && std::memcmp(held, nm, static_cast<std::size_t>(n)) == 0 ? end : -1;
}

// The line text with edit e made, into out (size bytes). False when the
// line does not hold the name that e says where the reader read it, which
// a line as the run read it always does.
static bool change(const char *text, int len, const edit &e, char *out, int size)
{
	int k = 0;
	while (k < len && blank(text[k]))
		k++;
	int end = namend(text, len, k, e.old);
	if (end < 0)
		return false;
	int colon = end;
	if (e.how == eroster) {  // the name alone, blanks after it
		while (colon < len && blank(text[colon]))
			colon++;
		if (colon != len)
			return false;
		std::snprintf(out, static_cast<std::size_t>(size), "%s", e.text);
		return true;
	}
	while (colon < len && blank(text[colon]))
		colon++;
	if (colon == len || text[colon] != ':')
		return false;
	if (e.how == ename)
		std::snprintf(out, static_cast<std::size_t>(size), "%.*s%s%s", k, text, e.text, text + end);
	else
		std::snprintf(out, static_cast<std::size_t>(size), "%.*s%s", colon + 1, text, e.text);
	return true;
}

// Copies in to out with the edits made, line by line. 0 when done, else
// the line that no longer holds what its edit says, or -1 when in cannot
// be read.
static int copy(std::FILE *in, std::FILE *out, const edit *e, int n)
{
	linein r;
	linefrom(r, in, linemax, -1, false);
	int line = 1;
	for (;; line++) {
		const edit *ed = nullptr;
		for (int i = 0; i < n; i++)
			if (e[i].line == line)
				ed = &e[i];
		if (ed == nullptr) {
			int c;
			while ((c = std::getc(in)) != EOF && std::putc(c, out) != EOF && c != '\n')
				;
			if (c == EOF)
				break;
			continue;
		}
		char text[linemax + 1], made[2 * linemax];
		asread now;  // the line as the file holds it now
		r.lines = line - 1;  // the lines before it, copied as they are
		if (readline(r, text, &now) != lline || !sameline(now, *ed->was))
			return line;
		if (!change(text, r.len, *ed, made, sizeof made))
			return line;
		// A byte-order mark is kept before the line, as an editor put it there.
		std::fprintf(out, "%s%s%s", r.bom ? utf8bom : "", made, r.crlf ? "\r\n" : "\n");
	}
	if (std::ferror(in))
		return -1;
	for (int i = 0; i < n; i++)  // the file ends before the line of an edit
		if (e[i].line >= line)
			return e[i].line;
	return 0;
}

int rewrite(const char *file, const edit *e, int n, char *why, int size)
{
	errno = 0;
	std::FILE *in = std::fopen(file, "rb");
	if (in == nullptr)
		return failed(file, std::strerror(errno), why, size);
	std::FILE *out = replacing(file);
	if (out == nullptr) {
		int err = errno;
		std::fclose(in);
		return failed(file, std::strerror(err), why, size);
	}
	int bad = copy(in, out, e, n);
	int err = errno;
	std::fclose(in);
	if (bad != 0) {
		replaced(out, false);
		return bad > 0 ? bad : failed(file, std::strerror(err != 0 ? err : EIO), why, size);
	}
	movelock(out);
	errno = 0;
	if (!replaced(out, !std::ferror(out)))
		return failed(file, std::strerror(errno != 0 ? errno : EIO), why, size);
	return 0;
}
