// The report. Each player row is a line feed, the name left-justified in 10,
// the ten frame points right-justified in 4 each and a line feed; a field
// that needs more room takes it and pushes the rest of the row right.
#include <cstdio>

#include "report.h"
#include "winners.h"

static void out(const char *s) { std::fputs(s, stdout); }

// Writes v in decimal, spaces before it to fill width.
static void outnum(int v, int width)
{
	char buf[16];
	char *s = buf + sizeof buf;
	*--s = '\0';
	unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
	do
		*--s = static_cast<char>('0' + u % 10);
	while ((u /= 10) != 0);
	if (v < 0)
		*--s = '-';
	while (buf + sizeof buf - 1 - s < width)
		*--s = ' ';
	out(s);
}

// Writes the name, spaces after it to fill 10.
static void outname(const char *n)
{
	static const char pad[] = "          ";
	int len = 0;
	while (len < 10 && n[len] != '\0')
		len++;
	out(n);
	out(pad + len);
}

// Writes "\n" and passes everything written so far on.
static void endline()
{
	out("\n");
	std::fflush(stdout);
}

void report(const std::int16_t matsco[maxply][maxmat][maxfrm])
{
	std::int16_t tmpsco[maxply];  // game totals of the match being written
	std::int16_t tot[maxply];     // total pinfall

	for (int m = 0; m < maxmat; m++) {
		for (int p = 0; p < num; p++) {
			endline();
			outname(name[p]);
			for (int f = 0; f < maxfrm; f++)
				outnum(matsco[p][m][f], 4);
			endline();
			tmpsco[p] = total(matsco[p][m]);
		}
		std::int16_t ret = max(tmpsco, num);
		out("\nWinner for match ");
		outnum(m, 0);
		out("  : ");
		out(name[ret]);
		endline();
	}

	for (int p = 0; p < num; p++)
		tot[p] = pinfall(matsco[p]);
	std::int16_t ret = max(tot, num);
	out("\n\nTournament Winner is : ");
	out(name[ret]);
	endline();
}
