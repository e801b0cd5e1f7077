// The entry screen, drawn from the state alone: the rows that the state
// makes are held against the rows on the screen, and only those that
// differ are written, all of them in one write. 80 x 24: the title, the
// match as on the paper sheet (each player's row of ten boxes and the
// running totals under them), the line of what the next key is for, the
// messages line, and what the keys do; at the end, the standings and what
// the keys do there. Every text goes on its rows through one routine
// (putrows), which breaks a text that does not fit a row at a blank and goes
// on on the next, so that no text is cut at the screen's edge.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "fmtcheck.h"
#include "frames.h"
#include "quotes.h"
#include "rules.h"
#include "scoring.h"
#include "screen.h"
#include "sheets.h"
#include "text.h"
#include "typing.h"
#include "winners.h"

inline constexpr int rowlen = 4 * scrcols;  // a row's bytes: UTF-8 takes up to 4 a column
inline constexpr int rowcols = scrcols - 1;  // a row's columns: a terminal that wraps at the last would
                                             // erase the row below

// The rows where the parts stand: the title; the question, or the head of
// the match's frames or of the standings; the roster's names, a row each;
// the players of the match, rowsper rows each (the name, the boxes, the
// running totals) from rplayers on; the line of what the next key is for;
// the messages, and what the keys do, each where it begins when it takes
// the rows that are there (two, and up to four), else higher or lower.
inline constexpr int rtitle = 0, rhead = 2, rnames = 4, rplayers = 3, rowsper = 3, rprompt = 16, rmsg = 18,
	rhelp = 20;

// The columns of a game: each frame a box of boxcols, "| " and its marks
// two columns apart ("| X 7 /"), the first at boxmark; the running totals
// right-justified under them; and the title's game count from gamecol.
inline constexpr int boxcols = 7, boxmark = 2, markstep = 2, gamecol = 56;
// What stands before the name of the player under the cursor.
inline constexpr char pointer[] = "> ";
// The standings' place and name columns.
inline constexpr int placecols = 6, namecols = 12;

static char want[scrrows][rowlen];   // the rows as the state makes them
static char onscreen[scrrows][rowlen];  // the rows on the screen
static bool fresh = true;            // the screen is blank: every row is to be written
static char text[8 * rowlen];        // the text being put together, for putrows to put on its rows

void redraw() { fresh = true; }

// Adds to the text being put together what fmt makes.
FMTCHECK(1, 2)
static void compose(const char *fmt, ...)
{
	std::size_t len = std::strlen(text);
	va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(text + len, sizeof text - len, fmt, ap);
	va_end(ap);
}

// The text put together, on row r and the rows after it, at most n, and
// begins the next. Each row takes what fits in its columns (cols, a row's
// of the screen unless the terminal is smaller): a text that goes on past
// them is broken at the last blank that fits, which is dropped, and a word
// longer than a whole row where the row is full. The rows it took; with r
// -1, the rows it would take, the text kept.
static int putrows(int r, int n, int cols = rowcols)
{
	const char *s = text;
	int used = 0;
	for (; *s != '\0' && used < n && r + used < scrrows; used++) {
		int fit = bytesin(s, cols), end = fit;
		if (s[fit] != '\0' && s[fit] != ' ') {  // in a word: the row ends before it
			end = fit;
			while (end > 0 && s[end - 1] != ' ')
				end--;
		}
		int next = end;
		while (end > 0 && s[end - 1] == ' ')
			end--;
		if (end == 0)  // no blank to break at: the word broken where the row is full
			end = next = fit;
		if (r >= 0) {
			std::memcpy(want[r + used], s, static_cast<std::size_t>(end));
			want[r + used][end] = '\0';
		}
		for (s += next; *s == ' ';)
			s++;
	}
	if (r >= 0)
		text[0] = '\0';
	return used;
}

// Text s as the screen shows it: made safe to show, as every message is,
// however long: shown a piece at a time, each piece whole letters.
static const char *safe(const char *s)
{
	static char out[2][sizeof text];
	static int turn;
	char *o = out[turn++ % 2];
	std::size_t at = 0, len = std::strlen(s);
	o[0] = '\0';
	for (std::size_t k = 0; k < len;) {
		std::size_t n = len - k < 32 ? len - k : 32;
		while (k + n < len && (static_cast<unsigned char>(s[k + n]) & 0xc0) == 0x80 && n < 36)
			n++;  // the letter's other bytes
		const char *piece = shown(s + k, static_cast<int>(n));
		std::size_t m = std::strlen(piece);
		if (at + m >= sizeof out[0])
			break;
		std::memcpy(o + at, piece, m + 1);
		at += m;
		k += n;
	}
	return o;
}

// Player p's name as the sheets file writes it: in double quotes where
// blanks at its ends or no name at all would not show.
static const char *whom(const typing &t, int p) { return called(t.sh.name[p]); }

// What a run that goes on with a sheets file says on its first screen,
// into the text being put together.
static void resumed(const typing &t)
{
	if (t.resumed == t.games && t.games > 0)
		compose("resumed: the %d games are all in %s", t.games, safe(t.file));
	else
		compose("resumed: %d of the %d games %s in %s", t.resumed, t.games, t.resumed == 1 ? "is" : "are",
			safe(t.file));
}

// How many frames of game g have their points shown: all, every frame
// with a ball, as for a game in the file, which gets no more balls;
// otherwise those whose points no later ball changes: frames 1 to 9 score
// three balls, their own first, and the tenth its own, so a frame is
// settled once they are thrown.
static int settled(const sgame &g, bool all)
{
	int frames = 0, after = 0;  // frames whose points are settled; balls after them
	for (int f = 0; f < maxfrm; f++)
		after += g.n[f];
	for (int f = 0; f < maxfrm; f++) {
		nextball b;
		after -= g.n[f];
		if (all ? g.n[f] == 0 : next(f, g.balls[f], g.n[f], b) || (f < maxfrm - 1 && after < 3 - g.n[f]))
			break;
		frames++;
	}
	return frames;
}

// The boxes of game g, and the running totals under the frames whose
// points are settled, into rows r and r + 1. Blind, for a game being
// typed: the frames 1 to 9 only, as the sheet has them, and no game
// total, so that the sheet's total is typed from the paper and not from
// the screen; else every frame with a ball and the game's total, as for a
// game in the file. A box that is not whole between boxes with balls, a
// mend under way, ends what is scored, so that no frame takes balls out of
// order.
static void gamerows(const sgame &g, bool blind, int r)
{
	sgame scored = g;  // the game up to such a box
	for (int f = holebox(g); f >= 0 && f < maxfrm; f++)
		scored.n[f] = 0;
	std::int16_t pts[maxfrm];
	gamepoints(scored.balls, scored.n, pts);
	int totals = settled(scored, !blind);  // the frames whose running totals show
	if (blind && totals == maxfrm)
		totals = maxfrm - 1;
	for (int f = 0; f < maxfrm; f++) {
		char mk[maxbal + 1], boxed[2 * maxbal];
		marks(f, g.balls[f], g.n[f], mk);
		spaced(mk, boxed);
		compose("|%*s%-*s", boxmark - 1, "", boxcols - boxmark, boxed);
	}
	compose("|");
	putrows(r, 1);
	std::int16_t run[maxfrm];
	running(pts, run);
	for (int f = 0; f < maxfrm; f++)
		if (f < totals)
			compose("|%*d", boxcols - 1, run[f]);
		else
			compose("|%*s", boxcols - 1, "");
	compose("|");
	if (!blind)
		compose("%*d", boxcols, run[maxfrm - 1]);
	putrows(r + 1, 1);
}

// What game g of the player under the cursor (under) or another says of
// itself beside its player's name, which takes cols columns of the row:
// the long words where they fit, else the short ones.
static void gamestate(const typing &t, const sgame &g, bool under, bool mended, int cols)
{
	if (under && t.refused >= 0) {
		char words[96];
		std::snprintf(words, sizeof words, ": the sheet says %d; the balls' running totals are under the boxes",
			t.refused);
		if (cols + width(words) <= rowcols)
			compose("%s", words);
		else
			compose(": the sheet says %d", t.refused);
	} else if (mended) {
		compose(": mended, not in the file yet");
	} else if (g.line != 0 && g.total >= 0) {
		compose(": in the file (the sheet's total %d)", g.total);
	} else if (g.line != 0) {
		compose(": in the file (no total on the sheet)");
	} else if (!under && bowled(g.n)) {
		compose(": being typed, not in the file yet");
	}
}

// The match under the cursor, every player's game of it as on the paper
// sheet; the cursor on the box or the name it is at.
static void matchrows(const typing &t, int &cr, int &cc)
{
	for (int f = 1; f <= maxfrm; f++)
		compose("%*d%*s", boxcols - markstep, f, markstep, "");
	compose("%*s", boxcols + 1, "total");
	putrows(rhead, 1);
	for (int p = 0; p < t.players; p++) {
		int r = rplayers + rowsper * p;
		// The game under the cursor; or the one whose write failed, its
		// total typed, which is blind no more.
		bool under = p == t.p && (t.ph == pboxes || t.ph == ptotal || t.ph == prename);
		bool failed = p == t.p && t.ph == pwrite;
		const sgame &g = t.sh.game[t.m][p];
		bool mended = (under || failed) && g.line != 0 && !samegame(g, t.was);
		bool blind = (g.line == 0 || mended) && !(under && t.refused >= 0) && !failed;
		compose("%s%s", under ? pointer : "", under && t.ph == prename ? safe(t.field) : whom(t, p));
		gamestate(t, g, under, mended, width(text));
		putrows(r, 1);
		if (g.line != 0 || under || failed || bowled(g.n))
			gamerows(g, blind, r + 1);
	}
	const sgame &g = t.sh.game[t.m][t.p];
	if (t.ph == prename) {
		cr = rplayers + rowsper * t.p;
		cc = width(pointer) + (t.retype ? 0 : width(safe(t.field)));
		return;
	}
	int f = boxframe(t.cur);
	// On the boxes' row, where the next mark of the frame goes (at the box's
	// first mark when the box is to be typed anew); on the last mark of a
	// whole game.
	cr = rplayers + rowsper * t.p + 1;
	cc = boxcols * f + boxmark + (t.retype ? 0 : markstep * g.n[f] - (t.cur == maxfrm));
}

// The lines of what the keys do, each on the rows after the last, from
// row r: their texts, nullptr after the last. The row after them; with r
// -1, the rows they would take.
static int helprows(int r, const char *const *lines)
{
	int n = 0;
	for (; *lines != nullptr; lines++) {
		compose("%s", *lines);
		n += putrows(r < 0 ? -1 : r + n, scrrows - (r < 0 ? 0 : r + n));
		text[0] = '\0';
	}
	return r < 0 ? n : r + n;
}

// The line of what the next key is for, from row rprompt; the rows it
// takes. The cursor at its end while a total is typed.
static int promptrows(const typing &t, int &cr, int &cc)
{
	const char *nm = whom(t, t.p);
	const sgame &g = t.sh.game[t.m][t.p];
	nextball b;
	int f = boxframe(t.cur);
	if (t.ph == ptotal) {
		compose("%s's total on the sheet (Enter alone when it has none): %s", nm, t.field);
	} else if (t.ph == prename) {
		compose("Player %d's name, then Enter (%d places; an accented letter may take two)", t.p + 1, namemax);
	} else if (t.retype) {
		char mk[maxbal + 1], boxed[2 * maxbal];
		marks(f, g.balls[f], g.n[f], mk);
		spaced(mk, boxed);
		compose("%s, frame %d holds %s: a ball typed here types the box anew", nm, f + 1, boxed);
	} else if (t.cur < maxfrm && next(t.cur, g.balls[t.cur], g.n[t.cur], b)) {
		compose("%s, frame %d, %s: %d pin%s stand%s", nm, t.cur + 1, ballword[b.kind], b.standing,
			b.standing == 1 ? "" : "s", b.standing == 1 ? "s" : "");
	} else if (g.line != 0 && samegame(g, t.was)) {
		compose("%s's game of match %d as the file holds it: Left, Right go to its boxes", nm, t.m);
	} else {
		compose("%s's game is whole: Enter ends it", nm);
	}
	int n = putrows(rprompt, rmsg - rprompt);
	if (t.ph == ptotal) {
		cr = rprompt + n - 1;
		cc = width(want[cr]);
	}
	return n;
}

// What the keys do while a game, its total or a name is typed, into
// lines (five hold them), nullptr after the last; once SHEETS holds every
// game, the games are those gone back to from the standings, and the last
// line is the way back to them.
static void keylines(const typing &t, const char **lines)
{
	static const char stop[] = "Ctrl-C: stop (what is in the file stays there)   Ctrl-L: draw again";
	int n = 0;
	if (t.ph == ptotal) {
		lines[n++] = "0 to 9: the total written on the sheet   Enter: the game is saved";
		lines[n++] = "Backspace on no total: back into the boxes   Ctrl-C: stop";
	} else if (t.ph == prename) {
		lines[n++] = "A letter: the name typed anew   Backspace: takes back the last   Enter: saved";
		lines[n++] = "Right: back to the boxes   Up, Down: the games in the file";
		lines[n++] = stop;
	} else {
		lines[n++] = "X / T - 0 to 9: a ball   Backspace: takes back the last   Enter: the game ends";
		lines[n++] = "Left, Right: the boxes and the name   Up, Down: the games in the file";
		lines[n++] = stop;
	}
	if (t.saved == t.games)
		lines[n++] = "A mend saved, or Down past the last game: back to the standings";
	lines[n] = nullptr;
}

// The roster as it is typed: the count, then each name.
static void rosterrows(const typing &t, int &cr, int &cc)
{
	compose("How many players (1 to %d)? %s", maxply, t.ph == pcount ? t.field : "");
	if (t.ph == pname)
		compose("%d", t.players);
	putrows(rhead, 1);
	cr = rhead;
	cc = width(want[rhead]);
	for (int p = 0; t.ph == pname && p <= t.p; p++) {
		compose("Player %d: %s", p + 1, safe(p < t.p ? t.sh.name[p] : t.field));
		putrows(rnames + p, 1);
		cr = rnames + p;
		cc = width(want[rnames + p]);
	}
}

// What the keys do while the roster is typed, into lines, nullptr after
// the last.
static void rosterlines(const typing &t, const char **lines)
{
	static char hint[rowlen];
	std::snprintf(hint, sizeof hint, "The name as on the sheet, then Enter (%d places; an accented letter may take "
		"two)", namemax);
	static char count[rowlen];
	std::snprintf(count, sizeof count, "1 to %d, then Enter", maxply);
	lines[0] = t.ph == pcount ? count : hint;
	lines[1] = "Backspace: takes back   Ctrl-C: stop (nothing is written)";
	lines[2] = nullptr;
}

// Whether the standings are to be laid out tight: the rows that only part
// the standings' parts left out, as many of them as the texts need.
static int tight;

// A row that parts the standings' parts, in rows at row r: left out once
// tight leaves out as many as ask, counted by k from the last. The row
// after it.
static int parting(int r, int k) { return tight > k ? r : r + 1; }

// The standings' head and a row each player in the order of their places,
// from row rhead, then a row for each legend that the figures need (what
// a shared place and a dash mean): each player's place by total pinfall
// ("2=" a place shared), game totals (- for a game not bowled), pinfall
// and average (of the games bowled, truncated, as the page's). The row
// after them.
static int placerows(const typing &t)
{
	const standing &s = t.stand.st;
	compose("%-*s%-*s %8s %8s %8s %8s %8s", placecols, "place", namecols, "player", "match 0", "match 1", "match 2",
		"pinfall", "average");
	int r = rhead + putrows(rhead, 1);
	bool shared = false, missed = false;
	for (int k = 0; k < t.players; k++) {
		int p = s.order[k], pad = namecols - width(whom(t, p));
		char place[8];
		std::snprintf(place, sizeof place, "%d%s", s.place[p], s.shared[p] ? "=" : "");
		compose("%-*s%s%*s", placecols, place, whom(t, p), pad > 1 ? pad : 1, "");
		for (int m = 0; m < maxmat; m++) {
			if (t.stand.played[p][m])
				compose(" %8d", s.games[m][p]);
			else
				compose(" %8s", "-");
			missed = missed || !t.stand.played[p][m];
		}
		compose(" %8d", s.tot[p]);
		if (t.stand.averaged[p])
			compose(" %8d", t.stand.avg[p]);
		else
			compose(" %8s", "-");
		r += putrows(r, scrrows - r);
		shared = shared || s.shared[p];
	}
	if (shared) {
		compose("= a place shared: the same total pinfall");
		r += putrows(r, scrrows - r);
	}
	if (missed) {
		compose("- a game not bowled, which the average leaves out");
		r += putrows(r, scrrows - r);
	}
	return !shared && !missed ? parting(r, 2) : r;
}

// The winners as skorvel names them, from row r: "Alpha (a tie at 107
// with Bravo; skorvel names the first)", the match winners, then after a
// blank row the tournament's. The row after them.
static int winnerrows(const typing &t, int r)
{
	const standing &s = t.stand.st;
	for (int w = 0; w <= maxmat; w++) {
		if (w == maxmat)
			r = parting(r, 1);
		compose(w < maxmat ? "winner of match %d: " : "tournament winner: ", w);
		int winner = s.win[w];  // the one skorvel names
		compose("%s", t.players > 0 ? whom(t, winner) : "nobody: there are no players");
		int tied[maxply], nt = tiedfor(s, w, tied);
		if (nt > 0) {
			compose(" (a tie at %d with ", picked(s, w)[winner]);
			for (int k = 1; k < nt; k++)
				compose("%s%s", listsep(k - 1, nt - 1), whom(t, tied[k]));
			compose("; skorvel names the first)");
		}
		r += putrows(r, scrrows - r);
	}
	return r;
}

// The standings once every game is in, as the checker's page has them and
// as the state holds them since the score file was written: the places,
// after a blank row the winners, after another the score file, and the
// messages line. Each part on the rows after the last; the row after them
// all.
static int standrows(const typing &t, int &cr, int &cc)
{
	int r = winnerrows(t, parting(placerows(t), 3));
	// Below the tournament's winner, after a blank row: the score file, what
	// the last key did (or that the run resumed), and what the keys do.
	r = parting(r, 0);
	const char *out = safe(t.out);
	if (t.scored > 1)
		compose("The score file %s is written anew: skorvel %s shows the report.", out, out);
	else
		compose("The score file is %s: skorvel %s shows the report.", out, out);
	r += putrows(r, scrrows - r);
	if (t.msg[0] != '\0')
		compose("%s", safe(t.msg));
	else if (!t.keyed && t.resumed >= 0)
		resumed(t);
	int n = putrows(r, scrrows - r);
	r += n > 2 - (tight > 0) ? n : 2 - (tight > 0);  // the rows of a message, as while the games are typed
	cr = r;
	cc = 0;
	static const char *const keys[] = {"Enter: done   Up: back to the games, to mend one (Down: from the first)",
		"A mend saved, or Down past the last game, comes back here: the score file anew",
		"Ctrl-C: done too   Ctrl-L: draw again", nullptr};
	if (!t.over)
		helprows(rhelp, keys);
	return r;
}

// Cuts row r to the columns a row may have: what putrows puts there fits
// them already.
static void cliprow(int r) { want[r][bytesin(want[r], rowcols)] = '\0'; }

// In place of the screen, while the terminal is smaller than it: the
// line that says how large it must be, on as many rows of the terminal's
// columns as it takes, broken at blanks. The whole screen is drawn again
// once it fits.
static int toosmall(const typing &t)
{
	compose("Make the terminal %d x %d or larger: it has %d x %d.", scrcols, scrrows, t.cols, t.rows);
	std::memset(want, 0, sizeof want);
	int n = putrows(0, t.rows > 0 ? t.rows : 1, t.cols > 1 ? t.cols - 1 : 1);
	scrclear();
	for (int r = 0; r < n; r++)
		scrput(r, want[r]);
	fresh = true;
	scrshow(n - 1, width(want[n - 1]));
	return 0;
}

// The messages line (msg) and under it what the keys do (lines), while a
// game, its total or a name is typed, or the roster: the messages at rmsg
// and the keys at rhelp, or lower, or higher (up to row from), as many
// rows as they take.
static void bottomrows(int from, const char *msg, const char *const *lines)
{
	int h = helprows(-1, lines);
	compose("%s", msg);
	int m = putrows(-1, scrrows);
	int at = rmsg > from ? rmsg : from, keysat = rhelp > at + m ? rhelp : at + m;
	if (keysat + h > scrrows) {
		keysat = scrrows - h > from ? scrrows - h : from;
		at = keysat - m > from ? keysat - m : from;
	}
	putrows(at, keysat - at);
	helprows(keysat, lines);
}

// The title row: the file, and the match shown and the game's place in
// the tournament, or that the game is in the file.
static void titlerow(const typing &t)
{
	compose("skorvel-enter --type %s", safe(t.file));
	int gap = gamecol - width(text);
	bool games = t.ph == pboxes || t.ph == ptotal || t.ph == prename || t.ph == pwrite;
	// The screen of a score file that is not written shows the last match
	// and no more.
	if (games && t.sh.game[t.m][t.p].line != 0 && !(t.ph == pwrite && t.doing == tscore))
		compose("%*smatch %d, in the file", gap > 1 ? gap : 1, "", t.m);
	else if (games && t.saved < t.games)
		compose("%*smatch %d, game %d of %d", gap > 1 ? gap : 1, "", t.m, t.saved + 1, t.games);
	putrows(rtitle, rhead - rtitle);
}

// The end screen: the standings laid out as tight as the texts need, to
// end before the keys' help.
static void endrows(const typing &t, int &cr, int &cc)
{
	for (tight = 0; tight < 5; tight++) {
		if (standrows(t, cr, cc) <= (t.over ? scrrows : rhelp))
			break;
		std::memset(want, 0, sizeof want);
		titlerow(t);
	}
	if (tight == 5)
		standrows(t, cr, cc);
	tight = 0;
}

// Below the roster or the match: what failed, on as many rows as it takes,
// and the keys; or the messages line (or that the run resumed) and what
// the keys do (lines), from row below on.
static void lowrows(const typing &t, int below, const char *const *lines)
{
	if (t.ph == pwrite) {
		compose("%s", safe(t.failed));
		int n = putrows(rmsg, scrrows - 1 - rmsg);
		compose("Enter: try again   Ctrl-C: give up");
		putrows(rmsg + n > rhelp ? rmsg + n : rhelp, 1);
	} else if (t.msg[0] == '\0' && !t.keyed && t.resumed >= 0) {
		resumed(t);
		const char *line = safe(text);
		text[0] = '\0';
		bottomrows(below, line, lines);
	} else {
		bottomrows(below, safe(t.msg), lines);
	}
}

int draw(const typing &t)
{
	int cr = 0, cc = 0;  // where the cursor stands after the draw
	if (t.small)
		return toosmall(t);
	std::memset(want, 0, sizeof want);
	titlerow(t);
	int below = rprompt;  // the first row free for the messages
	const char *lines[6] = {nullptr};  // what the keys do, under them
	if (t.ph == pcount || t.ph == pname) {
		rosterrows(t, cr, cc);
		rosterlines(t, lines);
	} else if (t.ph == pend) {
		endrows(t, cr, cc);
	} else {
		matchrows(t, cr, cc);
	}
	if (t.ph == pboxes || t.ph == ptotal || t.ph == prename) {
		below = rprompt + promptrows(t, cr, cc);
		keylines(t, lines);
	}
	if (t.ph != pend)
		lowrows(t, below, lines);
	if (fresh)
		scrclear();
	for (int r = 0; r < scrrows; r++) {
		cliprow(r);
		if (fresh || std::strcmp(want[r], onscreen[r]) != 0) {
			scrput(r, want[r]);
			std::memcpy(onscreen[r], want[r], rowlen);
		}
	}
	fresh = false;
	scrshow(cr, cc);
	return cr;
}
