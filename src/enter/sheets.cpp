// The reading of a sheets file, line by line: comments and empty lines,
// the roster before the first match heading, then the match headings and
// the game lines. Every line is read to its end or to linemax bytes, and
// the file to filemax, so any input costs bounded time and memory.
#include <cerrno>
#include <cstring>

#include "boxes.h"
#include "check.h"
#include "console.h"
#include "enter.h"
#include "rules.h"
#include "utf8.h"
#include "winners.h"

bool blank(char c) { return c == ' ' || c == '\t'; }

const char *called(const char *nm)
{
	char q[2 * rosnam + 3];
	quoted(nm, q, sizeof q);
	return shown(q, static_cast<int>(std::strlen(q)));
}

// Player p's name as diagnostics show it.
static const char *named(const sheets &s, int p) { return called(s.name[p]); }

// Whether s reads as a match heading, "match 2", of match m; or, loose,
// as one but for its blank or a mark after it ("match2", "match 2:"): a
// roster line of that shape is a heading that a typist slipped on far more
// often than a name, but it stands as a name, so it is only warned of.
bool heading(const char *s, int len, int &m, bool loose)
{
	static const char word[] = "match";
	int k = 0, d = 0;
	while (k < len && blank(s[k]))
		k++;
	for (int i = 0; word[i] != '\0'; i++, k++)
		if (k == len || (s[k] | 0x20) != word[i])
			return false;
	int after = k;
	while (k < len && blank(s[k]))
		k++;
	bool spaced = k > after;
	for (m = 0; k < len && s[k] >= '0' && s[k] <= '9'; k++, d++)
		m = m < 1000 ? 10 * m + (s[k] - '0') : m;
	bool mark = k < len && (s[k] == ':' || s[k] == '.');
	if (mark)
		k++;
	while (k < len && blank(s[k]))
		k++;
	if (d == 0 || k != len)
		return false;
	return (spaced && !mark) != loose;  // a heading has its blank and nothing after the number
}

// The reading in progress: the line and where it is.
static std::FILE *in;
static char text[linemax + 1];
static int len, line;
static long taken;
// Headings numbered from 1 (match 1, match 2, match 3, as people count)
// are read as the blocks one lower while they go so, since match 0 must
// come first: shift is then 1, what a heading's number is above its block's.
static int shift;

// Reads the next line into text, without its line end and its carriage
// returns. False at the end of the file; a line or a file too long for a
// sheets file ends the reading too, with its error.
static bool getln(sheets &s)
{
	len = 0;
	int c, prev = EOF;
	for (; (c = std::getc(in)) != EOF; prev = c) {
		if (++taken > filemax) {
			tell(s, line + 1, len + 1, true, "the file goes on past %ld bytes, far longer than any sheets "
				"file: nothing after this is read", filemax);
			s.cut = true;
			return false;
		}
		if (c == '\n')
			break;
		if (c == '\r')
			continue;
		if (len == linemax) {
			tell(s, line + 1, len + 1, true, "this line goes on past %d bytes, far longer than any line of a "
				"sheets file: nothing after this is read", linemax);
			s.cut = true;
			return false;
		}
		text[len++] = static_cast<char>(c);
	}
	if (c == EOF && len == 0)
		return false;
	text[len] = '\0';
	line++;
	s.endlf = c == '\n';
	s.crlf = s.endlf && prev == '\r';
	if (line == 1 && len >= 3 && std::memcmp(text, "\xef\xbb\xbf", 3) == 0) {
		// A byte-order mark is no text of the line; columns count after it.
		std::memmove(text, text + 3, static_cast<std::size_t>(len - 2));
		len -= 3;
	}
	return true;
}

// A quoted name at text[k] ("" stands for a quote inside) into out. The
// index past the closing quote, or -1 when there is none.
static int unquote(int k, char *out, int size)
{
	int o = 0;
	for (k++; k < len; k++) {
		if (text[k] == '"' && (k + 1 == len || text[k + 1] != '"'))
			break;
		if (text[k] == '"')
			k++;
		if (o < size - 1)
			out[o++] = text[k];
	}
	out[o] = '\0';
	return k < len ? k + 1 : -1;
}

// The faults of a roster name of the given bytes, at column col, as
// skorvel would read it; player p's, whose name is stored.
static void checkname(sheets &s, int p, const char *raw, int bytes, int col)
{
	if (bytes > namemax) {
		int letters = 0;
		for (int k = 0; k < bytes; k++)
			letters += (static_cast<unsigned char>(raw[k]) & 0xc0) != 0x80;
		char many[96] = "";
		if (letters != bytes)
			std::snprintf(many, sizeof many, " (%d letters: in UTF-8 a letter with an accent takes two bytes)",
				letters);
		tell(s, line, col, true, "the name \"%s\" is %d bytes long%s, and skorvel reads names of at most %d bytes",
			shown(raw, bytes), bytes, many, namemax);
	}
	if (bytes == 0)
		tell(s, line, 0, false, "player %d has no name: the report shows an empty name (write the name between "
			"the quotes, if the player has one)", p + 1);
	for (int k = 0; k < bytes; k++)
		if (raw[k] == '\0' || raw[k] == 26) {
			tell(s, line, col + k, true, "a name cannot hold %s: skorvel %s", raw[k] ? "a Ctrl-Z" : "a NUL byte",
				raw[k] ? "takes it for the end of the score file" : "shows the name only up to it");
			break;
		}
	for (int q = 0; q < p && p < maxros; q++)
		if (std::strcmp(s.name[q], s.name[p]) == 0) {
			tell(s, line, 0, false,
				"player %d has the same name as player %d, \"%s\": in each match the first game line of that "
				"name goes to player %d and the second to player %d, and skorvel's report cannot tell them apart",
				p + 1, q + 1, shown(s.name[p], static_cast<int>(std::strlen(s.name[p]))), q + 1, p + 1);
			break;
		} else if (s.name[p][0] != '\0' && alike(s.name[q], s.name[p])) {
			tell(s, line, 0, false, "player %d's name is player %d's, \"%s\", but for blanks at its ends: "
				"skorvel's report cannot tell them apart; write the two names so that they differ in a letter, "
				"such as an initial", p + 1, q + 1, shown(s.name[q], static_cast<int>(std::strlen(s.name[q]))));
			break;
		}
}

// The column of byte i of the roster name at text[k]: in quotes, after the
// quote and with a quote inside written twice.
static int column(int k, int i)
{
	if (text[k] != '"')
		return k + 1 + i;
	int j = k + 1;
	for (int o = 0; o < i; o++, j++)
		if (text[j] == '"')
			j++;
	return j + 1;
}

// What of player p's name, of the given bytes at text[k], skorvel's report
// shows otherwise than the sheets file holds it, as the checker warns of it
// in the score file: a blank at either end (which only quotes keep), a
// control character.
static void looks(sheets &s, int p, const char *nm, int bytes, int k)
{
	static const char keep[] = "take the blank out of the quotes, unless the score file is to keep it";
	if (bytes > 0 && nm[0] == ' ')
		tell(s, line, column(k, 0), false, "player %d's name begins with a blank, which skorvel keeps as part of "
			"the name though its report does not show it: %s", p + 1, keep);
	if (bytes > 1 && nm[bytes - 1] == ' ')
		tell(s, line, column(k, bytes - 1), false, "player %d's name ends in a blank, which skorvel keeps as part "
			"of the name though its report does not show it: %s", p + 1, keep);
	for (int i = 0; i < bytes; i++) {
		unsigned char c = static_cast<unsigned char>(nm[i]);
		if (c == '\0' || c == 26)
			return;  // an error of its own
		if (c < 0x20 || c == 0x7f) {
			tell(s, line, column(k, i), false, "player %d's name holds the control character %s, which skorvel's "
				"report writes to the screen as it is: take it out of the name", p + 1, shown(nm + i, 1));
			return;
		}
	}
}

// The name that the game line begins with, from text[k], into nm: the
// longest roster name followed by a colon, a quoted name, or else the text
// before the first colon. The index past the colon; -1 when the line has
// no colon, -2 when a quoted name has no closing quote, -3 when no colon
// follows it.
static int player(const sheets &s, int k, char *nm, int size)
{
	int end = -1;
	if (text[k] == '"') {
		end = unquote(k, nm, size);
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

// Whether the marks text[k] to text[end] all stand as frame f's balls
// after its first n, and whether the frame is whole after them.
static bool fits(int f, const int *had, int n, int k, int end, bool &whole)
{
	int b[maxbal];
	char why[160];
	std::memcpy(b, had, sizeof b[0] * static_cast<std::size_t>(n));
	for (; k < end; k++) {
		int pins;
		if (n == maxbal || !mark(f, b, n, text[k], pins, why, sizeof why))
			return false;
		b[n++] = pins;
	}
	nextball nb;
	whole = !next(f, b, n, nb);
	return true;
}

// Whether the box text[k] to text[end], frame f's first, is a strike typed
// as 10: it begins with 10, which reads as a 1 and a miss, and so is no
// frame (or stops short, and more boxes follow), but with X for the 10 it is.
static bool tenforx(int f, int k, int end, int e)
{
	if (end - k < 2 || text[k] != '1' || text[k + 1] != '0')
		return false;
	bool last = true, whole;
	for (int j = end; j < e; j++)
		last = last && blank(text[j]);
	static const int none[1] = {0}, strike[1] = {10};
	if (fits(f, none, 0, k, end, whole) && (whole || last))
		return false;  // it reads as it stands
	return fits(f, strike, 1, k + 2, end, whole) && (whole || last);
}

// Reads one box, text[k] up to the next blank or e, as the marks of frame
// f's next balls in g; k ends past it. False when a mark is refused, which
// is said once for the box.
static bool box(sheets &s, int &k, int e, int f, sgame &g, const char *whose)
{
	int end = k;
	while (end < e && !blank(text[end]))
		end++;
	char why[160];
	// A byte that is no mark is named as such wherever it stands in the
	// box, before the box's shape is judged.
	for (int j = k, n = 1; j < end; j += n) {
		n = utf8(reinterpret_cast<const unsigned char *>(text + j), end - j);
		n = n > 0 ? n : 1;  // a byte that begins no UTF-8 letter on its own
		if (nomark(f, text + j, n, why, sizeof why)) {
			tell(s, line, j + 1, true, "%s, %s", whose, why);
			k = end;
			return false;
		}
	}
	bool ok = true;
	if (g.n[f] == 0 && tenforx(f, k, end, e)) {
		// Read as the strike it stands for, so that the boxes after it
		// stay in their frames.
		tell(s, line, k + 1, true, "%s, frame %d: a strike is written X, not 10, which reads as a 1 and a miss; "
			"write X%.*s", whose, f + 1, end - k - 2, text + k + 2);
		g.balls[f][g.n[f]++] = 10;
		k += 2;
		ok = false;
	}
	for (; k < end; k++) {
		int pins;
		if (!mark(f, g.balls[f], g.n[f], text[k], pins, why, sizeof why)) {
			tell(s, line, k + 1, true, "%s, %s", whose, why);
			k = end;
			return false;
		}
		g.balls[f][g.n[f]++] = pins;
	}
	return ok;
}

// Reads the boxes of a game line, text[k] to text[e], into g: every mark
// through the box reader, the boxes as frames. Names the mistakes of
// whose game, "match 0, Alpha".
static void games(sheets &s, int k, int e, sgame &g, const char *whose)
{
	int f = 0, shortf = -1, shortcol = 0;
	g.fine = true;
	while (k < e) {
		while (k < e && blank(text[k]))
			k++;
		if (k == e)
			break;
		int at = k;
		if (f == maxfrm) {
			int d = at;  // the last token all digits: a total without its =
			while (d < e && text[d] >= '0' && text[d] <= '9')
				d++;
			if (d == e)
				tell(s, line, at + 1, true, "%s: an eleventh box, %.*s: the total without an = before it? "
					"Write it \"= %.*s\"", whose, e - at, text + at, e - at, text + at);
			else
				tell(s, line, at + 1, true,
					"%s: an eleventh box: a game has ten frames, and the tenth box holds its bonus balls "
					"too, with nothing between its marks (X72)",
					whose);
			g.fine = false;
			g.total = -2;  // the error says what the end of the line should be: no word more of a total
			return;
		}
		if (shortf >= 0) {
			bool rest = text[at] == '/' || text[at] == 'T' || (text[at] >= '0' && text[at] <= '9') || text[at] == '-';
			tell(s, line, shortcol, true,
				"%s, frame %d: the box ends after %d ball%s, and the frame needs another; only the "
				"last box of an unfinished game may stop short%s",
				whose, shortf + 1, g.n[shortf], g.n[shortf] == 1 ? "" : "s",
				rest ? " (a box's marks are written with nothing between them: 7/, not 7 /)" : "");
			g.fine = false;
			// Marks that go on with the frame are read as its own, so that
			// the boxes after stay in step and say nothing more of it.
			if (rest)
				f = shortf;
			shortf = -1;
		}
		bool ok = box(s, k, e, f, g, whose);
		g.fine = g.fine && ok;
		nextball b;
		if (ok && next(f, g.balls[f], g.n[f], b)) {
			shortf = f;
			shortcol = k;
		}
		f++;
	}
	g.whole = g.fine && f == maxfrm && shortf < 0;
}

// The total written after "=", text[k] to the end of the line, against
// what the balls make.
static void totals(sheets &s, int k, sgame &g, const char *whose)
{
	while (k < len && blank(text[k]))
		k++;
	int e = len, v = 0, d = 0;
	while (e > k && blank(text[e - 1]))
		e--;
	for (int j = k; j < e && text[j] >= '0' && text[j] <= '9'; j++, d++)
		v = v < 10000 ? 10 * v + (text[j] - '0') : v;
	g.total = -2;  // written, but no number
	if (k == e) {
		tell(s, line, k + 1, true, "%s: no total after the =: write the total on the sheet, or no =", whose);
		return;
	}
	if (d != e - k) {
		tell(s, line, k + 1, true, "%s: the total \"%s\" is no number", whose, shown(text + k, e - k));
		return;
	}
	g.total = v;
	if (!g.fine)
		return;
	if (total(g.pts) == v)
		return;
	char list[96] = "";
	int at = 0, last = maxfrm - 1;
	while (last > 0 && g.n[last] == 0)
		last--;
	std::int16_t run = 0;
	for (int f = 0; f <= last; f++) {
		run = static_cast<std::int16_t>(run + g.pts[f]);
		at += std::snprintf(list + at, sizeof list - static_cast<std::size_t>(at), "%s%d", f ? " " : "", run);
	}
	tell(s, line, k + 1, true,
		"%s: the sheet's total is %d, but the balls as typed make %d; their running totals, frame by frame: "
		"%s (the commonest cause is one ball typed wrong)",
		whose, v, run, list);
}

// What an unfinished game lacks: the next ball a whole game needs.
static void lacks(sheets &s, const sgame &g, const char *whose)
{
	int last = maxfrm - 1;
	while (last >= 0 && g.n[last] == 0)
		last--;
	if (last < 0) {
		tell(s, line, 0, false, "%s: the game has no balls: skorvel scores it 0", whose);
		return;
	}
	nextball b;
	int f = last, kind = bfirst;
	if (next(last, g.balls[last], g.n[last], b))
		kind = b.kind;
	else
		f++;
	tell(s, line, 0, false,
		"%s: the game is unfinished: it stops before frame %d's %s; skorvel scores the balls there are",
		whose, f + 1, ballword[kind]);
}

// A name's letters into out (rosnam bytes): an ASCII one as itself, any
// other as 0x80, and one that a combining accent (U+0300 to U+036F)
// follows as one other letter with it. True when the name holds such an
// accent. So the two ways that Unicode stores ü, as one letter or as u and
// its accent, which look the same, leave the same letters, and only one of
// them holds a combining accent.
static bool letters(const char *nm, char *out)
{
	int o = 0;
	bool accent = false;
	for (const unsigned char *c = reinterpret_cast<const unsigned char *>(nm); *c != 0; c++) {
		if ((c[0] == 0xcc && c[1] >= 0x80 && c[1] < 0xc0) || (c[0] == 0xcd && c[1] >= 0x80 && c[1] < 0xb0)) {
			accent = true;
			if (o > 0)
				out[o - 1] = '\x80';
			c++;
		} else if ((*c & 0xc0) != 0x80 && o < rosnam - 1) {  // not the later byte of a UTF-8 letter
			out[o++] = *c < 0x80 ? static_cast<char>(*c) : '\x80';
		}
	}
	out[o] = '\0';
	return accent;
}

// A game line's name nm that is not in the roster, at col.
static void stranger(sheets &s, int col, const char *nm)
{
	char who[4 * rosnam];  // in quotes of its own; kept apart from shown's buffers, which the list uses
	std::snprintf(who, sizeof who, "%s", shown(nm, static_cast<int>(std::strlen(nm))));
	char b[rosnam], r[rosnam];
	bool accent = letters(nm, b);
	for (int q = 0; q < s.nros && q < maxros; q++) {
		if (b[0] != '\0' && letters(s.name[q], r) != accent && std::strcmp(b, r) == 0) {
			tell(s, line, col, true, "\"%s\" is not in the roster: it differs from the roster's %s only in a letter "
				"with an accent, which may look the same but be stored another way; type the name as in the "
				"roster, or copy it from there", who, named(s, q));
			return;
		}
	}
	char list[maxros * (rosnam + 4)] = "";
	for (int q = 0; q < s.nros && q < maxros; q++) {
		std::size_t at = std::strlen(list);
		std::snprintf(list + at, sizeof list - at, "%s%s", q ? ", " : "", named(s, q));
	}
	tell(s, line, col, true, "\"%s\" is not in the roster%s%s%s", who, s.nros ? " (" : "", list,
		s.nros ? ")" : ", which is empty");
}

// A game line of match block m (-1 for a block that is no match).
static void gameline(sheets &s, int m)
{
	int k = 0;
	while (k < len && blank(text[k]))
		k++;
	char nm[rosnam];
	int colon = player(s, k, nm, sizeof nm);
	if (colon < 0) {
		if (colon == -1)
			tell(s, line, k + 1, true,
				"this line is no game line: a game line is the player's name as in the roster, a colon, and the "
				"game's boxes%s",
				s.nros > 0 ? "" : " (and the roster, the lines before the first match heading, is empty)");
		else
			tell(s, line, k + 1, true, colon == -2 ? "the quoted name has no closing quote"
							       : "no colon after the quoted name");
		return;
	}
	int p = -1, had = -1;
	for (int q = 0; q < s.nros && q < maxros && p < 0; q++)
		if (std::strcmp(nm, s.name[q]) == 0) {
			if (m < 0 || s.game[m][q].line == 0)
				p = q;
			else
				had = q;
		}
	char who[4 * rosnam + 16];  // kept apart from shown's buffers, which the list below uses
	std::snprintf(who, sizeof who, "%s", called(nm));
	sgame g = {};
	g.total = -1;
	const char *eq = static_cast<const char *>(std::memchr(text + colon, '=', static_cast<std::size_t>(len - colon)));
	int e = eq != nullptr ? static_cast<int>(eq - text) : len;
	if (p < 0 && had >= 0)
		tell(s, line, k + 1, true, "match %d: a second game line for %s; the first is on line %d", m + shift, who,
			s.game[m][had].line);
	else if (p < 0)
		stranger(s, k + 1, nm);
	char whose[sizeof who + 24];
	if (m >= 0)
		std::snprintf(whose, sizeof whose, "match %d, %s", m + shift, who);  // as its heading says
	else
		std::snprintf(whose, sizeof whose, "%s", who);
	games(s, colon, e, g, whose);
	if (g.fine)
		points(g.balls, g.n, g.pts);
	if (eq != nullptr)
		totals(s, e + 1, g, whose);
	if (g.fine && !g.whole && p >= 0 && m >= 0)
		lacks(s, g, whose);
	g.line = line;
	if (p >= 0 && m >= 0)
		s.game[m][p] = g;
}

// A line before the first match heading: a name of the roster.
static void rosterline(sheets &s)
{
	int k = 0, e = len;
	while (k < e && blank(text[k]))
		k++;
	while (e > k && blank(text[e - 1]))
		e--;
	char nm[rosnam];
	const char *raw = text + k;
	int bytes = e - k;
	if (text[k] == '"') {
		int end = unquote(k, nm, sizeof nm);
		if (end < 0) {
			tell(s, line, k + 1, true, "the quoted name has no closing quote");
			return;
		}
		if (end < e) {
			tell(s, line, end + 1, true, "text after the quoted name: a roster line holds one name");
			return;
		}
		raw = nm;
		bytes = static_cast<int>(std::strlen(nm));
	} else {
		// A game line typed above the first heading is too long for a
		// name and has a colon; a name may hold a colon too.
		bool game = bytes > namemax && std::memchr(raw, ':', static_cast<std::size_t>(bytes)) != nullptr;
		if (game) {
			tell(s, line, k + 1, true,
				"a game line before the first match heading: the lines before it are the roster, one name a "
				"line; begin the games with a line \"match 0\"");
			return;
		}
		std::snprintf(nm, sizeof nm, "%.*s", bytes, raw);
		int m;
		if (heading(raw, bytes, m, true))
			tell(s, line, k + 1, false, "\"%s\" is read as a player's name, though it looks like a match heading: "
				"write the heading \"match %d\", with a blank before the number and nothing after it, or the "
				"name in double quotes to keep it", shown(raw, bytes), m);
	}
	int p = s.nros++;
	if (p == maxply)
		tell(s, line, k + 1, true, "a fifth player: skorvel's tables hold four");
	if (p < maxros) {
		std::memcpy(s.name[p], nm, sizeof nm);
		s.nameline[p] = line;
	}
	checkname(s, p, raw, bytes, k + 1);
	looks(s, p, raw, bytes, k);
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
	shift = 0;
	for (int b = 1; b <= n; b++)
		tell(s, s.headline[b], 0, true, "match %d before match 0: the blocks go in the order match 0, match 1, "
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
		shift = 1;
	if (shift == 0)
		return false;
	b = -1;
	if (s.heads == maxmat) {
		tell(s, line, 0, true, "a fourth match heading, after match 1, match 2 and match 3; the game lines after it "
			"are read but belong to no match");
		return true;
	}
	if (m - 1 != s.heads) {
		unshift(s);
		return false;
	}
	b = s.heads;
	s.headline[s.heads++] = line;
	if (s.heads == maxmat)
		tell(s, s.headline[0], 0, true, "the matches are numbered 0 to 2, as skorvel's report numbers them "
			"(\"Winner for match 0\"): head these blocks match 0, match 1 and match 2, not match 1, match 2 "
			"and match 3");
	return true;
}

// A match heading of match m: the blocks come once each, in order. The
// block its game lines go to; -1 for none.
static int headline(sheets &s, int m)
{
	int b;
	if (fromone(s, m, b))
		return b;
	if (m >= maxmat) {
		tell(s, line, 0, true, "there is no match %d: the blocks are match 0, match 1 and match 2; the game lines "
			"after this heading are read but belong to no match", m);
		return -1;
	}
	if (s.headline[m] != 0) {
		tell(s, line, 0, true, "match %d again: its block begins on line %d; the game lines after this heading "
			"are read but belong to no match", m, s.headline[m]);
		return -1;
	}
	if (m != s.heads)
		tell(s, line, 0, true, "match %d before match %d: the blocks go in the order match 0, match 1, match 2", m,
			s.heads);
	s.headline[m] = line;
	if (m == s.heads)
		while (s.heads < maxmat && s.headline[s.heads] != 0)
			s.heads++;
	return m;
}

bool readsheets(const char *file, sheets &s)
{
	s = {};
	s.endlf = true;
	reset();
	shownpath = file;
	bool std = std::strcmp(file, "-") == 0;
	if (std) {
		in = stdin;
		binary(stdin);
	} else if ((in = std::fopen(file, "rb")) == nullptr) {
		return false;
	}
	int c = std::getc(in);  // some systems open a directory and fail at the first read
	if (c == EOF && std::ferror(in)) {
		int e = errno;
		if (!std)
			std::fclose(in);
		errno = e;
		return false;
	}
	std::ungetc(c, in);
	line = 0;
	taken = 0;
	shift = 0;
	int m = -1;
	bool roster = true;
	while (getln(s)) {
		int k = 0, h;
		while (k < len && blank(text[k]))
			k++;
		if (k == len || text[k] == '#')
			continue;
		if (heading(text, len, h, false)) {
			roster = false;
			m = headline(s, h);
		} else if (roster) {
			rosterline(s);
		} else {
			gameline(s, m);
		}
	}
	if (shift != 0 && s.heads < maxmat)
		unshift(s);  // no match 3 came to settle it
	s.lines = line;
	if (!std)
		std::fclose(in);
	return true;
}

// Whether a game has a ball: a game line with no boxes, a game not
// bowled, has nothing that a total could check.
static bool bowled(const sgame &g)
{
	for (int f = 0; f < maxfrm; f++)
		if (g.n[f] > 0)
			return true;
	return false;
}

void complete(sheets &s)
{
	if (s.cut)
		return;  // what was not read cannot be missing
	int last = s.lines > 0 ? s.lines : 1, none = 0, first = 0, head = 0;
	for (int m = 0; m < maxmat; m++)
		if (s.headline[m] != 0 && (head == 0 || s.headline[m] < head))
			head = s.headline[m];
	if (s.nros == 0 && head > 0)  // without a heading, the file is no tournament yet
		tell(s, head, 0, false, "the roster is empty: no name stands before the first match heading, so "
			"the score file holds no players and skorvel's report names nobody as a winner; write the "
			"players' names above it, one a line");
	for (int m = 0; m < maxmat; m++) {
		if (s.headline[m] == 0) {
			tell(s, last, 0, true, "match %d is missing: a sheets file has three blocks, match 0, match 1 and "
				"match 2, each headed by its line \"match N\"", m);
			continue;
		}
		for (int p = 0; p < s.nros && p < maxros; p++) {
			const sgame &g = s.game[m][p];
			if (g.line == 0)
				tell(s, s.headline[m], 0, true, "match %d has no game line for %s: add it to its block; a game "
					"that was not bowled is a game line with no boxes, %s:", m + shift, named(s, p), named(s, p));
			else if (g.total == -1 && bowled(g) && none++ == 0)
				first = g.line;
		}
	}
	if (none == 1)
		tell(s, first, 0, false, "1 game has no total; the totals on the sheet catch a ball typed wrong");
	else if (none > 1)
		tell(s, first, 0, false, "%d games have no total; the totals on the sheet catch a ball typed wrong", none);
}
