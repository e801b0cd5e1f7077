// The placing of the strays: whose game line each likely is, by its name
// alike to a roster name or a letter off it, or by the one game line that
// its block lacks.
#include <cstdio>
#include <cstring>

#include "diags.h"
#include "names.h"
#include "quotes.h"
#include "strays.h"
#include "text.h"

// How a stray is likely a player: its name alike (the ways of namediff,
// case, blanks at its ends, how an accent is stored), one letter off, or
// the one player whose game line its block lacks.
enum likeness : unsigned { lletter = 2 * napart, lmissing = 4 * napart };

// The ways in which two names alike differ, in words, into out: "letter
// case and blanks at its ends".
static void ways(unsigned how, char *out, int size)
{
	static const struct {
		unsigned way;
		const char *words;
	} say[] = {
		{ncase, "letter case"},
		{nblanks, "blanks at its ends"},
		{naccent, "a letter with an accent, which may look the same but be stored another way"},
	};
	out[0] = '\0';
	for (const auto &w : say)
		if (how & w.way) {
			std::size_t at = std::strlen(out);
			std::snprintf(out + at, static_cast<std::size_t>(size) - at, "%s%s", at ? " and " : "", w.words);
		}
}

// The roster as messages list it: "Alpha, Bravo", into out.
static void rosterlist(const sheets &s, char *out, int size)
{
	out[0] = '\0';
	for (int q = 0; q < s.nros && q < maxros; q++) {
		std::size_t at = std::strlen(out);
		std::snprintf(out + at, static_cast<std::size_t>(size) - at, "%s%s", q ? ", " : "", called(s.name[q]));
	}
}

void stranger(straylist &r, const sheets &s, int m, int col, const char *nm)
{
	char list[maxros * (rosnam + 4)];
	rosterlist(s, list, sizeof list);
	int d = tell(s.lines, col, true, "\"%s\" is not in the roster%s%s%s", shown(nm, static_cast<int>(std::strlen(nm))),
		s.nros ? " (" : "", list, s.nros ? ")" : ", which is empty");
	if (r.n == maxstray || d < 0 || s.nros == 0)
		return;
	stray &x = r.x[r.n++];
	x.line = s.lines;
	x.head = m >= 0 ? s.headline[m] : 0;
	x.d = d;
	std::memcpy(x.nm, nm, sizeof x.nm);
	x.q = -1;
}

// The block whose heading stands on line head; -1 for none.
static int blockat(const sheets &s, int head)
{
	for (int b = 0; b < maxmat && head > 0; b++)
		if (s.headline[b] == head)
			return b;
	return -1;
}

// The player that stray x of block b likely is by its name, into x: one
// whose name is alike (but for case, blanks at its ends or how an accent
// is stored), else one a letter off; of several, the one whose game line
// the block lacks. None when that does not settle it.
static void byname(const sheets &s, int b, stray &x)
{
	for (int pass = 0; pass < 2; pass++) {
		int n = 0, found = -1, lacking = 0, free = -1;
		unsigned how[maxros];
		for (int q = 0; q < s.nros && q < maxros; q++) {
			if (pass == 0)
				how[q] = namediff(x.nm, s.name[q]);
			else
				how[q] = oneletter(x.nm, s.name[q]) ? static_cast<unsigned>(lletter) : static_cast<unsigned>(napart);
			if (how[q] == nsame || how[q] == napart)
				continue;
			n++;
			found = q;
			if (b >= 0 && s.game[b][q].line == 0 && lacking++ == 0)
				free = q;
		}
		if (n == 1 || lacking == 1) {
			x.q = n == 1 ? found : free;
			x.how = how[x.q];
			return;
		}
		if (n > 1)
			return;
	}
}

// The one stray of block b that its name does not place, taken for the
// one player whose game line the block lacks and no stray of it is
// likely: one game line typed with a name of its own.
static void bymissing(straylist &r, const sheets &s, int b)
{
	int unplaced = 0, lacking = 0, at = -1, q = -1;
	for (int i = 0; i < r.n; i++)
		if (blockat(s, r.x[i].head) == b && r.x[i].q < 0 && unplaced++ == 0)
			at = i;
	for (int p = 0; p < s.nros && p < maxros; p++) {
		bool claimed = false;
		for (int i = 0; i < r.n; i++)
			claimed = claimed || (blockat(s, r.x[i].head) == b && r.x[i].q == p);
		if (s.game[b][p].line == 0 && !claimed && lacking++ == 0)
			q = p;
	}
	if (unplaced == 1 && lacking == 1) {
		r.x[at].q = q;
		r.x[at].how = lmissing;
	}
}

void placestrays(straylist &r, sheets &s)
{
	for (int i = 0; i < r.n; i++)
		byname(s, blockat(s, r.x[i].head), r.x[i]);
	for (int b = 0; b < maxmat; b++)
		if (s.headline[b] != 0)
			bymissing(r, s, b);
	static const char mend[] = "type the name as in the roster, or copy it from there";
	for (int i = 0; i < r.n; i++) {
		const stray &x = r.x[i];
		if (x.q < 0)
			continue;
		int b = blockat(s, x.head);
		char who[4 * rosnam];  // kept apart from shown's buffers, which called and the list use
		std::snprintf(who, sizeof who, "%s", shown(x.nm, static_cast<int>(std::strlen(x.nm))));
		if (x.how < napart) {
			char words[160];
			ways(x.how, words, sizeof words);
			retell(x.d, "\"%s\" is not in the roster: it differs from the roster's %s only in %s; %s", who,
				called(s.name[x.q]), words, mend);
		} else if (x.how == lletter) {
			retell(x.d, "\"%s\" is not in the roster: it differs from the roster's %s in "
				"one letter; %s", who, called(s.name[x.q]), mend);
		} else {
			char list[maxros * (rosnam + 4)];
			rosterlist(s, list, sizeof list);
			retell(x.d, "\"%s\" is not in the roster (%s): it is likely %s, whose game "
				"line match %d lacks; %s", who, list, called(s.name[x.q]), b + s.shift, mend);
		}
		if (b < 0)
			continue;
		sgame &g = s.game[b][x.q];
		if (g.line == 0 && g.likely == 0) {
			g.likely = x.line;
			note(x.d, s.headline[b], 0, "match %d has no game line for %s: this is likely it", b + s.shift,
				called(s.name[x.q]));
		}
	}
}
