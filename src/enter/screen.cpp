// The entry screen, drawn from the state alone: the rows that the state
// makes are held against the rows on the screen, and only those that
// differ are written, all of them in one write. 80 x 24: the title, the
// match as on the paper sheet (each player's row of ten boxes and the
// running totals under them), the line of what the next key is for, the
// messages line, and what the keys do; at the end, the standings and what
// the keys do there.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "frames.h"
#include "rules.h"
#include "scoring.h"
#include "screen.h"
#include "sheets.h"
#include "text.h"
#include "typing.h"
#include "winners.h"

inline constexpr int rowlen = 4 * scrcols;  // a row's bytes: UTF-8 takes up to 4 a column

// The rows where the parts stand: the title; the question, or the head of
// the match's frames or of the standings; the roster's names, a row each;
// the players of the match, rowsper rows each (the name, the boxes, the
// running totals) from rplayers on; the line of what the next key is for;
// the messages (two rows); what the keys do (up to four rows).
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

void redraw() { fresh = true; }

// Adds to row r what fmt makes, after what it has.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
static void addrow(int r, const char *fmt, ...)
{
	std::size_t len = std::strlen(want[r]);
	va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(want[r] + len, rowlen - len, fmt, ap);
	va_end(ap);
}

// Text s as the screen shows it: made safe to show, as every message is.
static const char *safe(const char *s) { return shown(s, static_cast<int>(std::strlen(s))); }

// Player p's name as the sheets file writes it: in double quotes where
// blanks at its ends or no name at all would not show.
static const char *whom(const typing &t, int p) { return called(t.sh.name[p]); }

// What a run that goes on with a sheets file says on its first screen.
static const char *resumedline(const typing &t)
{
	static char line[rowlen];
	if (t.resumed == t.games && t.games > 0)
		std::snprintf(line, sizeof line, "resumed: the %d games are all in %s", t.games, safe(t.file));
	else
		std::snprintf(line, sizeof line, "resumed: %d of the %d games %s in %s", t.resumed, t.games,
			t.resumed == 1 ? "is" : "are", safe(t.file));
	return line;
}

// How many frames of game g have their points shown: all, every frame
// with a ball, as for a game in the file, which gets no more balls;
// otherwise those whose points no later ball changes: frames 1 to 9 score
// three balls, their own first, and the tenth its own, so a frame is
// known once they are thrown.
static int known(const sgame &g, bool all)
{
	int frames = 0, after = 0;  // frames whose points are known; balls after them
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
// points are known, into rows r and r + 1. Blind, for a game being typed:
// the frames 1 to 9 only, as the sheet has them, and no game total, so
// that the sheet's total is typed from the paper and not from the screen;
// else every frame with a ball and the game's total, as for a game in the
// file. A box that is not whole between boxes with balls, a mend under
// way, ends what is scored, so that no frame takes balls out of order.
static void gamerows(const sgame &g, bool blind, int r)
{
	sgame told = g;
	for (int f = holebox(g); f >= 0 && f < maxfrm; f++)
		told.n[f] = 0;
	std::int16_t pts[maxfrm];
	gamepoints(told.balls, told.n, pts);
	int sure = known(told, !blind);
	if (blind && sure == maxfrm)
		sure = maxfrm - 1;
	for (int f = 0; f < maxfrm; f++) {
		char mk[maxbal + 1], boxed[2 * maxbal];
		marks(f, g.balls[f], g.n[f], mk);
		spaced(mk, boxed);
		addrow(r, "|%*s%-*s", boxmark - 1, "", boxcols - boxmark, boxed);
	}
	addrow(r, "|");
	std::int16_t run[maxfrm];
	running(pts, run);
	for (int f = 0; f < maxfrm; f++)
		if (f < sure)
			addrow(r + 1, "|%*d", boxcols - 1, run[f]);
		else
			addrow(r + 1, "|%*s", boxcols - 1, "");
	addrow(r + 1, "|");
	if (!blind)
		addrow(r + 1, "%*d", boxcols, run[maxfrm - 1]);
}

// The match under the cursor, every player's game of it as on the paper
// sheet; the cursor on the box or the name it is at.
static void matchrows(const typing &t, int &cr, int &cc)
{
	for (int f = 1; f <= maxfrm; f++)
		addrow(rhead, "%*d%*s", boxcols - markstep, f, markstep, "");
	addrow(rhead, "%*s", boxcols + 1, "total");
	for (int p = 0; p < t.players; p++) {
		int r = rplayers + rowsper * p;
		// The game under the cursor; or the one whose write failed, its
		// total typed, which is blind no more.
		bool under = p == t.p && (t.ph == pboxes || t.ph == ptotal || t.ph == prename);
		bool failed = p == t.p && t.ph == pwrite;
		const sgame &g = t.sh.game[t.m][p];
		bool mended = (under || failed) && g.line != 0 && !samegame(g, t.was);
		bool blind = (g.line == 0 || mended) && !(under && t.refused >= 0) && !failed;
		addrow(r, "%s%s", under ? pointer : "", under && t.ph == prename ? safe(t.field) : whom(t, p));
		if (under && t.refused >= 0)
			addrow(r, ": the sheet says %d; the balls' running totals are under the boxes", t.refused);
		else if (mended)
			addrow(r, ": mended, not in the file yet");
		else if (g.line != 0 && g.total >= 0)
			addrow(r, ": in the file (the sheet's total %d)", g.total);
		else if (g.line != 0)
			addrow(r, ": in the file (no total on the sheet)");
		else if (!under && bowled(g.n))
			addrow(r, ": being typed, not in the file yet");
		if (g.line != 0 || under || failed || bowled(g.n))
			gamerows(g, blind, r + 1);
	}
	const sgame &g = t.sh.game[t.m][t.p];
	if (t.ph == prename) {
		cr = rplayers + rowsper * t.p;
		cc = width(pointer) + (t.retype ? 0 : width(safe(t.field)));
		return;
	}
	int f = t.cur < maxfrm ? t.cur : maxfrm - 1;
	// On the boxes' row, where the next mark of the frame goes (at the box's
	// first mark when the box is to be typed anew); on the last mark of a
	// whole game.
	cr = rplayers + rowsper * t.p + 1;
	cc = boxcols * f + boxmark + (t.retype ? 0 : markstep * g.n[f] - (t.cur == maxfrm));
}

// The line of what the next key is for, and the keys' help.
static void promptrows(const typing &t, int &cr, int &cc)
{
	const char *nm = whom(t, t.p);
	const sgame &g = t.sh.game[t.m][t.p];
	static const char stop[] = "Ctrl-C: stop (what is in the file stays there)   Ctrl-L: draw again";
	nextball b;
	if (t.ph == ptotal) {
		addrow(rprompt, "%s's total on the sheet (Enter alone when it has none): %s", nm, t.field);
		cr = rprompt;
		cc = width(want[rprompt]);
		addrow(rhelp, "0 to 9: the total written on the sheet   Enter: the game is saved");
		addrow(rhelp + 1, "Backspace on no total: back into the boxes   Ctrl-C: stop");
		return;
	}
	if (t.ph == prename) {
		addrow(rprompt, "Player %d's name, then Enter (8 places; an accented letter may take two)", t.p + 1);
		addrow(rhelp, "A letter: the name typed anew   Backspace: takes back the last   Enter: saved");
		addrow(rhelp + 1, "Right: back to the boxes   Up, Down: the games in the file");
		addrow(rhelp + 2, "%s", stop);
		return;
	}
	int f = t.cur < maxfrm ? t.cur : maxfrm - 1;
	if (t.retype) {
		char mk[maxbal + 1], boxed[2 * maxbal];
		marks(f, g.balls[f], g.n[f], mk);
		spaced(mk, boxed);
		addrow(rprompt, "%s, frame %d holds %s: a ball typed here types the box anew", nm, f + 1, boxed);
	} else if (t.cur < maxfrm && next(t.cur, g.balls[t.cur], g.n[t.cur], b)) {
		addrow(rprompt, "%s, frame %d, %s: %d pin%s stand%s", nm, t.cur + 1, ballword[b.kind], b.standing,
			b.standing == 1 ? "" : "s", b.standing == 1 ? "s" : "");
	} else if (g.line != 0 && samegame(g, t.was)) {
		addrow(rprompt, "%s's game of match %d as the file holds it: Left and Right go to its boxes", nm, t.m);
	} else {
		addrow(rprompt, "%s's game is whole: Enter ends it", nm);
	}
	addrow(rhelp, "X / T - 0 to 9: a ball   Backspace: takes back the last   Enter: the game ends");
	addrow(rhelp + 1, "Left, Right: the boxes and the name   Up, Down: the games in the file");
	addrow(rhelp + 2, "%s", stop);
}

// Once SHEETS holds every game, the games are those gone back to from the
// standings: the way back to them.
static void backrow(const typing &t)
{
	if (t.saved == t.games)
		addrow(rhelp + 3, "A mend saved, or Down past the last game: back to the standings");
}

// The roster as it is typed: the count, then each name.
static void rosterrows(const typing &t, int &cr, int &cc)
{
	addrow(rhead, "How many players (1 to 4)? %s", t.ph == pcount ? t.field : "");
	if (t.ph == pname)
		addrow(rhead, "%d", t.players);
	cr = rhead;
	cc = width(want[rhead]);
	for (int p = 0; t.ph == pname && p <= t.p; p++) {
		addrow(rnames + p, "Player %d: %s", p + 1, safe(p < t.p ? t.sh.name[p] : t.field));
		cr = rnames + p;
		cc = width(want[rnames + p]);
	}
	if (t.ph == pcount)
		addrow(rhelp, "1 to 4, then Enter");
	else
		addrow(rhelp, "The name as on the sheet, then Enter (%d places; an accented letter may take two)", namemax);
	addrow(rhelp + 1, "Backspace: takes back   Ctrl-C: stop (nothing is written)");
}

// Message s on row r, and on the row below what does not fit, from a blank.
static void wraprow(int r, const char *s)
{
	int end = bytesin(s, scrcols), cut = -1;  // the blank last before the columns run out
	for (int k = 0; k < end; k++)
		if (s[k] == ' ')
			cut = k;
	if (width(s) >= scrcols && cut > 0) {
		addrow(r, "%.*s", cut, s);
		addrow(r + 1, "%s", s + cut + 1);
	} else {
		addrow(r, "%s", s);
	}
}

// The standings once every game is in, as the checker's page has them:
// each player's place by total pinfall ("2=" a place shared), game
// totals (- for a game not bowled), pinfall and average (of the games
// bowled, truncated, as the page's); then the winners as skorvel names
// them: "Alpha (a tie at 107 with Bravo; skorvel names the first)".
static void standrows(const typing &t, int &cr, int &cc)
{
	std::int16_t pts[maxply][maxmat][maxfrm] = {};
	bool played[maxply][maxmat];
	for (int p = 0; p < t.players; p++)
		for (int m = 0; m < maxmat; m++) {
			gamepoints(t.sh.game[m][p].balls, t.sh.game[m][p].n, pts[p][m]);
			played[p][m] = bowled(t.sh.game[m][p].n);
		}
	standing s;
	rank(pts, static_cast<std::int16_t>(t.players), s);
	// The head, a row each player in the order of their places, a row for
	// each legend that the figures need (what a shared place and a dash
	// mean), then after a blank row the match winners, a blank row, the
	// tournament's.
	addrow(rhead, "%-*s%-*s %8s %8s %8s %8s %8s", placecols, "place", namecols, "player", "match 0", "match 1",
		"match 2", "pinfall", "average");
	bool shared = false, missed = false;
	for (int k = 0; k < t.players; k++) {
		int p = s.order[k], r = rhead + 1 + k, pad = namecols - width(whom(t, p)), avg;
		char place[8];
		std::snprintf(place, sizeof place, "%d%s", s.place[p], s.shared[p] ? "=" : "");
		addrow(r, "%-*s%s%*s", placecols, place, whom(t, p), pad > 1 ? pad : 1, "");
		for (int m = 0; m < maxmat; m++) {
			if (played[p][m])
				addrow(r, " %8d", s.games[m][p]);
			else
				addrow(r, " %8s", "-");
			missed = missed || !played[p][m];
		}
		addrow(r, " %8d", s.tot[p]);
		if (nightavg(s, p, played[p], avg))
			addrow(r, " %8d", avg);
		else
			addrow(r, " %8s", "-");
		shared = shared || s.shared[p];
	}
	if (shared)
		addrow(rhead + 1 + t.players, "= a place shared: the same total pinfall");
	if (missed)
		addrow(rhead + 1 + t.players + shared, "- a game not bowled, which the average leaves out");
	int below = rhead + 1 + t.players + (shared && missed ? 3 : 2);  // the first winner's row
	for (int w = 0; w <= maxmat; w++) {
		int r = below + w + (w == maxmat);
		if (w < maxmat)
			addrow(r, "winner of match %d: ", w);
		else
			addrow(r, "tournament winner: ");
		int first = s.win[w];
		addrow(r, "%s", t.players > 0 ? whom(t, first) : "nobody: there are no players");
		int tied[maxply], nt = tiedfor(s, w, tied);
		if (nt > 0) {
			addrow(r, " (a tie at %d with ", picked(s, w)[first]);
			for (int k = 1; k < nt; k++)
				addrow(r, "%s%s", listsep(k - 1, nt - 1), whom(t, tied[k]));
			addrow(r, "; skorvel names the first)");
		}
	}
	// Below the tournament's winner, after a blank row: the score file, what
	// the last key did (or that the run resumed), and what the keys do.
	int r = below + maxmat + 3;
	if (t.scored > 1)
		addrow(r, "The score file %s is written anew: skorvel %s shows the report.", safe(t.out), safe(t.out));
	else
		addrow(r, "The score file is %s: skorvel %s shows the report.", safe(t.out), safe(t.out));
	if (t.msg[0] != '\0')
		wraprow(r + 1, safe(t.msg));
	else if (!t.keyed && t.resumed >= 0)
		addrow(r + 1, "%s", resumedline(t));
	cr = r + 3;
	cc = 0;
	if (t.over)
		return;
	addrow(rhelp, "Enter: done   Up: back to the games, to mend one (Down: from the first)");
	addrow(rhelp + 1, "A mend saved, or Down past the last game, comes back here: the score file anew");
	addrow(rhelp + 2, "Ctrl-C: done too   Ctrl-L: draw again");
}

// Cuts row r to the columns a row may have.
static void cliprow(int r) { want[r][bytesin(want[r], scrcols - 1)] = '\0'; }

// In place of the screen, while the terminal is smaller than it: one line
// that says how large it must be, cut to fit. The whole screen is drawn
// again once it fits.
static int toosmall(const typing &t)
{
	char line[rowlen];
	std::snprintf(line, sizeof line, "Make the terminal %d x %d or larger: it has %d x %d.", scrcols, scrrows,
		t.cols, t.rows);
	if (t.cols > 0 && t.cols <= static_cast<int>(std::strlen(line)))
		line[t.cols - 1] = '\0';
	scrclear();
	scrput(0, line);
	fresh = true;
	scrshow(0, static_cast<int>(std::strlen(line)));
	return 0;
}

int draw(const typing &t)
{
	int cr = 0, cc = 0;  // where the cursor stands after the draw
	if (t.small)
		return toosmall(t);
	std::memset(want, 0, sizeof want);
	addrow(rtitle, "skorvel-enter --type %s", safe(t.file));
	int gap = gamecol - width(want[rtitle]);
	bool games = t.ph == pboxes || t.ph == ptotal || t.ph == prename || t.ph == pwrite;
	// The screen of a score file that is not written shows the last match
	// and no more.
	if (games && t.sh.game[t.m][t.p].line != 0 && !(t.ph == pwrite && t.doing == tscore))
		addrow(rtitle, "%*smatch %d, in the file", gap > 1 ? gap : 1, "", t.m);
	else if (games && t.saved < t.games)
		addrow(rtitle, "%*smatch %d, game %d of %d", gap > 1 ? gap : 1, "", t.m, t.saved + 1, t.games);
	if (t.ph == pcount || t.ph == pname)
		rosterrows(t, cr, cc);
	else if (t.ph == pend)
		standrows(t, cr, cc);
	else
		matchrows(t, cr, cc);
	if (t.ph == pboxes || t.ph == ptotal || t.ph == prename) {
		promptrows(t, cr, cc);
		backrow(t);
	}
	if (t.ph == pwrite)
		wraprow(rmsg, safe(t.failed));
	else if (t.ph != pend && t.msg[0] == '\0' && !t.keyed && t.resumed >= 0)
		wraprow(rmsg, resumedline(t));
	else if (t.ph != pend)
		wraprow(rmsg, safe(t.msg));
	if (t.ph == pwrite)
		addrow(rhelp, "Enter: try again   Ctrl-C: give up");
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
