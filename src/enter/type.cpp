// skorvel-enter --type: the games typed key by key from the paper sheets.
// The state is the tournament so far; each key changes it or is refused
// with the reason, and the screen is drawn from it again. The marks of a
// game are judged as the sheets file judges them (readmark), box by box
// under the three-ball rules (next). A frame's pins are set up anew in
// each box, so the arrows take the cursor to any box of the game, to type
// it again without its neighbours, and to the games in SHEETS and their
// names. Each game goes to the end of SHEETS in its own append, on the
// disk before the next game begins: a stop loses at most the game being
// typed, and a run on the same SHEETS goes on with the first game it
// lacks. A game or a name mended is written into SHEETS at once, the file
// written anew beside it and renamed over it (rewrite), so that a stop
// leaves it as it was or with the mend, never less. Once SHEETS holds
// every game, the score file is written from it and the standings wait
// for Enter; the arrows go back from them to the games, and each time
// the cursor comes back the score file is written anew.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "boxes.h"
#include "command.h"
#include "console.h"
#include "diags.h"
#include "files.h"
#include "found.h"
#include "frames.h"
#include "names.h"
#include "rewrite.h"
#include "rules.h"
#include "screen.h"
#include "scoring.h"
#include "sheets.h"
#include "text.h"
#include "type.h"
#include "typing.h"
#include "utf8.h"
#include "winners.h"
#include "write.h"

static typing t;  // the one state

// The messages line says what fmt makes.
#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
static void message(const char *fmt, ...)
{
	va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(t.msg, sizeof t.msg, fmt, ap);
	va_end(ap);
}

// Starts the append of a record.
static void newrecord() { t.nrec = t.done = 0; }

// The game under the cursor.
static sgame &here() { return t.sh.game[t.m][t.p]; }

// The total of player p's game of match m, as skorvel adds it up.
static int sum(int p, int m)
{
	const sgame &g = t.sh.game[m][p];
	std::int16_t pts[maxfrm];
	gamepoints(g.balls, g.n, pts);
	return total(pts);
}

// The first game that s lacks of the first players, match by match and
// player by player in the roster's order; false when it has them all.
static bool nogame(const sheets &s, int players, int &m, int &p)
{
	for (m = 0; m < maxmat; m++)
		for (p = 0; p < players; p++)
			if (s.game[m][p].line == 0)
				return true;
	return false;
}

// The first game SHEETS lacks; false when it has them all.
static bool first(int &m, int &p) { return nogame(t.sh, t.players, m, p); }

// Whether the game under the cursor is one in SHEETS with its balls
// changed, a mend not written yet.
static bool mended() { return here().line != 0 && !samegame(here(), t.was); }

// Puts the cursor on game (m, p), in its boxes, at the box where it goes
// on: a game being typed keeps the balls typed so far.
static void opengame(int m, int p)
{
	t.m = m;
	t.p = p;
	t.ph = pboxes;
	t.was = t.sh.game[m][p];
	t.cur = endbox(t.was);
	t.retype = false;
	t.refused = -1;
	t.again = false;
	t.field[0] = '\0';
}

// Goes on to the first game that SHEETS lacks, or, when it has them all,
// writes the score file from SHEETS as it stands and shows the standings:
// after the last game is saved, and again each time the cursor comes back
// to them from a game mended or looked at.
static void advance()
{
	int m, p;
	if (first(m, p)) {
		opengame(m, p);
		return;
	}
	// The screen of a failed write shows the last match, every game of it
	// in the file.
	opengame(maxmat - 1, t.players > 0 ? t.players - 1 : 0);
	char why[msgsize - 40];  // the score file's name and the reason
	if (!savescores(t.out, t.sh, why, sizeof why)) {
		t.doing = tscore;
		std::snprintf(t.failed, sizeof t.failed, "The score file is not written: %s.", why);
		t.ph = pwrite;
		return;
	}
	t.scored++;
	t.ph = pend;
}

// SHEETS read anew into the state, after a mend written or refused, so
// that what another program changed in it shows on the screen and the
// next mend is held against it. The game being typed keeps its balls
// where SHEETS still lacks it; with keep, the game under the cursor keeps
// a mend under way where SHEETS holds that game as it was. False when
// SHEETS cannot be gone on with, the reason in t.why, the state as it was.
static bool reread(bool keep)
{
	static sheets now;
	int fm, fp, m, p;
	bool lacks = first(fm, fp);
	sgame typed = lacks ? t.sh.game[fm][fp] : sgame{}, under = here();
	errno = 0;
	bool read = readsheets(t.file, now);
	if (!read)
		std::snprintf(t.why, sizeof t.why, "it cannot be read: %s", std::strerror(errno));
	else if (!now.endlf)
		std::snprintf(t.why, sizeof t.why, "its last line has no line end");
	else if (nerror > 0)
		std::snprintf(t.why, sizeof t.why, "it has %d error%s, which skorvel-enter %s names", nerror,
			nerror == 1 ? "" : "s", argname(t.file));
	else if (now.nros == 0)
		std::snprintf(t.why, sizeof t.why, "it has no roster");
	else if (nogame(now, now.nros, m, p) && m + 1 < now.heads)
		std::snprintf(t.why, sizeof t.why, "match %d lacks a game line for %s, which belongs in its block", m,
			called(now.name[p]));
	else
		t.why[0] = '\0';
	if (t.why[0] != '\0')
		return false;
	t.sh = now;
	t.players = t.sh.nros;
	t.games = maxmat * t.players;
	t.saved = 0;
	for (m = 0; m < maxmat; m++)
		for (p = 0; p < t.players; p++)
			t.saved += t.sh.game[m][p].line != 0;
	if (lacks && fp < t.players && t.sh.game[fm][fp].line == 0)
		t.sh.game[fm][fp] = typed;
	if (t.p >= t.players) {
		t.p = 0;  // the player is gone from the roster
		return true;
	}
	sgame &g = here();
	if (keep && g.line != 0 && samegame(g, t.was) && g.total == t.was.total) {
		std::memcpy(g.balls, under.balls, sizeof g.balls);
		std::memcpy(g.n, under.n, sizeof g.n);
	}
	return true;
}

// SHEETS as another program left it cannot be gone on with: the screen
// says so, after what of the mend (done) is written, and Enter reads it
// again.
static void cannotgoon(const char *done)
{
	std::snprintf(t.failed, sizeof t.failed, "%s%sAnother program changed %s, and %s: mend that, then Enter reads "
		"it again.", done, done[0] != '\0' ? " " : "", t.file, t.why);
	t.doing = tread;
	t.ph = pwrite;
}

// Back to the game under the cursor as SHEETS holds it now, or on to the
// first game it lacks when it no longer holds that one.
static void backto()
{
	if (t.sh.game[t.m][t.p].line != 0)
		opengame(t.m, t.p);
	else
		advance();
}

// A mend refused because another program changed line n of SHEETS, which
// it would write over, since this run read it: SHEETS read anew, and the
// game under the cursor shown as it holds it now.
static void overwritten(int n)
{
	if (!reread(false)) {
		cannotgoon("The mend is not written.");
		return;
	}
	message("Line %d of %s changed since this run read it: the mend is not written over it, and the screen "
		"shows what the file holds now.", n, t.file);
	backto();
}

// What follows a mend written into SHEETS: SHEETS read anew, then on to
// the game being typed, but after a name mended on the row of a game
// whose mend is under way, back to its boxes.
static void mendwritten()
{
	bool roster = t.ed[0].how == eroster;
	if (!reread(roster)) {
		cannotgoon("The mend is written.");
		return;
	}
	if (roster)
		message("Player %d is %s in %s now.", t.p + 1, called(t.sh.name[t.p]), t.file);
	else
		message("%s's game of match %d is mended in %s.", called(t.sh.name[t.p]), t.m, t.file);
	if (!roster)
		t.was = here();
	if (!mended()) {
		advance();
		return;
	}
	t.ph = pboxes;
	t.field[0] = '\0';
	t.cur = endbox(here());
	t.retype = false;
}

// Line i of the record just appended (from 0), as SHEETS now holds it.
static void keptline(int i, asread &a)
{
	int k = 0;
	for (; k < t.nrec && i > 0; k++)
		i -= t.rec[k] == '\n';
	keepfrom(a);
	for (; k < t.nrec; k++) {
		keepbyte(a, t.rec[k]);
		if (t.rec[k] == '\n')
			break;
	}
}

// What follows a write that reached the disk.
static void wrote(task what)
{
	if (what == troster) {
		for (int p = 0; p < t.players; p++) {  // the roster's lines are the last of the file, and the record's
			t.sh.nameline[p] = t.sh.lines - t.players + 1 + p;
			keptline(p, t.sh.nameread[p]);
		}
		message("The roster is in %s.", t.file);
	} else if (what == tgame) {
		int lines = 0;
		for (int k = 0; k < t.nrec; k++)
			lines += t.rec[k] == '\n';
		keptline(lines - 1, here().read);  // the game line is the record's last
		here().line = t.sh.lines;
		t.saved++;
		t.sh.heads = t.sh.heads > t.m ? t.sh.heads : t.m + 1;
		message("%s's game of match %d is in %s.", called(t.sh.name[t.p]), t.m, t.file);
	} else if (what == tmend) {
		mendwritten();
		return;
	}
	advance();
}

// What an append that failed left in SHEETS, on the screen: nothing, or
// the first bytes of the record, which Enter goes on after. Nothing typed
// is lost while it waits.
static void writefailed()
{
	if (t.done == 0)
		std::snprintf(t.failed, sizeof t.failed, "%s is not written to: %s. Nothing typed is lost.", t.file,
			std::strerror(t.lost));
	else
		std::snprintf(t.failed, sizeof t.failed, "%s took only %d of the %s's %d bytes: %s. Enter writes the "
			"rest; nothing typed is lost.", t.file, t.done, t.doing == troster ? "roster" : "game", t.nrec,
			std::strerror(t.lost));
	t.ph = pwrite;
}

// Appends what t.rec holds to SHEETS, after the part of it that is there
// already, or writes SHEETS anew with the mend that t.ed holds, and goes
// on; on a failure, says so and waits for Enter to try again.
static void store(task what)
{
	t.doing = what;
	if (what == tscore) {
		advance();
		return;
	}
	if (what == tmend) {
		int line = rewrite(t.file, t.ed, t.ned, t.why, sizeof t.why);
		if (line < 0) {
			std::snprintf(t.failed, sizeof t.failed, "The mend is not written to %s. Nothing typed is lost.", t.why);
			t.ph = pwrite;
		} else if (line > 0) {
			overwritten(line);
		} else {
			wrote(what);
		}
		return;
	}
	if (what == tread) {
		if (reread(false))
			backto();
		else
			cannotgoon("");
		return;
	}
	t.lost = append(t.file, t.rec, t.nrec, t.done);
	if (t.lost != 0) {
		writefailed();
		return;
	}
	for (int k = 0; k < t.nrec; k++)
		t.sh.lines += t.rec[k] == '\n';
	wrote(what);
}

// The record's line ends made CR LF when SHEETS ends its lines so, so
// that a file kept with CR LF stays all CR LF. A record is a few short
// lines, so that t.rec holds it twice over.
static void lineends()
{
	int lf = 0;
	for (int k = 0; k < t.nrec; k++)
		lf += t.rec[k] == '\n';
	if (!t.sh.crlf || t.nrec + lf > static_cast<int>(sizeof t.rec))
		return;
	for (int k = t.nrec - 1, o = t.nrec + lf - 1; k >= 0; k--) {
		t.rec[o--] = t.rec[k];
		if (t.rec[k] == '\n')
			t.rec[o--] = '\r';
	}
	t.nrec += lf;
}

// The roster typed: to SHEETS, then the first game.
static void saveroster()
{
	newrecord();
	t.sh.nros = t.players;
	for (int p = 0; p < t.players; p++)
		t.nrec += writename(t.sh.name[p], t.rec + t.nrec, linesize);
	lineends();
	store(troster);
}

// The game typed, under its match's heading: to SHEETS, then the next game.
static void savegame()
{
	newrecord();
	for (int m = t.sh.heads; m <= t.m; m++)
		t.nrec += writematch(m, t.rec + t.nrec, linesize);
	const sgame &g = t.sh.game[t.m][t.p];
	t.nrec += writegame(t.sh.name[t.p], g.balls, g.n, g.total, t.rec + t.nrec, linesize);
	lineends();
	store(tgame);
}

// A game in SHEETS mended, with the total typed for it: its line written
// anew in SHEETS (what follows the name's colon), then on to the game
// being typed. A game as SHEETS holds it is not written again.
static void savemend(int sheet)
{
	sgame &g = here();
	if (samegame(g, t.was) && sheet == t.was.total) {
		message("%s's game of match %d is as %s holds it: nothing to write.", called(t.sh.name[t.p]), t.m, t.file);
		t.ph = pboxes;
		return;
	}
	g.total = sheet;
	edit &e = t.ed[0];
	e.line = g.line;
	e.how = eboxes;
	e.was = &g.read;
	e.old = t.sh.name[t.p];
	writetail(g.balls, g.n, sheet, e.text, sizeof e.text);
	t.ned = 1;
	store(tmend);
}

// Player t.p's name mended to the one typed: its roster line and the game
// lines that begin with it written anew in SHEETS.
static void savename()
{
	char q[2 * rosnam + 3];
	quoted(t.field, q, sizeof q);
	t.ned = 0;
	edit &r = t.ed[t.ned++];
	r.line = t.sh.nameline[t.p];
	r.how = eroster;
	r.was = &t.sh.nameread[t.p];
	r.old = t.sh.name[t.p];
	std::snprintf(r.text, sizeof r.text, "%s", q);
	for (int m = 0; m < maxmat; m++)
		if (t.sh.game[m][t.p].line != 0) {
			edit &e = t.ed[t.ned++];
			e.line = t.sh.game[m][t.p].line;
			e.how = ename;
			e.was = &t.sh.game[m][t.p].read;
			e.old = t.sh.name[t.p];
			std::snprintf(e.text, sizeof e.text, "%s", q);
		}
	store(tmend);
}

// The count of players: a digit from 1 to 4, then Enter.
static void incount(int k)
{
	if (k >= '1' && k <= '4') {
		t.field[0] = static_cast<char>(k);
		t.field[1] = '\0';
	} else if (k == kback) {
		t.field[0] = '\0';
	} else if (k == kenter && t.field[0] != '\0') {
		t.players = t.field[0] - '0';
		t.games = maxmat * t.players;
		t.ph = pname;
		t.p = 0;
		t.field[0] = '\0';
	} else {
		message("The number of players is a digit from 1 to 4, then Enter.");
	}
}

// The terminal's size, and whether the screen fits it.
static void sized()
{
	t.cols = t.rows = 0;
	t.small = scrsize(t.cols, t.rows) && (t.cols < scrcols || t.rows < scrrows);
}

// The terminal's size, after it changed: the screen is drawn whole, or,
// while the terminal is smaller than the screen, gives way to a line that
// says so.
static void measure()
{
	sized();
	redraw();
}

// The UTF-8 character that begins with byte c, its other bytes read from
// the keys, into out. Its length, or 0 when it is none; a key that cannot
// go on with it (an overlong form and a surrogate among them) ends it
// there, and is the next key of its own.
static int letter(int c, char *out)
{
	int n = c < 0x80 ? 1 : c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
	out[0] = static_cast<char>(c);
	for (int k = 1; k < n; k++) {
		int b = key();
		for (; b == kresize; b = key())  // a new size between the bytes of one letter: the letter goes on
			measure();
		out[k] = static_cast<char>(b);
		if (b < 0x80 || b > 0xbf || utf8part(reinterpret_cast<const unsigned char *>(out), k + 1) <= k) {
			unkey(b);
			return 0;
		}
	}
	return n;
}

// The player other than p, of the first upto, whose name nm is to the
// eye (how they differ into how); -1 when there is none.
static int taken(const char *nm, int p, int upto, unsigned &how)
{
	int q = twin(nm, t.sh.name[0], rosnam, p, how);
	if (q < 0 && p + 1 < upto && (q = twin(nm, t.sh.name[p + 1], rosnam, upto - p - 1, how)) >= 0)
		q += p + 1;
	return q;
}

// Whether the name typed may be player t.p's, the first upto players
// being the others; when not, the messages line says why. Every paper
// sheet has a name, so an empty one is taken for a slip.
static bool goodname(int upto)
{
	namefaults f;
	findfaults(t.field, static_cast<int>(std::strlen(t.field)), f);
	unsigned how;
	int had = taken(t.field, t.p, upto, how);
	if (f.empty)
		message("A name cannot be empty: type the name as on the sheet, then Enter.");
	else if (f.lead >= 0 || f.trail >= 0)
		message("A name cannot begin or end with a blank, which skorvel's report does not show: take it away with "
			"Backspace, then Enter.");
	else if (had >= 0 && how == nsame)
		message("%s is player %d's name already: two players of one name cannot be told apart.", t.field, had + 1);
	else if (had >= 0)
		message("%s is player %d's name but for how a letter with an accent is stored: the two look the same and "
			"cannot be told apart.", t.field, had + 1);
	else
		return true;
	return false;
}

// A key that types a name: a letter after the others, as long as the name
// has room for it, or Backspace, which takes back the last. False, with
// the reason, for a key refused.
static bool namekey(int k)
{
	int len = static_cast<int>(std::strlen(t.field));
	char c[4];
	int n = k < kenter ? letter(k, c) : 0;
	if (k == kback && len > 0) {
		while (len > 0 && (static_cast<unsigned char>(t.field[--len]) & 0xc0) == 0x80)
			;
		t.field[len] = '\0';
		return true;
	}
	if (k == kback)
		message("The name has no letter to take back: type it as on the sheet, then Enter.");
	else if (n == 0 || (n == 1 && (k < ' ' || k == 0x7f)))
		message("A name is letters, digits and blanks, as on the sheet; that key types none.");
	else if (len + n > namemax)
		message("A name has %d places, as skorvel reads it, and a letter with an accent may take two: that "
			"letter would make %d.", namemax, len + n);
	else {
		std::memcpy(t.field + len, c, static_cast<std::size_t>(n));
		t.field[len + n] = '\0';
		return true;
	}
	return false;
}

// The name typed so far warned of when it begins with #: skorvel reads it
// as the name, but to a person its line looks like a separator line.
static void hashed()
{
	namefaults f;
	findfaults(t.field, static_cast<int>(std::strlen(t.field)), f);
	if (f.hash)
		message("A name that begins with # looks like a separator line in the score file, though skorvel reads "
			"it as the name.");
}

// Player t.p's name, key by key; Enter ends it, Backspace on no name goes
// back to the name before.
static void inname(int k)
{
	if (k == kenter) {
		if (!goodname(t.p))
			return;
		std::strcpy(t.sh.name[t.p++], t.field);
		t.field[0] = '\0';
		if (t.p == t.players)
			saveroster();
	} else if (k == kback && t.field[0] == '\0') {
		if (t.p == 0) {
			t.ph = pcount;
			std::snprintf(t.field, sizeof t.field, "%d", t.players);
		} else {
			std::strcpy(t.field, t.sh.name[--t.p]);
		}
	} else if (namekey(k)) {
		hashed();
	}
}

// What the cursor leaves behind when it goes to another game: a mend of a
// game in SHEETS, or of a name, not written is dropped, and said so; the
// game being typed keeps its balls.
static void leave()
{
	if (mended()) {
		here() = t.was;
		message("The mend of %s's game of match %d is dropped: %s keeps it as it was.", called(t.sh.name[t.p]), t.m,
			t.file);
	} else if (t.ph == prename && std::strcmp(t.field, t.sh.name[t.p]) != 0) {
		message("The name typed is dropped: %s keeps %s.", t.file, called(t.sh.name[t.p]));
	}
}

// Up and Down: the cursor to the game before or after (step -1 or 1) the
// one under it, of the games in SHEETS and the one being typed, match by
// match in the roster's order, the match shown as on its paper sheet; once
// SHEETS holds every game, Down from the last goes back to the standings.
static void stepgame(int step)
{
	int fm, fp;
	bool lacks = first(fm, fp);
	for (int i = t.m * t.players + t.p + step; i >= 0 && i < maxmat * t.players; i += step) {
		int m = i / t.players, p = i % t.players;
		if (t.sh.game[m][p].line != 0 || (lacks && m == fm && p == fp)) {
			leave();
			opengame(m, p);
			return;
		}
	}
	if (step < 0) {
		message("This is the first game: there is none before it.");
	} else if (!lacks) {
		leave();
		advance();
	} else {
		message("There is no game after this one in %s yet.", t.file);
	}
}

// Left and Right: the cursor to the box before or after, up to the box
// where the game goes on; Left from the first box goes to the player's
// name. A box that holds marks, reached so, is typed anew by the next
// mark, and so is the name.
static void arrow(int k)
{
	const sgame &g = here();
	int end = endbox(g);
	if (k == kleft && t.cur == 0) {
		t.ph = prename;
		std::size_t n = std::strlen(t.sh.name[t.p]);  // at most namemax bytes: a longer one is an error of SHEETS
		n = n < sizeof t.field ? n : sizeof t.field - 1;
		std::memcpy(t.field, t.sh.name[t.p], n);
		t.field[n] = '\0';
		t.retype = true;
		return;
	}
	if (k == kleft)
		t.cur--;
	else if (t.cur < end)
		t.cur++;
	t.retype = t.cur < end && g.n[t.cur] > 0;
}

// Backspace: takes back the last ball of the box under the cursor, or,
// when it has none, of the box before it that has one; past the game's
// end, of the tenth.
static void takeback()
{
	int *nb = here().n;
	int f = t.cur < maxfrm ? t.cur : maxfrm - 1;
	while (f > 0 && nb[f] == 0)
		f--;
	if (nb[f] == 0) {
		message("The game has no ball to take back.");
		return;
	}
	nb[f]--;
	t.cur = f;
	t.retype = false;
}

// A key typed into the box under the cursor: a mark makes its next ball,
// or its first when the box is typed anew, or is refused with the reason
// that the sheets file would give for it, the box as it was. A letter of
// more than one byte is read whole, and named whole. Once the box is
// whole, the cursor goes on to the first box after it that is not, or to
// the game's end.
static void markkey(int k)
{
	int f = t.cur < maxfrm ? t.cur : maxfrm - 1;
	sgame &g = here();
	int *balls = g.balls[f], &n = g.n[f], pins;
	char why[msgsize], c[4];
	int len = letter(k, c);
	if (len == 0) {  // a byte that begins no letter, named alone
		c[0] = static_cast<char>(k);
		len = 1;
	}
	int had = n;
	if (t.retype)
		n = 0;
	if (!readmark(f, balls, n, c, len, pins, why, static_cast<int>(sizeof why))) {
		n = had;
		message("%s", why);
		return;
	}
	t.retype = false;
	balls[n++] = pins;  // mark takes no ball after a whole frame
	if (n == 2 && balls[0] == 1 && balls[1] == 0 && c[0] == '0')
		message("frame %d: 1 then 0 is a 1 and a miss, as typed; a strike is X", f + 1);
	if (!wholebox(g, f))
		return;
	int to = f + 1;
	while (to < maxfrm && wholebox(g, to))
		to++;
	t.cur = to;
}

// Enter in the boxes: on to the total, for a whole game, a game in SHEETS
// (its total there offered again) or at the second Enter, which keeps a
// game unfinished; a box that is not whole between boxes with balls
// keeps the game in its boxes, the cursor taken to it.
static void endgame(bool again)
{
	const sgame &g = here();
	int hole = holebox(g);
	if (hole >= 0) {
		message("frame %d is not whole, and the frames after it have balls: type the rest of it, or take back the "
			"balls after it", hole + 1);
		t.cur = hole;
		t.retype = false;
	} else if (again || g.line != 0 || endbox(g) == maxfrm) {
		t.ph = ptotal;
		t.field[0] = '\0';
		if (g.line != 0 && t.was.total >= 0 && t.refused < 0)
			std::snprintf(t.field, sizeof t.field, "%d", t.was.total);
	} else {
		t.again = true;
		message("unfinished: Enter again to keep it as it is");
	}
}

// The game's boxes: marks, Backspace, Enter, and the arrows.
static void inboxes(int k)
{
	bool again = t.again;
	t.again = false;
	if (k == kleft || k == kright) {
		arrow(k);
	} else if (k == kup || k == kdown) {
		stepgame(k == kup ? -1 : 1);
	} else if (k == kenter) {
		endgame(again);
	} else if (k == kback) {
		takeback();
	} else if (k == kother) {
		message("That key types no mark: the balls are X (or x), /, T, - and 0 to 9; Backspace takes one back.");
	} else if (k != ' ' && k != '\t') {  // blanks between the boxes are ignored
		markkey(k);
	}
}

// The name of the game's player, mended on its row: a letter takes the
// place of the name as it was and begins it anew, Backspace takes back
// its last letter, Enter writes it into SHEETS; Right goes back into the
// boxes, and Up and Down to another game, the name as it was.
static void inrename(int k)
{
	if (k == kup || k == kdown) {
		stepgame(k == kup ? -1 : 1);
	} else if (k == kright) {
		leave();
		t.ph = pboxes;
		t.field[0] = '\0';
		t.cur = 0;
		t.retype = endbox(here()) > 0 && here().n[0] > 0;
	} else if (k == kleft) {
		// the name is the first thing on its row
	} else if (k == kenter && std::strcmp(t.field, t.sh.name[t.p]) == 0) {
		message("%s is player %d's name in %s already.", called(t.field), t.p + 1, t.file);
		t.ph = pboxes;
		t.field[0] = '\0';
		t.cur = endbox(here());
		t.retype = false;
	} else if (k == kenter) {
		if (goodname(t.players))
			savename();
	} else {
		char before[sizeof t.field];
		std::memcpy(before, t.field, sizeof before);
		if (t.retype && k != kback)
			t.field[0] = '\0';
		if (namekey(k)) {
			t.retype = false;
			hashed();
		} else
			std::memcpy(t.field, before, sizeof before);
	}
}

// The total written on the sheet: digits, then Enter. A total that the
// balls do not make is refused, and the game goes back to its boxes with
// its totals shown beside the sheet's; an unfinished one was kept as it
// is already, so Enter there asks for the total again at once, as for a
// whole game. A game in SHEETS goes back into it mended; the game being
// typed goes to its end.
static void intotal(int k)
{
	int len = static_cast<int>(std::strlen(t.field));
	if (k >= '0' && k <= '9' && len < 3) {
		t.field[len] = static_cast<char>(k);
		t.field[len + 1] = '\0';
	} else if (k >= '0' && k <= '9') {
		message("A game makes at most 300 pins.");
	} else if (k == kback && len > 0) {
		t.field[len - 1] = '\0';
	} else if (k == kback) {
		t.ph = pboxes;
	} else if (k == kenter && len > 0 && std::atoi(t.field) != sum(t.p, t.m)) {
		message("The sheet says %s, the balls make %d: find the frame whose running total differs from the "
			"sheet's, and mend it; Enter asks for the total again.", t.field, sum(t.p, t.m));
		t.refused = std::atoi(t.field);
		t.ph = pboxes;
		t.again = true;
		t.field[0] = '\0';
	} else if (k == kenter) {
		int sheet = len > 0 ? std::atoi(t.field) : -1;
		if (here().line != 0) {
			savemend(sheet);
		} else {
			here().total = sheet;
			savegame();
		}
	} else {
		message("The total is a number: 0 to 9, then Enter (Enter alone when the sheet has none).");
	}
}

// The standings: Up goes back to the games in SHEETS from the last, Down
// from the first, to mend one as while they were typed; Enter, in the
// loop, ends the run.
static void inend(int k)
{
	if ((k == kup || k == kdown) && t.players > 0)
		opengame(k == kup ? maxmat - 1 : 0, k == kup ? t.players - 1 : 0);
	else if (k == kup || k == kdown)
		message("The roster has no players, so %s holds no game to go back to.", t.file);
	else
		message("Enter ends the run; Up and Down go back to the games in %s, to mend one.", t.file);
}

// A write failed: Enter tries it again; Ctrl-C, in the loop, gives up.
static void infail(int k)
{
	if (k == kenter) {
		t.ph = pboxes;
		store(t.doing);
	}
}

// Says on standard error what an append given up left in SHEETS: the
// record is lost with the screen, and a part of it must be taken away.
static void gaveup()
{
	if (t.doing == tread) {
		std::fprintf(stderr, "skorvel-enter: gave up: another program changed %s, and %s\n", t.file, t.why);
		std::fprintf(stderr, "skorvel-enter: once it is mended, skorvel-enter --type %s goes on\n", t.file);
		return;
	}
	if (t.doing == tmend) {
		std::fprintf(stderr, "skorvel-enter: gave up: the mend is not written to %s\n", t.why);
		std::fprintf(stderr, "skorvel-enter: %s holds %d of the %d games, as before the mend; skorvel-enter --type "
			"%s goes on\n", t.file, t.saved, t.games, t.file);
		return;
	}
	const char *what = t.doing == troster ? "roster" : "game";
	if (t.done > 0) {
		std::fprintf(stderr, "skorvel-enter: gave up: %s took only %d of the %s's %d bytes: %s\n", t.file, t.done,
			what, t.nrec, std::strerror(t.lost));
		std::fprintf(stderr, "skorvel-enter: %s ends in those %d bytes, cut short: take them away before the "
			"next run\n", t.file, t.done);
		return;
	}
	std::fprintf(stderr, "skorvel-enter: gave up: %s is not written to: %s\n", t.file, std::strerror(t.lost));
	if (t.doing == troster)
		std::fprintf(stderr, "skorvel-enter: %s holds no roster; skorvel-enter --type %s asks for it again\n",
			t.file, t.file);
	else
		std::fprintf(stderr, "skorvel-enter: %s holds %d of the %d games, without the one given up; "
			"skorvel-enter --type %s goes on\n", t.file, t.saved, t.games, t.file);
}

// Says on standard error, once the screen is given back, why the run
// stopped and what SHEETS holds.
static void stopped(bool gone)
{
	const char *why = gone ? "the terminal is gone" : "stopped";
	if (t.ph == pwrite && t.doing == tscore) {
		std::fprintf(stderr, "skorvel-enter: gave up: %s\n", t.failed);
		std::fprintf(stderr, "skorvel-enter: %s holds every game: skorvel-enter -o %s %s writes the score "
			"file\n", t.file, t.out, t.file);
	} else if (t.ph == pwrite) {
		gaveup();
	} else if (t.ph == pcount || t.ph == pname) {
		if (t.made)
			std::remove(t.file);  // the empty file that the lock made
		std::fprintf(stderr, "skorvel-enter: %s before the roster was whole: nothing is written to %s\n", why,
			t.file);
	} else if (t.saved == t.games) {  // back from the standings, where the score file was written
		std::fprintf(stderr, "skorvel-enter: %s: %s holds every game, and the score file %s is written from it\n",
			why, t.file, t.out);
	} else {
		std::fprintf(stderr, "skorvel-enter: %s: %s holds %d of the %d games; skorvel-enter --type %s goes on\n",
			why, t.file, t.saved, t.games, t.file);
	}
}

// The warnings that skorvel-enter SHEETS gives for the whole tournament
// (an unfinished game, games without a total, a name twice), below the
// standings once the screen is given back: SHEETS read again as that run
// reads it, so that both say the same. The games typed are all in SHEETS
// now, so it is read into the state again.
static void warnings()
{
	if (!readsheets(t.file, t.sh))
		return;  // the score file is written; the warnings are no reason to fail now
	complete(t.sh);
	putdiags(stderr, t.file);
}

// Takes the keys until Enter at the standings, or a stop. The exit status.
static int keys()
{
	for (;;) {
		draw(t);
		int k = key();
		if (t.ph == pend && (k == kintr || k == EOF || (k == kenter && !t.small))) {
			// The score file is written: every way out of the standings is
			// the run's end, and leaves them on the screen.
			t.over = true;
			t.msg[0] = '\0';
			t.keyed = true;
			scrover(draw(t));  // and a Ctrl-C from here on ends nothing: the run is done
			warnings();
			return 0;
		}
		if (k == EOF || k == kintr) {
			scrend(scrrows - 1);
			stopped(k == EOF);
			return t.ph == pwrite || k == EOF ? 2 : 130;
		}
		if (k == kresize)
			measure();
		if (k == kresize || t.small)
			continue;  // a key typed blind would do what cannot be seen: it waits for the screen
		t.msg[0] = '\0';
		t.keyed = true;
		if (k == kredraw)
			redraw();
		else if (t.ph == pcount)
			incount(k);
		else if (t.ph == pname)
			inname(k);
		else if (t.ph == pboxes)
			inboxes(k);
		else if (t.ph == ptotal)
			intotal(k);
		else if (t.ph == prename)
			inrename(k);
		else if (t.ph == pend)
			inend(k);
		else
			infail(k);
	}
}

// The game that SHEETS lacks, if it cannot be appended: its match's block
// is not the last. Says so; false then.
static bool appendable()
{
	int m, p;
	if (!first(m, p) || m + 1 >= t.sh.heads)
		return true;
	char text[msgsize + 2 * rosnam];
	std::snprintf(text, sizeof text, "match %d has no game line for %s, and games are added at the end, in the "
		"block of match %d: add it to its block, then run again", m, called(t.sh.name[p]), t.sh.heads - 1);
	gnu(stderr, t.file, t.sh.headline[m], 0, "error", text);
	return false;
}

// Reads what SHEETS holds into the state, and goes on from there. 0 when
// the keys can begin, else the exit status.
static int loadsheets()
{
	errno = 0;
	if (kindof(t.file) == pnone) {  // a new tournament
		t.sh = {};
		t.sh.endlf = true;
	} else if (!readsheets(t.file, t.sh)) {
		return trouble(t.file, std::strerror(errno));
	}
	if (!t.sh.endlf) {
		// So ends an append cut short, and the line may hold part of a name
		// or of a game: ended as it is, it would read as one, whole.
		gnu(stderr, t.file, t.sh.lines, 0, "error", "the last line has no line end, so it is part of a line cut "
			"short, as a failed write leaves it: take it away (or finish it as on the sheet, with its line end), "
			"then run again");
		return 1;
	}
	if (nerror > 0) {
		putdiags(stderr, t.file);
		if (t.sh.scores)
			return 1;  // its one error says how to check it, which mending will not make a sheets file
		std::fprintf(stderr, "%s: %d error%s: mend %s, then run again\n", t.file, nerror, nerror == 1 ? "" : "s",
			nerror == 1 ? "it" : "them");
		return 1;
	}
	t.players = t.sh.nros;
	t.games = maxmat * t.players;
	for (int m = 0; m < maxmat; m++)
		for (int p = 0; p < t.players; p++)
			t.saved += t.sh.game[m][p].line != 0;
	if (!appendable())
		return 1;
	if (t.sh.nros == 0 && t.sh.heads == 0) {
		t.ph = pcount;  // no roster yet
	} else {
		t.resumed = t.saved;
		advance();
	}
	return 0;
}

// The score file's name when -o gives none, into t.outname: SHEETS with
// .txt for .sheets, or with .txt added.
static const char *scorename(const char *file)
{
	std::size_t n = std::strlen(file), e = std::strlen(".sheets");
	if (n > e && std::strcmp(file + n - e, ".sheets") == 0)
		n -= e;
	std::snprintf(t.outname, sizeof t.outname, "%.*s.txt", static_cast<int>(n), file);
	return t.outname;
}

// Whether a file's name ends .txt, in any case, as a score file's does.
static bool txtname(const char *file)
{
	std::size_t n = std::strlen(file);
	return n >= 4 && file[n - 4] == '.' && (file[n - 3] | 0x20) == 't' && (file[n - 2] | 0x20) == 'x' &&
		(file[n - 1] | 0x20) == 't';
}

int typein(const char *file, const char *out)
{
	t.file = file;
	t.resumed = t.refused = -1;
	t.out = out != nullptr ? out : scorename(file);
	if (std::strcmp(t.out, file) == 0 || samefile(t.out, file))
		return trouble(t.out, "-o names SHEETS itself: the score file would take the sheets' place");
	if (txtname(file) && kindof(file) == pnone) {
		// A file of an earlier run keeps its name; a new one is not given a
		// score file's, which skorvel-season would read as a night.
		char why[4200];
		std::snprintf(why, sizeof why, "a new sheets file is not named like a score file: skorvel-season reads "
			"every .txt of a folder as a night, and without -o the score file would be %s; name it %.*s.sheets",
			scorename(file), static_cast<int>(std::strlen(file) - 4), file);
		return trouble(file, why);
	}
	if (!istty(stdin) || !istty(stdout)) {
		std::fprintf(stderr, "skorvel-enter: --type takes the games at the keys of a terminal, but standard "
			"input or output is not a terminal\n");
		return 2;
	}
	if (scrsize(t.cols, t.rows) && (t.cols < scrcols || t.rows < scrrows)) {
		std::fprintf(stderr, "skorvel-enter: --type draws a screen of %d x %d, and this terminal has %d x %d: "
			"make it larger\n", scrcols, scrrows, t.cols, t.rows);
		return 2;
	}
	// Held until the end, and across every time a mend writes SHEETS anew:
	// a second run on the same SHEETS would append the same games after
	// this one's, or write it anew without them.
	t.made = kindof(file) == pnone;
	lockhow lock = lockfile(file);
	if (lock == lbusy)
		return trouble(file, "another session of skorvel-enter --type is typing into it: go on there, or end it "
			"and run again");
	if (lock == lnotfile)
		return trouble(file, "no regular file: --type keeps each game in SHEETS to read it back, which a device, "
			"a pipe or a folder cannot");
	if (lock == lfailed)
		return trouble(file, std::strerror(errno));
	sweep(file);  // the new files that rewrites killed in the middle left beside it
	int status = loadsheets();
	if (status != 0)
		return status;
	if (!scrbegin())
		return trouble("the terminal", std::strerror(errno));
	sized();  // again: a change of size while the file was read had no one to hear it
	return keys();
}
