// The text routines: every byte of a score file shown without a control
// code reaching a terminal, valid UTF-8 kept as it is, the columns a
// terminal gives it, and the JSON's UTF-8 for any byte.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "checker.h"
#include "utf8.h"

struct textcase {
	const char *name;
	std::string_view bytes;
	const char *shown;  // as the messages show it
	int cols;           // the columns it takes on a terminal
	std::string_view utf8;  // as the JSON writes it: bytes of no UTF-8 character as U+FFFD, one for each
	                        // start of a character cut short and one for each other byte
};
void PrintTo(const textcase &c, std::ostream *os) { *os << c.name; }
class Text : public testing::TestWithParam<textcase> {};

TEST_P(Text, ShownAndCounted)
{
	const textcase &c = GetParam();
	const char *s = c.bytes.data();
	int len = static_cast<int>(c.bytes.size());
	EXPECT_STREQ(shown(s, len), c.shown);
	EXPECT_EQ(width(shown(s, len)), c.cols);
	std::string out;
	char one[4];
	for (int k = 0, n; k < len;) {
		k += recode(s, len, k, one, &n);
		out.append(one, static_cast<std::size_t>(n));
	}
	EXPECT_EQ(out, c.utf8);
}

using namespace std::literals;
#define FFFD "\xef\xbf\xbd"  // U+FFFD
const textcase textcases[] = {
	{"Plain", "Alpha", "Alpha", 5, "Alpha"},
	{"BackslashAsItIs", "a\\b", "a\\b", 3, "a\\b"},
	{"Tab", "a\tb", "a\\tb", 4, "a\tb"},
	{"Escape", "\x1b[2J", "\\x1b[2J", 7, "\x1b[2J"},
	{"Nul", "a\0b"sv, "a\\x00b", 6, "a\0b"sv},
	{"Delete", "\x7f", "\\x7f", 4, "\x7f"},
	{"C1NextLine", "\xc2\x85", "\\xc2\\x85", 8, "\xc2\x85"},
	{"C1Last", "\xc2\x9f", "\\xc2\\x9f", 8, "\xc2\x9f"},
	{"NoBreakSpaceAfterC1", "\xc2\xa0", "\xc2\xa0", 1, "\xc2\xa0"},
	{"Accented", "J\xc3\xbcrgen", "J\xc3\xbcrgen", 6, "J\xc3\xbcrgen"},
	{"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf", 8, FFFD FFFD},
	{"OverlongThree", "\xe0\x80\xaf", "\\xe0\\x80\\xaf", 12, FFFD FFFD FFFD},
	{"OverlongFour", "\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf", 16, FFFD FFFD FFFD FFFD},
	{"TruncatedAtTheEnd", "ab\xe2\x82", "ab\\xe2\\x82", 10, "ab" FFFD},
	{"TruncatedBeforeASCII", "\xe2\x82x", "\\xe2\\x82x", 9, FFFD "x"},
	{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80", 12, FFFD FFFD FFFD},
	{"LastBeforeSurrogates", "\xed\x9f\xbf", "\xed\x9f\xbf", 1, "\xed\x9f\xbf"},
	{"LargestCodePoint", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf", 1, "\xf4\x8f\xbf\xbf"},
	{"PastTheLargest", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", 16, FFFD FFFD FFFD FFFD},
	{"InvalidLeads", "\xff\xfe\xf8", "\\xff\\xfe\\xf8", 12, FFFD FFFD FFFD},
	{"LoneContinuation", "\x80", "\\x80", 4, FFFD},
	{"LatinOneByte", "\xc3", "\\xc3", 4, FFFD},
	{"TruncatedFour", "\xf0\x9f\x8ex", "\\xf0\\x9f\\x8ex", 13, FFFD "x"},
	{"DoubleWidth", "\xe5\xb1\xb1\xe7\x94\xb0", "\xe5\xb1\xb1\xe7\x94\xb0", 4, "\xe5\xb1\xb1\xe7\x94\xb0"},
	{"Combining", "e\xcc\x81", "e\xcc\x81", 1, "e\xcc\x81"},
};
#undef FFFD
INSTANTIATE_TEST_SUITE_P(Table, Text, testing::ValuesIn(textcases),
	[](const testing::TestParamInfo<textcase> &i) { return std::string(i.param.name); });
