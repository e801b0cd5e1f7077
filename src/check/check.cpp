// skorvel-check: checks score files before skorvel scores them. Reads each
// FILE exactly as skorvel does, checks every ball against the rules of
// three-ball bowling, names every mistake by line and column with what
// skorvel will make of it, and shows the games as score sheets, as JSON or
// as CSV.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "check.h"
#include "console.h"

static const char usage[] = "usage: skorvel-check [--sheet | --json | --csv | --html] FILE...\n";
static const char help[] =
	"Checks each score FILE against the rules of three-ball bowling, reading it\n"
	"exactly as skorvel does, and names every mistake by line and column with\n"
	"what skorvel will make of it.\n"
	"\n"
	"  --sheet    after the diagnostics, the games as score sheets and the standings\n"
	"  --json     one JSON object per FILE, one a line, the diagnostics inside\n"
	"  --csv      the frame points as CSV; the diagnostics go to standard error\n"
	"  --html     one page of score sheets and standings for every FILE, to post\n"
	"             and to print, the diagnostics beside the games they concern\n"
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

int main(int argc, char *argv[])
{
	int mode = mplain, files = 0;
	const char *first = nullptr;
	bool options = true;
	static const char *const modes[] = {"--sheet", "--json", "--csv", "--html"};
	for (int i = 1; i < argc; i++) {
		const char *a = argv[i];
		if (!options || a[0] != '-' || a[1] == '\0') {
			first = files++ == 0 ? a : first;
			continue;
		}
		if (std::strcmp(a, "--") == 0) {
			options = false;
		} else if (std::strcmp(a, "--help") == 0) {
			std::printf("%s%s", usage, help);
			return 0;
		} else if (std::strcmp(a, "--version") == 0) {
			std::printf("skorvel-check " SKORVEL_VERSION "\n");
			return 0;
		} else {
			int m = 0;
			while (m < 4 && std::strcmp(a, modes[m]) != 0)
				m++;
			if (m == 4)
				wrong("unknown option: ", a);
			if (mode != mplain && mode != m + 1)
				wrong("one output format at a time: ", a);
			mode = m + 1;
		}
	}
	if (files == 0)
		wrong("no FILE given", "");

	bool carets = (mode == mplain || mode == msheet) && istty(stdout);
	if (mode == mjson || mode == mcsv || mode == mhtml)
		binary(stdout);  // the format's own line ends, on every platform
	if (mode == mcsv)
		csvhead();
	if (mode == mhtml)
		htmlhead(first, files);
	int status = 0;
	options = true;
	for (int i = 1; i < argc; i++) {
		const char *a = argv[i];
		if (options && a[0] == '-' && a[1] != '\0') {
			options = std::strcmp(a, "--") != 0;
			continue;
		}
		if (!check(a)) {
			const char *why = std::strerror(errno);
			std::fprintf(stderr, "skorvel-check: %s: %s\n", a, why);
			if (mode == mjson)
				json(why);
			if (mode == mhtml)
				html(why);
			status = 2;
			continue;
		}
		if (nerror > 0 && status == 0)
			status = 1;
		show(mode, carets);
	}
	if (mode == mhtml)
		htmltail();
	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "skorvel-check: standard output: %s\n", std::strerror(errno));
		status = 2;
	}
	return status;
}
