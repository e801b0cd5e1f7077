// A sheets file given in place of a score file. skorvel takes its first two
// bytes for the count and is out of step from there on, so what the checks
// of a score file find in it helps nobody; the file's shape tells the two
// kinds apart by the rule that skorvel-enter goes by too (filekind.h): a
// roster, then a line "match 0" followed by lines "NAME: boxes", or a
// roster alone. The lines looked at are the items that the load and the
// checks read, and more of them read on in the same way, so the file is
// read once, from a pipe as from a disk, and no further than the items go.
#include "checker.h"
#include "filekind.h"
#include "kind.h"
#include "linein.h"
#include "scorename.h"
#include "text.h"

static char ln[looklen];  // the line being put together from its items
static int lnlen, lnno;   // its bytes kept and its number
static filelook look;

// Shows the line put together to the look, and starts the next.
static void endln()
{
	const char *s = ln;
	int n = lnlen;
	int mark = lnno == 1 ? bomat(s, n) : 0;  // a sheets file may begin with one
	s += mark;
	n -= mark;
	lookat(look, s, n);
	lnlen = 0;
	lnno++;
}

bool sheetsfile()
{
	// A file that skorvel reads to its report is a score file, whatever it
	// holds (and the look past its end read on without items).
	if (fate == oreport)
		return false;
	lookfrom(look);
	lnlen = 0;
	lnno = 1;
	bool whole = false;
	for (int i = 0; !looksettled(look); i++) {
		if (i == nitem && (whole = items[nitem - 1].end == eeof))
			break;
		if (i == nitem && more(linlim) < 0)
			break;
		const item &it = items[i];
		for (int k = 0; k < it.len; k++)
			if (it.text[k] == '\n')  // only the count field holds its line end
				endln();
			else if (lnlen < looklen)
				ln[lnlen++] = it.text[k];
		if (it.kind != icount && it.end == elf)
			endln();
	}
	if (lnlen > 0)
		endln();  // a last line without its line end
	if (lookedkind(look, whole) != ksheets)
		return false;

	char txt[4 * linlim + 16];
	scorename(path, txt, sizeof txt);  // the name that skorvel-enter writes when -o names none
	cleardiags();
	if (look.heads == 0)
		say(1, 0, true,
			"this is a sheets file, not a score file: a roster alone, the players' names one a line, which "
			"skorvel does not read; type its games with skorvel-enter --type %s, which then writes the score "
			"file", argname(path));
	else
		say(look.firsthead, 0, true,
			"this is a sheets file, not a score file: a roster, then match headings like this one and game "
			"lines, which skorvel does not read; convert it with skorvel-enter, then check the score file that "
			"it writes: skorvel-enter %s -o %s",
			argname(path), argname(txt));
	return true;
}
