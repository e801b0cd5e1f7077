// A week of a team league: the games of the week's bowlers gathered as its
// nights are folded, and at its end the week's pairings, each team's
// places in each of the three games (the bowlers who bowled, then the
// absentees and the vacancies of a lineup), its team games and series and
// the points of its pairing. Only the week being read is kept: the
// formats write it before the next week begins. The season reads it so:
//
//     while (nextweek()) {
//         while (const nightfile *f = weekfile())
//             ... fold(...) && teamnight(n) ...
//         if (pairweek(thisweek)) {
//             addweek(thispairs);  // teams.h
//             ... each format writes thispairs ...
//         }
//     }
#pragma once

#include "fold.h"
#include "roster.h"
#include "tables.h"
#include "weeks.h"

// Whether the rules file makes the season a team league: a team line.
bool teamleague();

// How a place was taken in a game.
enum mark { mnone, mbowled, mabsent, mvacant };

// One row of a team's recap: a bowler of the team's line who took a place
// in a game of the week, or the k-th vacancy place of each game.
inline constexpr int maxplace = 2 * maxmember;  // a team's rows: its line's bowlers, then its vacancies
struct place {
	int member;          // its bowler in members (roster.h); -1 for a vacancy
	int bowler;          // and in the table of bowlers (bowlers.h); -1 for a vacancy or a name of no night
	int games[maxmat];   // the place's score in each game, without handicap; -1 where it took no place
	mark marks[maxmat];  // how it took it: mbowled, mabsent, mvacant; mnone where it took no place
	int hcp;             // the handicap it adds to each game it took, -1 for none (no rule, no average, no vacancy score)
};

// A team in one pairing of the week.
struct side {
	int team;                 // its team line
	bool bowled;              // whether a bowler of it bowled a ball in the week: else it has no games and no places
	int scratch[maxmat];      // the team games without handicap, absentee and vacancy scores in (0 where it took no place)
	int withhcp[maxmat];      // and with every place's handicap (the scratch games without a handicap rule)
	int series, hseries;      // the three games added up, scratch and with handicap
	long long points, lost;   // the points it won in the pairing and those its opponent won, in 120ths
	int nplace;
	place places[maxplace];   // its line's bowlers who took a place, in the line's order, then its vacancies
};

// A pairing: two teams that meet, or one alone (a bye, or a team that
// bowled no ball with nobody to meet).
struct pairing {
	int n;  // 1 or 2
	side sides[2];
};

// The week's pairings: those of its week line in the line's order, then
// the byes and a pair made of the only two teams that bowled, in the order
// of the team lines. Every team is in one.
struct fixtures {
	int week;                  // its number (weeks.h), for the formats: the week is still thisweek
	int weekline;              // its week line in weeklines (roster.h), -1 for none
	int n;
	pairing pairs[maxteam];
};
extern fixtures thispairs;

// A team's games as its points go: with handicap under a handicap rule,
// else scratch; and its series likewise.
const int *pointgames(const side &s);
int pointseries(const side &s);

// Gathers the games of night n, just folded into the week begun, for the
// week's team games.
void teamnight(const night &n);

// At the end of week w, its pairings into thispairs, its week line marked
// used. False, with the error said, for a week without a week line in
// which the bowlers of other than two teams bowled.
bool pairweek(const week &w);
