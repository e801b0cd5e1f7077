// skorvel-enter: turns score sheets into the score file. Reads a sheets
// file, a tournament typed as its paper sheets show it (one line a game,
// one token a frame box, the total from the sheet), checks every box
// against the rules and every game against its total, and writes the
// score file that skorvel reads; or, with --from, the sheets file of a
// score file; or, with --type, takes the games from the keyboard.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console.h"
#include "diags.h"
#include "files.h"
#include "found.h"
#include "from.h"
#include "sheets.h"
#include "type.h"
#include "write.h"

static const char usage[] =
	"usage: skorvel-enter [-o SCOREFILE] SHEETS\n"
	"       skorvel-enter --type [-o SCOREFILE] SHEETS\n"
	"       skorvel-enter --from SCOREFILE\n";
static const char help[] =
	"Reads SHEETS, a tournament typed as its paper score sheets show it, checks\n"
	"every frame box against the rules of three-ball bowling and every game\n"
	"against the total written on the sheet, and writes the score file that\n"
	"skorvel reads. SHEETS - is standard input.\n"
	"\n"
	"  -o SCOREFILE        write the score file there (in full to a new file\n"
	"                      beside it, then renamed over it) instead of to\n"
	"                      standard output\n"
	"  --from SCOREFILE    write the sheets file of SCOREFILE to standard output\n"
	"  --type              type the games at the keyboard, frame by frame, into\n"
	"                      SHEETS (made, or gone on with), each game kept there\n"
	"                      as soon as it is typed; then the score file is\n"
	"                      written, by default SHEETS with .txt for .sheets\n"
	"  --help              show this help and end\n"
	"  --version           show the version and end\n"
	"\n"
	"Exit status: 0 when the score file is written (warnings allowed), 1 when\n"
	"SHEETS has an error (nothing is written), 2 when the command line is wrong\n"
	"or a file cannot be read or written.\n";

// The command line.
struct command {
	const char *sheets;  // SHEETS, or nullptr
	const char *out;     // -o SCOREFILE, or nullptr
	const char *from;    // --from SCOREFILE, or nullptr
	bool type;           // --type: the games from the keyboard
};

// Ends the run on a wrong command line.
[[noreturn]] static void wrong(const char *what, const char *arg)
{
	std::fprintf(stderr, "skorvel-enter: %s%s\n%s", what, arg, usage);
	std::exit(2);
}

// Ends the run once --help or --version is written: with status 2 and
// the reason when standard output did not take it (a full disk).
[[noreturn]] static void answered()
{
	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "skorvel-enter: standard output: %s\n", std::strerror(errno));
		std::exit(2);
	}
	std::exit(0);
}

// Reads the options and the one SHEETS.
static command parse(int argc, char *argv[])
{
	command c = {nullptr, nullptr, nullptr, false};
	bool more = true;  // options may follow until --
	for (int i = 1; i < argc; i++) {
		const char *a = argv[i];
		bool value = std::strcmp(a, "-o") == 0 || std::strcmp(a, "--from") == 0;
		if (!more || a[0] != '-' || a[1] == '\0') {
			if (c.sheets != nullptr)
				wrong("one SHEETS at a time: ", a);
			c.sheets = a;
		} else if (std::strcmp(a, "--") == 0) {
			more = false;
		} else if (std::strcmp(a, "--help") == 0) {
			std::printf("%s%s", usage, help);
			answered();
		} else if (std::strcmp(a, "--version") == 0) {
			std::printf("skorvel-enter " SKORVEL_VERSION "\n");
			answered();
		} else if (std::strcmp(a, "--type") == 0) {
			c.type = true;
		} else if (value && i + 1 == argc) {
			wrong("a file name must follow ", a);
		} else if (value) {
			const char *&slot = a[1] == 'o' ? c.out : c.from;
			if (slot != nullptr)
				wrong("given twice: ", a);
			slot = argv[++i];
		} else {
			wrong("unknown option: ", a);
		}
	}
	if (c.from != nullptr && (c.sheets != nullptr || c.out != nullptr))
		wrong("--from takes a SCOREFILE alone and writes to standard output", "");
	if (c.from == nullptr && c.sheets == nullptr)
		wrong("no SHEETS given", "");
	if (c.type && (c.from != nullptr || std::strcmp(c.sheets, "-") == 0))
		wrong("--type keeps the games in a SHEETS file, which standard input is not", "");
	if (c.out != nullptr && std::strcmp(c.out, "-") == 0) {
		if (c.type)
			wrong("--type shows its screen on standard output, so -o - cannot write the score file there", "");
		c.out = nullptr;  // -o - is standard output, as without -o
	}
	return c;
}

// Converts SHEETS into the score file; the status to end with.
static int convert(const command &c)
{
	static sheets s;
	bool piped = std::strcmp(c.sheets, "-") == 0;
	if (c.out != nullptr && !piped && (std::strcmp(c.out, c.sheets) == 0 || samefile(c.out, c.sheets)))
		return trouble(c.out, "-o names SHEETS itself: the score file would take the sheets' place");
	if (!readsheets(c.sheets, s))
		return trouble(c.sheets, std::strerror(errno));
	complete(s);
	putdiags(stderr, c.sheets);
	if (nerror > 0) {
		std::fprintf(stderr, "%s: %d error%s, %d warning%s: no score file is written\n", piped ? "-" : c.sheets,
			nerror, nerror == 1 ? "" : "s", nwarn, nwarn == 1 ? "" : "s");
		return 1;
	}
	char why[4200];
	if (c.out != nullptr)
		return savescores(c.out, s, why, sizeof why) ? 0 : trouble("-o", why);
	binary(stdout);
	if (!putscores(stdout, s))
		return trouble("standard output", std::strerror(errno));
	return 0;
}

int main(int argc, char *argv[])
{
	// Nothing is done with a standard stream closed: a file opened later
	// would take its place and get what is meant for it.
	int closed = stdnull();
	if ((closed & 6) != 0) {
		if ((closed & 4) == 0)
			std::fprintf(stderr, "skorvel-enter: standard output: %s\n", std::strerror(EBADF));
		return 2;
	}
	command c = parse(argc, argv);
	if (c.type)
		return typein(c.sheets, c.out);
	return c.from != nullptr ? fromscores(c.from) : convert(c);
}
