// The season's own small routines in their tables: which two names may be
// one bowler's, how points are written, the order of a folder's names and
// a night's date.
#include <gtest/gtest.h>

#include "dates.h"
#include "listing.h"
#include "names.h"
#include "wording.h"

struct alikecase {
	const char *name;
	const char *a, *b;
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
	{"AccentAgainstNone", "Zo\xc3\xab", "Zoe", false},
	{"TimesIsNoCapital", "a\xc3\x97", "a\xc3\xb7", false},          // ×, ÷
	{"EmptyAndABlank", "", " ", true},
};
INSTANTIATE_TEST_SUITE_P(Table, Lookalike, testing::ValuesIn(alikecases),
	[](const testing::TestParamInfo<alikecase> &i) { return std::string(i.param.name); });

struct pointscase {
	const char *name;
	long long p;  // in 120ths
	const char *text;
};
void PrintTo(const pointscase &c, std::ostream *os) { *os << c.name; }
class Points : public testing::TestWithParam<pointscase> {};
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
