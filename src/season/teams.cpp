// The team standings: each week's pairings added into the teams' seasons,
// and the teams ranked by their points won, then their pinfall.
#include <cstring>

#include "league.h"
#include "teams.h"
#include "winners.h"

teamrecord teamrecords[maxteam];
high teamhighs[nhighkind] = {{-1, 0, 0, 0, {}}, {-1, 0, 0, 0, {}}, {-1, 0, 0, 0, {}}, {-1, 0, 0, 0, {}}};
int teamranked[maxteam], teamplaced[maxteam];
bool teamshared[maxteam];

const char *const teamfigname[nteamfigure] = {"pinfall", "pinfall_handicap", "high_game", "high_series",
	"high_game_handicap", "high_series_handicap"};

// A team's side of the week into its season.
static void addside(const side &s)
{
	teamrecord &r = teamrecords[s.team];
	r.points += s.points;
	r.lost += s.lost;
	if (!s.bowled)
		return;
	for (int m = 0; m < maxmat; m++) {
		r.pins += s.scratch[m];
		r.hpins += s.withhcp[m];
		r.high = s.scratch[m] > r.high ? s.scratch[m] : r.high;
		r.hhigh = s.withhcp[m] > r.hhigh ? s.withhcp[m] : r.hhigh;
		reach(teamhighs[hgame], s.scratch[m], s.team, thisweek);
		if (rules.handicap)
			reach(teamhighs[hhgame], s.withhcp[m], s.team, thisweek);
	}
	r.series = s.series > r.series ? s.series : r.series;
	r.hseries = s.hseries > r.hseries ? s.hseries : r.hseries;
	reach(teamhighs[hseries], s.series, s.team, thisweek);
	if (rules.handicap)
		reach(teamhighs[hhseries], s.hseries, s.team, thisweek);
}

void addweek(const fixtures &f)
{
	for (int k = 0; k < f.n; k++)
		for (int j = 0; j < f.pairs[k].n; j++)
			addside(f.pairs[k].sides[j]);
}

void teamfigures(int t, long long fig[nteamfigure])
{
	const teamrecord &r = teamrecords[t];
	bool h = rules.handicap;
	fig[tpins] = r.pins;
	fig[thpins] = h ? r.hpins : -1;
	fig[thigh] = r.high;
	fig[tseries] = r.series;
	fig[thhigh] = h ? r.hhigh : -1;
	fig[thseries] = h ? r.hseries : -1;
}

// Whether team x stands above team y.
static bool teamabove(int x, int y)
{
	const teamrecord &a = teamrecords[x], &b = teamrecords[y];
	if (a.points != b.points)
		return a.points > b.points;
	return rules.handicap ? a.hpins > b.hpins : a.pins > b.pins;
}

void rankteams()
{
	// An insertion sort keeps the order of the team lines where teams tie.
	for (int i = 0; i < nteamline; i++) {
		int k = i;
		for (; k > 0 && teamabove(i, teamranked[k - 1]); k--)
			teamranked[k] = teamranked[k - 1];
		teamranked[k] = i;
	}
	bool tied[maxteam];
	for (int k = 0; k < nteamline; k++)
		tied[k] = k > 0 && !teamabove(teamranked[k - 1], teamranked[k]);
	places(teamranked, tied, nteamline, teamplaced, teamshared);
}
