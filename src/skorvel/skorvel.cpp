// skorvel: scores a bowling tournament played under three-ball rules.
// Reads the score file named on the command line, scores every frame of
// every game, prints one table per match with its winner and then the
// tournament winner, and waits for one key.
#include <cstdio>

#include "console.h"
#include "messages.h"
#include "reader.h"
#include "report.h"
#include "scoring.h"
#include "skorvel.h"
#include "tables.h"

int main(int argc, char *argv[])
{
	textin f1;
	std::int16_t matsco[maxply][maxmat][maxfrm];  // frame points, filled by tally

	clrscr();
	preset();

	if (argc != 2) {
		std::fputs(msgparam, stdout);
		fatal(msgusage);
	}
	if (!txtopen(f1, argv[1]))
		fatal(msginit);

	readscores(f1);
	tally(matsco);
	report(matsco);
	getch();
	txtclose(f1);

	// A report that standard output refused must not look like success.
	return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
