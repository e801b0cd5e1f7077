// The writers that the formats share take any bytes and write no byte as a
// letter that it is not; and the checker's formats write a diagnostic's
// notes with it: under their error or warning in the text, inside it in the
// JSON, and on the page both beside the game and, for an error, in the
// banner.
#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "checker.h"
#include "formats.h"
#include "helpers.h"

struct bytescase {
	const char *name;
	std::string_view bytes;
	const char *json;  // jsonstr's string, quotes and all
	const char *csv;   // csvfield's field
	const char *html;  // htmltext's text
};
void PrintTo(const bytescase &c, std::ostream *os) { *os << c.name; }
class Bytes : public testing::TestWithParam<bytescase> {};

TEST_P(Bytes, WrittenAsThemselvesOrAsNoLetter)
{
	const bytescase &c = GetParam();
	std::string s(c.bytes);  // csvfield takes a string that ends at its NUL
	int len = static_cast<int>(s.size());
	EXPECT_EQ(output([&] { jsonstr(stdout, s.c_str(), len); }), c.json);
	EXPECT_EQ(output([&] { csvfield(stdout, s.c_str()); }), c.csv);
	EXPECT_EQ(output([&] { htmltext(stdout, s.c_str(), len); }), c.html);
}

#define FFFD "\xef\xbf\xbd"  // U+FFFD
// The byte C3 alone and the letter it would be in Latin-1, U+00C3, differ
// in every format; so do bytes FF FE and the letters U+00FF U+00FE.
const bytescase bytescases[] = {
	{"Plain", "Alpha", "\"Alpha\"", "\"Alpha\"", "Alpha"},
	{"Accented", "J\xc3\xb6rg", "\"J\xc3\xb6rg\"", "\"J\xc3\xb6rg\"", "J\xc3\xb6rg"},
	{"LatinOneByte", "\xc3", "\"" FFFD "\"", "\"" FFFD "\"", "\\xc3"},
	{"TheLetterItWouldBe", "\xc3\x83", "\"\xc3\x83\"", "\"\xc3\x83\"", "\xc3\x83"},
	{"ByteOrderOfUTF16", "\xff\xfe.txt", "\"" FFFD FFFD ".txt\"", "\"" FFFD FFFD ".txt\"", "\\xff\\xfe.txt"},
	{"TheLettersTheyWouldBe", "\xc3\xbf\xc3\xbe", "\"\xc3\xbf\xc3\xbe\"", "\"\xc3\xbf\xc3\xbe\"", "\xc3\xbf\xc3\xbe"},
	{"CutShortThenASCII", "\xe2\x82x", "\"" FFFD "x\"", "\"" FFFD "x\"", "\\xe2\\x82x"},
	{"Overlong", "\xc0\xaf", "\"" FFFD FFFD "\"", "\"" FFFD FFFD "\"", "\\xc0\\xaf"},
	{"Surrogate", "\xed\xa0\x80", "\"" FFFD FFFD FFFD "\"", "\"" FFFD FFFD FFFD "\"", "\\xed\\xa0\\x80"},
	{"QuotesAndBackslash", "a\"b\\", "\"a\\\"b\\\\\"", "\"a\"\"b\\\"", "a&quot;b\\"},
	{"ControlAndMarkup", "<\x1b>&'", "\"<\\u001b>&'\"", "\"<\x1b>&'\"", "&lt;\xe2\x90\x9b&gt;&amp;&#39;"},
	{"Formula", "=1+\xc3", "\"=1+" FFFD "\"", "\"'=1+" FFFD "\"", "=1+\\xc3"},
};
#undef FFFD
INSTANTIATE_TEST_SUITE_P(Table, Bytes, testing::ValuesIn(bytescases),
	[](const testing::TestParamInfo<bytescase> &i) { return std::string(i.param.name); });

// How many times s holds t.
static int count(const std::string &s, const std::string &t)
{
	int n = 0;
	for (std::size_t at = s.find(t); at != std::string::npos; at = s.find(t, at + 1))
		n++;
	return n;
}

class Notes : public testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(check(EXAMPLES "/mistakes.txt"));
		ASSERT_EQ(ndiag, 4);  // three errors and a warning, each beside its game
		for (int d = 0; d < ndiag; d++)
			note(d, 1, d + 1, "the %s note of this one", d % 2 ? "odd" : "even");
	}
};

TEST_F(Notes, UnderTheirDiagnosticInTheText)
{
	std::string out = output([] { printdiags(stdout, false); });
	for (int i = 0; i < ndiag; i++) {
		std::string line = std::to_string(nth(i).line) + ":" + std::to_string(nth(i).col) + ": " +
			(nth(i).error ? "error: " : "warning: ") + nth(i).text + "\n";
		std::string under = line + EXAMPLES "/mistakes.txt:1:" + std::to_string(nth(i).notes[0].col) +
			": note: " + nth(i).notes[0].text + "\n";
		EXPECT_EQ(count(out, under), 1) << under << "\n" << out;
	}
}

TEST_F(Notes, InsideTheirDiagnosticInTheJson)
{
	std::string out = output([] { json(); });
	EXPECT_EQ(count(out, "\"notes\":[{\"line\":1,\"column\":"), 4) << out;
	EXPECT_EQ(count(out, ",\"message\":\"the odd note of this one\"}]"), 2) << out;
}

TEST_F(Notes, BesideTheGameAndInTheBanner)
{
	std::string out = output([] {
		options o = {fhtml, false, false, nullptr, "mistakes.txt", 1};
		begin(o);
		body(o);
		end(o);
	});
	std::size_t banner = out.find("<div class=\"banner\""), standings = out.find("<table class=\"standings\"");
	ASSERT_NE(banner, std::string::npos);
	ASSERT_LT(banner, standings);
	for (int i = 0; i < ndiag; i++) {
		std::string item = std::string(nth(i).error ? "<li class=\"error\">" : "<li class=\"warning\">") + "Line " +
			std::to_string(nth(i).line) + ", column " + std::to_string(nth(i).col) + ", ";
		std::string note = "<li class=\"note\">Line 1, column " + std::to_string(nth(i).notes[0].col) + ", note: the ";
		EXPECT_EQ(count(out, item), nth(i).error ? 2 : 1) << item;
		EXPECT_EQ(count(out, note), nth(i).error ? 2 : 1) << note;
		EXPECT_LT(out.find(item), out.find(note)) << note;
		if (nth(i).error) {
			EXPECT_LT(out.find(note), standings) << "in the banner: " << note;
		}
	}
}
