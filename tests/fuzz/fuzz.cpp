// Fuzz target: any byte string as a score file, through the real reader,
// scorer and report, in process. Checks what must hold for every input:
// num in range after the reader, no cell of a player beyond num written,
// and standard output exactly the reader's line breaks followed by either
// one fatal message or the report the tables call for.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include "console.h"
#include "lines.h"
#include "reader.h"
#include "report.h"
#include "winners.h"
#include "scoring.h"
#include "skorvel.h"
#include "tables.h"

namespace {
struct ended {};  // a fatal end, thrown back to the target
}

// Here a fatal condition ends the input instead of the process.
void fatal(const char *msg)
{
	std::fputs(msg, stdout);
	throw ended{};
}

static const char parse[] = "\nParsing Error:Fatal !!";
static const char toomany[] = "\nToo Many Players:Fatal !!";

static void check(bool ok, const char *what)
{
	if (!ok) {
		std::fprintf(stderr, "broken: %s\n", what);
		std::abort();
	}
}

// The report as its layout describes it, built another way.
static std::string want(const std::int16_t matsco[maxply][maxmat][maxfrm])
{
	std::string s;
	char buf[64];
	std::int16_t tot[maxply] = {};
	auto best = [](const std::int16_t *v) {
		int ind = 0, high = -1;
		for (int p = 0; p < num; p++)
			if (v[p] > high)
				high = v[ind = p];
		return ind;
	};
	for (int m = 0; m < maxmat; m++) {
		std::int16_t game[maxply] = {};
		for (int p = 0; p < num; p++) {
			std::snprintf(buf, sizeof buf, "\n%-10s", name[p]);
			s += buf;
			for (int f = 0; f < maxfrm; f++) {
				std::snprintf(buf, sizeof buf, "%4d", matsco[p][m][f]);
				s += buf;
				game[p] = static_cast<std::int16_t>(game[p] + matsco[p][m][f]);
			}
			s += "\n";
			tot[p] = static_cast<std::int16_t>(tot[p] + game[p]);
		}
		std::snprintf(buf, sizeof buf, "\nWinner for match %d  : ", m);
		s += buf;
		s += name[best(game)];
		s += "\n";
	}
	s += "\n\nTournament Winner is : ";
	s += name[best(tot)];
	s += "\n";
	return s;
}

static int out;  // the memory file that standard output writes into

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	out = memfd_create("stdout", 0);
	dup2(out, STDOUT_FILENO);
	std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	preset();
	std::int16_t matsco[maxply][maxmat][maxfrm];
	std::memset(matsco, 0x5a, sizeof matsco);
	const std::int16_t untouched = matsco[0][0][0];

	std::fflush(stdout);
	ftruncate(out, 0);
	lseek(STDOUT_FILENO, 0, SEEK_SET);

	textin f1 = {size > 0 ? fmemopen(const_cast<std::uint8_t *>(data), size, "rb")
			      : std::fopen("/dev/null", "rb"),
		false, false};
	check(f1.fp != nullptr, "open");
	bool died = false;
	try {
		readscores(f1);
		check(num <= maxply, "num in range");
		tally(matsco);
		report(matsco);
	} catch (ended &) {
		died = true;
	}
	txtclose(f1);

	std::fflush(stdout);
	std::string got(static_cast<std::size_t>(lseek(out, 0, SEEK_END)), '\0');
	check(pread(out, got.data(), got.size(), 0) == static_cast<ssize_t>(got.size()), "read back");

	if (died && num > maxply) {
		check(got == toomany, "too many players: the message alone");
		return 0;
	}
	check(num <= maxply, "num in range");
	std::size_t players = num > 0 ? static_cast<std::size_t>(num) : 0;
	for (std::size_t p = 0; p < maxply; p++) {
		check(std::strlen(name[p]) <= (p < players ? 9u : 0u), "name length");
		for (int r = 0; r < maxrow; r++)
			for (int k = 0; k < maxcel; k++)
				check(p < players || score[p][r][k] == empty, "no cell beyond num");
		for (int m = 0; m < maxmat; m++)
			for (int f = 0; f < maxfrm; f++)
				check(p < players || matsco[p][m][f] == untouched, "no points beyond num");
	}
	if (died) {
		// One line break per score line of the blocks read, the failed one
		// included, then the message.
		std::size_t lf = got.size() - std::strlen(parse);
		check(got.size() >= std::strlen(parse) && got.substr(lf) == parse, "the message last");
		check(got.substr(0, lf).find_first_not_of('\n') == std::string::npos,
			"only line breaks before it");
		check(lf == 3 * players || lf == 6 * players || lf == 9 * players, "whole blocks");
	} else {
		check(got == std::string(9 * players, '\n') + want(matsco), "the report");
	}
	return 0;
}
