// --html: the tournament as a page of score sheets, to post and to print.
// One self-contained document for every file given: its style is inside it
// and nothing else is fetched. Every piece of text from a score file is
// escaped, so that a name such as <b>x</b> shows as those characters.
#include <cstring>

#include "check.h"

static const char style[] =
	":root{color-scheme:light}"
	"body{font:16px/1.45 system-ui,-apple-system,'Segoe UI',sans-serif;color:#111;background:#fff;"
	"margin:0 auto;padding:1rem;max-width:62rem}"
	"h1{font-size:1.6rem;margin:.5rem 0}"
	"h2{font-size:1.3rem;margin:2rem 0 .5rem;border-bottom:2px solid #111;overflow-wrap:anywhere}"
	"h3{font-size:1.1rem;margin:1.5rem 0 .3rem}"
	"p,li{overflow-wrap:anywhere}"
	".scroll{overflow-x:auto;max-width:100%;position:relative}"
	"table{border-collapse:collapse}"
	".sheet th,.sheet td{border:1px solid #555;padding:0;text-align:center}"
	".sheet thead th{font-weight:600;font-size:.8rem;background:#eee;padding:.15rem .3rem}"
	".sheet tbody th{text-align:left;padding:.2rem .5rem;white-space:nowrap;min-width:5.5rem;"
	"position:sticky;left:0;background:#fff}"
	".sheet td{min-width:3.2rem}"
	".marks td{height:1.6rem;vertical-align:top;text-align:right;white-space:nowrap}"
	".b{display:inline-block;min-width:.95rem;padding:0 .1rem;border-left:1px solid #aaa;"
	"border-bottom:1px solid #aaa;font-family:ui-monospace,'Cascadia Mono',Consolas,monospace}"
	".b:first-child{border-left:0}"
	".run td{text-align:right;padding:.05rem .35rem;font-weight:600}"
	".sheet td.total{font-size:1.15rem;font-weight:700;padding:0 .6rem}"
	".sheet .fault th{background:#fde2e2}.sheet .warn th{background:#fff3cd}"
	".flag{font-weight:700;color:#a40000}.warn .flag{color:#7a5200}"
	".notes td{text-align:left;padding:.3rem .6rem;font-size:.9rem}"
	".notes div{position:sticky;left:.6rem;max-width:calc(100vw - 3rem)}"
	".notes ul,.diags{margin:.2rem 0;padding-left:1.2rem}"
	".error{color:#a40000}.warning{color:#7a5200}"
	".standings th,.standings td{border:1px solid #555;padding:.2rem .6rem;text-align:right}"
	".standings thead th{background:#eee}.standings tbody th,.standings thead th:first-child{text-align:left}"
	".legend{font-size:.9rem}"
	"@media (max-width:40rem){body{padding:.6rem}.sheet,.standings{font-size:.85rem}}"
	".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%);white-space:nowrap}"
	"@media print{body{font-size:10pt;max-width:none;padding:0}.scroll{overflow:visible}"
	".match,.standing,.sheet,tbody{break-inside:avoid;page-break-inside:avoid}"
	"h2,h3{break-after:avoid;page-break-after:avoid}.sheet td{min-width:2.6rem}}";

// Writes s[0] to s[len - 1] as HTML text: the markup characters as
// references, a byte that starts no UTF-8 character as U+0080 to U+00FF
// as in the JSON, and a control code as its picture, U+2400 on.
static void text(const char *s, int len)
{
	char one[4];
	int n;
	for (int k = 0; k < len;) {
		unsigned char c = static_cast<unsigned char>(s[k]);
		const char *ref = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;"
			: c == '\'' ? "&#39;" : nullptr;
		if (ref) {
			std::fputs(ref, stdout);
			k++;
		} else if (c < ' ' || c == 0x7f) {
			std::printf("\xe2\x90%c", static_cast<char>(c == 0x7f ? 0xa1 : 0x80 + c));
			k++;
		} else {
			k += recode(s, len, k, one, &n);
			std::fwrite(one, 1, static_cast<std::size_t>(n), stdout);
		}
	}
}

static void text(const char *s) { text(s, static_cast<int>(std::strlen(s))); }

// The player's name as the page shows it.
static void player(int p)
{
	if (name[p][0] != '\0')
		text(name[p]);
	else
		std::printf("player %d", p + 1);
}

static int sections;  // the files written so far, for the page's ids

void htmlhead(const char *, const char *first, int files)
{
	std::printf("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
		    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Results: ");
	text(first);
	if (files > 1)
		std::printf(" and %d more", files - 1);
	std::printf("</title>\n<style>%s</style>\n</head>\n<body>\n<h1>Tournament results</h1>\n", style);
	sections = 0;
}

void htmltail()
{
	std::printf("<p class=\"legend\">Marks: X a strike, / a spare, T a ten (three balls that take all ten "
		    "pins), - a ball that took no pins, ? more than 10 pins. Under each frame the running "
		    "total. Points and winners are skorvel's.</p>\n</body>\n</html>\n");
}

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

static const char *const marknames[] = {"strike", "spare", "ten", "no pins", "more than 10 pins"};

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

// One player's game: the marks row, the running totals, and what is at fault.
static void game(int p, int m)
{
	int errors = 0, warnings = 0;
	for (int i = 0; i < ndiag; i++)
		if (ofgame(nth(i), p, m))
			(nth(i).error ? errors : warnings)++;
	std::printf("<tbody%s>\n<tr class=\"marks\"><th scope=\"row\" rowspan=\"2\">",
		errors ? " class=\"fault\"" : warnings ? " class=\"warn\"" : "");
	player(p);
	if (errors || warnings)
		std::printf(" <span class=\"flag\" aria-hidden=\"true\">%s</span><span class=\"sr\">, %s</span>",
			errors ? "!" : "*", errors ? "at fault" : "to look at");
	std::printf("</th>");
	char marks[maxbal + 1];
	for (int f = 0; f < maxfrm; f++) {
		box(p, m, f, marks);
		std::printf("<td><span class=\"sr\">balls </span>");
		for (int k = 0; marks[k]; k++)
			mark(marks[k]);
		std::printf("</td>");
	}
	std::printf("<td class=\"total\" rowspan=\"2\">%d</td></tr>\n<tr class=\"run\">", st.games[m][p]);
	std::int16_t run = 0;
	for (int f = 0; f < maxfrm; f++) {
		run = static_cast<std::int16_t>(run + pts[p][m][f]);
		std::printf("<td><span class=\"sr\">running total </span>%d</td>", run);
	}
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
static void winner(int w)
{
	if (num <= 0) {
		std::printf("nobody: there are no players, and skorvel names an empty name");
		return;
	}
	int first = st.win[w];
	player(first);
	if (st.share[w] > 0) {
		std::printf(", a tie at %d with", picked(st, w)[first]);
		for (int p = first + 1, n = 0; p < num; p++)
			if (st.tied[w][p]) {
				std::printf("%s ", n++ ? " and" : "");
				player(p);
			}
		std::printf(": skorvel names the first");
	}
}

static void standings()
{
	std::printf("<div class=\"standing\"><h3>Standings</h3>\n<div class=\"scroll\"><table class=\"standings\">\n"
		    "<thead><tr><th scope=\"col\">Player</th><th scope=\"col\">Match 0</th><th scope=\"col\">Match 1</th>"
		    "<th scope=\"col\">Match 2</th><th scope=\"col\">Pinfall</th><th scope=\"col\">Average</th></tr></thead>\n<tbody>\n");
	for (int p = 0; p < num; p++) {
		std::printf("<tr><th scope=\"row\">");
		player(p);
		std::printf("</th>");
		for (int m = 0; m < maxmat; m++)
			std::printf("<td>%d</td>", st.games[m][p]);
		std::printf("<td>%d</td><td>%d</td></tr>\n", st.tot[p], st.tot[p] / 3);  // the average truncated
	}
	std::printf("</tbody></table></div>\n<ul>\n");
	for (int m = 0; m < maxmat; m++) {
		std::printf("<li>Winner of match %d: ", m);
		winner(m);
		std::printf("</li>\n");
	}
	std::printf("<li><strong>Tournament winner: ");
	winner(maxmat);
	std::printf("</strong></li>\n</ul></div>\n");
}

// The section of one file, with its heading.
static void section(const char *file)
{
	sections++;
	std::printf("<section aria-labelledby=\"file%d\">\n<h2 id=\"file%d\">", sections, sections);
	text(file);
	std::printf("</h2>\n");
}

void htmlunread(const char *file, const char *why)
{
	section(file);
	std::printf("<p class=\"error\">This file cannot be read: ");
	text(why);
	std::printf(".</p>\n</section>\n");
}

void html()
{
	section(path);
	std::printf("<p>%d error%s, %d warning%s; ", nerror, nerror == 1 ? "" : "s", nwarn, nwarn == 1 ? "" : "s");
	if (fatals[fate] == nullptr) {
		std::printf("skorvel prints the report.</p>\n");
	} else {
		std::printf("skorvel stops with \u201c");
		text(fatals[fate]);
		std::printf("\u201d.</p>\n");
	}
	bool rest = false;
	for (int i = 0; i < ndiag; i++) {
		if (fate == oreport && nth(i).m >= 0)
			continue;  // shown beside its game
		std::printf("%s", rest ? "" : "<ul class=\"diags\">\n");
		rest = true;
		entry(nth(i));
	}
	std::printf("%s", rest ? "</ul>\n" : "");
	if (fate != oreport) {
		std::printf("<p>No score sheets: skorvel prints no report for this file.</p>\n</section>\n");
		return;
	}
	for (int m = 0; m < maxmat; m++) {
		std::printf("<div class=\"match\"><h3 id=\"file%dmatch%d\">Match %d</h3>\n<div class=\"scroll\">"
			    "<table class=\"sheet\" aria-labelledby=\"file%dmatch%d\">\n<thead><tr><th scope=\"col\">Player</th>",
			sections, m, m, sections, m);
		for (int f = 1; f <= maxfrm; f++)
			std::printf("<th scope=\"col\">%d</th>", f);
		std::printf("<th scope=\"col\">Total</th></tr></thead>\n");
		for (int p = 0; p < num; p++)
			game(p, m);
		std::printf("</table></div></div>\n");
	}
	standings();
	std::printf("</section>\n");
}
