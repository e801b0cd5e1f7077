// skorvel-enter --type: the writing of SHEETS and its recovery. Each game
// typed is one record, appended; a mend writes SHEETS anew through rewrite;
// a write that fails is kept and tried again at Enter; SHEETS changed by
// another program is read anew. Once SHEETS holds every game the score
// file is written, its standings with it. Then what a stop says of what
// SHEETS holds.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "diags.h"
#include "files.h"
#include "frames.h"
#include "keys.h"
#include "quotes.h"
#include "rewrite.h"
#include "scoring.h"
#include "sheets.h"
#include "store.h"
#include "text.h"
#include "type.h"
#include "typing.h"
#include "winners.h"
#include "write.h"

// Starts the append of a record.
static void newrecord() { tour.nrec = tour.done = 0; }

bool firstgap(const sheets &s, int players, int &m, int &p)
{
	for (m = 0; m < maxmat; m++)
		for (p = 0; p < players; p++)
			if (s.game[m][p].line == 0)
				return true;
	return false;
}

// The standings of the games in SHEETS, into the state, as the end screen
// shows them: the places, game totals, pinfall and winners that rank()
// gives, each game bowled or not, and each player's average.
static void rankgames()
{
	standings &s = tour.stand;
	std::int16_t pts[maxply][maxmat][maxfrm] = {};
	for (int p = 0; p < tour.players && p < maxply; p++)
		for (int m = 0; m < maxmat; m++) {
			const sgame &g = tour.sh.game[m][p];
			gamepoints(g.balls, g.n, pts[p][m]);
			s.played[p][m] = bowled(g.n);
		}
	rank(pts, static_cast<std::int16_t>(tour.players), s.st);
	for (int p = 0; p < tour.players && p < maxply; p++)
		s.averaged[p] = nightavg(s.st, p, s.played[p], s.avg[p]);
}

// The score file written from SHEETS as it stands, and its standings
// worked out; on a failure, says so and waits for Enter to try again.
static void writescores()
{
	char why[scorewhy];
	if (!savescores(tour.out, tour.sh, why, sizeof why)) {
		tour.doing = tscore;
		std::snprintf(tour.failed, sizeof tour.failed, "The score file is not written: %s.", why);
		tour.ph = pwrite;
		return;
	}
	tour.scored++;
	rankgames();
	tour.ph = pend;
}

// On to the standings once SHEETS holds every game: after the last game
// is saved, and again each time the cursor comes back to them from a game
// mended or looked at, so that the score file is always written from
// SHEETS as it stands. The screen of a failed write shows the last match,
// every game of it in the file.
static void tostandings()
{
	opengame(maxmat - 1, tour.players > 0 ? tour.players - 1 : 0);
	writescores();
}

void advance()
{
	int m, p;
	if (firstgap(tour.sh, tour.players, m, p))
		opengame(m, p);
	else
		tostandings();
}

// SHEETS read anew into the state, after a mend written or refused, so
// that what another program changed in it shows on the screen and the
// next mend is held against it. The game being typed keeps its balls
// where SHEETS still lacks it; with keep, the game under the cursor keeps
// a mend under way where SHEETS holds that game as it was. False when
// SHEETS cannot be gone on with, the reason in tour.why, the state as it was.
static bool reread(bool keep)
{
	static sheets now;
	int fm, fp, m, p;
	bool lacks = firstgap(tour.sh, tour.players, fm, fp);
	sgame typed = lacks ? tour.sh.game[fm][fp] : sgame{}, under = atcursor();
	errno = 0;
	bool read = readsheets(tour.file, now);
	if (!read)
		std::snprintf(tour.why, sizeof tour.why, "it cannot be read: %s", std::strerror(errno));
	else if (!now.endlf)
		std::snprintf(tour.why, sizeof tour.why, "its last line has no line end");
	else if (nerror > 0)
		std::snprintf(tour.why, sizeof tour.why, "it has %d error%s, which skorvel-enter %s names", nerror,
			nerror == 1 ? "" : "s", argname(tour.file));
	else if (now.nros == 0)
		std::snprintf(tour.why, sizeof tour.why, "it has no roster");
	else if (firstgap(now, now.nros, m, p) && m + 1 < now.heads)
		std::snprintf(tour.why, sizeof tour.why, "match %d lacks a game line for %s, which belongs in its block", m,
			called(now.name[p]));
	else
		tour.why[0] = '\0';
	if (tour.why[0] != '\0')
		return false;
	tour.sh = now;
	tour.players = tour.sh.nros;
	tour.games = maxmat * tour.players;
	tour.saved = 0;
	for (m = 0; m < maxmat; m++)
		for (p = 0; p < tour.players; p++)
			tour.saved += tour.sh.game[m][p].line != 0;
	if (lacks && fp < tour.players && tour.sh.game[fm][fp].line == 0)
		tour.sh.game[fm][fp] = typed;
	if (tour.p >= tour.players) {
		tour.p = 0;  // the player is gone from the roster
		return true;
	}
	sgame &g = atcursor();
	if (keep && g.line != 0 && samegame(g, tour.was) && g.total == tour.was.total) {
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
	std::snprintf(tour.failed, sizeof tour.failed, "%s%sAnother program changed %s, and %s: mend that, then Enter reads "
		"it again.", done, done[0] != '\0' ? " " : "", tour.file, tour.why);
	tour.doing = tread;
	tour.ph = pwrite;
}

// Back to the game under the cursor as SHEETS holds it now, or on to the
// first game it lacks when it no longer holds that one.
static void backto()
{
	if (tour.sh.game[tour.m][tour.p].line != 0)
		opengame(tour.m, tour.p);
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
		"shows what the file holds now.", n, tour.file);
	backto();
}

// What follows a mend written into SHEETS: SHEETS read anew, then on to
// the game being typed, but after a name mended on the row of a game
// whose mend is under way, back to its boxes.
static void mendwritten()
{
	bool roster = tour.ed[0].how == eroster;
	if (!reread(roster)) {
		cannotgoon("The mend is written.");
		return;
	}
	if (roster)
		message("Player %d is %s in %s now.", tour.p + 1, called(tour.sh.name[tour.p]), tour.file);
	else
		message("%s's game of match %d is mended in %s.", called(tour.sh.name[tour.p]), tour.m, tour.file);
	if (!roster)
		tour.was = atcursor();
	if (!mended()) {
		advance();
		return;
	}
	resume();
}

// Line i of the record just appended (from 0), as SHEETS now holds it.
static void keptline(int i, asread &a)
{
	int k = 0;
	for (; k < tour.nrec && i > 0; k++)
		i -= tour.rec[k] == '\n';
	keepfrom(a);
	for (; k < tour.nrec; k++) {
		keepbyte(a, tour.rec[k]);
		if (tour.rec[k] == '\n')
			break;
	}
}

// What follows a write that reached the disk.
static void wrote(task what)
{
	if (what == troster) {
		for (int p = 0; p < tour.players; p++) {  // the roster's lines are the last of the file, and the record's
			tour.sh.nameline[p] = tour.sh.lines - tour.players + 1 + p;
			keptline(p, tour.sh.nameread[p]);
		}
		message("The roster is in %s.", tour.file);
	} else if (what == tgame) {
		int lines = 0;
		for (int k = 0; k < tour.nrec; k++)
			lines += tour.rec[k] == '\n';
		keptline(lines - 1, atcursor().read);  // the game line is the record's last
		atcursor().line = tour.sh.lines;
		tour.saved++;
		tour.sh.heads = tour.sh.heads > tour.m ? tour.sh.heads : tour.m + 1;
		message("%s's game of match %d is in %s.", called(tour.sh.name[tour.p]), tour.m, tour.file);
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
	if (tour.done == 0)
		std::snprintf(tour.failed, sizeof tour.failed, "%s is not written to: %s. Nothing typed is lost.", tour.file,
			std::strerror(tour.lost));
	else
		std::snprintf(tour.failed, sizeof tour.failed, "%s took only %d of the %s's %d bytes: %s. Enter writes the "
			"rest; nothing typed is lost.", tour.file, tour.done, tour.doing == troster ? "roster" : "game", tour.nrec,
			std::strerror(tour.lost));
	tour.ph = pwrite;
}

void store(task what)
{
	tour.doing = what;
	if (what == tscore) {
		tostandings();
		return;
	}
	if (what == tmend) {
		int line = rewrite(tour.file, tour.ed, tour.ned, tour.why, sizeof tour.why);
		if (line < 0) {
			std::snprintf(tour.failed, sizeof tour.failed, "The mend is not written to %s. Nothing typed is lost.", tour.why);
			tour.ph = pwrite;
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
	tour.lost = append(tour.file, tour.rec, tour.nrec, tour.done);
	if (tour.lost != 0) {
		writefailed();
		return;
	}
	for (int k = 0; k < tour.nrec; k++)
		tour.sh.lines += tour.rec[k] == '\n';
	wrote(what);
}

// The record's line ends made CR LF when SHEETS ends its lines so, so
// that a file kept with CR LF stays all CR LF. A record is a few short
// lines, so that tour.rec holds it twice over.
static void lineends()
{
	int lf = 0;
	for (int k = 0; k < tour.nrec; k++)
		lf += tour.rec[k] == '\n';
	if (!tour.sh.crlf || tour.nrec + lf > static_cast<int>(sizeof tour.rec))
		return;
	for (int k = tour.nrec - 1, o = tour.nrec + lf - 1; k >= 0; k--) {
		tour.rec[o--] = tour.rec[k];
		if (tour.rec[k] == '\n')
			tour.rec[o--] = '\r';
	}
	tour.nrec += lf;
}

void saveroster()
{
	newrecord();
	tour.sh.nros = tour.players;
	for (int p = 0; p < tour.players; p++)
		tour.nrec += writename(tour.sh.name[p], tour.rec + tour.nrec, linesize);
	lineends();
	store(troster);
}

void savegame()
{
	newrecord();
	for (int m = tour.sh.heads; m <= tour.m; m++)
		tour.nrec += writematch(m, tour.rec + tour.nrec, linesize);
	const sgame &g = tour.sh.game[tour.m][tour.p];
	tour.nrec += writegame(tour.sh.name[tour.p], g.balls, g.n, g.total, tour.rec + tour.nrec, linesize);
	lineends();
	store(tgame);
}

void savemend(int sheet)
{
	sgame &g = atcursor();
	if (samegame(g, tour.was) && sheet == tour.was.total) {
		message("%s's game of match %d is as %s holds it: nothing to write.", called(tour.sh.name[tour.p]), tour.m, tour.file);
		tour.ph = pboxes;
		return;
	}
	g.total = sheet;
	edit &e = tour.ed[0];
	e.line = g.line;
	e.how = eboxes;
	e.was = &g.read;
	e.old = tour.sh.name[tour.p];
	writetail(g.balls, g.n, sheet, e.text, sizeof e.text);
	tour.ned = 1;
	store(tmend);
}

void savename()
{
	char q[2 * rosnam + 3];
	quoted(tour.field, q, sizeof q);
	tour.ned = 0;
	edit &r = tour.ed[tour.ned++];
	r.line = tour.sh.nameline[tour.p];
	r.how = eroster;
	r.was = &tour.sh.nameread[tour.p];
	r.old = tour.sh.name[tour.p];
	std::snprintf(r.text, sizeof r.text, "%s", q);
	for (int m = 0; m < maxmat; m++)
		if (tour.sh.game[m][tour.p].line != 0) {
			edit &e = tour.ed[tour.ned++];
			e.line = tour.sh.game[m][tour.p].line;
			e.how = ename;
			e.was = &tour.sh.game[m][tour.p].read;
			e.old = tour.sh.name[tour.p];
			std::snprintf(e.text, sizeof e.text, "%s", q);
		}
	store(tmend);
}

// Says on standard error what an append given up left in SHEETS: the
// record is lost with the screen, and a part of it must be taken away.
static void gaveup()
{
	if (tour.doing == tread) {
		std::fprintf(stderr, "skorvel-enter: gave up: another program changed %s, and %s\n", tour.file, tour.why);
		std::fprintf(stderr, "skorvel-enter: once it is mended, skorvel-enter --type %s goes on\n", tour.file);
		return;
	}
	if (tour.doing == tmend) {
		std::fprintf(stderr, "skorvel-enter: gave up: the mend is not written to %s\n", tour.why);
		std::fprintf(stderr, "skorvel-enter: %s holds %d of the %d games, as before the mend; skorvel-enter --type "
			"%s goes on\n", tour.file, tour.saved, tour.games, tour.file);
		return;
	}
	const char *what = tour.doing == troster ? "roster" : "game";
	if (tour.done > 0) {
		std::fprintf(stderr, "skorvel-enter: gave up: %s took only %d of the %s's %d bytes: %s\n", tour.file, tour.done,
			what, tour.nrec, std::strerror(tour.lost));
		std::fprintf(stderr, "skorvel-enter: %s ends in those %d bytes, cut short: take them away before the "
			"next run\n", tour.file, tour.done);
		return;
	}
	std::fprintf(stderr, "skorvel-enter: gave up: %s is not written to: %s\n", tour.file, std::strerror(tour.lost));
	if (tour.doing == troster)
		std::fprintf(stderr, "skorvel-enter: %s holds no roster; skorvel-enter --type %s asks for it again\n",
			tour.file, tour.file);
	else
		std::fprintf(stderr, "skorvel-enter: %s holds %d of the %d games, without the one given up; "
			"skorvel-enter --type %s goes on\n", tour.file, tour.saved, tour.games, tour.file);
}

void stopped(bool gone)
{
	const char *why = gone ? "the terminal is gone" : "stopped";
	if (tour.ph == pwrite && tour.doing == tscore) {
		std::fprintf(stderr, "skorvel-enter: gave up: %s\n", tour.failed);
		std::fprintf(stderr, "skorvel-enter: %s holds every game: skorvel-enter -o %s %s writes the score "
			"file\n", tour.file, tour.out, tour.file);
	} else if (tour.ph == pwrite) {
		gaveup();
	} else if (tour.ph == pcount || tour.ph == pname) {
		if (tour.made)
			std::remove(tour.file);  // the empty file that the lock made
		std::fprintf(stderr, "skorvel-enter: %s before the roster was whole: nothing is written to %s\n", why,
			tour.file);
	} else if (tour.saved == tour.games) {  // back from the standings, where the score file was written
		std::fprintf(stderr, "skorvel-enter: %s: %s holds every game, and the score file %s is written from it\n",
			why, tour.file, tour.out);
	} else {
		std::fprintf(stderr, "skorvel-enter: %s: %s holds %d of the %d games; skorvel-enter --type %s goes on\n",
			why, tour.file, tour.saved, tour.games, tour.file);
	}
}
