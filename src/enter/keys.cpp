// skorvel-enter --type: the keys and what each does in each phase. The
// marks of a game are judged as the sheets file judges them (readmark),
// box by box under the three-ball rules (next). A frame's pins are set up
// anew in each box, so the arrows take the cursor to any box of the game,
// to type it again without its neighbours, and to the games in SHEETS and
// their names. What a key saves, store.cpp writes.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "boxes.h"
#include "console.h"
#include "frames.h"
#include "keys.h"
#include "names.h"
#include "quotes.h"
#include "scoring.h"
#include "store.h"
#include "type.h"
#include "typing.h"
#include "utf8.h"
#include "winners.h"

sgame &atcursor() { return tour.sh.game[tour.m][tour.p]; }

// The total of player p's game of match m, as skorvel adds it up.
static int balltotal(int p, int m)
{
	const sgame &g = tour.sh.game[m][p];
	std::int16_t pts[maxfrm];
	gamepoints(g.balls, g.n, pts);
	return total(pts);
}

bool mended() { return atcursor().line != 0 && !samegame(atcursor(), tour.was); }

void resume()
{
	tour.ph = pboxes;
	tour.field[0] = '\0';
	tour.cur = endbox(atcursor());
	tour.retype = false;
}

void opengame(int m, int p)
{
	tour.m = m;
	tour.p = p;
	tour.ph = pboxes;
	tour.was = tour.sh.game[m][p];
	tour.cur = endbox(tour.was);
	tour.retype = false;
	tour.refused = -1;
	tour.again = false;
	tour.field[0] = '\0';
}

// The count of players: a digit from 1 to maxply, then Enter.
static void incount(int k)
{
	if (k >= '1' && k <= '0' + maxply) {
		tour.field[0] = static_cast<char>(k);
		tour.field[1] = '\0';
	} else if (k == kback) {
		tour.field[0] = '\0';
	} else if (k == kenter && tour.field[0] != '\0') {
		tour.players = tour.field[0] - '0';
		tour.games = maxmat * tour.players;
		tour.ph = pname;
		tour.p = 0;
		tour.field[0] = '\0';
	} else {
		message("The number of players is a digit from 1 to %d, then Enter.", maxply);
	}
}

// The UTF-8 character that begins with byte c, its other bytes read from
// the keys, into out. Its length, or 0 when it is none, by utf8()'s rule:
// a key that cannot go on with it (an overlong form and a surrogate among
// them) ends it there, and is the next key of its own.
static int letter(int c, char *out)
{
	const unsigned char *u = reinterpret_cast<const unsigned char *>(out);
	int n = utf8len(static_cast<unsigned char>(c));
	out[0] = static_cast<char>(c);
	for (int k = 1; k < n; k++) {
		int b = key();
		for (; b == kresize; b = key())  // a new size between the bytes of one letter: the letter goes on
			measure();
		out[k] = static_cast<char>(b);
		if (b < 0 || b > 0xff || utf8part(u, k + 1) <= k) {  // a key that is no byte, or one the letter cannot take
			unkey(b);
			return 0;
		}
	}
	return n > 0 && utf8(u, n) == n ? n : 0;
}

// The player other than p, of the first upto, whose name nm is to the
// eye (how they differ into how); -1 when there is none.
static int twinof(const char *nm, int p, int upto, unsigned &how)
{
	int q = twin(nm, tour.sh.name[0], rosnam, p, how);
	if (q < 0 && p + 1 < upto && (q = twin(nm, tour.sh.name[p + 1], rosnam, upto - p - 1, how)) >= 0)
		q += p + 1;
	return q;
}

// Whether the name typed may be player tour.p's, the first upto players
// being the others; when not, the messages line says why. Every paper
// sheet has a name, so an empty one is taken for a slip.
static bool goodname(int upto)
{
	namefaults f;
	findfaults(tour.field, static_cast<int>(std::strlen(tour.field)), f);
	unsigned how;
	int other = twinof(tour.field, tour.p, upto, how);  // the player whose name it is already
	if (f.empty)
		message("A name cannot be empty: type the name as on the sheet, then Enter.");
	else if (f.lead >= 0 || f.trail >= 0)
		message("A name cannot begin or end with a blank, which skorvel's report does not show: take it away with "
			"Backspace, then Enter.");
	else if (other >= 0 && how == nsame)
		message("%s is player %d's name already: two players of one name cannot be told apart.", tour.field, other + 1);
	else if (other >= 0)
		message("%s is player %d's name but for how a letter with an accent is stored: the two look the same and "
			"cannot be told apart.", tour.field, other + 1);
	else
		return true;
	return false;
}

// A key that types a name: a letter after the others, as long as the name
// has room for it, or Backspace, which takes back the last. False, with
// the reason, for a key refused.
static bool namekey(int k)
{
	int len = static_cast<int>(std::strlen(tour.field));
	char c[4];
	int n = k < kenter ? letter(k, c) : 0;
	if (k == kback && len > 0) {
		while (len > 0 && (static_cast<unsigned char>(tour.field[--len]) & 0xc0) == 0x80)
			;
		tour.field[len] = '\0';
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
		std::memcpy(tour.field + len, c, static_cast<std::size_t>(n));
		tour.field[len + n] = '\0';
		return true;
	}
	return false;
}

// The name typed so far warned of when it begins with #: skorvel reads it
// as the name, but to a person its line looks like a separator line.
static void hashed()
{
	namefaults f;
	findfaults(tour.field, static_cast<int>(std::strlen(tour.field)), f);
	if (f.hash)
		message("A name that begins with # looks like a separator line in the score file, though skorvel reads "
			"it as the name.");
}

// Player tour.p's name, key by key; Enter ends it, Backspace on no name goes
// back to the name before.
static void inname(int k)
{
	if (k == kenter) {
		if (!goodname(tour.p))
			return;
		std::strcpy(tour.sh.name[tour.p++], tour.field);
		tour.field[0] = '\0';
		if (tour.p == tour.players)
			saveroster();
	} else if (k == kback && tour.field[0] == '\0') {
		if (tour.p == 0) {
			tour.ph = pcount;
			std::snprintf(tour.field, sizeof tour.field, "%d", tour.players);
		} else {
			std::strcpy(tour.field, tour.sh.name[--tour.p]);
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
		atcursor() = tour.was;
		message("The mend of %s's game of match %d is dropped: %s keeps it as it was.", called(tour.sh.name[tour.p]), tour.m,
			tour.file);
	} else if (tour.ph == prename && std::strcmp(tour.field, tour.sh.name[tour.p]) != 0) {
		message("The name typed is dropped: %s keeps %s.", tour.file, called(tour.sh.name[tour.p]));
	}
}

// Up and Down: the cursor to the game before or after (step -1 or 1) the
// one under it, of the games in SHEETS and the one being typed, match by
// match in the roster's order, the match shown as on its paper sheet; once
// SHEETS holds every game, Down from the last goes back to the standings.
static void stepgame(int step)
{
	int fm, fp;
	bool lacks = firstgap(tour.sh, tour.players, fm, fp);
	for (int i = tour.m * tour.players + tour.p + step; i >= 0 && i < maxmat * tour.players; i += step) {
		int m = i / tour.players, p = i % tour.players;
		if (tour.sh.game[m][p].line != 0 || (lacks && m == fm && p == fp)) {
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
		message("There is no game after this one in %s yet.", tour.file);
	}
}

// Left and Right: the cursor to the box before or after, up to the box
// where the game goes on; Left from the first box goes to the player's
// name. A box that holds marks, reached so, is typed anew by the next
// mark, and so is the name.
static void arrow(int k)
{
	const sgame &g = atcursor();
	int end = endbox(g);
	if (k == kleft && tour.cur == 0) {
		tour.ph = prename;
		std::size_t n = std::strlen(tour.sh.name[tour.p]);  // at most namemax bytes: a longer one is an error of SHEETS
		n = n < sizeof tour.field ? n : sizeof tour.field - 1;
		std::memcpy(tour.field, tour.sh.name[tour.p], n);
		tour.field[n] = '\0';
		tour.retype = true;
		return;
	}
	if (k == kleft)
		tour.cur--;
	else if (tour.cur < end)
		tour.cur++;
	tour.retype = tour.cur < end && g.n[tour.cur] > 0;
}

// Backspace: takes back the last ball of the box under the cursor, or,
// when it has none, of the box before it that has one; past the game's
// end, of the tenth.
static void takeback()
{
	int *nb = atcursor().n;
	int f = boxframe(tour.cur);
	while (f > 0 && nb[f] == 0)
		f--;
	if (nb[f] == 0) {
		message("The game has no ball to take back.");
		return;
	}
	nb[f]--;
	tour.cur = f;
	tour.retype = false;
}

// A key typed into the box under the cursor: a mark makes its next ball,
// or its first when the box is typed anew, or is refused with the reason
// that the sheets file would give for it, the box as it was. A letter of
// more than one byte is read whole, and named whole. Once the box is
// whole, the cursor goes on to the first box after it that is not, or to
// the game's end.
static void markkey(int k)
{
	int f = boxframe(tour.cur);
	sgame &g = atcursor();
	int *balls = g.balls[f], &n = g.n[f], pins;
	char why[msgsize], c[4];
	int len = letter(k, c);
	if (len == 0) {  // a byte that begins no letter, named alone
		c[0] = static_cast<char>(k);
		len = 1;
	}
	int had = n;
	if (tour.retype)
		n = 0;
	if (!readmark(f, balls, n, c, len, pins, why, static_cast<int>(sizeof why))) {
		n = had;
		message("%s", why);
		return;
	}
	tour.retype = false;
	balls[n++] = pins;  // mark takes no ball after a whole frame
	if (n == 2 && balls[0] == 1 && balls[1] == 0 && c[0] == '0')
		message("frame %d: 1 then 0 is a 1 and a miss, as typed; a strike is X", f + 1);
	if (!wholebox(g, f))
		return;
	int to = f + 1;
	while (to < maxfrm && wholebox(g, to))
		to++;
	tour.cur = to;
}

// Enter in the boxes: on to the total, for a whole game, a game in SHEETS
// (its total there offered again) or at the second Enter, which keeps a
// game unfinished; a box that is not whole between boxes with balls
// keeps the game in its boxes, the cursor taken to it.
static void endgame(bool again)
{
	const sgame &g = atcursor();
	int hole = holebox(g);
	if (hole >= 0) {
		message("frame %d is not whole, and the frames after it have balls: type the rest of it, or take back the "
			"balls after it", hole + 1);
		tour.cur = hole;
		tour.retype = false;
	} else if (again || g.line != 0 || endbox(g) == maxfrm) {
		tour.ph = ptotal;
		tour.field[0] = '\0';
		if (g.line != 0 && tour.was.total >= 0 && tour.refused < 0)
			std::snprintf(tour.field, sizeof tour.field, "%d", tour.was.total);
	} else {
		tour.again = true;
		message("unfinished: Enter again to keep it as it is");
	}
}

// The game's boxes: marks, Backspace, Enter, and the arrows.
static void inboxes(int k)
{
	bool again = tour.again;
	tour.again = false;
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
		tour.ph = pboxes;
		tour.field[0] = '\0';
		tour.cur = 0;
		tour.retype = endbox(atcursor()) > 0 && atcursor().n[0] > 0;
	} else if (k == kleft) {
		// the name is the first thing on its row
	} else if (k == kenter && std::strcmp(tour.field, tour.sh.name[tour.p]) == 0) {
		message("%s is player %d's name in %s already.", called(tour.field), tour.p + 1, tour.file);
		resume();
	} else if (k == kenter) {
		if (goodname(tour.players))
			savename();
	} else {
		char before[sizeof tour.field];
		std::memcpy(before, tour.field, sizeof before);
		if (tour.retype && k != kback)
			tour.field[0] = '\0';
		if (namekey(k)) {
			tour.retype = false;
			hashed();
		} else
			std::memcpy(tour.field, before, sizeof before);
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
	int len = static_cast<int>(std::strlen(tour.field));
	if (k >= '0' && k <= '9' && len < 3) {
		tour.field[len] = static_cast<char>(k);
		tour.field[len + 1] = '\0';
	} else if (k >= '0' && k <= '9') {
		message("A game makes at most 300 pins.");
	} else if (k == kback && len > 0) {
		tour.field[len - 1] = '\0';
	} else if (k == kback) {
		tour.ph = pboxes;
	} else if (k == kenter && len > 0 && std::atoi(tour.field) != balltotal(tour.p, tour.m)) {
		message("The sheet says %s, the balls make %d: find the frame whose running total differs from the "
			"sheet's, and mend it; Enter asks for the total again.", tour.field, balltotal(tour.p, tour.m));
		tour.refused = std::atoi(tour.field);
		tour.ph = pboxes;
		tour.again = true;
		tour.field[0] = '\0';
	} else if (k == kenter) {
		int sheet = len > 0 ? std::atoi(tour.field) : -1;
		if (atcursor().line != 0) {
			savemend(sheet);
		} else {
			atcursor().total = sheet;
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
	if ((k == kup || k == kdown) && tour.players > 0)
		opengame(k == kup ? maxmat - 1 : 0, k == kup ? tour.players - 1 : 0);
	else if (k == kup || k == kdown)
		message("The roster has no players, so %s holds no game to go back to.", tour.file);
	else
		message("Enter ends the run; Up and Down go back to the games in %s, to mend one.", tour.file);
}

// A write failed: Enter tries it again; Ctrl-C, in the loop, gives up.
static void infail(int k)
{
	if (k == kenter) {
		tour.ph = pboxes;
		store(tour.doing);
	}
}

void onkey(int k)
{
	switch (tour.ph) {
	case pcount:
		incount(k);
		break;
	case pname:
		inname(k);
		break;
	case pboxes:
		inboxes(k);
		break;
	case ptotal:
		intotal(k);
		break;
	case prename:
		inrename(k);
		break;
	case pend:
		inend(k);
		break;
	case pwrite:
		infail(k);
		break;
	}
}
