// Reading a score file as skorvel reads it, item by item, with the place
// where each item starts. The reads are skorvel's own (readcount, readln,
// split) with its limits, so the text that the checker calls line 7 is the
// text that skorvel takes as that item, and the points are tally's.
//
// skorvel's reader (skorvel/reader.cpp) reads the same items in the same
// order, and ends the process at its first fatal condition. This one goes
// on past it and keeps every item with its place, so that the checks can
// look at what skorvel never reads; skorvel itself must stay as small and
// as exact as it is, so the two are kept apart.
#include <cstring>

#include "checker.h"
#include "messages.h"
#include "scoring.h"

const char *const fatals[noutcome] = {nullptr, msgparse + 1, msgmany + 1, msginit + 1};

const char *path;
item items[maxitem];
int nitem;
int rowitem[maxply][maxrow];
int ntok[maxply][maxrow];
number nums[maxply][maxrow][maxnums];
int sepitem[maxmat];
outcome fate;
int stopm, endline, endcol;
bool ctrlz;
std::int16_t pts[maxply][maxmat][maxfrm];
int balls[maxply][maxmat][maxfrm][maxbal];
int nballs[maxply][maxmat][maxfrm];
standing st;

static textin in;
static int line, col;  // where the next byte stands

// Moves the place past one byte read.
static void pass(int c)
{
	if (c == '\n') {
		line++;
		col = 1;
	} else {
		col++;
	}
}

// Notes where the file ended, the first time a read reaches its end.
static void ended()
{
	if (in.eof && endline == 0) {
		endline = line;
		endcol = col;
		// The text filter stops at a Ctrl-Z before the stream's own end.
		ctrlz = !std::feof(in.fp) && !std::ferror(in.fp);
	}
}

// Reads one item with the line read of limit n; returns its index.
static int readitem(itemkind kind, int n)
{
	item &it = items[nitem];
	it.line = line;
	it.col = col;
	it.kind = kind;
	it.len = readln(in, it.text, n);
	it.end = it.len == n - 1 ? efull : in.eof ? eeof : elf;
	col += it.len;
	if (it.end == elf)
		pass('\n');
	ended();
	return nitem++;
}

// skorvel's points, each frame's own balls as tally took them, and the standings.
static void scored()
{
	tally(pts);
	for (int p = 0; p < num; p++)
		for (int m = 0; m < maxmat; m++)
			for (int f = 0; f < maxfrm; f++) {
				int &n = nballs[p][m][f] = 0;
				for (int k = 0; k < maxbal && took[p][m][f][k] >= 0; k++) {
					int cell = took[p][m][f][k];
					balls[p][m][f][n++] = score[p][matrow * m + cell / maxcel][cell % maxcel];
				}
			}
	rank(pts, num, st);
}

// Every table of the last file read emptied for the next.
static void unload()
{
	cleardiags();
	preset();
	nitem = 0;
	std::memset(rowitem, -1, sizeof rowitem);
	std::memset(ntok, 0, sizeof ntok);
	std::memset(sepitem, -1, sizeof sepitem);
	fate = oreport;
	stopm = -1;
	endline = endcol = 0;
	ctrlz = false;
	line = col = 1;
}

// The match blocks, each score line split as skorvel splits it, up to the
// first whose separator line is none.
static void readmatches()
{
	for (int m = 0; m < maxmat && fate == oreport; m++) {
		for (int p = 0; p < num; p++)
			for (int b = 0; b < matrow; b++) {
				int r = matrow * m + b;
				rowitem[p][r] = readitem(iline, linlim);
				ntok[p][r] = split(items[rowitem[p][r]].text, score[p][r], nums[p][r]);
			}
		sepitem[m] = readitem(isep, namlim);
		if (items[sepitem[m]].text[0] != '#') {
			fate = oparse;
			stopm = m;
		}
	}
}

bool load(const char *file)
{
	path = file;
	unload();
	txtclose(in);
	if (!txtopen(in, file))
		return false;

	item &c = items[nitem++];
	c = {1, 1, 0, icount, eeof, {}};
	c.len = readcount(in, c.text);
	for (int k = 0; k < c.len; k++)
		pass(c.text[k]);
	if (c.len == 2)
		c.end = c.text[1] == '\n' ? elf : efull;
	ended();
	num = toint(c.text);
	if (num > maxply) {
		fate = otoomany;
		return true;
	}

	for (int p = 0; p < num; p++) {
		item &it = items[readitem(iname, namlim)];
		std::memcpy(name[p], it.text, static_cast<std::size_t>(it.len) + 1);
	}
	readmatches();
	if (fate == oreport)
		scored();
	return true;
}

int more(int n)
{
	return nitem < maxitem ? readitem(imore, n) : -1;
}

int lead(int n)
{
	for (;;) {
		for (int i = 0; i < nitem; i++)
			if (items[i].line == n && items[i].col == 1)
				return items[i].len > 0 ? static_cast<unsigned char>(items[i].text[0]) : 0;
		// Past skorvel's stop the lines are there to read; past its end, no more.
		const item &last = items[nitem - 1];
		if (last.line > n || last.end == eeof || fate == oreport || more(linlim) < 0)
			return -1;
	}
}

rest after(int &at, int &atcol)
{
	// A look that ends after a few pages: a file of a gigabyte of blank
	// lines costs no more than a small one.
	const item &sep = items[sepitem[maxmat - 1]];
	bool rest = sep.end == efull;  // the rest of a long last separator line is its own
	for (int budget = 4096; budget > 0; budget--) {
		int c = txtget(in);
		if (c == EOF)
			break;
		if (rest) {
			rest = c != '\n';
		} else if (c != ' ' && c != '\t' && c != '\n') {
			at = line;
			atcol = col;
			return rtext;
		}
		pass(c);
	}
	ended();
	if (ctrlz && std::getc(in.fp) != EOF) {
		at = endline;
		atcol = endcol;
		return rctrlz;
	}
	return rnone;
}
