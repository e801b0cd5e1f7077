// --html: the tournament as a page to post and to print. One
// self-contained document for every file given: its style is inside it and
// nothing else is fetched. For each file the standings come first, then the
// winners and the score sheets; what is wrong with a file shows only where
// there is something wrong. Every piece of text from a score file or the
// command line is escaped, so that a name such as <b>x</b> shows as those
// characters.
#include <cstring>

#include "checker.h"
#include "formats.h"

// Writes s as HTML text.
static void text(const char *s) { htmltext(stdout, s, static_cast<int>(std::strlen(s))); }

// The player's name as the page shows it.
static void player(int p)
{
	if (name[p][0] != '\0')
		text(name[p]);
	else
		std::printf("player %d", p + 1);
}

static int sections;  // the files written so far, for the page's ids
static bool alone;    // one file under a title of its own: the title heads its section

void htmlhead(const char *title, const char *first, int files)
{
	std::printf("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
		    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>");
	if (title) {
		text(title);
	} else {
		std::printf("Results: ");
		text(leafname(first));
		if (files > 1)
			std::printf(" and %d more", files - 1);
	}
	std::printf("</title>\n<style>%s</style>\n</head>\n<body>\n<h1>", housestyle);
	if (title)
		text(title);
	else
		std::printf("Results");
	std::printf("</h1>\n");
	sections = 0;
	alone = title != nullptr && files == 1;
}

void htmltail() { std::printf("</body>\n</html>\n"); }

// "Line 5, column 3, error: " and the text.
static void said(int line, int col, const char *kind, const char *what)
{
	std::printf("Line %d", line);
	if (col > 0)
		std::printf(", column %d", col);
	std::printf(", %s: ", kind);
	text(what);
}

// One diagnostic as a list item, in words, its notes in a list under it.
static void entry(const diag &d)
{
	std::printf("<li class=\"%s\">", d.error ? "error" : "warning");
	said(d.line, d.col, d.error ? "error" : "warning", d.text);
	if (d.nnote > 0) {
		std::printf("<ul>\n");
		for (int k = 0; k < d.nnote; k++) {
			std::printf("<li class=\"note\">");
			said(d.notes[k].line, d.notes[k].col, "note", d.notes[k].text);
			std::printf("</li>\n");
		}
		std::printf("</ul>");
	}
	std::printf("</li>\n");
}

// Whether diagnostic d stands on one of the lines of player p's game in match m.
static bool ofgame(const diag &d, int p, int m) { return d.m == m && d.p == p; }

// Whether diagnostic d is shown beside its game, on a sheet, or in the
// winners, which name a tie and how skorvel settles it.
static bool besidegame(const diag &d) { return fate == oreport && d.m >= 0; }

static const char *const marknames[] = {"strike", "spare", "ten", "no pins", "more than 9 pins"};

// One ball's mark, with its name for a screen reader where it is a sign.
static void mark(char c)
{
	const char *sign = std::strchr("X/T-?", c);
	std::printf("<span class=\"b\">");
	if (sign)
		std::printf("<span aria-hidden=\"true\">%c</span><span class=\"sr\">%s</span>", c,
			marknames[sign - "X/T-?"]);
	else
		std::printf("%c", c);
	std::printf("</span>");
}

// One frame's box: its marks, after a ! of its own where it is no frame.
static void frame(int p, int m, int f)
{
	char marks[maxbal + 1];
	bool fits = box(p, m, f, marks);
	std::printf("<td%s><span class=\"sr\">balls </span>", fits ? "" : " class=\"nf\"");
	if (!fits)
		std::printf("<span class=\"nfm\"><span aria-hidden=\"true\">!</span><span class=\"sr\">no frame:"
			    "</span></span>");
	for (int k = 0; marks[k]; k++)
		mark(marks[k]);
	std::printf("</td>");
}

// One player's game: the marks row, the running totals, and what is at fault.
static void htmlgame(int p, int m)
{
	int errors = 0, warnings = 0;
	for (int i = 0; i < ndiag; i++)
		if (ofgame(nth(i), p, m))
			(nth(i).error ? errors : warnings)++;
	std::printf("<tbody%s>\n<tr class=\"marks\"><th class=\"who\" scope=\"row\" rowspan=\"2\">",
		errors ? " class=\"fault\"" : warnings ? " class=\"warn\"" : "");
	player(p);
	if (errors || warnings)
		std::printf(" <span class=\"flag\" aria-hidden=\"true\">%s</span><span class=\"sr\">, %s</span>",
			errors ? "!" : "*", errors ? "at fault" : "to look at");
	std::printf("</th>");
	for (int f = 0; f < maxfrm; f++)
		frame(p, m, f);
	std::printf("<td class=\"total\" rowspan=\"2\">%d</td></tr>\n<tr class=\"run\">", st.games[m][p]);
	std::int16_t run[maxfrm];
	running(pts[p][m], run);
	for (int f = 0; f < maxfrm; f++)
		std::printf("<td><span class=\"sr\">running total </span>%d</td>", run[f]);
	std::printf("</tr>\n");
	if (errors || warnings) {
		std::printf("<tr class=\"notes\"><td colspan=\"12\"><div><ul>\n");
		for (int i = 0; i < ndiag; i++)
			if (ofgame(nth(i), p, m))
				entry(nth(i));
		std::printf("</ul></div></td></tr>\n");
	}
	std::printf("</tbody>\n");
}

// "Alpha" or "Alpha, a tie at 107 with Bravo: skorvel names the first",
// the winner of entry w of the standings.
static void htmlwinner(int w)
{
	if (num <= 0) {
		std::printf("nobody (there are no players; skorvel names an empty name)");
		return;
	}
	int first = st.win[w];
	player(first);
	int tied[maxply], nt = tiedfor(st, w, tied);
	if (nt > 0) {
		std::printf(", a tie at %d with ", picked(st, w)[first]);
		for (int k = 1; k < nt; k++) {
			std::fputs(listsep(k - 1, nt - 1), stdout);
			player(tied[k]);
		}
		std::printf(": skorvel names the first");
	}
}

// The standings in their places by total pinfall, the tournament's winner
// in bold, then the winners. A game not bowled shows as a dash, and so
// does the average of a player who bowled none.
static void htmlstandings()
{
	bool shared = false, missed = false;
	std::printf("<div class=\"standing\"><h3 id=\"file%dstandings\">Standings</h3>\n"
		    "<table class=\"standings\" aria-labelledby=\"file%dstandings\">\n<thead><tr>"
		    "<th scope=\"col\">Place</th><th class=\"who\" scope=\"col\">Player</th><th scope=\"col\">Match 0</th>"
		    "<th scope=\"col\">Match 1</th><th scope=\"col\">Match 2</th><th scope=\"col\">Pin&shy;fall</th>"
		    "<th scope=\"col\">Aver&shy;age</th></tr></thead>\n<tbody>\n", sections, sections);
	for (int k = 0; k < num; k++) {
		int p = st.order[k], avg;
		std::printf("<tr%s><td>%d%s</td><th class=\"who\" scope=\"row\">", p == st.win[maxmat] ? " class=\"won\"" : "",
			st.place[p], st.shared[p] ? "=" : "");
		player(p);
		std::printf("</th>");
		for (int m = 0; m < maxmat; m++) {
			if (bowled(nballs[p][m]))
				std::printf("<td>%d</td>", st.games[m][p]);
			else
				std::printf("<td>&ndash;<span class=\"sr\"> not bowled</span></td>");
			missed = missed || !bowled(nballs[p][m]);
		}
		std::printf("<td>%d</td>", st.tot[p]);
		if (avgof(p, avg))
			std::printf("<td>%d</td></tr>\n", avg);  // truncated
		else
			std::printf("<td>&ndash;</td></tr>\n");
		shared = shared || st.shared[p];
	}
	std::printf("</tbody></table>\n");
	if (shared)
		std::printf("<p class=\"legend\">= a place shared: the same total pinfall.</p>\n");
	if (missed)
		std::printf("<p class=\"legend\">&ndash; a game not bowled, which the average leaves out.</p>\n");
	std::printf("<ul class=\"winners\">\n");
	for (int m = 0; m < maxmat; m++) {
		std::printf("<li>Winner of match %d: ", m);
		htmlwinner(m);
		std::printf("</li>\n");
	}
	std::printf("<li><strong>Tournament winner: ");
	htmlwinner(maxmat);
	std::printf("</strong></li>\n</ul></div>\n");
}

// The section of one file, headed by the file's name; a file alone under
// a title has no heading but the title.
static void section(const char *file)
{
	sections++;
	if (alone) {
		std::printf("<section>\n");
		return;
	}
	std::printf("<section aria-labelledby=\"file%d\">\n<h2 id=\"file%d\">", sections, sections);
	text(leafname(file));
	std::printf("</h2>\n");
}

void htmlunread(const char *file, const char *why)
{
	section(file);
	std::printf("<div class=\"banner\" role=\"alert\"><p><strong>Not ready to post:</strong> this file "
		    "cannot be read: ");
	text(why);
	std::printf(".</p></div>\n</section>\n");
}

// The banner of a file with errors: that its results are not ready to
// post, why, and every error.
static void banner()
{
	std::printf("<div class=\"banner\" role=\"alert\">\n<p><strong>Not ready to post:</strong> this file has "
		    "%d error%s, ", nerror, nerror == 1 ? "" : "s");
	if (fatals[fate] == nullptr) {
		std::printf("so the results below are what skorvel makes of the file, not the games as they were "
			    "bowled.");
	} else {
		std::printf("and skorvel stops with \u201c");
		text(fatals[fate]);
		std::printf("\u201d: it gives no results.");
	}
	std::printf(" Correct the file and check it again.</p>\n<ul class=\"diags\">\n");
	for (int i = 0; i < ndiag; i++)
		if (nth(i).error)
			entry(nth(i));
	std::printf("</ul>\n");
	if (nlost > 0)
		std::printf("<p>%d more not shown.</p>\n", nlost);
	std::printf("</div>\n");
}

// One match's score sheets.
static void match(int m)
{
	std::printf("<div class=\"match\"><h3 id=\"file%dmatch%d\">Match %d</h3>\n<div class=\"scroll\">"
		    "<table class=\"sheet\" aria-labelledby=\"file%dmatch%d\">\n<thead><tr><th class=\"who\" "
		    "scope=\"col\">Player</th>",
		sections, m, m, sections, m);
	for (int f = 1; f <= maxfrm; f++)
		std::printf("<th scope=\"col\">%d</th>", f);
	std::printf("<th class=\"total\" scope=\"col\">Total</th></tr></thead>\n");
	for (int p = 0; p < num; p++)
		htmlgame(p, m);
	std::printf("</table></div></div>\n");
}

// What the sheets' marks mean, those that the sheets show.
static void legend()
{
	static const char signs[] = "X/T-!?";
	static const char *const says[] = {"X a strike", "/ a spare", "T a ten (three balls that take all ten pins)",
		"- a ball that took no pins", "! no frame: its balls take more pins than stand", " (? a ball of more than 9)"};
	if (num <= 0)
		return;  // no sheets
	const int noframe = 4, unknown = 5;  // "!" for a box that is no frame; "?", said after the rest
	bool shows[sizeof signs - 1] = {};
	char marks[maxbal + 1];
	for (int p = 0; p < num; p++)
		for (int m = 0; m < maxmat; m++)
			for (int f = 0; f < maxfrm; f++) {
				shows[noframe] = !box(p, m, f, marks) || shows[noframe];
				for (int k = 0; marks[k] != '\0'; k++)
					if (const char *sign = std::strchr(signs, marks[k]))
						shows[sign - signs] = true;
			}
	std::printf("<p class=\"legend\">");
	int n = 0;
	for (int k = 0; k < unknown; k++)
		if (shows[k])
			std::printf("%s%s", n++ == 0 ? "Marks: " : ", ", says[k]);
	std::printf("%s", shows[unknown] ? says[unknown] : "");
	std::printf("%sUnder each frame the running total. Points and winners are skorvel's.</p>\n", n > 0 ? ". " : "");
}

void html()
{
	section(path);
	if (nerror > 0 || fate != oreport)
		banner();
	if (fate == oreport)
		htmlstandings();
	bool rest = false;  // the warnings that concern no game on a sheet
	for (int i = 0; i < ndiag; i++) {
		if (nth(i).error || besidegame(nth(i)))
			continue;
		std::printf("%s", rest ? "" : "<div class=\"look\"><h3>To look at</h3>\n<ul class=\"diags\">\n");
		rest = true;
		entry(nth(i));
	}
	std::printf("%s", rest ? "</ul></div>\n" : "");
	if (fate == oreport) {
		for (int m = 0; m < maxmat; m++)
			match(m);
		legend();
	}
	std::printf("</section>\n");
}
