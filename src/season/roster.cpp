// The team lines and the week lines of the rules file. A week line may
// name a team whose line comes later, so its teams are names until the
// whole file is read, and then each must be a team line's.
#include <cstdio>
#include <cstring>

#include "dates.h"
#include "lines.h"
#include "roster.h"
#include "rulefile.h"
#include "text.h"

teamline teamlines[maxteam];
int nteamline;
member members[maxteam * maxmember];
int nmember;
weekline weeklines[maxweekline];
int nweekline;
weekslooked looked;

// The names that the team lines and the week lines give teams, each once,
// with its team line, pending while there is none, or inerror when a team
// line of that name had an error. A week line's team is an index here
// until the file is read; at most maxteam names wait for their team line,
// since a season of more could not hold them, and at most maxteam are
// marked in error, so that a week line naming one gets no second error.
inline constexpr int maxname = 3 * maxteam;
inline constexpr int pending = -1, inerror = -2;
struct teamword {
	char name[teamlen];
	int team;
};
static teamword teamwords[maxname];
static int nteamword, waiting, nerred;
static bool teamseen;  // whether the file has a team line, right or wrong
// Each week line's teams' columns, and the first week line's key's.
static short teamcol[maxweekline][maxteam];
static int firstweek, firstweekcol;

static const char takesteam[] = "team takes a team's name and its bowlers, 1 to 8, such as \"Pin Pals\" Alpha Bravo";
static const char takesweek[] =
	"week takes a week (its date, such as 2026-09-03, or its number) and the teams that meet, two by two";

void clearroster()
{
	nteamline = nmember = nweekline = nteamword = waiting = nerred = 0;
	looked = {};
	teamseen = false;
}

// The index of the team name nm among the names, or -1.
static int findteam(const char *nm)
{
	for (int k = 0; k < nteamword; k++)
		if (std::strcmp(teamwords[k].name, nm) == 0)
			return k;
	return -1;
}

// A new name of a team, with its team line, pending or inerror.
static int newteamword(const char *nm, int team)
{
	teamword &w = teamwords[nteamword];
	std::memcpy(w.name, nm, std::strlen(nm) + 1);
	w.team = team;
	waiting += team == pending;
	return nteamword++;
}

// Whether the bowler word b of a team line is a name of a bowler, each of
// the n before it in the line another, and in no other team; its errors said.
static bool newmember(const rulevalue *b, int n)
{
	const rulevalue &v = b[n];
	if (v.size > namlim - 2) {
		misrule(v.col, "\"%s\" is no name of a bowler: skorvel reads at most %d bytes of a name", showvalue(v),
			namlim - 2);
		return false;
	}
	for (int k = 0; k < n; k++)
		if (std::strcmp(b[k].text, v.text) == 0) {
			misrule(v.col, "\"%s\" is twice in this team: the first is at column %d", showvalue(v), b[k].col);
			return false;
		}
	for (int m = 0; m < nmember; m++)
		if (std::strcmp(members[m].name, v.text) == 0) {
			const teamline &t = teamlines[members[m].team];
			misrule(v.col, "\"%s\" is a bowler of the team \"%s\" too, on line %d: a bowler is in one team", showvalue(v),
				shown(t.name, static_cast<int>(std::strlen(t.name))), t.line);
			return false;
		}
	return true;
}

// A team line read without an error into the tables: the team nm, its
// word's slot k (-1 for a name new to the file), its n bowlers b.
static void keepteam(const rulevalue &nm, const rulevalue *b, int n, int k)
{
	if (k < 0)
		k = newteamword(nm.text, nteamline);
	else if (teamwords[k].team == pending)
		waiting--;
	teamwords[k].team = nteamline;
	teamline &t = teamlines[nteamline];
	std::memcpy(t.name, nm.text, std::strlen(nm.text) + 1);
	t.line = ruleno;
	t.col = nm.col;
	t.first = nmember;
	t.size = n;
	for (int m = 0; m < n; m++) {
		member &o = members[nmember++];
		std::memcpy(o.name, b[m].text, std::strlen(b[m].text) + 1);
		o.team = nteamline;
		o.line = ruleno;
		o.col = b[m].col;
	}
	nteamline++;
}

// Marks the team nm, whose line has an error, so that a week line that
// names it is not said to name no team; a name that is a team's is kept.
static void erredteam(const rulevalue &nm)
{
	int k = findteam(nm.text);
	if (nm.size == 0 || nm.size > teamlen - 1 || nerred == maxteam || (k >= 0 && teamwords[k].team != pending))
		return;
	nerred++;
	if (k < 0) {
		newteamword(nm.text, inerror);
	} else {
		teamwords[k].team = inerror;
		waiting--;
	}
}

void readteam(int at, int &i)
{
	rulevalue nm, b[maxmember + 1];
	int got = ruleword(i, nm), n = 0;
	bool named = got > 0;
	teamseen = true;
	while (got > 0 && n <= maxmember && (got = ruleword(i, b[n])) > 0)
		n++;
	if (got < 0 || n == 0 || n > maxmember) {
		if (got >= 0 && n == 0)
			misrule(i + 1, "%s", takesteam);
		else if (got > 0)
			misrule(b[maxmember].col, "a team of more than %d bowlers: a team line holds at most %d", maxmember,
				maxmember);
		if (named)
			erredteam(nm);
		return;
	}
	int before = ruleerrors, k = findteam(nm.text);
	if (nm.size == 0)
		misrule(nm.col, "a team's name cannot be empty");
	else if (nm.size > teamlen - 1)
		misrule(nm.col, "\"%s\" is too long for a team's name: at most %d bytes", showvalue(nm), teamlen - 1);
	else if (k >= 0 && teamwords[k].team >= 0)
		misrule(nm.col, "the team \"%s\" is given twice: the first is on line %d", showvalue(nm),
			teamlines[teamwords[k].team].line);
	else if (nteamline == maxteam)
		misrule(at, "more than %d team lines: a season holds at most %d teams", maxteam, maxteam);
	for (int m = 0; m < n; m++)
		newmember(b, m);
	if (ruleerrors == before)
		keepteam(nm, b, n, k);
	else
		erredteam(nm);
}

// The week of a week line, its date or its number into date and number;
// false, the error said, when it is neither.
static bool weekof(const rulevalue &w, int &date, int &number)
{
	date = w.quoted ? 0 : writtendate(w.text);
	number = 0;
	if (date < 0) {
		misrule(w.col, "\"%s\" is no day of the calendar: write a week's date as YYYY-MM-DD, such as 2026-09-03",
			showvalue(w));
		return false;
	}
	if (date == 0 && !digits(w)) {
		misrule(w.col, "\"%s\" is no week: write its date, such as 2026-09-03, or its number, such as 3",
			showvalue(w));
		return false;
	}
	if (date == 0 && (number = rulewhole(w, 1, 9999, "week's number")) < 0)
		return false;
	for (int k = 0; k < nweekline; k++)
		if (weeklines[k].date == date && weeklines[k].number == number) {
			misrule(w.col, "the week %s is given twice: the first is on line %d", showvalue(w), weeklines[k].line);
			return false;
		}
	return true;
}

// The n teams t of a week line, each said where it is twice in the line,
// too long for a team's name, or one team more than a season holds.
static void weekteams(const rulevalue *t, int n)
{
	int fresh = 0;  // the names that no team line gave before
	for (int k = 0; k < n; k++) {
		bool again = false;
		for (int j = 0; j < k && !again; j++)
			if (std::strcmp(t[j].text, t[k].text) == 0) {
				misrule(t[k].col, "\"%s\" is twice in this week: the first is at column %d", showvalue(t[k]),
					t[j].col);
				again = true;
			}
		if (!again && t[k].size > teamlen - 1)
			misrule(t[k].col, "\"%s\" is no team: a team's name is at most %d bytes", showvalue(t[k]), teamlen - 1);
		else if (!again && findteam(t[k].text) < 0 && waiting + ++fresh > maxteam)
			misrule(t[k].col, "\"%s\" is one team more than a season holds (%d)", showvalue(t[k]), maxteam);
	}
}

void readweek(int at, int &i)
{
	rulevalue w, t[maxteam];
	int got = ruleword(i, w), n = 0;
	if (got < 0)
		return;
	if (got == 0) {
		misrule(i + 1, "%s", takesweek);
		return;
	}
	int date, number;
	bool fine = weekof(w, date, number);
	for (rulevalue v; (got = ruleword(i, v)) > 0; n++) {
		if (n == maxteam) {
			misrule(v.col, "a week line of more than %d teams: a season holds at most %d", maxteam, maxteam);
			return;
		}
		t[n] = v;
	}
	if (got < 0 || !fine)
		return;
	int before = ruleerrors;
	if (n == 0)
		misrule(i + 1, "%s", takesweek);
	else if (n % 2 != 0)
		misrule(t[n - 1].col, "\"%s\" has no team to meet: the teams of a week line meet two by two",
			showvalue(t[n - 1]));
	weekteams(t, n);
	if (nweekline == maxweekline)
		misrule(at, "more than %d week lines", maxweekline);
	if (ruleerrors > before)
		return;
	if (nweekline == 0) {
		firstweek = ruleno;
		firstweekcol = at;
	}
	weekline &l = weeklines[nweekline];
	l = {date, number, ruleno, w.col, n, {}, false, 0};
	for (int k = 0; k < n; k++) {
		int x = findteam(t[k].text);
		l.team[k] = static_cast<unsigned char>(x >= 0 ? x : newteamword(t[k].text, pending));
		teamcol[nweekline][k] = static_cast<short>(t[k].col);
	}
	nweekline++;
}

// Says that team k of week line w, a name of no team line, is none: and,
// where it and the next team joined by a blank are a team's name, that such
// a name is quoted. True when that next team is said with it.
static bool noteam(int w, int k)
{
	const weekline &l = weeklines[w];
	const char *nm = teamwords[l.team[k]].name;
	char both[2 * teamlen];
	if (k + 1 < l.size) {
		std::snprintf(both, sizeof both, "%s %s", nm, teamwords[l.team[k + 1]].name);
		int j = findteam(both);
		if (j >= 0 && teamwords[j].team >= 0) {
			misruleat(l.line, teamcol[w][k], "\"%s\" is no team, but \"%s\" is: a name with a blank is written "
				"in double quotes", shown(nm, static_cast<int>(std::strlen(nm))),
				shown(both, static_cast<int>(std::strlen(both))));
			return teamwords[l.team[k + 1]].team < 0;
		}
	}
	misruleat(l.line, teamcol[w][k], "\"%s\" is no team of a team line", shown(nm, static_cast<int>(std::strlen(nm))));
	return false;
}

void endroster()
{
	if (nweekline > 0 && !teamseen) {
		misruleat(firstweek, firstweekcol, "a week line pairs the teams of team lines, and the file has no team line");
		return;
	}
	for (int w = 0; w < nweekline; w++) {
		weekline &l = weeklines[w];
		for (int k = 0; k < l.size; k++)
			if (teamwords[l.team[k]].team == pending && noteam(w, k))
				k++;
		for (int k = 0; k < l.size; k++)
			l.team[k] = static_cast<unsigned char>(teamwords[l.team[k]].team >= 0 ? teamwords[l.team[k]].team : 0);
	}
}

int teamof(const char *nm)
{
	for (int m = 0; m < nmember; m++)
		if (std::strcmp(members[m].name, nm) == 0)
			return members[m].team;
	return -1;
}

int weeklineof(int date, int number)
{
	if (date > 0 && looked.dated++ == 0)
		looked.firstdate = date;
	looked.undated += date == 0;
	looked.last = number;
	// A week line by the number of a dated week is none of its, but its
	// warning can name the date that the week goes by.
	for (int w = 0; w < nweekline && date > 0; w++)
		if (weeklines[w].date == 0 && weeklines[w].number == number)
			weeklines[w].dateof = date;
	for (int w = 0; w < nweekline; w++)
		if (weeklines[w].date == date && (date > 0 || weeklines[w].number == number)) {
			weeklines[w].used = true;
			return w;
		}
	return -1;
}
