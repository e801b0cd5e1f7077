// Shared pieces of the unit tests: the tables as a run starts, a score file
// made of given bytes, and standard output caught as a string.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <process.h>
#endif

#include "console.h"
#include "tables.h"

// The status that exit(-1) leaves: 255 where a status has 8 bits.
#ifdef _WIN32
inline constexpr int fatalstatus = -1;
#else
inline constexpr int fatalstatus = 255;
#endif

// A file of its own for this test, removed when it is closed. The Windows C
// library's tmpfile() picks its name from the clock and can hand one name to
// two tests that start at once (or fail); a name with the process id in it
// cannot collide.
inline std::FILE *scratch()
{
#ifdef _WIN32
	static unsigned n = 0;
	char tmpname[64];
	std::snprintf(tmpname, sizeof tmpname, "strin-%lu-%u.tmp", static_cast<unsigned long>(_getpid()), n++);
	std::FILE *fp = std::fopen(tmpname, "w+bD");
#else
	std::FILE *fp = std::tmpfile();
#endif
	if (fp == nullptr) {
		std::perror("a scratch file for the test");
		std::abort();
	}
	return fp;
}

// An input file that holds exactly these bytes, read from the start.
inline textin strin(std::string_view bytes)
{
	std::FILE *fp = scratch();
	std::fwrite(bytes.data(), 1, bytes.size(), fp);
	std::rewind(fp);
	return {fp, false, false};
}

// The bytes that f writes to standard output, caught by GoogleTest's own
// redirection of the descriptor, which works on every platform it runs on.
template <class F> std::string output(F f)
{
	std::fflush(stdout);
	testing::internal::CaptureStdout();
	f();
	std::fflush(stdout);
	return testing::internal::GetCapturedStdout();
}

// A fixture that starts every test with the tables as a run starts.
class Tables : public testing::Test {
protected:
	void SetUp() override { preset(); }
};

// A table whose every row starts with the tables as a run starts.
template <class Row> class TableTest : public testing::TestWithParam<Row> {
protected:
	void SetUp() override { preset(); }
};

// Names a table row by its name field in test names and failure messages.
template <class Row> std::string rowname(const testing::TestParamInfo<Row> &i)
{
	return i.param.name;
}
