// The entry screen, drawn from the state alone: the rows that the state
// makes are held against the rows on the screen, and only those that
// differ are written, all of them in one write. 80 x 24: the title, the
// match as on the paper sheet (each player's row of ten boxes and the
// running totals under them), the line of what the next key is for, the
// messages line, and what the keys do.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "rules.h"
#include "text.h"
#include "type.h"
#include "winners.h"

inline constexpr int rowlen = 4 * scrcols;  // a row's bytes: UTF-8 takes up to 4 a column
inline constexpr int rplayers = 3, rprompt = 16, rmsg = 18, rhelp = 20;  // where the parts stand

static char want[scrrows][rowlen];   // the rows as the state makes them
static char onscreen[scrrows][rowlen];  // the rows on the screen
static bool fresh = true;            // the screen is blank: every row is to be written

void redraw() { fresh = true; }

// Adds to row r what fmt makes, after what it has.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
static void add(int r, const char *fmt, ...)
{
	std::size_t len = std::strlen(want[r]);
	va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(want[r] + len, rowlen - len, fmt, ap);
	va_end(ap);
}

// Text s as the screen shows it: a control code would move the cursor, so
// it shows as ?.
static const char *plain(const char *s)
{
	static char buf[4][rowlen];
	static int turn;
	char *out = buf[turn++ % 4];
	int n = 0;
	for (; *s && n < rowlen - 1; s++)
		out[n++] = static_cast<unsigned char>(*s) < ' ' || *s == 0x7f ? '?' : *s;
	out[n] = '\0';
	return out;
}

// Player p's name as the sheets file writes it: in double quotes where
// blanks at its ends or no name at all would not show.
static const char *who(const typing &t, int p)
{
	char q[2 * rosnam + 3];
	quoted(t.sh.name[p], q, sizeof q);
	return plain(q);
}

// The boxes of a game, and the running totals under the first known frames
// (the game total too when all ten are known), into rows r and r + 1.
static void game(const typing &t, int p, int m, int r)
{
	const sgame &g = t.sh.game[m][p];
	std::int16_t pts[maxfrm];
	int known = scored(t, p, m, pts);
	for (int f = 0; f < maxfrm; f++) {
		char mk[maxbal + 1], boxed[2 * maxbal];
		marks(f, g.balls[f], g.n[f], mk);
		spaced(mk, boxed);
		add(r, "| %-5s", boxed);
	}
	add(r, "|");
	std::int16_t run = 0;
	for (int f = 0; f < maxfrm; f++) {
		run = static_cast<std::int16_t>(run + pts[f]);
		if (f < known)
			add(r + 1, "|%6d", run);
		else
			add(r + 1, "|      ");
	}
	add(r + 1, "|");
	if (known == maxfrm || g.line != 0)
		add(r + 1, "%7d", run);
}

// The match being typed, every player's game of it; the cursor where the
// next mark goes.
static void match(const typing &t, int &cr, int &cc)
{
	for (int f = 1; f <= maxfrm; f++)
		add(rplayers - 1, "%5d  ", f);
	add(rplayers - 1, "%8s", "total");
	for (int p = 0; p < t.players; p++) {
		int r = rplayers + 3 * p;
		bool now = p == t.p && (t.ph == pboxes || t.ph == ptotal);
		const sgame &g = t.sh.game[t.m][p];
		add(r, "%s%s", now ? "> " : "", who(t, p));
		if (g.line != 0 && g.total >= 0)
			add(r, ": in the file (the sheet's total %d)", g.total);
		else if (g.line != 0)
			add(r, ": in the file (no total on the sheet)");
		if (g.line != 0 || p == t.p)
			game(t, p, t.m, r + 1);
	}
	int f = t.cur < maxfrm ? t.cur : maxfrm - 1;
	int n = t.sh.game[t.m][t.p].n[f];
	cr = rplayers + 3 * t.p + 1;
	cc = 7 * f + 2 + 2 * n - (t.cur == maxfrm);
}

// The line of what the next key is for, and the keys' help.
static void prompt(const typing &t, int &cr, int &cc)
{
	static const char *const said[] = {"first ball", "second ball", "third ball", "first bonus ball",
		"second bonus ball", "bonus ball"};
	const char *nm = who(t, t.p);
	const sgame &g = t.sh.game[t.m][t.p];
	nextball b;
	if (t.ph == ptotal) {
		add(rprompt, "%s's total on the sheet (Enter alone when it has none): %s", nm, t.field);
		cr = rprompt;
		cc = width(want[rprompt]);
		add(rhelp, "0 to 9: the total written on the sheet   Enter: the game is saved");
		add(rhelp + 1, "Backspace on no total: back into the boxes   Ctrl-C: stop");
		return;
	}
	if (t.cur < maxfrm && next(t.cur, g.balls[t.cur], g.n[t.cur], b))
		add(rprompt, "%s, frame %d, %s: %d pin%s stand%s", nm, t.cur + 1, said[b.kind], b.standing,
			b.standing == 1 ? "" : "s", b.standing == 1 ? "s" : "");
	else
		add(rprompt, "%s's game is whole: Enter ends it", nm);
	add(rhelp, "X / T - 0 to 9: a ball   Backspace: takes back the last   Enter: the game ends");
	add(rhelp + 1, "Ctrl-C: stop (the games before this one stay in the file)   Ctrl-L: draw again");
}

// The roster as it is typed: the count, then each name.
static void roster(const typing &t, int &cr, int &cc)
{
	add(2, "How many players (1 to 4)? %s", t.ph == pcount ? t.field : "");
	if (t.ph == pname)
		add(2, "%d", t.players);
	cr = 2;
	cc = width(want[2]);
	for (int p = 0; t.ph == pname && p <= t.p; p++) {
		add(4 + p, "Player %d: %s", p + 1, plain(p < t.p ? t.sh.name[p] : t.field));
		cr = 4 + p;
		cc = width(want[4 + p]);
	}
	add(rhelp, t.ph == pcount ? "1 to 4, then Enter" : "The name as on the sheet, then Enter (at most 8 bytes)");
	add(rhelp + 1, "Backspace: takes back   Ctrl-C: stop (nothing is written)");
}

// The standings once every game is in, and the winners as skorvel names
// them: "Alpha (a tie at 107 with Bravo; skorvel names the first)".
static void standings(const typing &t, int &cr, int &cc)
{
	std::int16_t pts[maxply][maxmat][maxfrm] = {};
	for (int p = 0; p < t.players; p++)
		for (int m = 0; m < maxmat; m++)
			scored(t, p, m, pts[p][m]);
	standing s;
	rank(pts, static_cast<std::int16_t>(t.players), s);
	add(2, "%-12s %8s %8s %8s %8s", "standings", "match 0", "match 1", "match 2", "pinfall");
	for (int p = 0; p < t.players; p++) {
		add(3 + p, "%s%*s", who(t, p), 12 - width(who(t, p)), "");
		for (int m = 0; m < maxmat; m++)
			add(3 + p, " %8d", s.games[m][p]);
		add(3 + p, " %8d", s.tot[p]);
	}
	for (int w = 0; w <= maxmat; w++) {
		int r = 4 + t.players + w + (w == maxmat);
		if (w < maxmat)
			add(r, "winner of match %d: ", w);
		else
			add(r, "tournament winner: ");
		int first = s.win[w];
		add(r, "%s", t.players > 0 ? who(t, first) : "nobody: there are no players");
		if (s.share[w] > 0) {
			add(r, " (a tie at %d with", picked(s, w)[first]);
			for (int p = first + 1, n = 0; p < t.players; p++)
				if (s.tied[w][p])
					add(r, "%s %s", n++ ? " and" : "", who(t, p));
			add(r, "; skorvel names the first)");
		}
	}
	int r = 6 + t.players + maxmat;  // below the tournament's winner
	add(r, "%s", t.msg);
	cr = r + 2;
	cc = 0;
}

// Message s on row r, and on the row below what does not fit, from a blank.
static void wrap(int r, const char *s)
{
	int n = 0, cut = -1;
	for (int k = 0; s[k]; k++) {
		if ((static_cast<unsigned char>(s[k]) & 0xc0) == 0x80)
			continue;
		if (s[k] == ' ')
			cut = k;
		if (++n == scrcols && cut > 0) {
			add(r, "%.*s", cut, s);
			add(r + 1, "%s", s + cut + 1);
			return;
		}
	}
	add(r, "%s", s);
}

// Cuts row r to the columns a row may have.
static void clip(int r)
{
	int n = 0;
	for (char *s = want[r]; *s; s++)
		if ((static_cast<unsigned char>(*s) & 0xc0) != 0x80 && ++n == scrcols) {
			*s = '\0';
			return;
		}
}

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
	add(0, "skorvel-enter --type %s", plain(t.file));
	if ((t.ph == pboxes || t.ph == ptotal || t.ph == pwrite) && t.saved < t.games)
		add(0, "%*smatch %d, game %d of %d", 56 - width(want[0]) > 1 ? 56 - width(want[0]) : 1, "", t.m,
			t.saved + 1, t.games);
	if (t.ph == pcount || t.ph == pname)
		roster(t, cr, cc);
	else if (t.ph == pend)
		standings(t, cr, cc);
	else
		match(t, cr, cc);
	if (t.ph == pboxes || t.ph == ptotal)
		prompt(t, cr, cc);
	if (t.ph != pend)
		wrap(rmsg, t.ph == pwrite ? t.failed : t.msg);
	if (t.ph == pwrite)
		add(rhelp, "Enter: try again   Ctrl-C: give up");
	if (fresh)
		scrclear();
	for (int r = 0; r < scrrows; r++) {
		clip(r);
		if (fresh || std::strcmp(want[r], onscreen[r]) != 0) {
			scrput(r, want[r]);
			std::memcpy(onscreen[r], want[r], rowlen);
		}
	}
	fresh = false;
	scrshow(cr, cc);
	return cr;
}
