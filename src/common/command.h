// A companion's command: its name in its messages, its standard streams,
// its options read by one loop, and the line that says a file cannot be
// used. skorvel-check, skorvel-enter and skorvel-season each give a table
// of their options and act on each one read; --help, --version, --, a
// value missing, an option unknown and a second output format are the
// loop's, the same in each.
#pragma once

// The program's name, as its messages begin ("skorvel-season").
extern const char *progname;

// Begins a companion's run: its name, then the standard streams
// (stdnull). False when standard output or standard error is closed, said
// on standard error when that is open: a file opened later would take the
// stream's place and get what is meant for it, so nothing is done.
bool started(const char *prog);

// One option of a command line: its name as typed, the value it takes, as
// the message of a value missing names it, and how.
struct option {
	const char *name;              // "--strict", "-o"
	const char *takes = nullptr;   // "a TEXT", "a file name"; nullptr for an option alone
	bool joined = false;           // the value may also follow an = (--title=TEXT); else only the next argument
	bool text = false;             // the value is text to show, not a path: in UTF-8 (argtext)
	bool format = false;           // one of the output formats, of which one may be given (more than once)
};

// A command line being read: what --help and --version write, the
// options, the arguments, and where the reading stands.
struct cmdline {
	const char *usage, *help;  // --help writes both, usage alone follows a wrong command line
	const char *version;
	const option *opts;
	int nopt;
	int argc;
	char **argv;
	int i = 0;                    // the argument read last
	bool more = true;             // options may follow, until --
	const char *value = nullptr;  // the value of the option read last
	int format = -1;              // the output format given, -1 for none
};
inline constexpr int operand = -1;  // what nextopt returns for an operand
inline constexpr int argsend = -2;  // and after the last argument

// Reads the next argument: the index in c.opts of an option (its value, if
// it takes one, in c.value: after its = or the next argument, whatever that
// holds; an output format in c.format), operand for an operand (c.argv[c.i]:
// "-", any argument after --, or one that does not begin with -), argsend
// after the last. --help and --version are written and end the run, with
// status 0, or 2 with the reason when standard output does not take them
// (a full disk); an unknown option, a value missing or a second output
// format ends it as misused does.
int nextopt(cmdline &c);

// Ends the run on a wrong command line: "PROG: " and what, then arg
// escaped (what ends with the words that lead to it: "unknown option: "),
// then the usage; status 2.
[[noreturn]] void misused(const cmdline &c, const char *what, const char *arg);

// Says that a file (or a stream, or the terminal) cannot be read, written
// or used, and why: "PROG: WHAT: WHYMORE", each piece escaped as shown
// escapes it, so that a file's name sends no control code to a terminal.
// The exit status that follows, 2.
int trouble(const char *what, const char *why, const char *more = "");
