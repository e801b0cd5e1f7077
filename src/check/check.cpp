// skorvel-check: checks score files before skorvel scores them. Reads each
// FILE exactly as skorvel does, checks every ball against the rules of
// three-ball bowling, names every mistake by line and column with what
// skorvel will make of it, and shows the games as score sheets, as JSON,
// as CSV or as a page.
#include <cerrno>
#include <cstring>

#include "checker.h"
#include "command.h"
#include "console.h"

static const char usage[] =
	"usage: skorvel-check [--strict] [--sheet | --json | --csv | --html] [--title TEXT] FILE...\n";
static const char help[] =
	"Checks each score FILE against the rules of three-ball bowling, reading it\n"
	"exactly as skorvel does, and names every mistake by line and column with\n"
	"what skorvel will make of it.\n"
	"\n"
	"  --strict   warnings count as errors for the exit status: a file passes\n"
	"             only when nothing in it needs a look\n"
	"  --sheet    after the diagnostics, the games as score sheets and the standings\n"
	"  --json     one JSON object per FILE, one a line, the diagnostics inside\n"
	"  --csv      the frame points as CSV; the diagnostics go to standard error\n"
	"  --html     one page of results to post and to print: for each FILE the\n"
	"             standings, the winners and the score sheets, and what is wrong\n"
	"  --title TEXT\n"
	"             with --html or --sheet: the heading, such as the event's name\n"
	"             and date\n"
	"  --help     show this help and end\n"
	"  --version  show the version and end\n"
	"\n"
	"Exit status: 0 when no FILE has an error (warnings allowed), 1 when one has,\n"
	"2 when the command line is wrong or a FILE cannot be read.\n";

// The options; the formats in the order of their format, after fplain.
enum { ostrict, osheet, ojson, ocsv, ohtml, otitle, nopt };
static const option opts[nopt] = {{.name = "--strict"}, {.name = "--sheet", .format = true},
	{.name = "--json", .format = true}, {.name = "--csv", .format = true}, {.name = "--html", .format = true},
	{.name = "--title", .takes = "a TEXT", .joined = true, .text = true}};

// Reads the options; the FILEs are moved to argv[1] on, in their order.
static void parse(cmdline &c, options &o)
{
	o = {fplain, false, false, nullptr, nullptr, 0};
	for (int k; (k = nextopt(c)) != argsend;) {
		if (k == operand) {
			c.argv[++o.files] = c.argv[c.i];
		} else if (k == ostrict) {
			o.strict = true;
		} else if (k == otitle) {
			o.title = c.value;
		} else {
			o.fmt = static_cast<format>(k - osheet + fsheet);
		}
	}
	if (o.title && o.fmt != fhtml && o.fmt != fsheet)
		misused(c, "--title is the heading of --html or --sheet", "");
	if (o.title && o.title[0] == '\0')
		o.title = nullptr;  // no heading of its own
	if (o.files == 0)
		misused(c, "no FILE given", "");
	o.first = c.argv[1];
}

int main(int argc, char *argv[])
{
	if (!started("skorvel-check"))
		return 2;
	cmdline c = {usage, help, SKORVEL_VERSION, opts, nopt, argc, argv};
	options o;
	parse(c, o);
	o.carets = (o.fmt == fplain || o.fmt == fsheet) && istty(stdout);
	if (o.fmt == fjson || o.fmt == fcsv || o.fmt == fhtml)
		binary(stdout);  // the format's own line ends, on every platform

	int status = 0;
	begin(o);
	for (int i = 1; i <= o.files; i++) {
		if (!check(argv[i])) {
			unreadable(o, argv[i], std::strerror(errno));
			status = 2;
			continue;
		}
		if ((nerror > 0 || (o.strict && nwarn > 0)) && status == 0)
			status = 1;
		body(o);
	}
	end(o);
	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "skorvel-check: standard output: %s\n", std::strerror(errno));
		status = 2;
	}
	return status;
}
