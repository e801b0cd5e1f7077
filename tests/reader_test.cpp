// The score file reader: the leading-integer rule, the line read, convert
// and readscores.
#include <string>

#include <gtest/gtest.h>

#include "helpers.h"
#include "lines.h"
#include "reader.h"

// The leading-integer rule.
struct intcase {
	const char *name;
	const char *text;
	int want;
};
void PrintTo(const intcase &c, std::ostream *os) { *os << c.name; }
class ToInt : public testing::TestWithParam<intcase> {};
TEST_P(ToInt, Converts) { EXPECT_EQ(toint(GetParam().text), GetParam().want); }
const intcase intcases[] = {
	{"Empty", "", 0},
	{"Blanks", "   ", 0},
	{"Digit", "7", 7},
	{"AllWhiteSpace", " \t\n\v\f\r7", 7},
	{"Plus", "+4", 4},
	{"Minus", "-3", -3},
	{"TwoSigns", "--3", 0},
	{"SignThenBlank", "- 3", 0},
	{"Letter", "x", 0},
	{"DigitsThenLetter", "7x", 7},
	{"StopsAtBlank", "12 34", 12},
	{"NotWhiteSpaceCode28", "\x1c" "7", 0},
	{"NotWhiteSpaceCode160", "\xa0" "7", 0},
	{"Max16", "32767", 32767},
	{"Wraps32768", "32768", -32768},
	{"Wraps40000", "40000", -25536},
	{"Wraps123456", "123456", -7616},
	{"Wraps65535", "65535", -1},
	{"Wraps65536", "65536", 0},
	{"MinusWraps", "-32769", 32767},
	{"Wraps32Bits", "4294967297", 1},
	{"ManyDigits", "99999999999999999999", -1},
};
INSTANTIATE_TEST_SUITE_P(Table, ToInt, testing::ValuesIn(intcases), rowname<intcase>);

// The line read: three reads in a row with one limit, then the marks.
struct lncase {
	const char *name;
	std::string_view bytes;
	int n;
	const char *lines[3];
	bool eof, fail;
};
void PrintTo(const lncase &c, std::ostream *os) { *os << c.name; }
class Readln : public testing::TestWithParam<lncase> {};
TEST_P(Readln, ReadsLines)
{
	const lncase &c = GetParam();
	textin f = strin(c.bytes);
	char buf[50];
	for (int r = 0; r < 3; r++) {
		std::memset(buf, 'Z', sizeof buf);
		readln(f, buf, c.n);
		EXPECT_STREQ(buf, c.lines[r]) << "read " << r;
	}
	EXPECT_EQ(f.eof, c.eof);
	EXPECT_EQ(f.fail, c.fail);
	txtclose(f);
}
using namespace std::literals;
const lncase lncases[] = {
	{"Lines", "ab\ncd\n", 10, {"ab", "cd", ""}, true, true},
	{"EmptyFile", "", 10, {"", "", ""}, true, true},
	{"LastLineWithoutLineFeed", "ab\ncd", 10, {"ab", "cd", ""}, true, false},
	{"EightCharacters", "12345678\nx", 10, {"12345678", "x", ""}, true, false},
	{"NineLeaveTheLineFeed", "123456789\nx", 10, {"123456789", "", "x"}, true, false},
	{"TenSplit", "1234567890\nx", 10, {"123456789", "0", "x"}, true, false},
	{"FullBufferAtEnd", "123456789", 10, {"123456789", "", ""}, true, true},
	{"ScoreLimit", "123456789012345678901234567890123456789012345\n", 46,
		{"123456789012345678901234567890123456789012345", "", ""}, true, true},
	{"CrLf", "a\r\nb\r\n", 10, {"a", "b", ""}, true, true},
	{"LoneCrDropped", "a\rb\n\r\rc", 10, {"ab", "c", ""}, true, false},
	{"CrsDoNotCount", "1234\r\r\r\r\r5678\r\n", 10, {"12345678", "", ""}, true, true},
	{"CtrlZEnds", "a\n\x1a" "b\n", 10, {"a", "", ""}, true, true},
	{"CtrlZInLine", "ab\x1a" "cd\n", 10, {"ab", "", ""}, true, false},
	{"NulIsStored", "a\0b\nc"sv, 10, {"a", "c", ""}, true, false},
};
INSTANTIATE_TEST_SUITE_P(Table, Readln, testing::ValuesIn(lncases), rowname<lncase>);

// convert: the cells of one row, and one line break whatever the line.
struct cvcase {
	const char *name;
	const char *line;
	std::int16_t cells[maxcel + 1];  // ends at the first empty
};
void PrintTo(const cvcase &c, std::ostream *os) { *os << c.name; }
class Convert : public TableTest<cvcase> {};
TEST_P(Convert, FillsOneRow)
{
	const cvcase &c = GetParam();
	EXPECT_EQ(output([&] { convert(c.line, 2, 7); }), "\n");
	bool done = false;
	for (int k = 0; k < maxcel; k++) {
		done = done || c.cells[k] == empty;
		EXPECT_EQ(score[2][7][k], done ? empty : c.cells[k]) << "cell " << k;
	}
	for (int p = 0; p < maxply; p++)  // no other row is touched
		for (int r = 0; r < maxrow; r++)
			for (int k = 0; k < maxcel; k++)
				if (p != 2 || r != 7) {
					ASSERT_EQ(score[p][r][k], empty) << p << " " << r << " " << k;
				}
}
const cvcase cvcases[] = {
	{"Empty", "", {empty}},
	{"Numbers", "10 7 5 9 6 10 10 8 4 10 7 2", {10, 7, 5, 9, 6, 10, 10, 8, 4, 10, 7, 2, empty}},
	{"TwoBlanks", "7  8", {7, 0, 8, empty}},
	{"LeadingBlank", " 7 8", {0, 7, 8, empty}},
	{"TrailingBlank", "7 8 ", {7, 8, empty}},
	{"TwoTrailingBlanks", "7 8  ", {7, 8, 0, empty}},
	{"SignsAndLetters", "-3 +4 x 7x", {-3, 4, 0, 7, empty}},
	{"TabIsNoSeparator", "7\t8", {7, empty}},
	{"TabBeforeNumber", "\t7 8", {7, 8, empty}},
	{"SevenCharacters", "1234567 8", {-7616, 0, 8, empty}},
	{"EightCharacters", "12345678 9", {-7616, 8, 9, empty}},
	{"SixCharacters", "123456 7", {-7616, 7, empty}},
	{"ThirteenNumbers", "1 2 3 4 5 6 7 8 9 10 11 12 13", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, empty}},
	{"FortyFiveBlanks", "                                             ",
		{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, empty}},
};
INSTANTIATE_TEST_SUITE_P(Table, Convert, testing::ValuesIn(cvcases), rowname<cvcase>);

// readscores on whole files.
class Readscores : public Tables {
protected:
	std::string read(std::string_view bytes)
	{
		textin f = strin(bytes);
		std::string out = output([&] { readscores(f); });
		txtclose(f);
		return out;
	}
};

static const char example[] =
	"2\nAlpha\nBravo\n"
	"10 7 5 9 6 10 10 8 4 10 7 2\n3 2 0 4 1 3\n1 1 0 2\n"
	"8 3 10 0 7 9 6 10 5 6 8\n2 3 5 1 1 2 4 4\n3 4 1 0 0\n#\n"
	"6 7 10 8 5 9 4 10 3 7\n3 2 2 5 0 4 6 1\n1 0 0 1 0 1\n"
	"10 9 10 8 10 10 7 10 9 10 10 8\n1 2 3 1\n\n#\n"
	"5 10 7 6 10 8 9 4 10 8\n4 3 2 0 1 5 1\n0 2 1 0 0\n"
	"7 6 10 3 8 10 5 9 7 9 4\n2 4 5 2 3 0 3 1\n1 1 2 0\n#\n";

TEST_F(Readscores, Example)
{
	EXPECT_EQ(read(example), std::string(18, '\n'));
	EXPECT_EQ(num, 2);
	EXPECT_STREQ(name[0], "Alpha");
	EXPECT_STREQ(name[1], "Bravo");
	EXPECT_STREQ(name[2], "");
	const std::int16_t alpha0[maxcel] = {10, 7, 5, 9, 6, 10, 10, 8, 4, 10, 7, 2};
	const std::int16_t alpha8[maxcel] = {0, 2, 1, 0, 0, empty, empty, empty, empty, empty, empty, empty};
	const std::int16_t bravo4[maxcel] = {1, 2, 3, 1, empty, empty, empty, empty, empty, empty, empty, empty};
	for (int k = 0; k < maxcel; k++) {
		EXPECT_EQ(score[0][0][k], alpha0[k]) << k;
		EXPECT_EQ(score[1][4][k], bravo4[k]) << k;  // match 1, second-ball row
		EXPECT_EQ(score[1][5][k], empty) << k;      // the empty line
		EXPECT_EQ(score[0][8][k], alpha8[k]) << k;  // match 2, third-ball row
		for (int r = 0; r < maxrow; r++) {
			EXPECT_EQ(score[2][r][k], empty);
			EXPECT_EQ(score[3][r][k], empty);
		}
	}
}

// Files that must read exactly like the example.
TEST_F(Readscores, SameTablesAsExample)
{
	read(example);
	std::int16_t want[maxply][maxrow][maxcel];
	std::memcpy(want, score, sizeof want);
	std::string crlf;
	for (char c : std::string(example))
		crlf += c == '\n' ? "\r\n" : std::string(1, c);
	std::string base(example);
	const std::string variants[] = {
		crlf,
		base.substr(0, base.size() - 1),      // no last line feed
		base + "\x1a" "garbage\n",            // Ctrl-Z after the end
		base + "anything at all\n#\n",        // text after the last separator
		base.substr(0, base.size() - 2) + "#### a long last separator\n",
	};
	for (const std::string &v : variants) {
		SCOPED_TRACE(v);
		preset();
		EXPECT_EQ(read(v), std::string(18, '\n'));
		EXPECT_EQ(num, 2);
		EXPECT_STREQ(name[0], "Alpha");
		EXPECT_STREQ(name[1], "Bravo");
		EXPECT_EQ(std::memcmp(want, score, sizeof want), 0);
	}
}

// Faults that put the reading out of step, in files built so that the
// shifted lines still close every block: what lands in the tables.
struct shiftcase {
	const char *name;
	const char *bytes;
	int num;
	const char *names[maxply];
	int breaks;
};
void PrintTo(const shiftcase &c, std::ostream *os) { *os << c.name; }
class Shifted : public TableTest<shiftcase> {};
TEST_P(Shifted, ReadsOutOfStep)
{
	const shiftcase &c = GetParam();
	textin f = strin(c.bytes);
	EXPECT_EQ(output([&] { readscores(f); }), std::string(static_cast<std::size_t>(c.breaks), '\n'));
	txtclose(f);
	EXPECT_EQ(num, c.num);
	for (int p = 0; p < maxply; p++)
		EXPECT_STREQ(name[p], c.names[p]) << "name " << p;
}
#define BLOCK3 "\n\n\n#\n"
#define BLOCK6 "\n\n\n\n\n\n#\n"
#define BLOCK9 "\n\n\n\n\n\n\n\n\n#\n"
const shiftcase shiftcases[] = {
	// The count field is "03": the line break is the first name.
	{"CountOfTwoCharacters", "03\nAlpha\nBravo\n" BLOCK9 BLOCK9 BLOCK9, 3, {"", "Alpha", "Bravo", ""}, 27},
	{"BlankBeforeCount", " 2\nAlpha\n" BLOCK6 BLOCK6 BLOCK6, 2, {"", "Alpha", "", ""}, 18},
	// Nine characters: the line break left over is the next name.
	{"NameOfNine", "2\nAbcdefghi\n" BLOCK6 BLOCK6 BLOCK6, 2, {"Abcdefghi", "", "", ""}, 18},
	{"NameOfTen", "2\nAbcdefghij\n" BLOCK6 BLOCK6 BLOCK6, 2, {"Abcdefghi", "j", "", ""}, 18},
	{"NameKeepsBlanks", "1\n A  b \n" BLOCK3 BLOCK3 BLOCK3, 1, {" A  b ", "", "", ""}, 9},
	// The count is taken from the first two characters, the rest is a name.
	{"CountAndNameJoined", "1Ann\n" BLOCK3 BLOCK3 BLOCK3, 1, {"nn", "", "", ""}, 9},
	{"CountCrLf", "1\r\nAnn\r\n" BLOCK3 BLOCK3 BLOCK3, 1, {"Ann", "", "", ""}, 9},
};
INSTANTIATE_TEST_SUITE_P(Table, Shifted, testing::ValuesIn(shiftcases), rowname<shiftcase>);

TEST_F(Readscores, JoinedCountAndName)
{
	std::string joined(example);
	joined.erase(1, 1);  // "2Alpha": the count field is "2A"
	EXPECT_EQ(read(joined), std::string(18, '\n'));
	EXPECT_EQ(num, 2);
	EXPECT_STREQ(name[0], "lpha");
	EXPECT_STREQ(name[1], "Bravo");
	EXPECT_EQ(score[1][8][3], 0);
}

TEST_F(Readscores, NoPlayers)
{
	EXPECT_EQ(read("0\n#\n#\n#\n"), "");
	EXPECT_EQ(num, 0);
	EXPECT_STREQ(name[0], "");
}

TEST_F(Readscores, NameOfEightAndSeparatorOfEight)
{
	EXPECT_EQ(read("1\nAbcdefgh\n\n\n\n#2345678\n\n\n\n#\n\n\n\n#\n"), std::string(9, '\n'));
	EXPECT_STREQ(name[0], "Abcdefgh");
}

// The ends of a run that readscores finds itself; their bytes are checked
// end to end on the built program.
class ReadscoresDeathTest : public Tables {};
TEST_F(ReadscoresDeathTest, Ends)
{
	const std::string cases[] = {
		"",
		"2",
		"00\n#\n#\n#\n",
		" #\n#\n#\n",
		"1\nA\n\n\n\n\n#\n#\n",   // an extra line
		"1\nA\n\n\n#\n#\n#\n",    // a missing line
		"1\nAbcdefghi\n\n\n\n#\n#\n#\n",  // a name of nine
		"5\n",
		"99\n",
	};
	for (const std::string &c : cases) {
		SCOPED_TRACE(c);
		preset();
		textin f = strin(c);
		EXPECT_EXIT(readscores(f), testing::ExitedWithCode(fatalstatus), "");
		txtclose(f);
	}
}
