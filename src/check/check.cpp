// skorvel-check: checks score files before skorvel scores them. Reads each
// FILE exactly as skorvel does, checks every ball against the rules of
// three-ball bowling, names every mistake by line and column with what
// skorvel will make of it, and shows the games as score sheets, as JSON,
// as CSV or as a page.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "args.h"
#include "checker.h"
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

// Ends the run on a wrong command line.
[[noreturn]] static void wrong(const char *what, const char *arg)
{
	std::fprintf(stderr, "skorvel-check: %s%s\n%s", what, arg, usage);
	std::exit(2);
}

// Whether a (argument i) is option opt, alone or as opt=TEXT; value is set
// to the text after the = or of the next argument, which the option then
// takes.
static bool valued(const char *a, const char *opt, int &i, int argc, char *argv[], const char *&value)
{
	std::size_t n = std::strlen(opt);
	if (std::strncmp(a, opt, n) != 0 || (a[n] != '\0' && a[n] != '='))
		return false;
	if (a[n] == '=')
		value = argtext(i, a) + n + 1;  // the option's own name is the same in any code
	else if (i + 1 < argc) {
		i++;
		value = argtext(i, argv[i]);
	} else {
		wrong("a TEXT must follow ", opt);
	}
	return true;
}

// Ends the run once --help or --version is written: with status 2 and
// the reason when standard output did not take it (a full disk).
[[noreturn]] static void answered()
{
	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "skorvel-check: standard output: %s\n", std::strerror(errno));
		std::exit(2);
	}
	std::exit(0);
}

// Reads the options; the FILEs stay in argv. Returns how many FILEs there are.
static int parse(int argc, char *argv[], options &o)
{
	static const char *const formats[] = {"--sheet", "--json", "--csv", "--html"};
	bool more = true;  // options may follow until --
	o = {fplain, false, false, nullptr, nullptr, 0};
	for (int i = 1; i < argc; i++) {
		const char *a = argv[i];
		if (!more || a[0] != '-' || a[1] == '\0') {
			o.first = o.files++ == 0 ? a : o.first;
		} else if (std::strcmp(a, "--") == 0) {
			more = false;
		} else if (std::strcmp(a, "--help") == 0) {
			std::printf("%s%s", usage, help);
			answered();
		} else if (std::strcmp(a, "--version") == 0) {
			std::printf("skorvel-check " SKORVEL_VERSION "\n");
			answered();
		} else if (std::strcmp(a, "--strict") == 0) {
			o.strict = true;
		} else if (!valued(a, "--title", i, argc, argv, o.title)) {
			int f = 0;
			while (f < 4 && std::strcmp(a, formats[f]) != 0)
				f++;
			if (f == 4)
				wrong("unknown option: ", a);
			if (o.fmt != fplain && o.fmt != f + 1)
				wrong("one output format at a time: ", a);
			o.fmt = static_cast<format>(f + 1);
		}
	}
	if (o.title && o.fmt != fhtml && o.fmt != fsheet)
		wrong("--title is the heading of --html or --sheet", "");
	if (o.title && o.title[0] == '\0')
		o.title = nullptr;  // no heading of its own
	return o.files;
}

// Whether argument i is a FILE: after --, or no option nor the TEXT of
// one; i is moved past that TEXT.
static bool isfile(char *argv[], int &i, bool &more)
{
	const char *a = argv[i];
	if (more && a[0] == '-' && a[1] != '\0') {
		more = std::strcmp(a, "--") != 0;
		i += std::strcmp(a, "--title") == 0;
		return false;
	}
	return true;
}

int main(int argc, char *argv[])
{
	// Nothing is done with a standard stream closed: a file opened later
	// would take its place and get what is meant for it.
	int closed = stdnull();
	if ((closed & 6) != 0) {
		if ((closed & 4) == 0)
			std::fprintf(stderr, "skorvel-check: standard output: %s\n", std::strerror(EBADF));
		return 2;
	}
	options o;
	if (parse(argc, argv, o) == 0)
		wrong("no FILE given", "");
	o.carets = (o.fmt == fplain || o.fmt == fsheet) && istty(stdout);
	if (o.fmt == fjson || o.fmt == fcsv || o.fmt == fhtml)
		binary(stdout);  // the format's own line ends, on every platform

	int status = 0;
	bool more = true;
	begin(o);
	for (int i = 1; i < argc; i++) {
		if (!isfile(argv, i, more))
			continue;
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
