// The pairings of a week of a team league and the places of its teams,
// from the games of the week's bowlers, gathered night by night. A team
// game is its places' scores: every bowler of the team's line who bowled
// the game, then under a lineup the absentees, in the line's order, at
// their average for the week less the rules file's pins, then vacancies.
#include <cstdio>
#include <cstring>

#include "bowlers.h"
#include "league.h"
#include "pairings.h"
#include "text.h"

fixtures thispairs;

// The games of each bowler of the table in the week whose number is in
// wkof, -1 for a game not bowled.
static int wkof[maxbowler];
static int wgames[maxbowler][maxmat];
// The nights folded before the week began, as weekaverage takes them.
static int weekstart;

bool teamleague() { return nteamline > 0; }

const int *pointgames(const side &s) { return rules.handicap ? s.withhcp : s.scratch; }

int pointseries(const side &s) { return rules.handicap ? s.hseries : s.series; }

void teamnight(const night &n)
{
	for (int p = 0; p < n.read.n; p++) {
		int b = n.who[p];
		wkof[b] = n.in->number;
		for (int m = 0; m < maxmat; m++)
			wgames[b][m] = n.read.bowled[p][m] ? n.read.games[p][m] : -1;
	}
}

// The score of bowler b (of the table, -1 for none) in game m of week w,
// -1 where the bowler bowled no ball in it.
static int scoreof(int b, int m, const week &w) { return b >= 0 && wkof[b] == w.number ? wgames[b][m] : -1; }

// The average for the week of the bowler of the name nm (b in the table,
// or -1 for a name of no night, who has the rules file's average if any).
static int avgfor(const char *nm, int b) { return b >= 0 ? weekaverage(bowlers[b], weekstart) : given(nm); }

// A place's handicap from an average, -1 for none.
static int hcpof(int avg) { return rules.handicap && avg >= 0 ? handicap(avg) : -1; }

// Who of team line tl takes a place in each game of week w, and how:
// each bowler's score (pins) and mark (how) by game, from the bowlers who
// bowled (who, in the table), then under a lineup the absentees at their
// averages (avg); and each game's vacancies (vac).
static void takeplaces(const teamline &tl, const week &w, const int *who, const int *avg, int pins[][maxmat],
	mark how[][maxmat], int vac[maxmat])
{
	for (int m = 0; m < maxmat; m++) {
		int taken = 0;
		for (int k = 0; k < tl.size; k++) {
			pins[k][m] = scoreof(who[k], m, w);
			how[k][m] = pins[k][m] >= 0 ? mbowled : mnone;
			taken += pins[k][m] >= 0;
		}
		for (int k = 0; k < tl.size && taken < rules.lineup; k++)
			if (how[k][m] == mnone && avg[k] >= 0) {
				pins[k][m] = avg[k] > rules.absentee ? avg[k] - rules.absentee : 0;
				how[k][m] = mabsent;
				taken++;
			}
		vac[m] = taken < rules.lineup ? rules.lineup - taken : 0;
	}
}

// The places of side s, its line's bowlers in the line's order and then
// its vacancies, from what takeplaces gave; then its team games and series.
static void fillside(side &s, const teamline &tl, const int *who, const int *avg, int pins[][maxmat],
	mark how[][maxmat], const int vac[maxmat])
{
	int vhcp = rules.vacancy >= 0 ? hcpof(rules.vacancy) : -1, vscore = rules.vacancy >= 0 ? rules.vacancy : 0;
	for (int k = 0; k < tl.size; k++) {
		if (how[k][0] == mnone && how[k][1] == mnone && how[k][2] == mnone)
			continue;
		place &p = s.places[s.nplace++];
		p.member = tl.first + k;
		p.bowler = who[k];
		p.hcp = hcpof(avg[k]);
		for (int m = 0; m < maxmat; m++) {
			p.games[m] = how[k][m] == mnone ? -1 : pins[k][m];
			p.marks[m] = how[k][m];
		}
	}
	for (int v = 0; v < maxmember && (v < vac[0] || v < vac[1] || v < vac[2]); v++) {
		place &p = s.places[s.nplace++];
		p.member = p.bowler = -1;
		p.hcp = vhcp;
		for (int m = 0; m < maxmat; m++) {
			p.games[m] = v < vac[m] ? vscore : -1;
			p.marks[m] = v < vac[m] ? mvacant : mnone;
		}
	}
	for (const place *p = s.places; p < s.places + s.nplace; p++)
		for (int m = 0; m < maxmat; m++)
			if (p->marks[m] != mnone) {
				s.scratch[m] += p->games[m];
				s.withhcp[m] += p->games[m] + (p->hcp > 0 ? p->hcp : 0);
			}
	for (int m = 0; m < maxmat; m++) {
		s.series += s.scratch[m];
		s.hseries += s.withhcp[m];
	}
}

// Team t's side of week w: whether it bowled, its places game by game,
// its team games and series.
static void sideof(int t, const week &w, side &s)
{
	const teamline &tl = teamlines[t];
	s = {};
	s.team = t;
	int who[maxmember], avg[maxmember];
	for (int k = 0; k < tl.size; k++) {
		const char *nm = members[tl.first + k].name;
		who[k] = findbowler(nm);
		avg[k] = avgfor(nm, who[k]);
		for (int m = 0; m < maxmat; m++)
			s.bowled = s.bowled || scoreof(who[k], m, w) >= 0;
	}
	if (!s.bowled)
		return;
	int pins[maxmember][maxmat], vac[maxmat];
	mark how[maxmember][maxmat];
	takeplaces(tl, w, who, avg, pins, how, vac);
	fillside(s, tl, who, avg, pins, how, vac);
}

// Points worth tenths to the higher of x and y, shared on a tie, into a and b.
static void shareout(int x, int y, int tenths, long long &a, long long &b)
{
	long long worth = tenths * (share / 10);
	a += x > y ? worth : x == y ? worth / 2 : 0;
	b += y > x ? worth : x == y ? worth / 2 : 0;
}

// The points of pairing p: each game to the higher team game, the series
// to the higher series; a team that bowled against one that did not wins
// them all.
static void pointsof(pairing &p)
{
	if (p.n < 2)
		return;
	side &a = p.sides[0], &b = p.sides[1];
	if (a.bowled && b.bowled) {
		const int *x = pointgames(a), *y = pointgames(b);
		for (int m = 0; m < maxmat; m++)
			shareout(x[m], y[m], rules.match, a.points, b.points);
		shareout(pointseries(a), pointseries(b), rules.night, a.points, b.points);
	} else if (a.bowled || b.bowled) {
		(a.bowled ? a : b).points = (maxmat * rules.match + rules.night) * (share / 10);
	}
	a.lost = b.points;
	b.lost = a.points;
}

// A pairing of team t alone, or of t and u, at the end of thispairs.
static void pairof(int t, int u, const week &w)
{
	pairing &p = thispairs.pairs[thispairs.n++];
	p.n = u >= 0 ? 2 : 1;
	sideof(t, w, p.sides[0]);
	if (u >= 0)
		sideof(u, w, p.sides[1]);
	pointsof(p);
}

// Says that week w, without a week line, has the bowlers of some number
// of teams other than two.
static void unpaired(const week &w, int teams)
{
	const char *nm = shown(w.name, static_cast<int>(std::strlen(w.name)));
	char ww[16], many[24];
	std::snprintf(ww, sizeof ww, "%d", w.number);
	if (teams == 0)
		std::snprintf(many, sizeof many, "no team");
	else
		std::snprintf(many, sizeof many, "%d team%s", teams, teams == 1 ? "" : "s");
	std::fprintf(stderr, "skorvel-season: week %d, %s: no week line of the rules file pairs its teams, and the bowlers "
		"of %s bowled in it: pair them with a line such as \"week %s TEAM TEAM\"\n", w.number, nm, many,
		w.date != 0 ? nm : ww);
}

// The two teams whose bowlers alone bowled in week w, into two; false
// where the bowlers of other than two teams bowled, the error said.
static bool bowledtwo(const week &w, int two[2])
{
	int n = 0;
	for (int t = 0; t < nteamline; t++) {
		side s;
		sideof(t, w, s);
		if (s.bowled && n++ < 2)
			two[n - 1] = t;
	}
	if (n != 2)
		unpaired(w, n);
	return n == 2;
}

// The week w's pairings into thispairs; false, the error said, for a week
// without a week line in which other than two teams bowled.
static bool pairup(const week &w)
{
	thispairs.week = w.number;
	thispairs.n = 0;
	int l = thispairs.weekline = weeklineof(w.date, w.number);
	bool in[maxteam] = {};
	int two[2] = {-1, -1};
	if (l >= 0) {
		const weekline &wl = weeklines[l];
		for (int k = 0; k + 1 < wl.size; k += 2) {
			pairof(wl.team[k], wl.team[k + 1], w);
			in[wl.team[k]] = in[wl.team[k + 1]] = true;
		}
	} else if (!bowledtwo(w, two)) {
		return false;
	}
	// The byes, and a pair without a week line where its first team's line
	// stands among them.
	for (int t = 0; t < nteamline; t++)
		if (t == two[0])
			pairof(two[0], two[1], w);
		else if (!in[t] && t != two[1])
			pairof(t, -1, w);
	return true;
}

bool pairweek(const week &w)
{
	bool paired = pairup(w);
	weekstart = nnight;
	return paired;
}
