// The layout: the count field, the name lines, the length of every line and
// the separator lines, where skorvel's reading of the file by position goes
// out of step, and the place where it stops. Once a fault has put the
// reading out of step, later lines are not checked: they are not what
// skorvel takes them for.
#include <cstring>

#include "checker.h"
#include "linein.h"
#include "mend.h"
#include "names.h"

static bool good[maxmat];  // match m's lines stand where skorvel reads them
static int blamed;         // the error that puts skorvel's reading out of step, or -1: its stop is a note of it

bool instep(int m) { return good[m]; }

static const char *itemtext(const item &it) { return shown(it.text, it.len); }

// The count field's own faults. True when it is one digit and the line end.
static bool countfield()
{
	const item &c = items[0];
	const char *x = c.text;
	bool digit = x[0] >= '0' && x[0] <= '9';
	if (c.len == 0 || (digit && (c.len == 1 || x[1] == '\n')))
		return c.len == 2;
	if (std::memcmp(x, utf8bom, 2) == 0)  // the mark's first two bytes, all that the count takes
		blamed = say(1, 1, true,
			"the file begins with a UTF-8 byte-order mark: skorvel reads its first two bytes as the "
			"count, 0 players, and stops at the first separator line; save the file as UTF-8 without "
			"a byte-order mark (\"without BOM\")");
	else if (x[1] == '\n')
		say(1, 1, true, "the count \"%s\" is no number of players: skorvel reads it as %d",
			shown(x, 1), num);
	else
		blamed = say(1, 1, true,
			"the count must be one digit alone on the first line: skorvel reads the first two "
			"characters, \"%s\", as the count %d, and the rest of the line, even if it is only the "
			"line end, as %s, so every later line is read one item late",
			shown(x, c.len), num, num > 0 ? "player 1's name" : "the first separator line");
	return false;
}

// What of a name the report shows otherwise than the line holds it, or not
// at all, or a person takes for something else: empty, a blank at either
// end, a control character, a NUL byte (the report ends the name there),
// a byte that is not UTF-8 (the JSON's and the CSV's U+FFFD), a # at its
// start.
static void namewarnings(int p, const item &it)
{
	namefaults f;
	findfaults(it.text, it.len, f);
	if (f.empty)
		say(it.line, 0, false, "player %d has no name: the report shows an empty name", p + 1);
	if (f.lead >= 0)
		say(it.line, it.col, false, "player %d's name begins with a blank, which skorvel keeps as part of the name", p + 1);
	if (f.trail >= 0)
		say(it.line, it.col + f.trail, false, "player %d's name ends in a blank, which skorvel keeps as part of the name",
			p + 1);
	if (f.control >= 0)
		say(it.line, it.col + f.control, false, "player %d's name holds the control character %s, which the report "
			"writes to the screen as it is", p + 1, shown(it.text + f.control, 1));
	else if (f.stop >= 0)
		say(it.line, it.col + f.stop, false, "player %d's name holds a NUL byte: the report shows the name only up to it",
			p + 1);
	if (f.notutf8 >= 0)
		say(it.line, it.col + f.notutf8, false, "player %d's name holds the byte %s, which is not UTF-8: the JSON and "
			"the CSV show it as U+FFFD, as they show every such byte", p + 1, shown(it.text + f.notutf8, 1));
	if (f.hash)
		say(it.line, it.col, false, "player %d's name begins with #, so its line looks like a separator line, though "
			"skorvel reads it as the name: a name that begins with a letter reads as one to a person too", p + 1);
}

// The names, once each: too long, empty, shown otherwise than typed, or the
// same as another.
static bool names()
{
	for (int p = 0; p < num; p++) {
		const item &it = items[1 + p];
		if (it.end == eeof && it.len == 0)
			return false;  // the file ends here
		if (it.end == efull) {
			bool wide = false;
			for (int k = 0; k < it.len; k++)
				wide = wide || static_cast<unsigned char>(it.text[k]) >= 0x80;
			blamed = say(it.line, it.col + namlim - 2, true,
				"player %d's name is longer than %d bytes, the most that skorvel's name holds%s: it "
				"takes \"%s\" as the name and reads the rest of the line as the next line, so every "
				"later line is read one item late",
				p + 1, namlim - 2, wide ? " (a name counts bytes, not letters, and in UTF-8 a letter with an accent takes two)" : "",
				itemtext(it));
			return false;
		}
		namewarnings(p, it);
		unsigned how;
		int q = it.len > 0 ? twin(name[p], name[0], namlen, p, how) : -1;
		if (q >= 0 && how == nsame)
			say(it.line, 0, false, "player %d has the same name as player %d, \"%s\": the report cannot tell them apart",
				p + 1, q + 1, who(p));
		else if (q >= 0 && (how & naccent))
			say(it.line, 0, false, "player %d's name is player %d's, \"%s\", but for how a letter with an accent is "
				"stored: the two look the same, and the report cannot tell them apart", p + 1, q + 1, who(q));
		else if (q >= 0)
			say(it.line, 0, false, "player %d's name is player %d's, \"%s\", but for blanks at its ends: the report "
				"cannot tell them apart", p + 1, q + 1, who(q));
	}
	return true;
}

// The lines of match m from its first score line on, as far as the first
// that begins with #, read on past skorvel's stop where need be, and where
// the block's shape breaks when it has a line too few or too many. Returns
// the number of lines before the #, or -1.
static int block(int m)
{
	static char text[maxblock][2 * linlim];
	int at[maxblock], n = 0;
	int want = matrow * num;
	for (int i = num > 0 ? rowitem[0][matrow * m] : sepitem[m]; n < maxblock; i++) {
		if (i >= nitem && (i = more(linlim)) < 0)
			break;
		const item &it = items[i];
		if (it.col > 1 && n > 0 && it.line == at[n - 1]) {  // the rest of a line read in two
			std::size_t len = std::strlen(text[n - 1]);
			std::snprintf(text[n - 1] + len, sizeof text[0] - len, "%s", it.text);
		} else {
			std::memcpy(text[n], it.text, static_cast<std::size_t>(it.len) + 1);
			at[n++] = it.line;
			if (it.text[0] == '#')
				break;
		}
		if (it.end == eeof || n > want + 2)
			break;
	}
	int k = 0;
	while (k < n && text[k][0] != '#')
		k++;
	if (k == n || k == want)
		return -1;
	blamed = shape(m, text, at, k);
	if (blamed < 0 && k < want)
		blamed = say(at[k], 0, true,
			"match %d has %d line%s too few: skorvel reads this separator line as %s's %s line, and "
			"a later line as the separator",
			m, want - k, want - k == 1 ? "" : "s", who(k / 3), ballname[k % 3]);
	return k;
}

// The first item that the file's end left empty.
static int missing()
{
	for (int i = 1; i < nitem; i++)
		if (items[i].end == eeof && items[i].len == 0)
			return i;
	return -1;
}

// Names an item as the layout means it.
static const char *itemname(int i)
{
	static char buf[128];
	const item &it = items[i];
	if (it.kind == iname) {
		std::snprintf(buf, sizeof buf, "player %d's name", i);
		return buf;
	}
	for (int m = 0; m < maxmat; m++) {
		if (sepitem[m] == i) {
			std::snprintf(buf, sizeof buf, "the separator line of match %d", m);
			return buf;
		}
		for (int p = 0; p < num; p++)
			for (int b = 0; b < matrow; b++)
				if (rowitem[p][matrow * m + b] == i) {
					std::snprintf(buf, sizeof buf, "%s's %s line of match %d", who(p), ballname[b], m);
					return buf;
				}
	}
	return "the next line";
}

// Where and why skorvel stops with the parsing error.
static void stop(int toomany)
{
	const item &sep = items[sepitem[stopm]];
	int gone = missing();
	if (gone >= 0 && gone <= sepitem[stopm]) {
		say(endline, endcol, true,
			"%s: skorvel reads the missing lines as empty, from %s on, and stops with \"%s\" where "
			"the separator line of match %d belongs",
			ctrlz ? "a Ctrl-Z here ends the file for skorvel, and it reads nothing after it"
			      : "the file ends here",
			itemname(gone), fatals[oparse], stopm);
		return;
	}
	char why[msglen / 2];
	std::snprintf(why, sizeof why,
		"skorvel stops here with \"%s\": it reads %s%s%s as the separator line that closes match %d, "
		"and a separator line begins with #",
		fatals[oparse], sep.len > 0 ? "this line, \"" : "this empty line", sep.len > 0 ? itemtext(sep) : "",
		sep.len > 0 ? "\"," : "", stopm);
	int col = sep.col > 1 ? sep.col : 0;
	if (blamed >= 0)
		note(blamed, sep.line, col, "%s", why);
	else if (toomany > 0)
		say(sep.line, col, true, "match %d has %d line%s too many: %s", stopm, toomany, toomany == 1 ? "" : "s", why);
	else
		say(sep.line, col, true, "%s", why);
}

// The line of match m's separator line for a count of c players: after
// the count, the names, and the score lines and separator line of each
// match up to m.
static int sepline(int c, int m) { return 1 + c + (m + 1) * (matrow * c + 1); }

// Whether the file's lines fit a count of c players: the three separator
// lines stand where c players put them, and no score line begins with #.
// A name line is a name whatever it begins with.
static bool fits(int c)
{
	for (int n = 2, k = 0; k < maxmat; n++) {
		int b = lead(n);
		if (b < 0 || (n > c + 1 && (b == '#') != (n == sepline(c, k))))
			return false;
		k += n == sepline(c, k);
	}
	return true;
}

// A count of one digit that the names and match blocks after it do not
// fit, where one other count does: said on line 1, with skorvel's stop as
// a note. True when so; the rest of the layout is then not what it seems.
static bool miscount()
{
	int seems = -1;
	if (fits(num))
		return false;
	for (int c = 0; c <= maxply; c++)
		if (c != num && fits(c)) {
			if (seems >= 0)
				return false;
			seems = c;
		}
	if (seems < 0)
		return false;
	int d = say(1, 1, true,
		"the count is %d, but the file seems to hold %d player%s: its separator lines stand where %d "
		"player%s put them, lines %d, %d and %d; with the count %d, skorvel reads every later line as "
		"another item",
		num, seems, seems == 1 ? "" : "s", seems, seems == 1 ? "" : "s", sepline(seems, 0), sepline(seems, 1),
		sepline(seems, 2), num);
	if (fate == oparse)
		note(d, items[sepitem[stopm]].line, 0, "skorvel stops here with \"%s\": it reads this line as "
			"the separator line that closes match %d", fatals[oparse], stopm);
	return true;
}

// A file that skorvel ends at its count: too many players, or nothing at
// all, said alone. True when so.
static bool stopsfirst()
{
	if (fate == otoomany) {
		say(1, 1, true,
			"the count %d is above %d, the most players that skorvel's tables hold: it stops with "
			"\"%s\" and reads nothing else",
			num, maxply, fatals[otoomany]);
		return true;
	}
	if (items[0].len == 0) {
		say(1, 0, true,
			"the file is empty: skorvel reads no players and stops with \"%s\"", fatals[oparse]);
		return true;
	}
	return false;
}

// The match blocks in order, each good until a line too long, the file's
// end or a separator line too early breaks one. Returns the lines too many
// of the block that skorvel stops in.
static int matchblocks()
{
	int toomany = 0;
	enum { nofault, broken, early };  // a line too long or the file's end; a separator line too early
	for (int m = 0; m < maxmat; m++) {
		int fault = nofault;
		for (int i = 0; i < matrow * num && fault == nofault; i++) {
			const item &it = items[rowitem[i / matrow][matrow * m + i % matrow]];
			if (it.end == efull) {
				blamed = say(it.line, it.col + linlim - 2, true,
					"this score line is longer than %d characters, the most that skorvel reads as one "
					"line: it reads the rest of the line as the next line, so every later line is read "
					"one item late", linlim - 2);
				fault = broken;
			} else if (it.end == eeof && it.len == 0) {
				fault = broken;
			} else if (it.text[0] == '#') {
				fault = early;
			}
		}
		if (fault == early || (fault == nofault && m == stopm)) {
			int k = block(m);
			toomany = k > matrow * num ? k - matrow * num : 0;
		}
		if (fault != nofault || m == stopm)
			break;
		good[m] = true;
		const item &sep = items[sepitem[m]];
		if (sep.end == efull && m < maxmat - 1) {
			blamed = say(sep.line, sep.col + namlim - 2, true,
				"this separator line is longer than %d characters, the most that skorvel reads as one: "
				"it reads the rest as the first line of match %d, so every later line is read one item "
				"late",
				namlim - 2, m + 1);
			break;
		}
	}
	return toomany;
}

void layout()
{
	std::memset(good, 0, sizeof good);
	if (stopsfirst())
		return;
	blamed = -1;
	bool step = countfield();
	if (step && miscount())
		return;
	if (step && num == 0)
		say(1, 0, false, "the count is 0: the report has no players and names nobody as a winner");
	step = step && names();
	int toomany = step ? matchblocks() : 0;
	if (fate == oparse)
		stop(toomany);
	if (fate == oreport) {
		int line = 0, col = 0;
		rest kind = after(line, col);
		if (kind == rtext)
			say(line, col, false, "text after the third separator line: skorvel reads nothing after it");
		if (kind == rctrlz)
			say(line, col, false, "text after a Ctrl-Z: skorvel reads nothing after the Ctrl-Z here");
	}
}

void repeats()
{
	for (int m = 1; m < maxmat && instep(m) && num > 0; m++) {
		bool same = true, any = false;
		for (int r = 0; r < matrow * num && same; r++) {
			const char *a = items[rowitem[r / matrow][matrow * (m - 1) + r % matrow]].text;
			const char *b = items[rowitem[r / matrow][matrow * m + r % matrow]].text;
			same = std::strcmp(a, b) == 0;
			any = any || a[0] != '\0';
		}
		if (same && any)
			say(items[rowitem[0][matrow * m]].line, 0, false,
				"match %d repeats match %d line for line: a block pasted twice? skorvel scores both as "
				"they stand",
				m, m - 1);
	}
}
