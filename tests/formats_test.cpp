// The checker's formats write a diagnostic's notes with it: under their
// error or warning in the text, inside it in the JSON, and on the page both
// beside the game and, for an error, in the banner.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "checker.h"
#include "helpers.h"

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
