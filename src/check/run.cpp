// One file from its reading to its output: the checks in their order, the
// standings, then the format asked for. Each format has a beginning before
// the first file, a body for each file that can be read, a word for each
// that cannot, and an end after the last.
#include "checker.h"
#include "command.h"
#include "kind.h"

bool check(const char *file)
{
	if (!load(file))  // the items, skorvel's tables and points, the standings
		return false;
	layout();     // the count, the names, every line's length, the separators, the file's end
	numbers();    // every number of the score lines that stand where skorvel reads them
	games();      // every game whose numbers are all numbers of pins, by the rules
	repeats();    // a match block typed twice
	ties();       // the winners that skorvel picks from a tie
	sheetsfile(); // a sheets file given for a score file: one error in place of all of these
	return true;
}

void begin(const options &o)
{
	if (o.fmt == fsheet)
		sheethead(o.title);
	else if (o.fmt == fcsv)
		csvhead();
	else if (o.fmt == fhtml)
		htmlhead(o.title, o.first, o.files);
}

void body(const options &o)
{
	switch (o.fmt) {
	case fplain:
	case fsheet:
		printdiags(stdout, o.carets);
		summary(o.strict);
		if (o.fmt == fsheet)
			sheet();
		break;
	case fjson:
		json();
		break;
	case fcsv:
		printdiags(stderr, false);
		csv();
		break;
	case fhtml:
		html();
		break;
	}
}

void unreadable(const options &o, const char *file, const char *why)
{
	trouble(file, why);
	if (o.fmt == fjson)
		jsonunread(file, why);
	else if (o.fmt == fhtml)
		htmlunread(file, why);
}

void end(const options &o)
{
	if (o.fmt == fhtml)
		htmltail();
}
