// skorvel-enter: turns score sheets into the score file. Reads a sheets
// file, a tournament typed as its paper sheets show it (one line a game,
// one token a frame box, the total from the sheet), checks every box
// against the rules and every game against its total, and writes the
// score file that skorvel reads; or, with --from, the sheets file of a
// score file; or, with --type, takes the games from the keyboard.
#include <cerrno>
#include <cstring>

#include "command.h"
#include "console.h"
#include "diags.h"
#include "files.h"
#include "from.h"
#include "sheets.h"
#include "text.h"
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

// The options: -o and --from take their file as the next argument alone.
enum { otype, oout, ofrom, nopt };
static const option opts[nopt] = {{.name = "--type"}, {.name = "-o", .takes = "a file name"},
	{.name = "--from", .takes = "a file name"}};

// Reads the options and the one SHEETS.
static command parse(cmdline &cl)
{
	command c = {nullptr, nullptr, nullptr, false};
	for (int k; (k = nextopt(cl)) != argsend;) {
		if (k == operand) {
			if (c.sheets != nullptr)
				misused(cl, "one SHEETS at a time: ", cl.argv[cl.i]);
			c.sheets = cl.argv[cl.i];
		} else if (k == otype) {
			c.type = true;
		} else {
			const char *&slot = k == oout ? c.out : c.from;
			if (slot != nullptr)
				misused(cl, "given twice: ", opts[k].name);
			slot = cl.value;
		}
	}
	if (c.from != nullptr && (c.sheets != nullptr || c.out != nullptr))
		misused(cl, "--from takes a SCOREFILE alone and writes to standard output", "");
	if (c.from == nullptr && c.sheets == nullptr)
		misused(cl, "no SHEETS given", "");
	if (c.type && (c.from != nullptr || std::strcmp(c.sheets, "-") == 0))
		misused(cl, "--type keeps the games in a SHEETS file, which standard input is not", "");
	if (c.out != nullptr && std::strcmp(c.out, "-") == 0) {
		if (c.type)
			misused(cl, "--type shows its screen on standard output, so -o - cannot write the score file there", "");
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
		putesc(stderr, piped ? "-" : c.sheets);
		std::fprintf(stderr, ": %d error%s, %d warning%s: no score file is written\n", nerror, nerror == 1 ? "" : "s",
			nwarn, nwarn == 1 ? "" : "s");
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
	if (!started("skorvel-enter"))
		return 2;
	cmdline cl = {usage, help, SKORVEL_VERSION, opts, nopt, argc, argv};
	command c = parse(cl);
	if (c.type)
		return typein(c.sheets, c.out);
	return c.from != nullptr ? fromscores(c.from) : convert(c);
}
