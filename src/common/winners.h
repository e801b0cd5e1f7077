// Game totals and the choice of winners, as the report names them.
#pragma once

#include <cstdint>

#include "tables.h"

// The game total: the ten frame points added up, wrapping at 16 bits.
std::int16_t total(const std::int16_t pts[maxfrm]);

// The running totals of a game, frame by frame: run[f] is the points of
// frames 1 to f + 1 added up, wrapping at 16 bits, as a score sheet writes
// them under the frames; run[maxfrm - 1] is the game total.
void running(const std::int16_t pts[maxfrm], std::int16_t run[maxfrm]);

// Total pinfall, the three game totals added up, wrapping at 16 bits: the
// tournament goes to its highest.
std::int16_t pinfall(const std::int16_t games[maxmat][maxfrm]);

// The index of the first highest of arr[0] to arr[len - 1], counting only
// values above -1; 0 when there is none.
std::int16_t max(const std::int16_t *arr, std::int16_t len);

// A tournament's standings, from its frame points: each player's game
// totals and total pinfall as skorvel adds them up, and the winner of each
// match and of the tournament as max picks them, with the players who share
// the winner's total, and the players in their places by total pinfall.
// Entry maxmat of win, share, tied and below is the tournament's.
struct standing {
	std::int16_t games[maxmat][maxply];  // game totals, match by match
	std::int16_t tot[maxply];            // total pinfall
	std::int16_t win[maxmat + 1];        // the player named
	int share[maxmat + 1];               // how many later players share the winner's total
	bool tied[maxmat + 1][maxply];       // those players; none when the total is below 0
	bool below[maxmat + 1];              // every total is below 0, so the first player is named
	int order[maxply];                   // the players by total pinfall, highest first, in their order on a tie
	int place[maxply];                   // each player's place, from 1: one more than the players above
	bool shared[maxply];                 // the place is shared: another player has the same pinfall
};
void rank(const std::int16_t pts[maxply][maxmat][maxfrm], std::int16_t players, standing &s);

// The places of n players (or bowlers) in their order, highest first:
// order[k] is the k-th, and tied[k] whether it ties the one above it. Each
// one's place, from 1, is one more than the number above it, or the place
// of the one above on a tie (1, 2=, 2=, 4), and shared says whether
// another has the same place.
void places(const int *order, const bool *tied, int n, int *place, bool *shared);

// Whether a game was bowled, from its balls a frame (n): a ball in any
// frame. A game with no ball is one not bowled: skorvel scores it 0, and
// no average counts it.
bool bowled(const int n[maxfrm]);

// The last frame of a game that has a ball, from 0, from its balls a frame
// (n); -1 for a game with none, one not bowled.
int lastball(const int n[maxfrm]);

// Player p's average of the night in standing s: the pinfall over the
// games bowled (played, match by match), the fraction dropped, into avg.
// False for a player who bowled none, who has no average.
bool nightavg(const standing &s, int p, const bool played[maxmat], int &avg);

// The values that the winner of entry w is picked from: a match's game
// totals, or the pinfalls for w == maxmat.
const std::int16_t *picked(const standing &s, int w);

// The players who share the winning total of entry w, the one named
// first, in their order, into who; how many (none when there is no tie).
int tiedfor(const standing &s, int w, int who[maxply]);

// What stands before name k of a list of n, as every program words a tie:
// nothing before the first, " and " before the last, ", " before any other
// ("Alpha, Bravo and Charlie").
const char *listsep(int k, int n);
