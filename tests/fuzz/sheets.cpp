// Fuzz target: any byte string as a sheets file, through skorvel-enter's
// reader. Checks what must hold for every input: every diagnostic and
// every note stands on a line of the file, and a file read as a score file
// is one error; the games read write back as lines that read the
// same; and whenever the file is whole and has no error, the score file
// written from it is one that skorvel-check finds no error in, and that
// skorvel's own reader and scorer score as the boxes were bowled.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

#include "checker.h"
#include "console.h"
#include "diags.h"
#include "reader.h"
#include "scoring.h"
#include "sheets.h"
#include "skorvel.h"
#include "tables.h"
#include "write.h"

namespace {
struct ended {};  // a fatal end, thrown back to the target
}

// Here a fatal condition ends the input instead of the process.
void fatal(const char *)
{
	throw ended{};
}

static void check(bool ok, const char *what)
{
	if (!ok) {
		std::fprintf(stderr, "broken: %s\n", what);
		std::abort();
	}
}

// The points of a game as bowled, from its balls frame by frame: each
// frame its own balls, a strike the next two balls after it, a spare in
// frames 1 to 9 the next one. Balls not there count nothing.
static void bowled(const sgame &g, int out[maxfrm])
{
	int seq[3 * maxfrm], nb = 0, start[maxfrm];
	for (int f = 0; f < maxfrm; f++) {
		start[f] = nb;
		for (int k = 0; k < g.n[f]; k++)
			seq[nb++] = g.balls[f][k];
	}
	for (int f = 0; f < maxfrm; f++) {
		int own = 0, i = start[f];
		for (int k = 0; k < g.n[f]; k++)
			own += g.balls[f][k];
		if (f < maxfrm - 1 && g.n[f] == 1 && g.balls[f][0] == 10)
			own += (i + 1 < nb ? seq[i + 1] : 0) + (i + 2 < nb ? seq[i + 2] : 0);
		else if (f < maxfrm - 1 && g.n[f] == 2 && own == 10)
			own += i + 2 < nb ? seq[i + 2] : 0;
		out[f] = own;
	}
}

static int in, out, again;  // memory files: the sheets, the score file, the sheets written back
static char inpath[64], outpath[64], againpath[64];

// A memory file and its path.
static int memfile(const char *what, char *at)
{
	int fd = memfd_create(what, 0);
	std::snprintf(at, 64, "/proc/self/fd/%d", fd);
	return fd;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	// skorvel's reader writes a line break for every score line it reads.
	std::freopen("/dev/null", "w", stdout);
	in = memfile("sheets", inpath);
	out = memfile("score", outpath);
	again = memfile("again", againpath);
	return 0;
}

// A stream that writes into the memory file fd from its start.
static std::FILE *rewrite(int fd)
{
	ftruncate(fd, 0);
	lseek(fd, 0, SEEK_SET);  // the copy of the descriptor shares its offset
	std::FILE *f = fdopen(dup(fd), "wb");
	check(f != nullptr, "open a memory file");
	return f;
}

// The games as the writers write them, read back the same.
static void writeback(const sheets &s)
{
	static sheets t;
	std::FILE *f = rewrite(again);
	int players = s.nros < maxros ? s.nros : maxros;
	for (int p = 0; p < players; p++)
		putname(f, s.name[p]);
	for (int m = 0; m < maxmat; m++) {
		putmatch(f, m);
		for (int p = 0; p < players; p++)
			putgame(f, s.name[p], s.game[m][p].balls, s.game[m][p].n, s.game[m][p].total);
	}
	std::fclose(f);
	check(readsheets(againpath, t), "read back");
	check(t.nros == s.nros, "the same roster");
	for (int p = 0; p < players; p++) {
		check(std::strcmp(t.name[p], s.name[p]) == 0, "the same names");
		for (int m = 0; m < maxmat; m++) {
			const sgame &a = s.game[m][p], &b = t.game[m][p];
			check(b.total == a.total && b.fine && b.whole == a.whole, "the same game");
			for (int fr = 0; fr < maxfrm; fr++) {
				check(a.n[fr] == b.n[fr], "the same balls");
				for (int k = 0; k < a.n[fr]; k++)
					check(a.balls[fr][k] == b.balls[fr][k], "the same pins");
			}
		}
	}
	check(nerror == 0, "no error in what the writers write");
}

// The score file written: the checker passes it, and skorvel scores it as bowled.
static void scored(const sheets &s)
{
	std::FILE *f = rewrite(out);
	check(putscores(f, s), "the score file is written");
	std::fclose(f);
	check(::check(outpath), "the checker reads the score file");
	if (nerror > 0)
		for (int i = 0; i < ndiag; i++)
			std::fprintf(stderr, "%d:%d: %s\n", nth(i).line, nth(i).col, nth(i).text);
	check(nerror == 0, "the checker finds no error in the score file");

	preset();
	textin t;
	check(txtopen(t, outpath), "open the score file");
	std::int16_t matsco[maxply][maxmat][maxfrm];
	try {
		readscores(t);
	} catch (ended &) {
		check(false, "skorvel reads the score file to its end");
	}
	txtclose(t);
	check(num == s.nros, "skorvel's count");
	tally(matsco);
	for (int p = 0; p < num; p++) {
		check(std::strcmp(name[p], s.name[p]) == 0, "skorvel's names");
		for (int m = 0; m < maxmat; m++) {
			int want[maxfrm];
			bowled(s.game[m][p], want);
			for (int fr = 0; fr < maxfrm; fr++)
				check(matsco[p][m][fr] == want[fr] && s.game[m][p].pts[fr] == want[fr], "skorvel scores as bowled");
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	static sheets s;
	ftruncate(in, 0);
	check(pwrite(in, data, size, 0) == static_cast<ssize_t>(size), "write input");
	check(readsheets(inpath, s), "read the sheets");
	for (int i = 0; i < ndiag; i++) {
		const diag &d = nth(i);
		check(d.line >= 1 && d.line <= s.lines + 1 && d.col >= 0, "a diagnostic on a line");
		for (int k = 0; k < d.nnote; k++)
			check(d.notes[k].line >= 1 && d.notes[k].line <= s.lines && d.notes[k].col >= 0, "a note on a line");
	}
	check(!s.scores || (ndiag == 1 && nerror == 1), "a score file is one error");
	int errors = nerror;
	complete(s);
	int whole = nerror;  // the read back and the checker begin diagnostics of their own
	if (errors == 0 && s.nros <= maxply)
		writeback(s);
	if (whole == 0)
		scored(s);
	return 0;
}
