// Frame scoring: games given as their three ball rows.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "helpers.h"
#include "lines.h"
#include "reader.h"
#include "scoring.h"

// Fills a row from numbers separated by blanks; the rest stays empty.
static void fill(std::int16_t *row, const char *text)
{
	int k = 0, used = 0, v;
	// %d skips the blanks before a number, and %n sets used to the characters consumed without
	// counting in the return value, so 1 means a number was read. At the end of the text sscanf
	// returns EOF and the loop stops; the limit on k keeps a longer text inside the row.
	while (k < maxcel && std::sscanf(text, "%d%n", &v, &used) == 1) {
		row[k++] = static_cast<std::int16_t>(v);
		text += used;
	}
}

struct gamecase {
	const char *name;
	// A row lists only balls that were bowled, so a cell's index is not its frame. In
	// WorkedExample the strikes leave nothing in r2, and frame 7's second ball, the 10, is the
	// fourth number there.
	const char *r1, *r2, *r3;  // first-, second- and third-ball rows
	// Frames left out of the braces are 0. Points are 16 bits wide and wrap: StrikeBonusWraps
	// makes 10 + 32767 = 32777, which is stored as -32759.
	std::int16_t pts[maxfrm];
};
// GoogleTest finds this overload and prints the case by name instead of dumping its bytes.
void PrintTo(const gamecase &c, std::ostream *os) { *os << c.name; }

// tally takes its game from num and score, not from arguments, so a case needs tables that start
// empty: fill leaves the cells past its last number alone, and old balls there would be scored
// too.
class Tally : public TableTest<gamecase> {};

// Scores a game as player 1's match 2, so that its neighbours in the
// tables are other players' and other matches' rows.
static void tally12(const char *r1, const char *r2, const char *r3, std::int16_t matsco[maxply][maxmat][maxfrm])
{
	num = 2;
	// Match m has rows 3m to 3m + 2, one for each ball of a frame, so match 2 starts at row 6.
	fill(score[1][6], r1);
	fill(score[1][7], r2);
	fill(score[1][8], r3);
	// The odd value tells a frame that tally set to 0 from one it never wrote: player 0 must come
	// out as 0, while player 2, beyond num, must keep 12345.
	for (int p = 0; p < maxply; p++)
		for (int m = 0; m < maxmat; m++)
			for (int f = 0; f < maxfrm; f++)
				matsco[p][m][f] = 12345;
	tally(matsco);
}

TEST_P(Tally, ScoresEveryFrame)
{
	const gamecase &c = GetParam();
	std::int16_t matsco[maxply][maxmat][maxfrm];
	tally12(c.r1, c.r2, c.r3, matsco);
	for (int f = 0; f < maxfrm; f++) {
		EXPECT_EQ(matsco[1][2][f], c.pts[f]) << "frame " << f + 1;
		EXPECT_EQ(matsco[0][2][f], 0);       // player 0's empty game
		EXPECT_EQ(matsco[2][2][f], 12345);   // no player 2
	}
}

// The cases append the ninth and tenth frames by joining string literals, so each added piece
// starts with a blank; without it two numbers would run together.
#define OPEN8 "3 3 3 3 3 3 3 3"  // eight open frames of 3, 4 and 2
#define FOUR8 "4 4 4 4 4 4 4 4"
#define TWO8 "2 2 2 2 2 2 2 2"
#define TEN9 "10 10 10 10 10 10 10 10 10"

// WorkedExample shows the rules: frame 1 is a strike, 10 + 7 + 3 = 20; frame 2 a spare, 7 + 3 + 5
// = 15; frame 3 takes three balls to make ten, 5 + 3 + 2 = 10, and earns no bonus. In an
// unfinished game a bonus counts the balls that are there, so a strike followed by a lone 7 gives
// 17.
const gamecase gamecases[] = {
	{"WorkedExample", "10 7 5 10 10 6 0 9 10 10 7 2", "3 3 2 10 0", "2 1 0",
		{20, 15, 10, 26, 18, 9, 19, 9, 27, 19}},
	{"Perfect", TEN9 " 10 10 10", "", "", {30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
	{"ElevenStrikes", TEN9 " 10 10", "", "", {30, 30, 30, 30, 30, 30, 30, 30, 30, 20}},
	{"StrikesThenTenthSpare", TEN9 " 7 10", "3", "", {30, 30, 30, 30, 30, 30, 30, 27, 20, 20}},
	{"NineOneSpares", "9 9 9 9 9 9 9 9 9 9 9", "1 1 1 1 1 1 1 1 1 1", "",
		{19, 19, 19, 19, 19, 19, 19, 19, 19, 19}},
	{"TensEarnNoBonus", "5 5 5 5 5 5 5 5 5 5", "3 3 3 3 3 3 3 3 3 3", "2 2 2 2 2 2 2 2 2 2",
		{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
	{"OpenFrames", OPEN8 " 3 3", FOUR8 " 4 4", TWO8 " 2 2", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
	{"Zeros", "0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0", {}},
	{"NoBalls", "", "", "", {}},
	{"NinthStrikeTenthThreeStrikes", OPEN8 " 10 10 10 10", FOUR8, TWO8, {9, 9, 9, 9, 9, 9, 9, 9, 30, 30}},
	{"NinthStrikeTenthStrikeOpen", OPEN8 " 10 10 7 2", FOUR8, TWO8, {9, 9, 9, 9, 9, 9, 9, 9, 27, 19}},
	{"NinthStrikeTenthSpare", OPEN8 " 10 6 5", FOUR8 " 4", TWO8, {9, 9, 9, 9, 9, 9, 9, 9, 20, 15}},
	{"NinthStrikeTenthOpen", OPEN8 " 10 5", FOUR8 " 3", TWO8 " 1", {9, 9, 9, 9, 9, 9, 9, 9, 18, 9}},
	{"NinthStrikeTenthTen", OPEN8 " 10 5", FOUR8 " 3", TWO8 " 2", {9, 9, 9, 9, 9, 9, 9, 9, 18, 10}},
	{"NinthStrikeNoTenth", OPEN8 " 10", FOUR8, TWO8, {9, 9, 9, 9, 9, 9, 9, 9, 10, 0}},
	{"TenthSpareBonusStrike", OPEN8 " 3 7 10", FOUR8 " 4 3", TWO8 " 2", {9, 9, 9, 9, 9, 9, 9, 9, 9, 20}},
	{"TenthSpareBonusFour", OPEN8 " 3 7 4", FOUR8 " 4 3", TWO8 " 2", {9, 9, 9, 9, 9, 9, 9, 9, 9, 14}},
	{"TenthStrikeOneBonus", OPEN8 " 3 10 7", FOUR8 " 4", TWO8 " 2", {9, 9, 9, 9, 9, 9, 9, 9, 9, 17}},
	{"TenthFirstBallAlone", OPEN8 " 3 7", FOUR8 " 4", TWO8 " 2", {9, 9, 9, 9, 9, 9, 9, 9, 9, 7}},
	{"TenthNoThirdBall", OPEN8 " 3 7", FOUR8 " 4 2", TWO8 " 2", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
	{"TenthSpareNoBonus", OPEN8 " 3 7", FOUR8 " 4 3", TWO8 " 2", {9, 9, 9, 9, 9, 9, 9, 9, 9, 10}},
	// The tenth frame's spare test adds the raw cells, empty ones included.
	{"TenthSpareWithEmptyCell", OPEN8 " 3 21", FOUR8 " 4", TWO8 " 2", {9, 9, 9, 9, 9, 9, 9, 9, 9, 10}},
	{"StrikeThenZeroTenSpare", "10 0", "10", "", {20, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
	{"StrikeStrikeThenZeroFive", "10 10 0", "5", "1", {20, 15, 6, 0, 0, 0, 0, 0, 0, 0}},
	{"UnfinishedStrike", "3 3 3 3 10", "4 4 4 4", "2 2 2 2", {9, 9, 9, 9, 10, 0, 0, 0, 0, 0}},
	{"UnfinishedFirstBall", "3 3 3 3 7", "4 4 4 4", "2 2 2 2", {9, 9, 9, 9, 7, 0, 0, 0, 0, 0}},
	{"UnfinishedTwoBalls", "3 3 3 3 7", "4 4 4 4 2", "2 2 2 2", {9, 9, 9, 9, 9, 0, 0, 0, 0, 0}},
	{"UnfinishedSpare", "3 3 3 3 7", "4 4 4 4 3", "2 2 2 2", {9, 9, 9, 9, 10, 0, 0, 0, 0, 0}},
	{"UnfinishedStrikeThenBall", "3 3 3 3 10 7", "4 4 4 4", "2 2 2 2", {9, 9, 9, 9, 17, 7, 0, 0, 0, 0}},
	{"UnfinishedTwoStrikes", "3 3 3 3 10 10", "4 4 4 4", "2 2 2 2", {9, 9, 9, 9, 20, 10, 0, 0, 0, 0}},
	{"ShortThirdRow", "3 3 3 3 3 3 3 3 3 3", "4 4 4 4 4 4 4 4 4 4", "2 2", {9, 9, 7, 7, 7, 7, 7, 7, 7, 7}},
	{"NegativeMidRow", "3 -1 3 3 3 3 3 3 3 3", "4 4 4 4 4 4 4 4 4 4", "2 2 2 2 2 2 2 2 2 2",
		{9, 0, 9, 9, 9, 9, 9, 9, 9, 9}},
	// A negative third ball is no ball, but its cell is the frame's own:
	// the next open frame takes the cell after it, the tenth's included.
	{"NegativeMidThirdRow", OPEN8 " 3 3", FOUR8 " 4 4", "2 -1 2 2 2 2 2 2 2 3",
		{9, 7, 9, 9, 9, 9, 9, 9, 9, 10}},
	{"OverTenIsNoStrike", "11 7", "5", "0", {16, 7, 0, 0, 0, 0, 0, 0, 0, 0}},
	{"SumsWrap", "32767 10 32767", "32767 32767", "2", {0, 8, -2, 0, 0, 0, 0, 0, 0, 0}},
	{"StrikeBonusWraps", "10 32767", "", "", {-32759, 32767, 0, 0, 0, 0, 0, 0, 0, 0}},
	{"TenthSumsWrap", OPEN8 " 3 10 32767 32767", FOUR8 " 4", TWO8 " 2", {9, 9, 9, 9, 9, 9, 9, 9, 9, 8}},
};
INSTANTIATE_TEST_SUITE_P(Table, Tally, testing::ValuesIn(gamecases), rowname<gamecase>);

// The reader's example file, read and scored: every player's every game.
class TallyFile : public Tables {};
TEST_F(TallyFile, ExampleTotals)
{
	FILE *fp = std::fopen(EXAMPLES "/two-players.txt", "rb");
	// An assertion, not an expectation, so that the test ends here rather than reading from a null
	// file.
	ASSERT_NE(fp, nullptr);
	textin f = {fp, false, false};
	// readscores writes a line break for each row; output captures them, and the text is dropped
	// because only the totals matter here.
	output([&] { readscores(f); });
	txtclose(f);
	std::int16_t matsco[maxply][maxmat][maxfrm];
	tally(matsco);
	// Ordered by player, then match. As an example, Alpha's first game in reader_test.cpp scores
	// 20, 15, 8, 10, 20, 28, 19, 9, 9 and 19, which is 157.
	const int want[2][maxmat] = {{157, 128, 133}, {125, 215, 147}};
	// matsco has no starting values and tally fills only players below num, so the loop must not
	// go past the two players of the file.
	for (int p = 0; p < 2; p++)
		for (int m = 0; m < maxmat; m++) {
			int tot = 0;
			for (int fr = 0; fr < maxfrm; fr++)
				tot += matsco[p][m][fr];
			EXPECT_EQ(tot, want[p][m]) << "player " << p << " match " << m;
		}
}

// The cells each frame was scored from: "row.cell" per own ball, frames
// separated by bars. Bonus balls read ahead are the later frames' own.
struct tookcase {
	const char *name;
	const char *r1, *r2, *r3;
	const char *own;
};
void PrintTo(const tookcase &c, std::ostream *os) { *os << c.name; }
class Took : public TableTest<tookcase> {};
TEST_P(Took, NotesOwnBalls)
{
	const tookcase &c = GetParam();
	std::int16_t matsco[maxply][maxmat][maxfrm];
	// The points are ignored here; the call matters because tally also fills took.
	tally12(c.r1, c.r2, c.r3, matsco);
	std::string got;
	for (int f = 0; f < maxfrm; f++) {
		// The bar is added even when a frame has no balls, so there are nine in each result and an
		// empty frame shows as nothing between two bars.
		if (f > 0)
			got += '|';
		// An entry is row * maxcel + cell, with the row counted within the match, and a negative
		// entry ends the frame's list. With 12 cells to a row, 25 becomes "2.1".
		for (int k = 0; k < maxbal && took[1][2][f][k] >= 0; k++)
			got += (k > 0 ? " " : "") + std::to_string(took[1][2][f][k] / maxcel) + "." +
				std::to_string(took[1][2][f][k] % maxcel);
	}
	EXPECT_EQ(got, c.own);
}
// In WorkedExample frame 1 lists only its strike, 0.0; its bonus balls appear as frame 2's 0.1 and
// 1.1. The tenth frame has no later frame to own its bonus balls, so it lists them itself. A
// negative first ball leaves its frame empty and uses no second-ball cell: in NegativeIsNoBall
// frame 3 takes 1.1.
const tookcase tookcases[] = {
	{"WorkedExample", "10 7 5 10 10 6 0 9 10 10 7 2", "3 3 2 10 0", "2 1 0",
		"0.0|0.1 1.0|0.2 1.1 2.0|0.3|0.4|0.5 1.2 2.1|0.6 1.3|0.7 1.4 2.2|0.8|0.9 0.10 0.11"},
	{"TenthSpare", OPEN8 " 3 7 4", FOUR8 " 4 3", TWO8 " 2",
		"0.0 1.0 2.0|0.1 1.1 2.1|0.2 1.2 2.2|0.3 1.3 2.3|0.4 1.4 2.4|0.5 1.5 2.5|0.6 1.6 2.6|"
		"0.7 1.7 2.7|0.8 1.8 2.8|0.9 1.9 0.10"},
	{"NoBalls", "", "", "", "|||||||||"},
	{"NegativeIsNoBall", "3 -1 3", "4 4", "2 2", "0.0 1.0 2.0||0.2 1.1 2.1|||||||"},
	{"NegativeThirdIsNoBall", "3 3 3", "4 4 4", "2 -1 2", "0.0 1.0 2.0|0.1 1.1|0.2 1.2 2.2|||||||"},
	{"FirstBallAlone", "7", "", "", "0.0|||||||||"},
	{"TenthSpareWithEmptyCell", OPEN8 " 3 21", FOUR8 " 4", TWO8 " 2",
		"0.0 1.0 2.0|0.1 1.1 2.1|0.2 1.2 2.2|0.3 1.3 2.3|0.4 1.4 2.4|0.5 1.5 2.5|0.6 1.6 2.6|"
		"0.7 1.7 2.7|0.8 1.8 2.8|0.9"},
};
INSTANTIATE_TEST_SUITE_P(Table, Took, testing::ValuesIn(tookcases), rowname<tookcase>);
