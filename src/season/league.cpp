// The rules file's keys: lines of a key and its values, # to the end of a
// line a comment, blank lines allowed; a value with blanks or a # in
// double quotes, "" standing for a quote inside, as the sheets file writes
// a name. Every mistake is said, and a file with one sets nothing.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "command.h"
#include "league.h"
#include "lines.h"
#include "roster.h"
#include "rulefile.h"
#include "text.h"

static const league defaults = {10, 10, false, 0, 0, 1, 0, 10, -1};
league rules = defaults;
entering avgs[maxgiven];
int navg;

enum keyname { kmatch, knight, khandicap, kaverage, kestablish, kteam, kweek, klineup, kabsentee, kvacancy, nkey };
static const char *const keys[nkey] = {"points-match", "points-night", "handicap", "average", "establish", "team",
	"week", "lineup", "absentee", "vacancy"};
// What each key takes, but team and week, which roster.cpp reads.
static const char *const values[nkey] = {"the points of a match, such as 1 or 0.5",
	"the points of the night's best series, such as 1 or 0.5",
	"a base and a percentage, such as 230 90", "a name and an average, such as Alpha 150",
	"the games for which a bowler's entering average holds, such as 3", nullptr, nullptr,
	"the places of a team in each game, such as 3",
	"the pins below an absent bowler's average that the team scores, such as 10",
	"the score of a place that no bowler takes, such as 120"};
static int had[nkey];  // the line of each key set once, 0 while there is none

inline constexpr int mostwords = 8;  // the values of an average line read to tell a name with a blank

// An average line of more values than it takes, nm the first: where the
// last is a number and the words before it would be a name with a blank,
// says that such a name is quoted, else that the line has text after its
// values. Reads the line's values from byte i on; extra is the third.
static void overlong(const rulevalue &nm, const rulevalue &second, const rulevalue &extra, int &i)
{
	rulevalue v[mostwords];
	v[0] = second;
	v[1] = extra;
	int n = 2, got = 1;
	while (n < mostwords && (got = ruleword(i, v[n])) > 0)
		n++;
	if (got < 0)
		return;
	char joined[wordmax];
	int len = std::snprintf(joined, sizeof joined, "%s", nm.text);
	for (int k = 0; k < n - 1 && len < wordmax; k++)
		len += std::snprintf(joined + len, sizeof joined - static_cast<std::size_t>(len), " %s", v[k].text);
	if (got == 0 && digits(v[n - 1]) && len <= namlim - 2) {
		// The name as the line would write it, in double quotes, a quote inside doubled.
		char q[2 * wordmax + 3];
		int o = 0;
		q[o++] = '"';
		for (int k = 0; joined[k] != '\0'; k++) {
			if (joined[k] == '"')
				q[o++] = '"';
			q[o++] = joined[k];
		}
		q[o++] = '"';
		q[o] = '\0';
		misrule(nm.col, "a name with a blank is written in double quotes: average %s %s", shown(q, o),
			showvalue(v[n - 1]));
		return;
	}
	misrule(extra.col, "text after the values: average takes %s", values[kaverage]);
}

// An average line's name and average, into avgs.
static void averageline(const rulevalue &nm, const rulevalue &avg, int at)
{
	int bytes = static_cast<int>(std::strlen(nm.text));
	int a = rulewhole(avg, 0, 300, "average");
	// A name as skorvel reads it.
	if (nm.size > namlim - 2) {
		misrule(nm.col, "\"%s\" is no name of a bowler: skorvel reads at most %d bytes of a name", showvalue(nm),
			namlim - 2);
		return;
	}
	for (int k = 0; k < navg; k++)
		if (std::strcmp(avgs[k].name, nm.text) == 0) {
			misrule(at, "an average for \"%s\" is given twice: the first is on line %d", showvalue(nm),
				avgs[k].line);
			return;
		}
	if (navg == maxgiven) {
		misrule(at, "more than %d average lines", maxgiven);
		return;
	}
	entering &e = avgs[navg++];
	e = {{}, a, ruleno, nm.col};
	std::memcpy(e.name, nm.text, static_cast<std::size_t>(bytes) + 1);
}

// The values v of a line of the key k at column at, read without a fault
// of the line's own, into the rules or the averages.
static void setvalue(keyname k, const rulevalue *v, int at)
{
	switch (k) {
	case kmatch:
		rules.match = ruletenths(v[0]);
		break;
	case knight:
		rules.night = ruletenths(v[0]);
		break;
	case khandicap:
		rules.base = rulewhole(v[0], 0, 9999, "base");
		rules.percent = rulewhole(v[1], 0, 100, "percentage");
		rules.handicap = true;
		break;
	case kaverage:
		averageline(v[0], v[1], at);
		break;
	case kestablish:
		rules.establish = rulewhole(v[0], 1, 99, "number of games");
		break;
	case klineup:
		rules.lineup = rulewhole(v[0], 1, maxmember, "lineup");
		break;
	case kabsentee:
		rules.absentee = rulewhole(v[0], 0, 300, "number of pins");
		break;
	default:
		rules.vacancy = rulewhole(v[0], 0, 300, "score");
		break;
	}
}

// The values of one line of the key k at column at, but a team or a week.
static void setting(keyname k, int at, int &i)
{
	rulevalue v[2], extra;
	int n = 0, need = k == khandicap || k == kaverage ? 2 : 1, got = 1;
	while (n < need && (got = ruleword(i, v[n])) > 0)
		n++;
	if (got < 0 || (n == need && (got = ruleword(i, extra)) < 0))
		return;
	if (n < need) {
		misrule(i + 1, "%s takes %s", keys[k], values[k]);
		return;
	}
	if (got > 0 && k == kaverage) {
		overlong(v[0], v[1], extra, i);
		return;
	}
	if (got > 0) {
		misrule(extra.col, "text after the value%s: %s takes %s", need > 1 ? "s" : "", keys[k], values[k]);
		return;
	}
	if (k != kaverage && had[k] > 0) {
		misrule(at, "%s is set twice: the first is on line %d", keys[k], had[k]);
		return;
	}
	if (k != kaverage)
		had[k] = ruleno;
	setvalue(k, v, at);
}

// The line just read: empty, a comment, or a key and its values.
static void ruleline()
{
	int i = 0;
	rulevalue key;
	if (ruleword(i, key) <= 0)
		return;
	int k = 0;
	while (k < nkey && (key.quoted || std::strcmp(key.text, keys[k]) != 0))
		k++;
	if (k == nkey)
		misrule(key.col, "\"%s\" is no key: the keys are points-match, points-night, handicap, average, establish, "
			"team, week, lineup, absentee and vacancy", showvalue(key));
	else if (k == kteam)
		readteam(key.col, i);
	else if (k == kweek)
		readweek(key.col, i);
	else
		setting(static_cast<keyname>(k), key.col, i);
}

int readrules(const char *file)
{
	rules = defaults;
	navg = 0;
	std::memset(had, 0, sizeof had);
	clearroster();
	if (!openrules(file)) {
		trouble(file, std::strerror(errno));
		return 2;
	}
	int got;
	while ((got = nextrule()) > 0)
		ruleline();
	if (!closerules()) {
		trouble(file, std::strerror(EIO));
		return 2;
	}
	// What the lines not read would have held is not known: a week line's
	// team may have its line among them.
	if (got == 0)
		endroster();
	return ruleerrors > 0 ? 1 : 0;
}

int given(const char *nm)
{
	for (int a = 0; a < navg; a++)
		if (std::strcmp(avgs[a].name, nm) == 0)
			return avgs[a].avg;
	return -1;
}

int handicap(int avg) { return avg < rules.base ? (rules.base - avg) * rules.percent / 100 : 0; }
