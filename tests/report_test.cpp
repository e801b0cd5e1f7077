// The report's exact bytes and the choice of winners.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "helpers.h"
#include "report.h"
#include "winners.h"

struct maxcase {
	const char *name;
	std::int16_t arr[maxply];
	std::int16_t len;
	int want;
};
void PrintTo(const maxcase &c, std::ostream *os) { *os << c.name; }
class Max : public testing::TestWithParam<maxcase> {};
TEST_P(Max, PicksFirstHighest) { EXPECT_EQ(max(GetParam().arr, GetParam().len), GetParam().want); }
const maxcase maxcases[] = {
	{"LenZero", {7, 9}, 0, 0},
	{"LenNegative", {7, 9}, -1, 0},
	{"OnlyLenCounts", {1, 2, 99}, 2, 1},
	{"FirstOfTies", {5, 9, 9, 2}, 4, 1},
	{"AllZero", {0, 0, 0, 0}, 4, 0},
	{"ZeroBeatsNegative", {-5, -2, 0, -1}, 4, 2},
	{"MinusOneNeverChosen", {-2, -1}, 2, 0},
	{"AllNegative", {-50, -2, -3}, 3, 0},
	{"LastIsHighest", {1, 2, 3, 32767}, 4, 3},
};
INSTANTIATE_TEST_SUITE_P(Table, Max, testing::ValuesIn(maxcases), rowname<maxcase>);

class Report : public Tables {
protected:
	std::int16_t matsco[maxply][maxmat][maxfrm] = {};
	void put(int p, const char *n, const std::int16_t (&pts)[maxmat][maxfrm])
	{
		std::strcpy(name[p], n);
		std::memcpy(matsco[p], pts, sizeof pts);
	}
	std::string run() { return output([&] { report(matsco); }); }
};

TEST_F(Report, RedAndBlue)
{
	num = 2;
	put(0, "RED", {{9, 30, 27, 20, 16, 9, 9, 9, 0, 10},
		       {19, 9, 18, 9, 25, 19, 9, 9, 9, 9},
		       {9, 15, 9, 18, 9, 9, 9, 9, 9, 11}});
	put(1, "BLUE", {{9, 9, 9, 9, 9, 9, 9, 9, 9, 27},
			{20, 16, 9, 27, 19, 9, 19, 9, 9, 9},
			{9, 9, 19, 9, 16, 9, 9, 9, 9, 9}});
	EXPECT_EQ(run(),
		"\n"
		"RED          9  30  27  20  16   9   9   9   0  10\n"
		"\n"
		"BLUE         9   9   9   9   9   9   9   9   9  27\n"
		"\n"
		"Winner for match 0  : RED\n"
		"\n"
		"RED         19   9  18   9  25  19   9   9   9   9\n"
		"\n"
		"BLUE        20  16   9  27  19   9  19   9   9   9\n"
		"\n"
		"Winner for match 1  : BLUE\n"
		"\n"
		"RED          9  15   9  18   9   9   9   9   9  11\n"
		"\n"
		"BLUE         9   9  19   9  16   9   9   9   9   9\n"
		"\n"
		"Winner for match 2  : RED\n"
		"\n"
		"\n"
		"Tournament Winner is : RED\n");
}

TEST_F(Report, NoPlayers)
{
	EXPECT_EQ(run(),
		"\nWinner for match 0  : \n"
		"\nWinner for match 1  : \n"
		"\nWinner for match 2  : \n"
		"\n\nTournament Winner is : \n");
}

// Names of 0 and 9 characters, and fields that need more than their width.
TEST_F(Report, Fields)
{
	num = 2;
	put(0, "", {{7, 27, -11, -100, 10000, 0, -1000, 9999, -999, -32768}});
	put(1, "Ninechars", {{1}});
	const std::string rows =
		"\n"
		"             7  27 -11-10010000   0-10009999-999-32768\n"
		"\n"
		"Ninechars    1   0   0   0   0   0   0   0   0   0\n";
	std::string out = run();
	EXPECT_EQ(out.substr(0, rows.size()), rows);
	// Player 0's total is negative, so player 1 wins with 1.
	EXPECT_NE(out.find("Winner for match 0  : Ninechars\n"), std::string::npos);
}

// The tournament goes to the highest sum of the three game totals, which
// need not be the player who won the most matches.
TEST_F(Report, TournamentByTotalPinfall)
{
	num = 3;
	put(0, "A", {{100}, {100}, {0}});
	put(1, "B", {{0}, {0}, {250}});
	put(2, "C", {{250}, {-50}, {50}});  // 250, a tie with B, is not higher
	std::string out = run();
	EXPECT_NE(out.find("Winner for match 0  : C\n"), std::string::npos);
	EXPECT_NE(out.find("Winner for match 1  : A\n"), std::string::npos);
	EXPECT_NE(out.find("Winner for match 2  : B\n"), std::string::npos);
	EXPECT_TRUE(out.ends_with("\n\nTournament Winner is : B\n")) << out;
}

// Game totals and their sums wrap at 16 bits.
TEST_F(Report, TotalsWrap)
{
	num = 2;
	put(0, "A", {{30000, 30000}, {}, {}});  // 60000 wraps to -5536: no winner
	put(1, "B", {{0}, {}, {}});
	EXPECT_NE(run().find("Winner for match 0  : B\n"), std::string::npos);
}

// The places of the standings: by total pinfall, a tie sharing its place
// and the next place skipped, the order of the file kept on a tie.
struct placecase {
	const char *name;
	std::int16_t tot[maxply];
	std::int16_t players;
	int order[maxply];
	int place[maxply];
	bool shared[maxply];
};
void PrintTo(const placecase &c, std::ostream *os) { *os << c.name; }
class Places : public testing::TestWithParam<placecase> {};
TEST_P(Places, ByPinfall)
{
	const placecase &c = GetParam();
	std::int16_t pts[maxply][maxmat][maxfrm] = {};
	for (int p = 0; p < maxply; p++)
		pts[p][0][0] = c.tot[p];
	standing s;
	rank(pts, c.players, s);
	for (int k = 0; k < c.players; k++) {
		EXPECT_EQ(s.order[k], c.order[k]) << k;
		EXPECT_EQ(s.place[k], c.place[k]) << k;
		EXPECT_EQ(s.shared[k], c.shared[k]) << k;
	}
}
const placecase placecases[] = {
	{"InOrder", {300, 200, 100, 0}, 4, {0, 1, 2, 3}, {1, 2, 3, 4}, {}},
	{"Reversed", {0, 100, 200, 300}, 4, {3, 2, 1, 0}, {4, 3, 2, 1}, {}},
	{"TieForFirst", {150, 160, 160, 90}, 4, {1, 2, 0, 3}, {3, 1, 1, 4}, {false, true, true, false}},
	{"TieOfThreeBelow", {90, 200, 90, 90}, 4, {1, 0, 2, 3}, {2, 1, 2, 2}, {true, false, true, true}},
	{"AllLevel", {0, 0}, 2, {0, 1}, {1, 1}, {true, true}},
	{"NegativeLast", {-5, 10, -32768}, 3, {1, 0, 2}, {2, 1, 3}, {}},
	{"OnePlayer", {7}, 1, {0}, {1}, {}},
};
INSTANTIATE_TEST_SUITE_P(Table, Places, testing::ValuesIn(placecases), rowname<placecase>);
