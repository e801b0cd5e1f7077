// skorvel-enter --type: the games typed key by key from the paper sheets.
// The state is the tournament so far; each key changes it or is refused
// with the reason (keys.cpp), and the screen is drawn from it again
// (screen.cpp). Each game goes to the end of SHEETS in its own append, on
// the disk before the next game begins: a stop loses at most the game
// being typed, and a run on the same SHEETS goes on with the first game it
// lacks. A game or a name mended is written into SHEETS at once, the file
// written anew beside it and renamed over it, so that a stop leaves it as
// it was or with the mend, never less (store.cpp). Once SHEETS holds every
// game, the score file is written from it and the standings wait for
// Enter; the arrows go back from them to the games, and each time the
// cursor comes back the score file is written anew.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "command.h"
#include "console.h"
#include "diags.h"
#include "files.h"
#include "fmtcheck.h"
#include "keys.h"
#include "quotes.h"
#include "scorename.h"
#include "screen.h"
#include "sheets.h"
#include "store.h"
#include "text.h"
#include "type.h"
#include "typing.h"

typing tour;

void message(const char *fmt, ...)
{
	va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(tour.msg, sizeof tour.msg, fmt, ap);
	va_end(ap);
}

// The terminal's size, and whether the screen fits it.
static void sized()
{
	tour.cols = tour.rows = 0;
	tour.small = scrsize(tour.cols, tour.rows) && (tour.cols < scrcols || tour.rows < scrrows);
}

void measure()
{
	sized();
	redraw();
}

// The warnings that skorvel-enter SHEETS gives for the whole tournament
// (an unfinished game, games without a total, a name twice), below the
// standings once the screen is given back: SHEETS read again as that run
// reads it, so that both say the same. The games typed are all in SHEETS
// now, so it is read into the state again.
static void warnings()
{
	if (!readsheets(tour.file, tour.sh))
		return;  // the score file is written; the warnings are no reason to fail now
	complete(tour.sh);
	putdiags(stderr, tour.file);
}

// Takes the keys until Enter at the standings, or a stop. The exit status.
static int takekeys()
{
	for (;;) {
		draw(tour);
		int k = key();
		if (tour.ph == pend && (k == kintr || k == EOF || (k == kenter && !tour.small))) {
			// The score file is written: every way out of the standings is
			// the run's end, and leaves them on the screen.
			tour.over = true;
			tour.msg[0] = '\0';
			tour.keyed = true;
			scrover(draw(tour));  // and a Ctrl-C from here on ends nothing: the run is done
			warnings();
			return 0;
		}
		if (k == EOF || k == kintr) {
			scrend(scrrows - 1);
			stopped(k == EOF);
			return tour.ph == pwrite || k == EOF ? 2 : 130;
		}
		if (k == kresize)
			measure();
		if (k == kresize || tour.small)
			continue;  // a key typed blind would do what cannot be seen: it waits for the screen
		tour.msg[0] = '\0';
		tour.keyed = true;
		if (k == kredraw)
			redraw();
		else
			onkey(k);
	}
}

// The game that SHEETS lacks, if it cannot be appended: its match's block
// is not the last. Says so; false then.
static bool appendable()
{
	int m, p;
	if (!firstgap(tour.sh, tour.players, m, p) || m + 1 >= tour.sh.heads)
		return true;
	char text[msgsize + 2 * rosnam];
	std::snprintf(text, sizeof text, "match %d has no game line for %s, and games are added at the end, in the "
		"block of match %d: add it to its block, then run again", m, called(tour.sh.name[p]), tour.sh.heads - 1);
	gnu(stderr, tour.file, tour.sh.headline[m], 0, "error", text);
	return false;
}

// Reads what SHEETS holds into the state, and goes on from there. 0 when
// the keys can begin, else the exit status.
static int loadsheets()
{
	errno = 0;
	if (kindof(tour.file) == pnone) {  // a new tournament
		tour.sh = {};
		tour.sh.endlf = true;
	} else if (!readsheets(tour.file, tour.sh)) {
		return trouble(tour.file, std::strerror(errno));
	}
	if (!tour.sh.endlf) {
		// So ends an append cut short, and the line may hold part of a name
		// or of a game: ended as it is, it would read as one, whole.
		gnu(stderr, tour.file, tour.sh.lines, 0, "error", "the last line has no line end, so it is part of a line cut "
			"short, as a failed write leaves it: take it away (or finish it as on the sheet, with its line end), "
			"then run again");
		return 1;
	}
	if (nerror > 0) {
		putdiags(stderr, tour.file);
		if (tour.sh.scores)
			return 1;  // its one error says how to check it, which mending will not make a sheets file
		std::fprintf(stderr, "%s: %d error%s: mend %s, then run again\n", tour.file, nerror, nerror == 1 ? "" : "s",
			nerror == 1 ? "it" : "them");
		return 1;
	}
	tour.players = tour.sh.nros;
	tour.games = maxmat * tour.players;
	for (int m = 0; m < maxmat; m++)
		for (int p = 0; p < tour.players; p++)
			tour.saved += tour.sh.game[m][p].line != 0;
	if (!appendable())
		return 1;
	if (tour.sh.nros == 0 && tour.sh.heads == 0) {
		tour.ph = pcount;  // no roster yet
	} else {
		tour.resumed = tour.saved;
		advance();
	}
	return 0;
}

int typein(const char *file, const char *out)
{
	tour.file = file;
	tour.resumed = tour.refused = -1;
	scorename(file, tour.outname, sizeof tour.outname);
	tour.out = out != nullptr ? out : tour.outname;
	if (std::strcmp(tour.out, file) == 0 || samefile(tour.out, file))
		return trouble(tour.out, "-o names SHEETS itself: the score file would take the sheets' place");
	if (scorelike(file) && kindof(file) == pnone) {
		// A file of an earlier run keeps its name; a new one is not given a
		// score file's, which skorvel-season would read as a night.
		char why[sizeof tour.outname + 256];
		std::snprintf(why, sizeof why, "a new sheets file is not named like a score file: skorvel-season reads "
			"every .txt of a folder as a night, and without -o the score file would be %s; name it %.*s.sheets",
			tour.outname, static_cast<int>(std::strlen(file) - 4), file);
		return trouble(file, why);
	}
	if (!istty(stdin) || !istty(stdout)) {
		std::fprintf(stderr, "skorvel-enter: --type takes the games at the keys of a terminal, but standard "
			"input or output is not a terminal\n");
		return 2;
	}
	if (scrsize(tour.cols, tour.rows) && (tour.cols < scrcols || tour.rows < scrrows)) {
		std::fprintf(stderr, "skorvel-enter: --type draws a screen of %d x %d, and this terminal has %d x %d: "
			"make it larger\n", scrcols, scrrows, tour.cols, tour.rows);
		return 2;
	}
	// Held until the end, and across every time a mend writes SHEETS anew:
	// a second run on the same SHEETS would append the same games after
	// this one's, or write it anew without them.
	tour.made = kindof(file) == pnone;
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
	return takekeys();
}
