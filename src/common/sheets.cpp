// The reading of a sheets file, line by line: comments and empty lines,
// the roster before the first match heading, then the match headings and
// the game lines. Every line is read to its end or to linemax bytes, and
// the file to filemax, so any input costs bounded time and memory.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "boxes.h"
#include "console.h"
#include "diags.h"
#include "filekind.h"
#include "heading.h"
#include "linein.h"
#include "names.h"
#include "quotes.h"
#include "rules.h"
#include "scoring.h"
#include "sheets.h"
#include "strays.h"
#include "text.h"
#include "utf8.h"
#include "winners.h"

// The reading in progress: the file, the line read last, and what the
// messages of later lines need.
struct reading {
	std::FILE *file;
	linein in;               // its lines
	int len;                 // the line's bytes,
	char text[linemax + 1];  // without its line end and its carriage returns
	asread kept;             // and as the file holds it
	int longd[maxros];       // the error of a roster name too long, -1 for none
	straylist strays;        // the game lines whose name is not in the roster
	filelook look;           // what the lines show of a score file, or of a sheets file
};

// Reads the next line into r.text, without its line end and its carriage
// returns. False at the end of the file; a line or a file too long for a
// sheets file ends the reading too, with its error.
static bool getln(reading &r, sheets &s)
{
	lineread got = readline(r.in, r.text, &r.kept);
	r.len = r.in.len;
	if (got == lfile)
		tell(s.lines + 1, r.len + 1, true, "the file goes on past %ld bytes, far longer than any sheets file: "
			"nothing after this is read", filemax);
	else if (got == llong)
		tell(s.lines + 1, r.len + 1, true, "this line goes on past %d bytes, far longer than any line of a sheets "
			"file: nothing after this is read", linemax);
	s.cut = got == lfile || got == llong;
	if (got != lline)
		return false;
	s.lines++;
	s.endlf = r.in.lf;
	s.crlf = r.in.crlf;
	return true;
}

// The column of byte i of the roster name at r.text[k]: in quotes, after
// the quote and with a quote inside written twice.
static int column(const reading &r, int k, int i)
{
	if (r.text[k] != '"')
		return k + 1 + i;
	int j = k + 1;
	for (int o = 0; o < i; o++, j++)
		if (r.text[j] == '"')
			j++;
	return j + 1;
}

// The error of a roster name of the given bytes at raw, at col of line,
// that is longer than skorvel reads. The diagnostic.
static int longname(int line, int col, const char *raw, int bytes)
{
	int letters = 0;
	for (int i = 0; i < bytes; i++)
		letters += (static_cast<unsigned char>(raw[i]) & 0xc0) != 0x80;
	char many[96] = "";
	if (letters != bytes)
		std::snprintf(many, sizeof many, " (%d letters: in UTF-8 a letter with an accent takes two bytes)", letters);
	return tell(line, col, true, "the name \"%s\" is %d bytes long%s, and skorvel reads names of at most %d bytes",
		shown(raw, bytes), bytes, many, namemax);
}

// The faults of player p's name, of the given bytes at r.text[k] (raw,
// or in quotes), as skorvel would read it and its report show it, as the
// checker warns of them in the score file: too long, empty, a NUL or a
// Ctrl-Z, a blank at either end (which only quotes keep), a control
// character, a byte that is not UTF-8, a # at its start, the same as
// another's or alike to the eye.
// The error of a name too long, which its game lines may add notes to; -1
// for none.
static int rosterfaults(const reading &r, const sheets &s, int p, const char *raw, int bytes, int k)
{
	static const char keep[] = "take the blank out of the quotes, unless the score file is to keep it";
	int line = s.lines, col = k + 1, toolong = -1;
	namefaults f;
	findfaults(raw, bytes, f);
	if (bytes > namemax)
		toolong = longname(line, col, raw, bytes);
	if (f.empty)
		tell(line, 0, false, "player %d has no name: the report shows an empty name (write the name between "
			"the quotes, if the player has one)", p + 1);
	if (f.stop >= 0)
		tell(line, col + f.stop, true, "a name cannot hold %s: skorvel %s", raw[f.stop] ? "a Ctrl-Z" : "a NUL byte",
			raw[f.stop] ? "takes it for the end of the score file" : "shows the name only up to it");
	unsigned how;
	int q = p < maxros ? twin(s.name[p], s.name[0], rosnam, p, how) : -1;
	if (q >= 0 && how == nsame)
		tell(line, 0, false,
			"player %d has the same name as player %d, \"%s\": in each match the first game line of that "
			"name goes to player %d and the second to player %d, and skorvel's report cannot tell them apart",
			p + 1, q + 1, shown(s.name[p], static_cast<int>(std::strlen(s.name[p]))), q + 1, p + 1);
	else if (q >= 0)
		tell(line, 0, false, "player %d's name is player %d's, \"%s\", but for %s: skorvel's report cannot tell "
			"them apart; write the two names so that they differ in a letter, such as an initial", p + 1, q + 1,
			shown(s.name[q], static_cast<int>(std::strlen(s.name[q]))),
			how & naccent ? "how a letter with an accent is stored, which looks the same" : "blanks at its ends");
	if (f.lead >= 0)
		tell(line, column(r, k, f.lead), false, "player %d's name begins with a blank, which skorvel keeps as part "
			"of the name though its report does not show it: %s", p + 1, keep);
	if (f.trail >= 0)
		tell(line, column(r, k, f.trail), false, "player %d's name ends in a blank, which skorvel keeps as part of "
			"the name though its report does not show it: %s", p + 1, keep);
	if (f.control >= 0)
		tell(line, column(r, k, f.control), false, "player %d's name holds the control character %s, which "
			"skorvel's report writes to the screen as it is: take it out of the name", p + 1,
			shown(raw + f.control, 1));
	if (f.notutf8 >= 0)
		tell(line, column(r, k, f.notutf8), false, "player %d's name holds the byte %s, which is not UTF-8: the JSON "
			"and the CSV of skorvel-check show it as U+FFFD, as they show every such byte; write the name in UTF-8",
			p + 1, shown(raw + f.notutf8, 1));
	if (f.hash)
		tell(line, column(r, k, 0), false, "player %d's name begins with #, so its line in the score file looks "
			"like a separator line, though skorvel reads it as the name: a name that begins with a letter reads "
			"as one to a person too", p + 1);
	return toolong;
}

// The name that the game line begins with, from r.text[k], into nm: the
// longest roster name followed by a colon, a quoted name, or else the text
// before the first colon. The index past the colon; -1 when the line has
// no colon, -2 when a quoted name has no closing quote, -3 when no colon
// follows it.
static int gamename(const reading &r, const sheets &s, int k, char *nm, int size)
{
	const char *text = r.text;
	int end = -1, len = r.len;
	if (text[k] == '"') {
		int bytes;
		end = unquote(r.text, r.len, k, nm, size, bytes);
		if (end < 0)
			return -2;
	} else {
		// The longest roster name that the line begins with, then a colon.
		int best = -1;
		for (int q = 0; q < s.nros && q < maxros; q++) {
			int n = static_cast<int>(std::strlen(s.name[q])), j = k + n;
			if (n == 0 || n <= best || std::strncmp(text + k, s.name[q], static_cast<std::size_t>(n)) != 0)
				continue;
			while (j < len && blank(text[j]))
				j++;
			if (j < len && text[j] == ':') {
				best = n;
				end = k + n;
			}
		}
		if (best < 0) {
			const char *colon = static_cast<const char *>(std::memchr(text + k, ':', static_cast<std::size_t>(len - k)));
			if (colon == nullptr)
				return -1;
			int n = static_cast<int>(colon - (text + k));
			while (n > 0 && blank(text[k + n - 1]))
				n--;
			std::snprintf(nm, static_cast<std::size_t>(size), "%.*s", n, text + k);
			return static_cast<int>(colon - text) + 1;
		}
		std::snprintf(nm, static_cast<std::size_t>(size), "%.*s", best, text + k);
	}
	while (end < len && blank(text[end]))
		end++;
	if (end == len || text[end] != ':')
		return -3;
	return end + 1;
}

// The total written after "=", r.text[k] to the end of the line, against
// what the balls make.
static void readtotal(const reading &r, int line, int k, sgame &g, const char *whose)
{
	const char *text = r.text;
	while (k < r.len && blank(text[k]))
		k++;
	int e = r.len, v = 0, d = 0;
	while (e > k && blank(text[e - 1]))
		e--;
	for (int j = k; j < e && text[j] >= '0' && text[j] <= '9'; j++, d++)
		v = v < 10000 ? 10 * v + (text[j] - '0') : v;
	g.total = -2;  // written, but no number
	if (k == e) {
		tell(line, k + 1, true, "%s: no total after the =: write the total on the sheet, or no =", whose);
		return;
	}
	if (d != e - k) {
		tell(line, k + 1, true, "%s: the total \"%s\" is no number", whose, shown(text + k, e - k));
		return;
	}
	g.total = v;
	if (!g.fine)
		return;
	if (total(g.pts) == v)
		return;
	char list[96] = "";
	int at = 0, last = lastball(g.n);
	if (last < 0)
		last = 0;  // a game of no ball: frame 1's running total, 0, is what the balls make
	std::int16_t run[maxfrm];
	running(g.pts, run);
	for (int f = 0; f <= last; f++)
		at += std::snprintf(list + at, sizeof list - static_cast<std::size_t>(at), "%s%d", f ? " " : "", run[f]);
	tell(line, k + 1, true,
		"%s: the sheet's total is %d, but the balls as typed make %d; their running totals, frame by frame: "
		"%s (the commonest cause is one ball typed wrong)",
		whose, v, run[last], list);
}

// What an unfinished game on the given line lacks: the next ball a whole game needs.
static void tellunfinished(int line, const sgame &g, const char *whose)
{
	int last = lastball(g.n);
	if (last < 0) {
		tell(line, 0, false, "%s: the game has no balls: skorvel scores it 0", whose);
		return;
	}
	nextball b;
	int f = last, kind = bfirst;
	if (next(last, g.balls[last], g.n[last], b))
		kind = b.kind;
	else
		f++;
	tell(line, 0, false,
		"%s: the game is unfinished: it stops before frame %d's %s; skorvel scores the balls there are",
		whose, f + 1, ballword[kind]);
}

// The player whose roster name is too long and that name nm of a game
// line of block m shortens: the name's start, which is all a name of at
// most namemax bytes can hold of it. A note to that name's error says so.
// -1 for none.
static int shortened(const reading &r, const sheets &s, int m, int col, const char *nm)
{
	int n = static_cast<int>(std::strlen(nm)), p = -1;
	for (int q = 0; q < s.nros && q < maxros; q++) {
		bool starts = r.longd[q] >= 0 && n > 0 && n < static_cast<int>(std::strlen(s.name[q])) &&
			std::strncmp(nm, s.name[q], static_cast<std::size_t>(n)) == 0;
		if (starts && (p < 0 || (m >= 0 && s.game[m][p].line != 0)))
			p = q;  // the first such player whose game line the block lacks
	}
	if (p >= 0)
		note(r.longd[p], s.lines, col, "\"%s\" here is read as %s, whose name it shortens: shorten the roster's "
			"name the same way", shown(nm, n), called(s.name[p]));
	return p;
}

// The player whose game line in block m (-1 for a block that is no match)
// names nm at r.text[k]: the roster's name, or the one that nm shortens;
// -1 for none, its error said: a second game line of the player in the
// block, or a name not in the roster.
static int playerof(reading &r, const sheets &s, int m, int k, const char *nm)
{
	int p = -1, had = -1;
	for (int q = 0; q < s.nros && q < maxros && p < 0; q++)
		if (std::strcmp(nm, s.name[q]) == 0) {
			if (m < 0 || s.game[m][q].line == 0)
				p = q;
			else
				had = q;
		}
	if (p < 0 && had < 0 && (had = shortened(r, s, m, k + 1, nm)) >= 0 && (m < 0 || s.game[m][had].line == 0)) {
		p = had;
		had = -1;
	}
	if (p < 0 && had >= 0)
		tell(s.lines, k + 1, true, "match %d: a second game line for %s; the first is on line %d", m + s.shift,
			called(nm), s.game[m][had].line);
	else if (p < 0)
		stranger(r.strays, s, m, k + 1, nm);
	return p;
}

// A game line of match block m (-1 for a block that is no match).
static void readgame(reading &r, sheets &s, int m)
{
	const char *text = r.text;
	int k = 0, line = s.lines;
	while (k < r.len && blank(text[k]))
		k++;
	char nm[rosnam];
	int colon = gamename(r, s, k, nm, sizeof nm);
	if (colon < 0) {
		if (colon == -1)
			tell(line, k + 1, true,
				"this line is no game line: a game line is the player's name as in the roster, a colon, and the "
				"game's boxes%s",
				s.nros > 0 ? "" : " (and the roster, the lines before the first match heading, is empty)");
		else
			tell(line, k + 1, true, colon == -2 ? "the quoted name has no closing quote"
							       : "no colon after the quoted name");
		return;
	}
	int p = playerof(r, s, m, k, nm);
	char who[4 * rosnam + 16];  // kept apart from shown's buffers, which the messages below use
	std::snprintf(who, sizeof who, "%s", called(nm));
	sgame g = {};
	g.total = -1;
	const char *eq = static_cast<const char *>(std::memchr(text + colon, '=', static_cast<std::size_t>(r.len - colon)));
	int e = eq != nullptr ? static_cast<int>(eq - text) : r.len;
	char whose[sizeof who + 24];
	if (m >= 0)
		std::snprintf(whose, sizeof whose, "match %d, %s", m + s.shift, who);  // as its heading says
	else
		std::snprintf(whose, sizeof whose, "%s", who);
	boxline b = readboxes(text, colon, e, line, whose, g.balls, g.n);
	g.fine = b.fine;
	g.whole = b.whole;
	if (b.eleventh)
		g.total = -2;  // the error says what the end of the line should be: no word more of a total, but after an =
	if (g.fine)
		gamepoints(g.balls, g.n, g.pts);
	if (eq != nullptr)
		readtotal(r, line, e + 1, g, whose);
	if (g.fine && !g.whole && p >= 0 && m >= 0)
		tellunfinished(line, g, whose);
	g.line = line;
	g.read = r.kept;
	if (p >= 0 && m >= 0)
		s.game[m][p] = g;
}

// A roster name written without quotes, raw (bytes long) at column k + 1
// of line, into nm (rosnam bytes); false for a game line, which is none.
static bool barename(int line, int k, const char *raw, int bytes, char *nm)
{
	// A game line typed above the first heading is too long for a name and
	// has a colon; a name may hold a colon too.
	bool game = bytes > namemax && std::memchr(raw, ':', static_cast<std::size_t>(bytes)) != nullptr;
	if (game) {
		tell(line, k + 1, true,
			"a game line before the first match heading: the lines before it are the roster, one name a "
			"line; begin the games with a line \"match 0\"");
		return false;
	}
	std::snprintf(nm, rosnam, "%.*s", bytes, raw);
	int m;
	if (heading(raw, bytes, m, true))
		tell(line, k + 1, false, "\"%s\" is read as a player's name, though it looks like a match heading: "
			"write the heading \"match %d\", with a blank before the number and nothing after it, or the "
			"name in double quotes to keep it", shown(raw, bytes), m);
	return true;
}

// A line before the first match heading: a name of the roster.
static void readname(reading &r, sheets &s)
{
	const char *text = r.text;
	int k = 0, e = r.len, line = s.lines;
	while (k < e && blank(text[k]))
		k++;
	while (e > k && blank(text[e - 1]))
		e--;
	char nm[rosnam];
	const char *raw = text + k;
	int bytes = e - k;
	if (text[k] == '"') {
		int end = unquote(r.text, r.len, k, nm, sizeof nm, bytes);
		if (end < 0) {
			tell(line, k + 1, true, "the quoted name has no closing quote");
			return;
		}
		if (end < e) {
			tell(line, end + 1, true, "text after the quoted name: a roster line holds one name");
			return;
		}
		raw = nm;
		bytes = static_cast<int>(std::strlen(nm));
	} else if (!barename(line, k, raw, bytes, nm)) {
		return;
	}
	int p = s.nros++;
	if (p == maxply)
		tell(line, k + 1, true, "a fifth player: skorvel's tables hold four");
	if (p < maxros) {
		std::memcpy(s.name[p], nm, sizeof nm);
		s.nameline[p] = line;
		s.nameread[p] = r.kept;
	}
	int d = rosterfaults(r, s, p, raw, bytes, k);
	if (p < maxros)
		r.longd[p] = d;
}

// A score file given for a sheets file: skorvel's own input, which the
// reading of a sheets file takes for a roster of its lines, with errors
// about fifth players and long names that help nobody. Whether the file
// reads as one by the rule that the checker goes by too (filekind.h: a
// count, that many names, then lines of numbers, and no match heading or
// game line after the names); if so, one error in place of all of its
// reading's says so and how to check it with skorvel-check.
static bool scorefile(const reading &r, sheets &s, const char *file)
{
	if (lookedkind(r.look, !s.cut) != kscores)
		return false;
	bool piped = std::strcmp(file, "-") == 0;  // skorvel-check reads files, not standard input
	cleardiags();
	tell(1, 0, true, "this is a score file, not a sheets file: a count like this one, then the players' names "
		"and the lines of numbers that skorvel reads as they are; check it with skorvel-check, which names "
		"every mistake in it: skorvel-check %s%s", piped ? "FILE" : argname(file), piped ? ", FILE holding it" : "");
	s.scores = true;
	return true;
}

// The line just read, as the source of the diagnostics from the first on
// that stand on line n: what a terminal shows with a caret under them.
static void keepline(const reading &r, int n, int first)
{
	int len = r.len < srclen ? r.len : srclen - 1;
	for (int d = first; d < ndiag; d++) {
		diag &x = diagat(d);
		if (x.line == n) {
			std::memcpy(x.src, r.text, static_cast<std::size_t>(len));
			x.src[len] = '\0';
		}
	}
}

// The blocks read as numbered from 1 were not after all: each goes back to
// its own number, and its heading is the mistake that it was.
static void unshift(sheets &s)
{
	int n = s.heads;
	for (int b = n; b > 0; b--) {
		std::memcpy(s.game[b], s.game[b - 1], sizeof s.game[b]);
		s.headline[b] = s.headline[b - 1];
	}
	std::memset(s.game[0], 0, sizeof s.game[0]);
	s.headline[0] = 0;
	s.heads = 0;
	s.shift = 0;
	for (int b = 1; b <= n; b++)
		tell(s.headline[b], 0, true, "match %d before match 0: the blocks go in the order match 0, match 1, "
			"match 2", b);
}

// A heading of match m while the headings may count from 1: the block its
// game lines go to in b, or false when they do not count so.
static bool fromone(sheets &s, int m, int &b)
{
	bool first = true;
	for (int i = 0; i < maxmat; i++)
		first = first && s.headline[i] == 0;
	if (m == 1 && first)
		s.shift = 1;
	if (s.shift == 0)
		return false;
	b = -1;
	if (s.heads == maxmat) {
		tell(s.lines, 0, true, "a fourth match heading, after match 1, match 2 and match 3; the game lines after it "
			"are read but belong to no match");
		return true;
	}
	if (m - 1 != s.heads) {
		unshift(s);
		return false;
	}
	b = s.heads;
	s.headline[s.heads++] = s.lines;
	if (s.heads == maxmat)
		tell(s.headline[0], 0, true, "the matches are numbered 0 to 2, as skorvel's report numbers them "
			"(\"Winner for match 0\"): head these blocks match 0, match 1 and match 2, not match 1, match 2 "
			"and match 3");
	return true;
}

// A match heading of match m: the blocks come once each, in order. The
// block its game lines go to; -1 for none.
static int readheading(sheets &s, int m)
{
	int b;
	if (fromone(s, m, b))
		return b;
	if (m >= maxmat) {
		tell(s.lines, 0, true, "there is no match %d: the blocks are match 0, match 1 and match 2; the game lines "
			"after this heading are read but belong to no match", m);
		return -1;
	}
	if (s.headline[m] != 0) {
		tell(s.lines, 0, true, "match %d again: its block begins on line %d; the game lines after this heading "
			"are read but belong to no match", m, s.headline[m]);
		return -1;
	}
	if (m != s.heads)
		tell(s.lines, 0, true, "match %d before match %d: the blocks go in the order match 0, match 1, match 2", m,
			s.heads);
	s.headline[m] = s.lines;
	if (m == s.heads)
		while (s.heads < maxmat && s.headline[s.heads] != 0)
			s.heads++;
	return m;
}

// The sheets file named file opened to be read, standard input when piped;
// nullptr when it cannot be read, errno saying why.
static std::FILE *opensheets(const char *file, bool piped)
{
	std::FILE *in = stdin;
	if (piped)
		binary(stdin);
	else if ((in = std::fopen(file, "rb")) == nullptr)
		return nullptr;
	int c = std::getc(in);  // some systems open a directory and fail at the first read
	if (c == EOF && std::ferror(in)) {
		int e = errno;
		if (!piped)
			std::fclose(in);
		errno = e;
		return nullptr;
	}
	std::ungetc(c, in);
	return in;
}

bool readsheets(const char *file, sheets &s)
{
	reading r;
	s = {};
	s.endlf = true;
	cleardiags();
	bool piped = std::strcmp(file, "-") == 0;
	if ((r.file = opensheets(file, piped)) == nullptr)
		return false;
	linefrom(r.in, r.file, linemax, filemax, false);
	r.strays.n = 0;
	lookfrom(r.look);
	for (int &d : r.longd)
		d = -1;
	int m = -1, first = ndiag;
	bool roster = true;
	for (; getln(r, s); first = ndiag) {
		int k = 0, h;
		lookat(r.look, r.text, r.len);
		while (k < r.len && blank(r.text[k]))
			k++;
		if (k == r.len || r.text[k] == '#')
			continue;
		if (heading(r.text, r.len, h, false)) {
			roster = false;
			m = readheading(s, h);
		} else if (roster) {
			readname(r, s);
		} else {
			readgame(r, s, m);
		}
		keepline(r, s.lines, first);
	}
	keepline(r, s.lines + 1, first);  // a line or a file too long, as far as it was read
	if (s.shift != 0 && s.heads < maxmat)
		unshift(s);  // no match 3 came to settle it
	if (!scorefile(r, s, file))
		placestrays(r.strays, s);
	if (!piped)
		std::fclose(r.file);
	return true;
}

void complete(const sheets &s)
{
	if (s.cut || s.scores)
		return;  // what was not read cannot be missing, nor a tournament's blocks from a score file
	int last = s.lines > 0 ? s.lines : 1, none = 0, first = 0, head = 0;
	for (int m = 0; m < maxmat; m++)
		if (s.headline[m] != 0 && (head == 0 || s.headline[m] < head))
			head = s.headline[m];
	if (s.nros == 0 && head == 0 && nerror == 0) {  // nothing read, and nothing that failed to read
		tell(1, 0, true, "%s: a sheets file holds the roster, the players' names one a line, then the blocks "
			"match 0, match 1 and match 2, each with a game line for every player",
			s.lines == 0 ? "the file is empty" : "the file holds only comments and empty lines");
		return;
	}
	if (s.nros == 0 && head > 0)  // without a heading, the file is no tournament yet
		tell(head, 0, false, "the roster is empty: no name stands before the first match heading, so "
			"the score file holds no players and skorvel's report names nobody as a winner; write the "
			"players' names above it, one a line");
	for (int m = 0; m < maxmat; m++) {
		if (s.headline[m] == 0) {
			tell(last, 0, true, "match %d is missing: a sheets file has three blocks, match 0, match 1 and "
				"match 2, each headed by its line \"match N\"", m);
			continue;
		}
		for (int p = 0; p < s.nros && p < maxros; p++) {
			const sgame &g = s.game[m][p];
			if (g.line == 0 && g.likely == 0)
				tell(s.headline[m], 0, true, "match %d has no game line for %s: add it to its block; a game "
					"that was not bowled is a game line with no boxes, %s:", m + s.shift, called(s.name[p]), called(s.name[p]));
			else if (g.total == -1 && bowled(g.n) && none++ == 0)
				first = g.line;
		}
	}
	if (none == 1)
		tell(first, 0, false, "1 game has no total; the totals on the sheet catch a ball typed wrong");
	else if (none > 1)
		tell(first, 0, false, "%d games have no total; the totals on the sheet catch a ball typed wrong", none);
}
