// What the rules file names against what the nights hold: the names of
// the bowlers, which the season knows once they are folded, and the weeks
// that the pairings were looked up for.
#include <cstdio>
#include <cstring>

#include "bowlers.h"
#include "dates.h"
#include "league.h"
#include "namecheck.h"
#include "names.h"
#include "roster.h"
#include "rulefile.h"
#include "said.h"
#include "text.h"

// A name shown in a message.
static const char *showname(const char *nm) { return shown(nm, static_cast<int>(std::strlen(nm))); }

// How much name a is like name b: 2 for two writings of one name, 1 for
// names one letter apart (their base letters compared), 0 for neither.
static int likeness(const char *a, const char *b)
{
	if (lookalike(a, b))
		return 2;
	char x[2 * namlen], y[2 * namlen];
	baseletters(a, x, sizeof x);
	baseletters(b, y, sizeof y);
	return oneletter(x, y) ? 1 : 0;
}

int strangers(const night &n, int first)
{
	int warned = 0;
	for (int p = 0; nteamline > 0 && p < n.read.n; p++) {
		const char *nm = bowlers[n.who[p]].name;
		if (n.who[p] < first || teamof(nm) >= 0)
			continue;
		int best = -1, most = 0;
		for (int m = 0; m < nmember; m++) {
			int like = likeness(nm, members[m].name);
			if (like > most) {
				best = m;
				most = like;
			}
		}
		if (best < 0)
			continue;
		diagnose(n.file, n.read.line[p], 0, false, "player %d, \"%s\", is in no team's line; \"%s\" of the team "
			"\"%s\" is: the same bowler?", p + 1, playername(n.read.name[p], p), showname(members[best].name),
			showname(teamlines[members[best].team].name));
		warned++;
	}
	return warned;
}

// Says that the name nm of the rules file, at line and col, bowls in none
// of the nights, naming the bowler most like it; of says whose name it is.
static void unbowled(const char *nm, const char *of, int line, int col)
{
	int best = -1, most = 0;
	for (int b = 0; b < nbowler && most < 2; b++) {
		int like = likeness(nm, bowlers[b].name);
		if (like > most) {
			best = b;
			most = like;
		}
	}
	if (best >= 0)
		diagnose(rulespath, line, col, false, "\"%s\"%s bowls in none of the nights; \"%s\" does: the same bowler?",
			showname(nm), of, showname(bowlers[best].name));
	else
		diagnose(rulespath, line, col, false, "\"%s\"%s bowls in none of the nights: a name misspelt?", showname(nm),
			of);
}

// The bowlers of team line t that bowl in none of the nights, as warnings,
// but two neighbours whose names joined by a blank bowl, as an error.
static int unbowledteam(int t, int &errors)
{
	const teamline &l = teamlines[t];
	char of[4 * teamlen + 24];  // escaped, each byte at most \xHH
	std::snprintf(of, sizeof of, " of the team \"%s\"", showname(l.name));
	int warned = 0;
	for (int k = 0; k < l.size; k++) {
		const member &m = members[l.first + k];
		if (findbowler(m.name) >= 0)
			continue;
		if (k + 1 < l.size && findbowler(members[l.first + k + 1].name) < 0) {
			const member &next = members[l.first + k + 1];
			char both[2 * namlen];
			std::snprintf(both, sizeof both, "%s %s", m.name, next.name);
			if (findbowler(both) >= 0) {
				diagnose(rulespath, m.line, m.col, true, "\"%s\" and \"%s\" bowl in none of the nights, but \"%s\" "
					"does: a name with a blank is written in double quotes", showname(m.name), showname(next.name),
					showname(both));
				errors++;
				k++;
				continue;
			}
		}
		unbowled(m.name, of, m.line, m.col);
		warned++;
	}
	return warned;
}

// Warns of week line w when no week of the season is it: where the line
// names its week by number and the season's weeks by date, or the other
// way round, saying how they go, and else that its pairings count for
// nothing.
static int unusedweek(int w)
{
	const weekline &l = weeklines[w];
	if (l.used)
		return 0;
	char week[16], day[11], why[80];
	if (l.date > 0)
		datetext(l.date, week);
	else
		std::snprintf(week, sizeof week, "%d", l.number);
	bool dated = looked.dated > 0 && looked.undated == 0, undated = looked.undated > 0 && looked.dated == 0;
	datetext(l.dateof > 0 ? l.dateof : looked.firstdate, day);
	if (l.date == 0 && l.dateof > 0 && dated)
		std::snprintf(why, sizeof why, "its weeks go by their dates, such as %s", day);
	else if (l.date == 0 && l.dateof > 0)
		std::snprintf(why, sizeof why, "the season's week %d goes by its date, %s", l.number, day);
	else if (l.date == 0 && dated)
		std::snprintf(why, sizeof why, "its weeks go by their dates: write the week's date, such as %s", day);
	else if (l.date > 0 && undated && looked.last > 1)
		std::snprintf(why, sizeof why, "its weeks have no dates: write the week's number, from 1 to %d", looked.last);
	else if (l.date > 0 && undated)
		std::snprintf(why, sizeof why, "its weeks have no dates: write the week's number, 1");
	else
		std::snprintf(why, sizeof why, "its pairings count for nothing");
	diagnose(rulespath, l.line, l.col, false, "the week %s is no week of the season: %s", week, why);
	return 1;
}

int leftovers(int &errors)
{
	// The average lines, the team lines and the week lines in the order of
	// the file, each kind already in it.
	int warned = 0, a = 0, t = 0, w = 0;
	const int end = 1 << 30;
	while (a < navg || t < nteamline || w < nweekline) {
		int la = a < navg ? avgs[a].line : end, lt = t < nteamline ? teamlines[t].line : end;
		int lw = w < nweekline ? weeklines[w].line : end;
		if (la < lt && la < lw) {
			if (findbowler(avgs[a].name) < 0) {
				unbowled(avgs[a].name, "", avgs[a].line, avgs[a].col);
				warned++;
			}
			a++;
		} else if (lt < lw) {
			warned += unbowledteam(t++, errors);
		} else {
			warned += unusedweek(w++);
		}
	}
	return warned;
}
