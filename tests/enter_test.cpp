// The box reader, mark by mark: every mark and its liberal forms in every
// kind of frame, and each mark refused with its reason; the boxes and the
// quoted names that the writers make, read back by the reader; names one
// letter apart.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "boxes.h"
#include "diags.h"
#include "heading.h"
#include "linein.h"
#include "names.h"
#include "quotes.h"
#include "rules.h"
#include "sheets.h"
#include "winners.h"
#include "write.h"

struct markcase {
	const char *name;
	int f, balls[maxbal], n;
	char c;
	int pins;          // -1: refused
	const char *why;   // the reason, when refused
};
void PrintTo(const markcase &c, std::ostream *os) { *os << c.name; }
class Mark : public testing::TestWithParam<markcase> {};
TEST_P(Mark, TakesOrRefuses)
{
	const markcase &c = GetParam();
	int pins = -99;
	char why[160] = "";
	bool ok = readmark(c.f, c.balls, c.n, &c.c, 1, pins, why, sizeof why);
	EXPECT_EQ(ok, c.pins >= 0) << why;
	if (c.pins >= 0)
		EXPECT_EQ(pins, c.pins);
	else
		EXPECT_STREQ(why, c.why);
}
const markcase markcases[] = {
	{"Strike", 0, {}, 0, 'X', 10, nullptr},
	{"StrikeLower", 4, {}, 0, 'x', 10, nullptr},
	{"Dash", 4, {}, 0, '-', 0, nullptr},
	{"ZeroForDash", 4, {}, 0, '0', 0, nullptr},
	{"Digit", 4, {}, 0, '7', 7, nullptr},
	{"Spare", 4, {7}, 1, '/', 3, nullptr},
	{"SpareAsDigit", 4, {7}, 1, '3', 3, nullptr},
	{"SpareFromNothing", 4, {0}, 1, '/', 10, nullptr},
	{"Ten", 4, {5, 3}, 2, 'T', 2, nullptr},
	{"TenAsDigit", 4, {5, 3}, 2, '2', 2, nullptr},
	{"OpenThird", 4, {5, 3}, 2, '1', 1, nullptr},
	{"TenthBonusStrike", 9, {10}, 1, 'X', 10, nullptr},
	{"TenthSecondBonusStrike", 9, {10, 10}, 1 + 1, 'X', 10, nullptr},
	{"TenthStrikeThenSpare", 9, {10, 7}, 2, '/', 3, nullptr},
	{"TenthSpareThenStrike", 9, {6, 4}, 2, 'X', 10, nullptr},
	{"TenthSpareThenDigit", 9, {6, 4}, 2, '8', 8, nullptr},
	{"TenthTen", 9, {5, 3}, 2, 'T', 2, nullptr},
	{"TooManyPins", 3, {8}, 1, '5', -1, "frame 4: only 2 pins stand"},
	{"OnePinStands", 3, {9}, 1, '5', -1, "frame 4: only 1 pin stands"},
	{"ThirdTooMany", 3, {5, 3}, 2, '3', -1, "frame 4: only 2 pins stand"},
	{"SlashFirst", 2, {}, 0, '/', -1, "frame 3: a / needs a ball before it"},
	{"SlashThird", 2, {5, 3}, 2, '/', -1,
	 "frame 3: / is the second ball that takes the rest of the pins; the third is T"},
	{"TFirst", 2, {}, 0, 'T', -1, "frame 3: a T needs two balls before it"},
	{"TSecond", 2, {5}, 1, 'T', -1, "frame 3: T is the third ball that takes the rest of the pins; the second is /"},
	{"XSecond", 2, {5}, 1, 'X', -1,
	 "frame 3: X is a strike, all ten pins at one ball; 5 stand here, and the ball that takes them is /"},
	{"XThird", 2, {5, 4}, 2, 'X', -1,
	 "frame 3: X is a strike, all ten pins at one ball; 1 stands here, and the ball that takes them is T"},
	// The tenth frame's pins set up again after a strike or a spare: no / or T may follow.
	{"TenthSlashAfterStrike", 9, {10}, 1, '/', -1, "frame 10: after the strike the pins are set up again, so this "
	 "ball is X, - or a digit; / is the second ball that takes the rest of the pins"},
	{"TenthTAfterSpare", 9, {5, 5}, 2, 'T', -1, "frame 10: after the spare the pins are set up again, so this "
	 "ball is X, - or a digit; T is the third ball that takes the rest of the pins"},
	{"TenthTAfterTwoStrikes", 9, {10, 10}, 2, 'T', -1, "frame 10: after the strike the pins are set up again, so "
	 "this ball is X, - or a digit; T is the third ball that takes the rest of the pins"},
	{"TenthSlashAfterSpare", 9, {0, 10}, 2, '/', -1, "frame 10: after the spare the pins are set up again, so this "
	 "ball is X, - or a digit; / is the second ball that takes the rest of the pins"},
	{"TenthBonusOver", 9, {10, 7}, 2, '8', -1, "frame 10: only 3 pins stand"},
	{"AfterStrike", 3, {10}, 1, '5', -1, "frame 4 is a strike: in frames 1 to 9 a strike has no other ball"},
	{"AfterSpare", 3, {7, 3}, 2, '5', -1, "frame 4 is a spare: in frames 1 to 9 a spare has no third ball"},
	{"AfterThree", 3, {7, 1, 1}, 3, '-', -1, "frame 4 is whole after three balls"},
	{"TenthWhole", 9, {10, 10, 10}, 3, 'X', -1, "frame 10 is whole"},
	{"TenthOpenWhole", 9, {5, 3, 1}, 3, '1', -1, "frame 10 is whole"},
	{"NoMark", 0, {}, 0, 'O', -1, "frame 1: \"O\" is no mark: a ball is X, /, T, -, or 0 to 9"},
	{"SmallT", 0, {5, 3}, 2, 't', -1, "frame 1: \"t\" is no mark: a ball is X, /, T, -, or 0 to 9"},
	{"ControlByte", 0, {}, 0, '\x1b', -1, "frame 1: the byte 0x1b is no mark: a ball is X, /, T, -, or 0 to 9"},
	// No mark at all is said first, whatever the frame holds.
	{"NoMarkAfterStrike", 3, {10}, 1, '?', -1, "frame 4: \"?\" is no mark: a ball is X, /, T, -, or 0 to 9"},
	{"NoMarkAfterWholeTenth", 9, {10, 10, 10}, 3, 'l', -1, "frame 10: \"l\" is no mark: a ball is X, /, T, -, or 0 to 9"},
};
INSTANTIATE_TEST_SUITE_P(Table, Mark, testing::ValuesIn(markcases),
	[](const testing::TestParamInfo<markcase> &i) { return std::string(i.param.name); });

// The boxes a game is written as: its marks, the frames up to the last with a ball.
TEST(Boxes, AsTheSheetWritesThem)
{
	int balls[maxfrm][maxbal] = {{10}, {7, 3}, {5, 3, 2}, {10}, {10}, {6, 2, 1}, {0, 10}, {9, 0, 0}, {10}, {10, 7, 2}};
	int n[maxfrm] = {1, 2, 3, 1, 1, 3, 2, 3, 1, 3};
	char out[boxlen];
	writeboxes(balls, n, out, sizeof out);
	EXPECT_STREQ(out, "X 7/ 53T X X 621 -/ 9-- X X72");
	int cut[maxfrm] = {1, 2, 1};
	writeboxes(balls, cut, out, sizeof out);
	EXPECT_STREQ(out, "X 7/ 5");
	int none[maxfrm] = {};
	writeboxes(balls, none, out, sizeof out);
	EXPECT_STREQ(out, "");
}

// The last frame with a ball, which the writer, the reader's messages and
// the entry screen all go by: -1 for a game of no ball, and a frame before
// an empty one when the game stops short.
TEST(Boxes, LastFrameWithABall)
{
	struct {
		int n[maxfrm];
		int last;
	} cases[] = {
		{{}, -1}, {{1}, 0}, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 9}, {{1, 2, 1, 2, 2, 1, 2, 2, 1, 3}, 9},
		{{1, 0, 0, 2}, 3}, {{2, 2, 1, 0, 0, 0, 0, 0, 0, 0}, 2},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.last);
		EXPECT_EQ(lastball(c.n), c.last);
		EXPECT_EQ(bowled(c.n), c.last >= 0);
	}
}

// A line as the companions read it, from the sheets file and the rules
// file alike: its carriage returns dropped (or, for the rules file, the
// one of a CR LF alone), a byte-order mark taken away at the start of the
// file and nowhere else, a line or a file too long where the reading
// stops, and a mark alone, as an editor saves an empty file, no line.
TEST(Lines, ReadAsTheCompanionsRead)
{
	struct {
		const char *bytes;
		bool lonecr;
		int max;
		long most;
		const char *lines;  // each line read, "|" after each, "+" for a line ending CR LF, "^" after a mark
		lineread last;      // what the last read found
	} cases[] = {
		{"a\nb\n", false, 8, -1, "a|b|", lnone},
		{"a\r\nb", false, 8, -1, "a+|b|", lnone},
		{"a\rb\r\r\n", false, 8, -1, "ab+|", lnone},
		{"a\rb\r\r\n\r", true, 8, -1, "a\rb\r+|\r|", lnone},
		{"\xef\xbb\xbf", false, 8, -1, "", lnone},
		{"\xef\xbb\xbf", true, 8, -1, "", lnone},
		{"\xef\xbb\xbf\n", false, 8, -1, "^|", lnone},
		{"\xef\xbb\xbf" "ab\r\n\xef\xbb\xbf" "c\n", false, 8, -1, "^ab+|\xef\xbb\xbf" "c|", lnone},
		{"\r\xef\xbb\xbf" "ab\n", false, 8, -1, "^ab|", lnone},
		{"\r\xef\xbb\xbf" "ab\n", true, 8, -1, "\r\xef\xbb\xbf" "ab|", lnone},
		{"\xef\xbb\xbf" "12345678\n", false, 8, -1, "^12345678|", lnone},
		{"123456789\n", false, 8, -1, "12345678|", llong},
		{"1234567\r\r\n", true, 8, -1, "1234567\r+|", lnone},
		{"12345678\r\r\n", true, 8, -1, "12345678|", llong},
		{"ab\ncd\nef\n", false, 8, 5, "ab|cd|", lfile},
		{"\r\r", false, 8, -1, "", lnone},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.bytes);
		std::FILE *f = std::tmpfile();
		ASSERT_NE(f, nullptr);
		std::fputs(c.bytes, f);
		std::rewind(f);
		linein r;
		linefrom(r, f, c.max, c.most, c.lonecr);
		std::string got;
		char text[16];
		lineread how;
		while ((how = readline(r, text, nullptr)) != lnone) {
			got += std::string(r.bom ? "^" : "") + std::string(text, static_cast<std::size_t>(r.len)) +
				(r.crlf ? "+" : "") + "|";
			if (how != lline)
				break;
		}
		std::fclose(f);
		EXPECT_EQ(got, c.lines);
		EXPECT_EQ(how, c.last);
	}
}

// Text in double quotes, as the sheets file quotes a name and the rules
// file a value: "" one quote inside, the closing quote where the text
// ends, and what does not fit in the buffer counted all the same.
TEST(Names, UnquotedAsRead)
{
	struct {
		const char *s;
		int size;
		const char *out;
		int end, bytes;  // end -1: no closing quote
	} cases[] = {
		{"\"Alpha\": X", 16, "Alpha", 7, 5}, {"\"a\"\"b\"", 16, "a\"b", 6, 3}, {"\"\"", 16, "", 2, 0},
		{"\"\"\"\"\"\"", 16, "\"\"", 6, 2}, {"\"open", 16, "open", -1, 4}, {"\"a\"\"", 16, "a\"", -1, 2},
		{"\"longer\" x", 4, "lon", 8, 6},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.s);
		char out[16];
		int bytes = -1;
		EXPECT_EQ(unquote(c.s, static_cast<int>(std::strlen(c.s)), 0, out, c.size, bytes), c.end);
		EXPECT_STREQ(out, c.out);
		EXPECT_EQ(bytes, c.bytes);
	}
}

// Every name skorvel can read comes back from the roster and the game
// line that the writers make of it, as it was.
TEST(Names, QuotedWhereNeededAndReadBack)
{
	const char *const names[] = {"Alpha", "", " a", "b ", "#1", "\"q", "a\"b", "match 1", "MATCH  2", "x:y", "A=B",
		"\t", "Zo\xc3\xab", "matchbox", "match0", "match 1:"};
	const char *const want[] = {"Alpha", "\"\"", "\" a\"", "\"b \"", "\"#1\"", "\"\"\"q\"", "a\"b", "\"match 1\"",
		"\"MATCH  2\"", "x:y", "A=B", "\"\t\"", "Zo\xc3\xab", "matchbox", "\"match0\"", "\"match 1:\""};
	int balls[maxfrm][maxbal] = {{10}}, n[maxfrm] = {1};
	for (std::size_t i = 0; i < std::size(names); i++) {
		SCOPED_TRACE(names[i]);
		char q[2 * rosnam + 3];
		quoted(names[i], q, sizeof q);
		EXPECT_STREQ(q, want[i]);
		std::string path = testing::TempDir() + "names.sheets";
		std::FILE *f = std::fopen(path.c_str(), "wb");
		ASSERT_NE(f, nullptr);
		putname(f, names[i]);
		for (int m = 0; m < maxmat; m++) {
			putmatch(f, m);
			putgame(f, names[i], balls, n, 10);
		}
		std::fclose(f);
		static sheets s;
		ASSERT_TRUE(readsheets(path.c_str(), s));
		complete(s);
		EXPECT_EQ(nerror, 0);
		ASSERT_EQ(s.nros, 1);
		EXPECT_STREQ(s.name[0], names[i]);
		for (int m = 0; m < maxmat; m++) {
			EXPECT_EQ(s.game[m][0].line, 4 + 3 * m);
			EXPECT_EQ(s.game[m][0].total, 10);
			EXPECT_EQ(s.game[m][0].n[0], 1);
		}
	}
}

// A line read as a match heading, strictly or loosely: loose is the shape
// of a heading slipped on ("match0", "match 2:"), and never a heading too.
TEST(Heading, StrictAndLoose)
{
	struct {
		const char *s;
		int strict, loose;  // the match read, -1 for none
	} cases[] = {
		{"match 0", 0, -1}, {"  MATCH\t2  ", 2, -1}, {"Match  12", 12, -1}, {"match0", -1, 0}, {"match 1:", -1, 1},
		{"match 2.", -1, 2}, {"match2:", -1, 2}, {"match", -1, -1}, {"match ", -1, -1}, {"match x", -1, -1},
		{"matchbox", -1, -1}, {"match 0 :", -1, -1}, {"match 0 1", -1, -1}, {"match 1:x", -1, -1},
		{"mach 1", -1, -1}, {"", -1, -1},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.s);
		int len = static_cast<int>(std::strlen(c.s)), m = -1;
		EXPECT_EQ(heading(c.s, len, m, false) ? m : -1, c.strict);
		EXPECT_EQ(heading(c.s, len, m, true) ? m : -1, c.loose);
	}
}

// Two names one letter apart, as a slip of the keys leaves them: a letter
// in place of another, left out or put in, a UTF-8 letter counted as one;
// not the same name, nor two letters apart, nor two swapped.
TEST(Names, OneLetterApart)
{
	struct {
		const char *a, *b;
		bool one;
	} cases[] = {
		{"Bravo", "Brav0", true}, {"Bravo", "Brvo", true}, {"Bravo", "Bravvo", true}, {"Bravo", "bravo", true},
		{"Ren\u00e9e", "Rene", true}, {"Ren\u00e9e", "Renee", true}, {"J\u00f6rgen", "J\u00fcrgen", true},
		{"A", "", true}, {"Ann", "Anna", true}, {"Bravo", "Bravo", false}, {"", "", false},
		{"Bravo", "Brvao", false}, {"Bravo", "Brv", false}, {"Bravo", "BRAVO", false}, {"Ren\u00e9e", "Ren", false},
		{"Ju\u0308rgen", "J\u00fcrgen", false},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(std::string(c.a) + " / " + c.b);
		EXPECT_EQ(oneletter(c.a, c.b), c.one);
		EXPECT_EQ(oneletter(c.b, c.a), c.one);
	}
	std::string longer(80, 'a'), other = longer + "b";  // past the letters compared: never one apart
	EXPECT_FALSE(oneletter(longer.c_str(), other.c_str()));
}
