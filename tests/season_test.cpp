// The season's own small routines in their tables: which two names may be
// one bowler's, and how points are written.
#include <gtest/gtest.h>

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
