// The rules file's teams and the weeks' pairings: the team lines (a team's
// name and its bowlers) and the week lines (a week, by its date or its
// number, and the teams that meet in it, two by two), in the order of the
// file, read by the rules reader and checked once the whole file is read.
// What of them the nights use is for the season to tell.
#pragma once

#include "tables.h"

inline constexpr int maxteam = 64;        // team lines
inline constexpr int maxmember = 8;       // bowlers of a team line
inline constexpr int teamlen = 25;        // bytes of a team's name, and its end
inline constexpr int maxweekline = 1024;  // week lines

// A team line: the team's name, where it stands, and its bowlers, in the
// line's order: members[first] to members[first + size - 1].
struct teamline {
	char name[teamlen];
	int line, col;
	int first, size;
};
extern teamline teamlines[maxteam];
extern int nteamline;

// A bowler of a team line: the name, its team, and where it stands.
struct member {
	char name[namlen];
	int team;
	int line, col;
};
extern member members[maxteam * maxmember];
extern int nmember;

// A week line: its week, by date (YYYYMMDD, such as 20260903) or, with
// date 0, by number; where the week stands in the line; the teams in
// pairs, team[0] meeting team[1], team[2] meeting team[3] and so on, each
// a team line; whether a week of the season is it; and for a week line by
// number, the date of the season's week of that number, 0 for none.
struct weekline {
	int date, number;
	int line, col;
	int size;
	unsigned char team[maxteam];
	bool used;
	int dateof;
};
extern weekline weeklines[maxweekline];
extern int nweekline;

// The weeks that week lines were looked up for: how many had a date and
// how many had none, the first one's date (0 before one), and the last
// week's number.
struct weekslooked {
	int dated, undated;
	int firstdate, last;
};
extern weekslooked looked;

// The team of the bowler of this name, or -1 for one in no team line.
int teamof(const char *nm);

// The week line of the week of this date (yyyymmdd) or, for a week
// without a date (date 0), of this number, marked used; -1 for none. Asked
// once a week of the season, in order, so that looked counts them.
int weeklineof(int date, int number);

// For the rules reader: no teams and no weeks; the values of a team line
// and of a week line from byte i of the line being read on, the key at
// column at; and the checks that wait for the whole file.
void clearroster();
void readteam(int at, int &i);
void readweek(int at, int &i);
void endroster();
