// The three-ball rules: what they make of a game's three lines, the marks
// of a frame, the change that mends a faulty game, and many games played by
// the rules, whole and unfinished, which the rules must take, lay into the
// lines that the guide gives, and skorvel must score as bowled.
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mend.h"
#include "scoring.h"

// A game from three lines of numbers separated by blanks.
static game3 lines(const char *r1, const char *r2, const char *r3)
{
	game3 g = {};
	const char *text[] = {r1, r2, r3};
	for (int r = 0; r < 3; r++)
		for (int used = 0, v; g.n[r] < maxcel && std::sscanf(text[r], "%d%n", &v, &used) == 1; text[r] += used)
			g.v[r][g.n[r]++] = static_cast<std::int16_t>(v);
	return g;
}

#define OPEN9 "3 3 3 3 3 3 3 3 3"  // nine open frames of 3, 4 and 2
#define FOUR9 "4 4 4 4 4 4 4 4 4"
#define TWO9 "2 2 2 2 2 2 2 2 2"

struct walkcase {
	const char *name;
	const char *r1, *r2, *r3;
	int kind, fault, frame, ball, row, idx;  // what the rules find, and where
};
void PrintTo(const walkcase &c, std::ostream *os) { *os << c.name; }
class Walk : public testing::TestWithParam<walkcase> {};
TEST_P(Walk, ReadsByTheRules)
{
	const walkcase &c = GetParam();
	verdict v;
	walk(lines(c.r1, c.r2, c.r3), v);
	EXPECT_EQ(v.kind, c.kind);
	EXPECT_EQ(v.fault, c.fault);
	if (c.kind != whole) {
		EXPECT_EQ(v.frame, c.frame);
		EXPECT_EQ(v.ball, c.ball);
		EXPECT_EQ(v.row, c.row);
		EXPECT_EQ(v.idx, c.idx);
	}
}
const walkcase walkcases[] = {
	{"WorkedExample", "10 7 5 10 10 6 0 9 10 10 7 2", "3 3 2 10 0", "2 1 0", whole, fnone, 0, 0, 0, 0},
	{"Perfect", "10 10 10 10 10 10 10 10 10 10 10 10", "", "", whole, fnone, 0, 0, 0, 0},
	{"TenthSpare", OPEN9 " 6 8", FOUR9 " 4", TWO9, whole, fnone, 0, 0, 0, 0},
	{"TenthOpen", OPEN9 " 6", FOUR9 " 3", TWO9 " 1", whole, fnone, 0, 0, 0, 0},
	{"TenthStrikeThenSpare", OPEN9 " 10 7 3", FOUR9, TWO9, whole, fnone, 0, 0, 0, 0},
	{"NoBalls", "", "", "", unfinished, fnone, 0, bfirst, 0, 0},
	{"StopsAfterAStrike", "3 10", "4", "2", unfinished, fnone, 2, bfirst, 0, 2},
	{"NeedsThirdBall", "3 7", "4 2", "2", unfinished, fnone, 1, bthird, 2, 1},
	{"NeedsSecondBonus", OPEN9 " 10 7", FOUR9, TWO9, unfinished, fnone, 9, bbonus2, 0, 11},
	{"NeedsSpareBonus", OPEN9 " 6", FOUR9 " 4", TWO9, unfinished, fnone, 9, bbonus, 0, 10},
	{"TwoBallsOverTen", "7", "5", "", bad, fpins, 0, bsecond, 1, 0},
	{"ThreeBallsOverTen", "5", "3", "4", bad, fpins, 0, bthird, 2, 0},
	{"BonusBallsOverTen", OPEN9 " 10 7 5", FOUR9, TWO9, bad, fpins, 9, bbonus2, 0, 11},
	{"StrikeBonusAfterStrikeAnything", OPEN9 " 10 10 7", FOUR9, TWO9, whole, fnone, 0, 0, 0, 0},
	{"LeftOverAfterTen", OPEN9 " 3", FOUR9 " 4", TWO9 " 2 0", bad, fover, 10, bfirst, 2, 10},
	{"SecondLineGoesOn", "10", "3", "", bad, fover, 1, bfirst, 1, 0},
	{"ThirdLineShort", OPEN9 " 3", FOUR9 " 4", "2 2 2 2 2 2 2 2", bad, fshort, 8, bthird, 2, 8},
};
INSTANTIATE_TEST_SUITE_P(Table, Walk, testing::ValuesIn(walkcases),
	[](const testing::TestParamInfo<walkcase> &i) { return std::string(i.param.name); });

// The marks of one frame, as a score sheet shows them.
struct markcase {
	const char *name;
	int f, balls[maxbal], n;
	const char *want;
	bool fits;
};
void PrintTo(const markcase &c, std::ostream *os) { *os << c.name; }
class Marks : public testing::TestWithParam<markcase> {};
TEST_P(Marks, AsTheSheetShowsThem)
{
	const markcase &c = GetParam();
	char out[maxbal + 1];
	EXPECT_EQ(marks(c.f, c.balls, c.n, out), c.fits);
	EXPECT_STREQ(out, c.want);
}
const markcase markcases[] = {
	{"Strike", 0, {10}, 1, "X", true},
	{"Spare", 3, {7, 3}, 2, "7/", true},
	{"SpareFromNothing", 3, {0, 10}, 2, "-/", true},
	{"Ten", 3, {5, 3, 2}, 3, "53T", true},
	{"TenFromNothing", 3, {0, 0, 10}, 3, "--T", true},
	{"Open", 3, {8, 0, 1}, 3, "8-1", true},
	{"NoBalls", 3, {}, 0, "", true},
	{"TenthThreeStrikes", 9, {10, 10, 10}, 3, "XXX", true},
	{"TenthStrikesThenEight", 9, {10, 10, 8}, 3, "XX8", true},
	{"TenthStrikeThenSpare", 9, {10, 7, 3}, 3, "X7/", true},
	{"TenthStrikeThenOpen", 9, {10, 7, 2}, 3, "X72", true},
	{"TenthSpareThenStrike", 9, {6, 4, 10}, 3, "6/X", true},
	{"TenthSpareThenEight", 9, {6, 4, 8}, 3, "6/8", true},
	{"TenthTen", 9, {5, 3, 2}, 3, "53T", true},
	{"TenthStrikeAlone", 9, {10, 7}, 2, "X7", true},
	// More pins than stand: no frame, and never a strike, spare or ten.
	{"ThirteenPins", 3, {8, 5, 0}, 3, "85-", false},
	{"TenAfterThree", 3, {3, 10}, 2, "3?", false},
	{"BallAfterStrike", 3, {10, 5}, 2, "X5", false},
	{"TenthBonusOverTen", 9, {10, 7, 5}, 3, "X75", false},
	{"Eleven", 0, {11}, 1, "?", false},
};
INSTANTIATE_TEST_SUITE_P(Table, Marks, testing::ValuesIn(markcases),
	[](const testing::TestParamInfo<markcase> &i) { return std::string(i.param.name); });

struct mendcase {
	const char *name;
	const char *r1, *r2, *r3;
	int kind, row, idx;
	bool exact;
};
void PrintTo(const mendcase &c, std::ostream *os) { *os << c.name; }
class Mend : public testing::TestWithParam<mendcase> {};
TEST_P(Mend, FindsTheSlip)
{
	const mendcase &c = GetParam();
	game3 g = lines(c.r1, c.r2, c.r3);
	verdict v;
	walk(g, v);
	ASSERT_EQ(v.kind, bad);
	mendment x;
	mend(g, x);
	EXPECT_EQ(x.kind, c.kind);
	if (c.kind != xnone) {
		EXPECT_EQ(x.row, c.row);
		EXPECT_EQ(x.idx, c.idx);
		EXPECT_EQ(x.exact, c.exact);
		EXPECT_EQ(x.v.kind, whole);
	}
}
// The worked game X | 7 3 | 5 3 2 | X | X | 6 2 1 | 0 10 | 9 0 0 | X | X 7 2, mistyped.
const mendcase mendcases[] = {
	{"ZeroForTheStrikesSecondBall", "10 7 5 10 10 6 0 9 10 10 7 2", "0 3 3 2 10 0", "2 1 0", xdrop, 1, 0, true},
	// A 0 in the third-ball line could stand for frame 1's or frame 9's: only the line is known.
	{"ZeroForAThirdBall", "10 7 5 10 10 6 0 9 10 10 7 2", "3 3 2 10 0", "0 2 1 0", xdrop, 2, 0, false},
	{"ZeroInEveryBox", "10 7 5 10 10 6 0 9 10 10 7 2", "0 3 3 0 0 2 10 0 0", "0 0 2 0 0 1 0 0 0", xzeros, 1, 0, true},
	{"BonusBallsInSecondLine", "10 7 5 10 10 6 0 9 10 10", "3 3 2 10 0 7 2", "2 1 0", xmove, 1, 5, true},
	{"BonusBallsInTwoLines", "10 7 5 10 10 6 0 9 10 10", "3 3 2 10 0 7", "2 1 0 2", xmove, 1, 5, true},
	{"ThirdBallLeftOut", "10 7 5 10 10 6 0 9 10 10 7 2", "3 3 2 10 0", "2 0", xadd, 2, 0, false},
	// A strike left out fits before any of frames 1 to 10: no one change.
	{"StrikeLeftOut", "10 7 5 10 6 0 9 10 10 7 2", "3 3 2 10 0", "2 1 0", xnone, 0, 0, false},
	// Two swaps of neighbours mend the game (frame 3's 6 with the strike
	// after it, or with the 3 of its second ball): neither is named, but
	// the 6 that a 5 makes whole.
	{"TwoSwapsMend", "10 7 6 10 10 6 0 9 10 10 7 2", "3 3 2 10 0", "2 1 0", xvalue, 0, 2, true},
	{"NothingMends", "10 7 5 10 10 6 0 9 10 10 7 2", "9 9 9 9 9", "2 1 0", xnone, 0, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Table, Mend, testing::ValuesIn(mendcases),
	[](const testing::TestParamInfo<mendcase> &i) { return std::string(i.param.name); });

// Games played by the rules, ball by ball, some of them stopped early:
// the rules take every one, and skorvel scores each as it was bowled.
TEST(Played, ScoredAsBowled)
{
	std::mt19937 rng(20261222);
	auto pins = [&](int most) { return static_cast<int>(rng() % static_cast<unsigned>(most + 1)); };
	for (int game = 0; game < 5000; game++) {
		int seq[3 * maxfrm], row[3 * maxfrm], frm[3 * maxfrm], n = 0;  // three balls a frame at most
		int byframe[maxfrm][maxbal] = {}, nf[maxfrm] = {};
		for (int f = 0; f < maxfrm; f++) {
			auto ball = [&](int v, int r) {
				seq[n] = v;
				row[n] = r;
				frm[n++] = f;
				return v;
			};
			int a = ball(rng() % 3 == 0 ? 10 : pins(10), 0);
			if (a == 10 && f < maxfrm - 1)
				continue;
			if (a == 10) {
				int b = ball(pins(10), 0);
				ball(pins(b == 10 ? 10 : 10 - b), 0);
				continue;
			}
			int b = ball(pins(10 - a), 1);
			if (a + b == 10) {
				if (f == maxfrm - 1)
					ball(pins(10), 0);
				continue;
			}
			ball(pins(10 - a - b), 2);
		}
		int cut = game % 4 == 0 ? static_cast<int>(rng() % static_cast<unsigned>(n + 1)) : n;

		// Each frame scored from the balls after it in the order of play.
		int want[maxfrm] = {};
		for (int i = 0; i < cut; i++) {
			want[frm[i]] += seq[i];
			bool first = i == 0 || frm[i - 1] != frm[i];
			bool strike = first && seq[i] == 10, spare = !first && frm[i] < maxfrm - 1 && seq[i - 1] + seq[i] == 10 &&
				(i < 2 || frm[i - 2] != frm[i]);
			if (frm[i] < maxfrm - 1 && (strike || spare))
				for (int k = i + 1; k <= i + (strike ? 2 : 1) && k < cut; k++)
					want[frm[i]] += seq[k];
		}

		preset();
		num = 1;
		game3 g = {}, laid = {};
		for (int i = 0; i < cut; i++) {
			score[0][row[i]][g.n[row[i]]] = static_cast<std::int16_t>(seq[i]);
			g.v[row[i]][g.n[row[i]]++] = static_cast<std::int16_t>(seq[i]);
			byframe[frm[i]][nf[frm[i]]++] = seq[i];
		}
		lay(byframe, nf, laid);
		char out[maxbal + 1];
		for (int f = 0; f < maxfrm; f++)
			ASSERT_TRUE(marks(f, byframe[f], nf[f], out)) << "frame " << f + 1;
		std::int16_t matsco[maxply][maxmat][maxfrm];
		tally(matsco);
		verdict v;
		walk(g, v);
		SCOPED_TRACE(testing::Message() << "game " << game << ", " << cut << " of " << n << " balls");
		ASSERT_EQ(v.kind, cut == n ? whole : unfinished) << v.fault << " " << v.row << " " << v.idx << " "
			<< testing::PrintToString(std::vector<int>(seq, seq + n));
		for (int f = 0; f < maxfrm; f++)
			ASSERT_EQ(matsco[0][0][f], want[f]) << "frame " << f + 1;
		for (int r = 0; r < 3; r++) {
			ASSERT_EQ(laid.n[r], g.n[r]) << "line " << r + 1;
			for (int i = 0; i < g.n[r]; i++)
				ASSERT_EQ(laid.v[r][i], g.v[r][i]) << "line " << r + 1 << ", number " << i + 1;
		}
	}
}
