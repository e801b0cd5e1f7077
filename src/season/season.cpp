// skorvel-season: turns a season of tournament files into its standings.
// Reads the nights week by week, each score file checked as skorvel-check
// checks it and each sheets file read as skorvel-enter reads it, folds the
// points and names of each into a fixed table of bowlers (points, pinfall,
// averages, highs and handicaps, under the league's rules file), and
// writes the standings as text, CSV, JSON Lines or a page; a night with an
// error stops the season, and nothing is written. In a team league each
// week's pairings and team games follow its nights (pairings.h), and the
// team standings lead (teams.h). What a format writes of each week goes to
// a scratch file while the nights are read, and follows or precedes the
// standings at the end.
#include <cerrno>
#include <cstring>

#include "bowlers.h"
#include "card.h"
#include "checker.h"
#include "command.h"
#include "console.h"
#include "csv.h"
#include "fold.h"
#include "folders.h"
#include "fromsheets.h"
#include "grid.h"
#include "html.h"
#include "htmlweeks.h"
#include "json.h"
#include "league.h"
#include "namecheck.h"
#include "nights.h"
#include "pairings.h"
#include "plain.h"
#include "roster.h"
#include "scorename.h"
#include "teams.h"
#include "textweeks.h"
#include "twice.h"
#include "weeks.h"

static const char usage[] =
	"usage: skorvel-season [--text | --csv | --csv=teams | --json | --html] [--title TEXT] [--rules FILE] [--strict] NIGHT...\n";
static const char help[] =
	"Reads a season of NIGHTs, each a score file, a sheets file or a folder of\n"
	"them (its .txt and .sheets files in the order of their names), checks\n"
	"every one as skorvel-check and skorvel-enter do, and writes the season's\n"
	"standings by points, with each bowler's average, high game and high\n"
	"series, and the handicap for the next night. The files of one date in\n"
	"their names (YYYY-MM-DD) are one week, and the weeks go by date. A night\n"
	"with an error stops the season, and nothing is written.\n"
	"\n"
	"  --text     the standings, the highs and each week's files in 80 columns\n"
	"             (the default)\n"
	"  --csv      the standings as CSV\n"
	"  --csv=teams\n"
	"             the team standings of a team league as CSV\n"
	"  --json     one JSON object per night, then in a team league one per\n"
	"             pairing, then one per bowler, then one per team, one a line\n"
	"  --html     one page to post and to print, with a chart of the averages\n"
	"  --title TEXT\n"
	"             with --text or --html: the heading, such as the league's name\n"
	"  --rules FILE\n"
	"             the league's rules: the points of a match and of a night, the\n"
	"             handicap, the bowlers' entering averages and how long they\n"
	"             hold, the teams and who meets whom each week\n"
	"  --strict   warnings stop the season as errors do, but for a tie and a\n"
	"             game not bowled\n"
	"  --help     show this help and end\n"
	"  --version  show the version and end\n"
	"\n"
	"Exit status: 0 when the standings are written, 1 when a night or the rules\n"
	"file has an error, or a week of a team league has no pairings (or, with\n"
	"--strict, a warning), 2 when the command line is wrong or a file cannot\n"
	"be read or written.\n";

enum outfmt { otext, ocsv, ojson, ohtml, octeams };
struct command {
	outfmt fmt;
	bool strict;
	const char *title;  // or nullptr
	const char *rules;  // the rules file, or nullptr
	int nights;         // the NIGHT arguments, moved to argv[1] on
};

// The options: the formats first, each at the index of its outfmt.
enum { ostrict = octeams + 1, otitle, orules, nopt };
static const option opts[nopt] = {{.name = "--text", .format = true}, {.name = "--csv", .format = true},
	{.name = "--json", .format = true}, {.name = "--html", .format = true}, {.name = "--csv=teams", .format = true},
	{.name = "--strict"},
	{.name = "--title", .takes = "a value", .joined = true, .text = true},
	{.name = "--rules", .takes = "a value", .joined = true}};

// Reads the options; the NIGHTs are moved to argv[1] on, in their order.
static command parse(cmdline &c)
{
	command o = {otext, false, nullptr, nullptr, 0};
	for (int k; (k = nextopt(c)) != argsend;) {
		if (k == operand) {
			c.argv[++o.nights] = c.argv[c.i];
		} else if (k == ostrict) {
			o.strict = true;
		} else if (k == otitle) {
			o.title = c.value;
		} else if (k == orules) {
			if (o.rules != nullptr)
				misused(c, "one rules file at a time: ", c.value);
			o.rules = c.value;
		} else {
			o.fmt = static_cast<outfmt>(k);
		}
	}
	if (o.nights == 0)
		misused(c, "no NIGHT given", "");
	if (o.title && o.fmt != otext && o.fmt != ohtml)
		misused(c, "--title is the heading of --text or --html", "");
	if (o.title && o.title[0] == '\0')
		o.title = nullptr;
	return o;
}

// Reads the night of f into c, a score file as skorvel-check checks it
// and a sheets file as skorvel-enter reads it, its diagnostics on standard
// error (with carets, on a terminal): 1 when it is read, 0 when it has an
// error, -1 when it cannot be read (errno says why).
static int readnight(const nightfile &f, bool carets, card &c)
{
	const char *file = f.path;
	if (f.sheets)
		return sheetsnight(file, c);
	if (!check(file))
		return -1;
	printdiags(stderr, carets);
	if (nerror > 0)
		return 0;
	checkedcard(c);
	return 1;
}

// The number of warnings of night c that --strict forgives: the ties,
// whose points the season shares, and the games without a ball, which are
// games not bowled.
static int forgiven(const card &c)
{
	int n = c.ties;
	for (int p = 0; p < c.n; p++)
		for (int m = 0; m < maxmat; m++)
			n += !c.bowled[p][m];
	return n;
}

// Copies what the scratch file holds to standard output.
static void copyout(std::FILE *from)
{
	char buf[8192];
	std::rewind(from);
	for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, from)) > 0;)
		std::fwrite(buf, 1, n, stdout);
}

// "1 night with errors", or the like, after a comma where it is not the first.
static void counted(int n, const char *what, const char *many, bool &first)
{
	if (n == 0)
		return;
	std::fprintf(stderr, "%s%d %s", first ? "" : ", ", n, n == 1 ? what : many);
	first = false;
}

// With the rules file in error or unread, no night is checked, but each
// night that cannot be read is named, since 2 goes before 1. Says the last
// line and gives the status.
static int unchecked(int ruled)
{
	int cannot = ruled == 2;
	while (const nightfile *f = nextnight()) {
		textin in;
		if (!txtopen(in, f->path)) {
			trouble(f->path, std::strerror(errno));
			cannot++;
		}
		txtclose(in);
	}
	cannot += unread;
	bool first = ruled != 1;
	std::fprintf(stderr, "skorvel-season: no standings written: %s", first ? "" : "the rules file has errors");
	counted(cannot, "file that cannot be read", "files that cannot be read", first);
	std::fprintf(stderr, "\n");
	return cannot > 0 ? 2 : 1;
}

// Says that the score file beside the sheets file at file, in its
// folder, is not the one that skorvel-enter makes of it: a warning that
// --strict lets pass, since the sheets file is the night.
static void besidesheets(const char *file)
{
	char txt[pathmax + 8];
	fileid id;
	scorename(file, txt, sizeof txt);
	if (whatis(txt, id) != efile || !staletxt(txt))
		return;
	putesc(stderr, txt);
	std::fprintf(stderr, ": warning: differs from the score file that skorvel-enter makes of ");
	putesc(stderr, file);
	std::fprintf(stderr, ", which the season reads: the score file is older than its sheets?\n");
}

// Reads the night of f, folds it, and writes what the format fmt writes of
// it to sp, counting the files that cannot be read, the nights with
// errors and the warnings.
static void readone(const nightfile &f, outfmt fmt, bool carets, std::FILE *sp, int &cannot, int &bad, int &warned)
{
	card in;
	int got = readnight(f, carets, in);
	if (got < 0) {
		trouble(f.path, std::strerror(errno));
		cannot++;
		return;
	}
	night n;
	int known = nbowler;
	if (got == 0 || !fold(f.path, in, n, warned)) {
		bad++;
		return;
	}
	warned += nwarn - forgiven(in) + strangers(n, known);
	if (teamleague())
		teamnight(n);
	if (f.sheets && f.infolder)
		besidesheets(f.path);
	// A team league's recap is its pairings, written at the week's end.
	bool recap = !teamleague();
	if (fmt == otext && recap)
		textnight(sp, n);
	else if (fmt == ojson)
		jsonnight(sp, n);
	else if (fmt == ohtml && recap)
		htmlnight(sp, n);
	if (fmt == ohtml)
		gridnight(n);
}

// What the format fmt writes of the week's pairings f, to sp: the text's
// and the page's recap, and the page's marks of the absent bowlers in the
// grid; the JSON's pairing objects, to pp.
static void writepairs(const fixtures &f, outfmt fmt, std::FILE *sp, std::FILE *pp)
{
	if (fmt == otext)
		textpairs(sp, f);
	else if (fmt == ohtml)
		htmlpairs(sp, f);
	else if (pp != nullptr)
		jsonpairs(pp, f, thisweek);
	for (int k = 0; fmt == ohtml && k < f.n; k++)
		for (int j = 0; j < f.pairs[k].n; j++)
			for (int q = 0; q < f.pairs[k].sides[j].nplace; q++) {
				const place &p = f.pairs[k].sides[j].places[q];
				bool away = p.marks[0] == mabsent || p.marks[1] == mabsent || p.marks[2] == mabsent;
				if (away && p.bowler >= 0)
					gridabsent(p.bowler);
			}
}

// What the week loop counts: the files that cannot be read, the nights with
// errors, the weeks that cannot be paired and the warnings.
struct tally {
	int cannot, bad, unpaired, warned;
};

// Reads, folds and pairs every week, what the format fmt writes of each
// going to sp (and the JSON's pairing objects to pp).
static void readweeks(outfmt fmt, std::FILE *sp, std::FILE *pp, tally &t)
{
	bool carets = istty(stderr), teams = teamleague();
	while (nextweek()) {
		if (fmt == otext)
			textweek(sp, thisweek);
		else if (fmt == ohtml)
			htmlweek(sp, thisweek);
		if (fmt == ohtml)
			gridweek(thisweek);
		int before = t.cannot + t.bad;
		while (const nightfile *f = weekfile())
			readone(*f, fmt, carets, sp, t.cannot, t.bad, t.warned);
		// A week of a night in error is not paired, since its games are not
		// all known; its week line is a week's all the same.
		if (teams && t.cannot + t.bad > before)
			weeklineof(thisweek.date, thisweek.number);
		if (teams && t.cannot + t.bad == before) {
			if (pairweek(thisweek)) {
				addweek(thispairs);
				writepairs(thispairs, fmt, sp, pp);
			} else {
				t.unpaired++;
			}
		}
		if (fmt == ohtml)
			gridend();
	}
}

// Says why no standings are written, if any reason stands (ruled: the
// rules file's errors that the nights tell; strict: the warnings that
// --strict counts), and gives the status; 0 when the standings go on.
static int refused(const tally &t, int strict, int ruled)
{
	if (t.cannot + t.bad + t.unpaired + strict + ruled == 0)
		return 0;
	bool first = ruled == 0;
	std::fprintf(stderr, "skorvel-season: no standings written: %s", first ? "" : "the rules file has errors");
	counted(t.bad, "night with errors", "nights with errors", first);
	counted(t.unpaired, "week without its pairings", "weeks without their pairings", first);
	counted(strict, "warning under --strict", "warnings under --strict", first);
	counted(t.cannot, "file that cannot be read", "files that cannot be read", first);
	std::fprintf(stderr, "\n");
	return t.cannot > 0 ? 2 : 1;
}

// Ranks the season and writes it in the format o asks for, what the weeks
// wrote copied from sp and pp; the status.
static int writeout(const command &o, std::FILE *sp, std::FILE *pp)
{
	bool teams = teamleague();
	rankbowlers(teams);
	if (teams)
		rankteams();
	if (o.fmt != otext)
		binary(stdout);  // the format's own line ends, on every platform
	if (o.fmt == otext) {
		textseason(o.title);
		copyout(sp);
	} else if (o.fmt == ojson) {
		copyout(sp);
		if (pp != nullptr)
			copyout(pp);
		jsonplayers();
		jsonteams();
	} else if (o.fmt == ocsv) {
		csvplayers();
	} else if (o.fmt == octeams) {
		csvteams();
	} else {
		htmlseason(o.title);
		copyout(sp);
		htmlend();
	}
	if (std::fflush(stdout) != 0 || std::ferror(stdout) || (sp != nullptr && std::ferror(sp)) ||
		(pp != nullptr && std::ferror(pp))) {
		std::fprintf(stderr, "skorvel-season: standard output: %s\n", std::strerror(errno));
		return 2;
	}
	return 0;
}

int main(int argc, char *argv[])
{
	// Nothing is done with a standard stream closed: the scratch file would
	// take its place and get the standings.
	if (!started("skorvel-season"))
		return 2;
	cmdline c = {usage, help, SKORVEL_VERSION, opts, nopt, argc, argv};
	command o = parse(c);
	int r = o.rules != nullptr ? readrules(o.rules) : 0;
	if (vetnights(o.nights, argv + 1) != 0)
		return 2;
	nightargs(o.nights, argv + 1);
	int files, dated;
	surveynights(files, dated);
	if (r == 0 && o.fmt == octeams && !teamleague())
		misused(c, "--csv=teams is the standings of a team league, and no rules file names a team", "");
	if (r != 0)
		return unchecked(r);
	// The night objects and the pairing objects of JSON each have a
	// scratch file, since every night object goes first.
	std::FILE *sp = nullptr, *pp = nullptr;
	if ((o.fmt != ocsv && o.fmt != octeams && (sp = spool()) == nullptr) ||
		(o.fmt == ojson && teamleague() && (pp = spool()) == nullptr)) {
		std::fprintf(stderr, "skorvel-season: a scratch file: %s\n", std::strerror(errno));
		return 2;
	}
	tally t = {0, 0, 0, mixedweeks(files, dated)};
	readweeks(o.fmt, sp, pp, t);
	t.cannot += unread;
	// What of the rules file no night uses is known once every night is
	// read: with one in error, its bowlers would seem to bowl in none.
	int ruled = 0;  // the rules file's errors that the nights tell
	if (t.cannot + t.bad == 0)
		t.warned += leftovers(ruled);
	if ((sp != nullptr && (std::fflush(sp) != 0 || std::ferror(sp))) ||
		(pp != nullptr && (std::fflush(pp) != 0 || std::ferror(pp)))) {
		std::fprintf(stderr, "skorvel-season: a scratch file: %s\n", std::strerror(errno));
		t.cannot++;
	}
	int status = refused(t, o.strict ? t.warned : 0, ruled);
	return status != 0 ? status : writeout(o, sp, pp);
}
