// --text: the title, the team standings of a team league, the bowlers'
// standings, the season's highs and the heading of the weeks, in lines of
// at most 79 columns for an 80-column terminal. A column of a table is as
// wide as its widest figure; a name too wide for the room left stands on
// a line of its own above its figures.
#include <cstring>

#include "bowlers.h"
#include "league.h"
#include "pairings.h"
#include "plain.h"
#include "roster.h"
#include "teams.h"
#include "text.h"
#include "wording.h"

// A table of standings as the text writes it: a place, a name, under
// teams a team, then its columns of figures, each with a heading of two
// lines and a width of columns.
inline constexpr int maxcell = 10;
struct layout {
	int ncol;
	const char *heads[maxcell][2];
	int w[maxcell];
	int nw, tw;  // the columns of the name and of the team, 0 for no team column
	const char *namehead;
};
typedef char cells[maxcell][32];

// A name shown, as the text writes it.
static const char *textname(const char *nm) { return shown(nm, static_cast<int>(std::strlen(nm))); }

// One line of a table: the place, the name in its columns and the team in
// its own (or blanks, when they stand above), and the cells, each right in
// its width of columns (a fraction of the points is one column of several
// bytes).
static void textrow(const layout &t, const char *pl, const char *nm, const char *tm, cells c)
{
	std::printf("%5s  %s%*s", pl, nm, t.nw - width(nm), "");
	if (t.tw > 0)
		std::printf("  %s%*s", tm, t.tw - width(tm), "");
	for (int k = 0; k < t.ncol; k++)
		std::printf(" %*s%s", t.w[k] - width(c[k]), "", c[k]);
	std::printf("\n");
}

// A row of the table, of the name nm and the team tm as read: the name and
// team on lines of their own above the figures where they do not fit their
// columns, broken at a blank or where a line is full, never inside a
// character as shown.
static void textentry(const layout &t, const char *pl, const char *nm, const char *tm, cells c)
{
	const char *snm = textname(nm), *stm = textname(tm);
	if (width(snm) <= t.nw && (t.tw == 0 || width(stm) <= t.tw)) {
		textrow(t, pl, snm, stm, c);
		return;
	}
	// The team in its column still, after a name that fits its own.
	int pad = width(snm) < t.nw ? t.nw - width(snm) : 0;
	char line[256];
	if (t.tw > 0)
		std::snprintf(line, sizeof line, "%5s  %s%*s  %s", pl, nm, pad, "", tm);
	else
		std::snprintf(line, sizeof line, "%5s  %s", pl, nm);
	std::fflush(stdout);
	putwrapped(stdout, line, 7);
	textrow(t, "", "", "", c);
}

// The widths of the table: each column's heading and cells, then the room
// left for the name (and the team), of the widest of them, nw and tw.
static void widths(layout &t, int nw, int tw, cells *rows, int n)
{
	int fixed = 7;  // the place and its blanks
	for (int k = 0; k < t.ncol; k++) {
		int h0 = static_cast<int>(std::strlen(t.heads[k][0])), h1 = static_cast<int>(std::strlen(t.heads[k][1]));
		t.w[k] = h0 > h1 ? h0 : h1;
		for (int r = 0; r < n; r++)
			t.w[k] = width(rows[r][k]) > t.w[k] ? width(rows[r][k]) : t.w[k];
		fixed += 1 + t.w[k];
	}
	int room = maxcol - fixed;
	if (tw == 0) {
		t.nw = nw > room ? room : nw;
		t.tw = 0;
		return;
	}
	room -= 2;  // the blanks between the name and the team
	if (nw + tw > room) {  // the narrower of the two keeps its width if it can, and each at least half the room
		if (nw <= room / 2)
			tw = room - nw;
		else if (tw <= room / 2)
			nw = room - tw;
		else
			tw = room - (nw = room / 2);
	}
	t.nw = nw;
	t.tw = tw;
}

// The headings of the table's columns, on two lines.
static void textheads(const layout &t, const char *teamhead)
{
	for (int h = 0; h < 2; h++) {
		cells line;
		for (int k = 0; k < t.ncol; k++)
			std::snprintf(line[k], 32, "%s", t.heads[k][h]);
		textrow(t, h ? "Place" : "", h ? t.namehead : "", h ? teamhead : "", line);
	}
}

// The columns of the bowlers' standings after the place and the name (and
// the team), each with a heading of two lines: the points' without teams
// alone, the handicap's under a handicap rule alone.
enum column { cpoints, cnights, cgames, cpins, cavg, chcp, chpins, chigh, cseries, ncol };
static const char *const heads[ncol][2] = {{"", "Points"}, {"", "Nights"}, {"", "Games"}, {"", "Pinfall"},
	{"", "Avg"}, {"", "Hcp"}, {"Pinfall", "+ hcp"}, {"High", "game"}, {"High", "series"}};
static const int figof[ncol] = {-1, fnights, fgames, fpins, favg, fhcp, fhpins, fhigh, fseries};

// Whether column c is written.
static bool incolumns(int c)
{
	return (rules.handicap || (c != chcp && c != chpins)) && (c != cpoints || !teamleague());
}

// The cells of bowler b's row.
static void bowlercells(int b, cells out)
{
	long long fig[nfigure];
	figures(bowlers[b], fig);
	int k = 0;
	for (int c = 0; c < ncol; c++) {
		if (!incolumns(c))
			continue;
		if (c == cpoints)
			std::snprintf(out[k], 32, "%s", pointsshown(bowlers[b].points));
		else if (fig[figof[c]] < 0)
			std::snprintf(out[k], 32, "-");
		else
			std::snprintf(out[k], 32, "%lld", fig[figof[c]]);
		k++;
	}
}

// The team of bowler b as the text names it: its name, - for none.
static const char *teamname(int b)
{
	int t = teamof(bowlers[b].name);
	return t >= 0 ? teamlines[t].name : "-";
}

// The bowlers' standings, with a legend where a place is shared.
static void textbowlers()
{
	static cells rows[maxbowler];
	layout t = {0, {}, {}, 0, 0, "Name"};
	for (int c = 0; c < ncol; c++)
		if (incolumns(c)) {
			t.heads[t.ncol][0] = heads[c][0];
			t.heads[t.ncol++][1] = heads[c][1];
		}
	bool teams = teamleague();
	int nw = 4, tw = teams ? 4 : 0;
	for (int k = 0; k < nbowler; k++) {
		bowlercells(k, rows[k]);
		nw = width(textname(bowlers[k].name)) > nw ? width(textname(bowlers[k].name)) : nw;
		tw = teams && width(textname(teamname(k))) > tw ? width(textname(teamname(k))) : tw;
	}
	widths(t, nw, tw, rows, nbowler);
	textheads(t, "Team");
	bool any = false;
	for (int k = 0; k < nbowler; k++) {
		int b = ranked[k];
		char pl[16];
		std::snprintf(pl, sizeof pl, "%d%s", placed[b], shared[b] ? "=" : " ");
		textentry(t, pl, bowlers[b].name, teams ? teamname(b) : "", rows[b]);
		any = any || shared[b];
	}
	if (any && teams)
		std::printf("\n= a place shared: the same average and the same pinfall\n");
	else if (any)
		std::printf("\n= a place shared: the same points and the same pinfall%s\n",
			rules.handicap ? " with the handicap" : "");
}

// The columns of the team standings after the place and the team, those
// with the handicap under a handicap rule alone.
enum teamcolumn { kwon, klost, kpins, khpins, khigh, kseries, khhigh, khseries, nteamcol };
static const char *const teamheads[nteamcol][2] = {{"", "Won"}, {"", "Lost"}, {"", "Pinfall"},
	{"Pinfall", "+ hcp"}, {"High", "game"}, {"High", "series"}, {"Game", "+ hcp"}, {"Series", "+ hcp"}};
static const int teamfigof[nteamcol] = {-1, -1, tpins, thpins, thigh, tseries, thhigh, thseries};

// Whether column c of the team standings is written.
static bool inteamcolumns(int c) { return rules.handicap || (c != khpins && c != khhigh && c != khseries); }

// The cells of team t's row.
static void teamcells(int t, cells out)
{
	long long fig[nteamfigure];
	teamfigures(t, fig);
	int k = 0;
	for (int c = 0; c < nteamcol; c++) {
		if (!inteamcolumns(c))
			continue;
		if (c == kwon || c == klost)
			std::snprintf(out[k], 32, "%s", pointsshown(c == kwon ? teamrecords[t].points : teamrecords[t].lost));
		else if (fig[teamfigof[c]] < 0)
			std::snprintf(out[k], 32, "-");
		else
			std::snprintf(out[k], 32, "%lld", fig[teamfigof[c]]);
		k++;
	}
}

// The team standings, with a legend where a place is shared.
static void textteams()
{
	cells rows[maxteam];
	layout t = {0, {}, {}, 0, 0, "Team"};
	for (int c = 0; c < nteamcol; c++)
		if (inteamcolumns(c)) {
			t.heads[t.ncol][0] = teamheads[c][0];
			t.heads[t.ncol++][1] = teamheads[c][1];
		}
	int nw = 4;
	for (int k = 0; k < nteamline; k++) {
		teamcells(k, rows[k]);
		nw = width(textname(teamlines[k].name)) > nw ? width(textname(teamlines[k].name)) : nw;
	}
	widths(t, nw, 0, rows, nteamline);
	std::printf("Teams\n");
	textheads(t, "");
	bool any = false;
	for (int k = 0; k < nteamline; k++) {
		int tm = teamranked[k];
		char pl[16];
		std::snprintf(pl, sizeof pl, "%d%s", teamplaced[tm], teamshared[tm] ? "=" : " ");
		textentry(t, pl, teamlines[tm].name, "", rows[tm]);
		any = any || teamshared[tm];
	}
	if (any)
		std::printf("\n= a place shared: the same points won and the same pinfall%s\n",
			rules.handicap ? " with the handicap" : "");
	std::printf("\nBowlers\n");
}

// One of the season's highs: the label, the figure, who (a bowler, or
// with team, a team) and which week, and how many more reached it (one,
// or many, of them).
static void texthigh(const high &h, const char *label, const char *one, const char *many, bool team)
{
	char line[2 * weeknamemax];
	if (h.value < 0) {
		std::printf("%-27s none\n", label);
		return;
	}
	int n = std::snprintf(line, sizeof line, "%-27s%4d  %s, %s", label, h.value,
		team ? teamlines[h.who].name : bowlers[h.who].name, weekcalled(h.week, h.name, false));
	if (h.more > 0 && n > 0 && n < static_cast<int>(sizeof line))
		std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), "; %d more %s of %d", h.more,
			h.more == 1 ? one : many, h.value);
	putwrapped(stdout, line, 33);
}

void textseason(const char *title)
{
	const char *t = title != nullptr ? title : "Season standings";
	putwrapped(stdout, t, 0);
	int tw = width(shown(t, static_cast<int>(std::strlen(t))));
	for (int k = 0; k < tw && k < maxcol; k++)
		std::putchar('=');
	char line[1024];
	sumup(line, sizeof line);
	std::printf("\n\n");
	putwrapped(stdout, line, 0);
	std::printf("\n");
	if (teamleague())
		textteams();
	textbowlers();
	std::printf("\nHighs\n");
	for (int k = 0; k < nhigh(); k++)
		texthigh(highs[k], highnames[k].label, highnames[k].one, highnames[k].many, false);
	for (int k = 0; teamleague() && k < nhigh(); k++)
		texthigh(teamhighs[k], teamhighnames[k].label, teamhighnames[k].one, teamhighnames[k].many, true);
	std::printf("\nWeeks\n");
}
