// The companions' command line, read the same way in each, and the line
// of a file that cannot be used.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "args.h"
#include "command.h"
#include "console.h"
#include "text.h"

const char *progname = "skorvel";

bool started(const char *prog)
{
	progname = prog;
	int closed = stdnull();
	if ((closed & 6) == 0)
		return true;
	if ((closed & 4) == 0)
		std::fprintf(stderr, "%s: standard output: %s\n", progname, std::strerror(EBADF));
	return false;
}

// Ends the run once --help or --version is written: with status 2 and the
// reason when standard output did not take it.
[[noreturn]] static void answered()
{
	if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "%s: standard output: %s\n", progname, std::strerror(errno));
		std::exit(2);
	}
	std::exit(0);
}

int nextopt(cmdline &c)
{
	if (++c.i >= c.argc)
		return argsend;
	const char *a = c.argv[c.i];
	if (!c.more || a[0] != '-' || a[1] == '\0')
		return operand;
	if (std::strcmp(a, "--") == 0) {
		c.more = false;
		return nextopt(c);
	}
	if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "--version") == 0) {
		if (a[2] == 'h')
			std::printf("%s%s", c.usage, c.help);
		else
			std::printf("%s %s\n", progname, c.version);
		answered();
	}
	for (int k = 0; k < c.nopt; k++) {
		const option &o = c.opts[k];
		std::size_t n = std::strlen(o.name);
		bool alone = std::strcmp(a, o.name) == 0;
		if (!alone && !(o.takes != nullptr && o.joined && std::strncmp(a, o.name, n) == 0 && a[n] == '='))
			continue;
		if (o.format && c.format >= 0 && c.format != k)
			misused(c, "one output format at a time: ", a);
		c.format = o.format ? k : c.format;
		if (o.takes == nullptr)
			return k;
		int at = alone ? c.i + 1 : c.i;
		if (at == c.argc) {
			char what[64];
			std::snprintf(what, sizeof what, "%s must follow ", o.takes);
			misused(c, what, o.name);
		}
		c.value = alone ? c.argv[at] : a + n + 1;
		if (o.text)  // the option's name, before the =, is the same in any code
			c.value = argtext(at, c.argv[at]) + (c.value - c.argv[at]);
		c.i = at;
		return k;
	}
	misused(c, "unknown option: ", a);
}

void misused(const cmdline &c, const char *what, const char *arg)
{
	std::fprintf(stderr, "%s: %s", progname, what);
	putesc(stderr, arg);
	std::fprintf(stderr, "\n%s", c.usage);
	std::exit(2);
}

int trouble(const char *what, const char *why, const char *more)
{
	std::fprintf(stderr, "%s: ", progname);
	putesc(stderr, what);
	std::fprintf(stderr, ": ");
	putesc(stderr, why);
	putesc(stderr, more);
	std::fprintf(stderr, "\n");
	return 2;
}
