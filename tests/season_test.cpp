// The season's own small routines in their tables: which two names may be
// one bowler's, a name's letters without their accents, how points are
// written, the order of a folder's names and a night's date.
#include <gtest/gtest.h>

#include "dates.h"
#include "listing.h"
#include "names.h"
#include "text.h"
#include "wording.h"

struct alikecase {
	const char *name;
	const char *a, *b;
	// False for "Same" too: two identical spellings are not a pair to report, so true needs names
	// that differ in bytes yet match once case, outer blanks and accent encoding are set aside.
	bool alike;
};
void PrintTo(const alikecase &c, std::ostream *os) { *os << c.name; }
class Lookalike : public testing::TestWithParam<alikecase> {};
TEST_P(Lookalike, SaysWhetherTwoNamesMayBeOneBowlers)
{
	EXPECT_EQ(lookalike(GetParam().a, GetParam().b), GetParam().alike);
	EXPECT_EQ(lookalike(GetParam().b, GetParam().a), GetParam().alike);
}
const alikecase alikecases[] = {
	{"Same", "Alpha", "Alpha", false},
	{"Case", "Alpha", "aLPHA", true},
	{"BlankAtEnd", "Alpha ", "Alpha", true},
	{"BlanksAtBothEnds", "  Alpha", "Alpha  ", true},
	{"BlankInside", "Ann Lee", "AnnLee", false},
	{"AnotherName", "Alpha", "Alps", false},
	{"LatinCapital", "\xc3\x9cMIT", "\xc3\xbcmit", true},           // ÜMIT, ümit
	{"AccentStoredApart", "Zo\xc3\xab", "Zoe\xcc\x88", true},       // ë, e and U+0308
	{"AccentApartAndCase", "J\xc3\xb6rg", "JO\xcc\x88RG", true},    // ö, O and U+0308
	{"TwoAccentsOfTheirOwn", "J\xc3\xb6rg", "J\xc3\xbcrg", false},  // ö, ü
	{"AccentAgainstNone", "Ren\xc3\xa9" "e", "Renee", true},          // Renée
	{"CombiningAccentAgainstNone", "Rene\xcc\x81" "e", "Renee", true},
	{"ExtendedAAndCase", "\xc5\x81UKASZ", "Lukasz", true},            // Ł
	{"TwoAccentsAndAnother", "Dvo\xc5\x99\xc3\xa1k", "Dvorak", true},  // ř, á
	{"AccentAndAnotherLetter", "Ren\xc3\xa9" "e", "Renea", false},
	{"TimesIsNoCapital", "a\xc3\x97", "a\xc3\xb7", false},          // ×, ÷
	{"EmptyAndABlank", "", " ", true},
};
INSTANTIATE_TEST_SUITE_P(Table, Lookalike, testing::ValuesIn(alikecases),
	[](const testing::TestParamInfo<alikecase> &i) { return std::string(i.param.name); });

// The accent folding itself: each letter of Latin-1 and Latin Extended-A
// as its base letter, the ends of the table's range, what it leaves alone.
struct basecase {
	const char *name;
	const char *nm;
	int size;  // of the buffer
	const char *base;
};
void PrintTo(const basecase &c, std::ostream *os) { *os << c.name; }
class Baseletters : public testing::TestWithParam<basecase> {};
TEST_P(Baseletters, WritesEachLetterAsItsBase)
{
	char out[64];
	baseletters(GetParam().nm, out, GetParam().size);
	EXPECT_STREQ(out, GetParam().base);
}
const basecase basecases[] = {
	{"AsciiMadeSmall", "ALPHA bravo", 64, "alpha bravo"},
	{"BlanksAtTheEnds", "  Ann Lee ", 64, "ann lee"},
	{"Latin1Capitals", "\xc3\x80\xc3\x81\xc3\x82\xc3\x83\xc3\x84\xc3\x85\xc3\x87\xc3\x88\xc3\x91\xc3\x98\xc3\x9d", 64,
		"aaaaaacenoy"},  // À Á Â Ã Ä Å Ç È Ñ Ø Ý
	{"Latin1Small", "\xc3\xa0\xc3\xa7\xc3\xab\xc3\xaf\xc3\xb0\xc3\xb6\xc3\xb8\xc3\xbc\xc3\xbf", 64,
		"aceidoouy"},  // à ç ë ï ð ö ø ü ÿ
	{"TwoLetters", "\xc3\x86sa Stra\xc3\x9f" "e \xc5\x92uvre \xc4\xb2ssel", 64,
		"aesa strasse oeuvre ijssel"},  // Æ ß Œ Ĳ
	{"ExtendedA", "\xc5\x81\xc3\xb3" "d\xc5\xba \xc4\x8c\xc4\x91\xc4\x9f\xc4\xb1\xc5\x88\xc5\xa1\xc5\xbe", 64,
		"lodz cdginsz"},  // Ł ó ź, Č đ ğ ı ň š ž
	{"FirstAndLastOfTheTable", "\xc3\x80\xc5\xbf", 64, "as"},  // U+00C0 À, U+017F ſ
	{"JustOutsideTheTable", "\xc2\xbf\xc6\x80", 64, "\xc2\xbf\xc6\x80"},  // U+00BF ¿, U+0180 ƀ
	{"NoBaseLetter", "a\xc3\x97\xc3\xb7\xc3\xbe\xc4\xb8\xc5\x8b", 64,
		"a\xc3\x97\xc3\xb7\xc3\xbe\xc4\xb8\xc5\x8b"},  // × ÷ þ ĸ ŋ
	{"CapitalsWithoutABase", "\xc3\x9e\xc5\x8a", 64, "\xc3\xbe\xc5\x8b"},  // Þ Ŋ as þ ŋ
	{"CombiningMarksDropped", "e\xcc\x80" "e\xcc\x81\xcd\xaf" "x", 64, "eex"},  // U+0300, U+0301, U+036F
	{"NextAfterTheMarksKept", "e\xcd\xb0", 64, "e\xcd\xb0"},  // U+0370
	{"OtherScriptsAsTheyAre", "\xe6\x9d\x8e\xd0\x96", 64, "\xe6\x9d\x8e\xd0\x96"},  // 李 Ж
	{"ByteThatIsNoUtf8", "A\xc3", 64, "a\xc3"},
	{"CutToTheBuffer", "Stra\xc3\x9f" "e", 6, "stras"},
};
INSTANTIATE_TEST_SUITE_P(Table, Baseletters, testing::ValuesIn(basecases),
	[](const testing::TestParamInfo<basecase> &i) { return std::string(i.param.name); });

struct pointscase {
	const char *name;
	// 40 is 40/120, a third, written "0.33"; 360 divides evenly and gets no decimals.
	long long p;  // in 120ths
	const char *text;
};
void PrintTo(const pointscase &c, std::ostream *os) { *os << c.name; }
class Points : public testing::TestWithParam<pointscase> {};
// EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
TEST_P(Points, WholeOrTwoDecimals) { EXPECT_STREQ(pointstext(GetParam().p), GetParam().text); }
const pointscase pointscases[] = {
	{"None", 0, "0"},
	{"Whole", 360, "3"},
	{"Half", 60, "0.50"},
	{"Third", 40, "0.33"},
	{"TwoThirds", 80, "0.67"},
	{"ATenthInFour", 3, "0.03"},  // 0.025, a half upward
	{"ManyAndAQuarter", 120 * 1234 + 30, "1234.25"},
};
INSTANTIATE_TEST_SUITE_P(Table, Points, testing::ValuesIn(pointscases),
	[](const testing::TestParamInfo<pointscase> &i) { return std::string(i.param.name); });

// The points as the text and the page show them: every share that 120ths
// give in its lowest terms, a vulgar fraction where Unicode has one, else
// superscript, fraction slash and subscript; the fraction alone below 1.
struct showncase {
	const char *name;
	long long p;  // in 120ths
	const char *text;
	int cols;  // on a terminal
};
void PrintTo(const showncase &c, std::ostream *os) { *os << c.name; }
class PointsShown : public testing::TestWithParam<showncase> {};
TEST_P(PointsShown, WholeAndFraction)
{
	EXPECT_STREQ(pointsshown(GetParam().p), GetParam().text);
	EXPECT_EQ(width(pointsshown(GetParam().p)), GetParam().cols);
}
const showncase showncases[] = {
	{"None", 0, "0", 1},
	{"Whole", 360, "3", 1},
	{"HalfAlone", 60, "\u00bd", 1},
	{"FiveAndAHalf", 660, "5\u00bd", 2},
	{"OneAndAThird", 160, "1\u2153", 2},
	{"TwoThirds", 80, "\u2154", 1},
	{"Quarter", 30, "\u00bc", 1},
	{"ThreeQuarters", 90, "\u00be", 1},
	{"Fifths", 120 + 24, "1\u2155", 2},
	{"TwoFifths", 48, "\u2156", 1},
	{"ThreeFifths", 72, "\u2157", 1},
	{"FourFifths", 96, "\u2158", 1},
	{"Sixth", 20, "\u2159", 1},
	{"FiveSixths", 100, "\u215a", 1},
	{"Eighth", 15, "\u215b", 1},
	{"ThreeEighths", 45, "\u215c", 1},
	{"FiveEighths", 75, "\u215d", 1},
	{"SevenEighths", 105, "\u215e", 1},
	{"Tenth", 12, "\u2152", 1},
	{"ThreeTenthsHasNone", 36, "\u00b3\u2044\u2081\u2080", 4},
	{"TwelfthAfterAWhole", 130, "1\u00b9\u2044\u2081\u2082", 5},
	{"ElevenTwelfths", 110, "\u00b9\u00b9\u2044\u2081\u2082", 5},
	{"OneOfOneHundredTwenty", 1, "\u00b9\u2044\u2081\u2082\u2080", 5},
	{"SevenFifteenths", 56, "\u2077\u2044\u2081\u2085", 4},
	{"ManyAndAQuarter", 120 * 1234 + 30, "1234\u00bc", 5},
};
INSTANTIATE_TEST_SUITE_P(Table, PointsShown, testing::ValuesIn(showncases),
	[](const testing::TestParamInfo<showncase> &i) { return std::string(i.param.name); });

struct ordercase {
	const char *name;
	const char *a, *b;  // a goes before b
};
void PrintTo(const ordercase &c, std::ostream *os) { *os << c.name; }
class NameOrder : public testing::TestWithParam<ordercase> {};
TEST_P(NameOrder, RunsOfDigitsAsNumbers)
{
	EXPECT_LT(namecmp(GetParam().a, GetParam().b), 0);
	EXPECT_GT(namecmp(GetParam().b, GetParam().a), 0);
	EXPECT_EQ(namecmp(GetParam().a, GetParam().a), 0);
}
const ordercase ordercases[] = {
	{"NumbersNotBytes", "week2.txt", "week10.txt"},
	{"LeadingZerosByBytesOnceEqual", "n07.txt", "n7.txt"},
	{"LeadingZerosThenTheNumber", "n007.txt", "n8.txt"},
	{"ZeroAndZeros", "a0", "a00"},
	{"LongerThanAnyInteger", "9999999999999999999999.txt", "10000000000000000000000.txt"},
	{"ThenTheRest", "2026-09-03-a.txt", "2026-09-03-b.txt"},
	{"RunsOneByOne", "2026-9-10.txt", "2026-10-3.txt"},
	{"PrefixFirst", "week1", "week1.txt"},
	{"DigitBeforeLetter", "a1", "ab"},
	{"BytesAboveAscii", "Zeta.txt", "\xc3\x89t\xc3\xa9.txt"},  // Été
};
INSTANTIATE_TEST_SUITE_P(Table, NameOrder, testing::ValuesIn(ordercases),
	[](const testing::TestParamInfo<ordercase> &i) { return std::string(i.param.name); });

struct datecase {
	const char *name;
	const char *path;
	int date;  // yyyymmdd, 0 for none
};
void PrintTo(const datecase &c, std::ostream *os) { *os << c.name; }
class FileDate : public testing::TestWithParam<datecase> {};
TEST_P(FileDate, FirstRealDateOfTheNameThenOfTheFolder) { EXPECT_EQ(filedate(GetParam().path), GetParam().date); }
const datecase datecases[] = {
	{"Name", "season/2026-09-03-a.txt", 20260903},
	{"NameBeforeFolder", "2026-09-10/2026-09-03.txt", 20260903},
	{"Folder", "nights/2026-09-10/lane1.txt", 20260910},
	{"OnlyTheLastFolder", "2026-09-10/lanes/1.txt", 0},
	{"NoFolder", "lane1.txt", 0},
	{"FirstOfTwo", "2026-09-03 and 2026-09-10.txt", 20260903},
	{"DigitBefore", "12026-09-03.txt", 0},
	{"DigitAfter", "2026-09-031.txt", 0},
	{"LettersAround", "x2026-09-03y.txt", 20260903},
	{"NotOnTheCalendarThenOne", "2026-13-01-2026-09-03.txt", 20260903},
	{"MonthZero", "2026-00-10.txt", 0},
	{"DayZero", "2026-09-00.txt", 0},
	{"ThirtyFirstOfApril", "2026-04-31.txt", 0},
	{"LeapDay", "2024-02-29.txt", 20240229},
	{"NoLeapDay", "2026-02-29.txt", 0},
	{"CenturyNoLeap", "1900-02-29.txt", 0},
	{"FourCenturiesLeap", "2000-02-29.txt", 20000229},
	{"YearZero", "0000-01-01.txt", 0},
	{"YearOne", "0001-01-01.txt", 10101},
	{"OtherSeparators", "2026.09.03.txt", 0},
};
INSTANTIATE_TEST_SUITE_P(Table, FileDate, testing::ValuesIn(datecases),
	[](const testing::TestParamInfo<datecase> &i) { return std::string(i.param.name); });
