// Shared pieces of the unit tests: the tables as a run starts, a score file
// made of given bytes, and standard output caught as a string.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "console.h"
#include "tables.h"

// The status that exit(-1) leaves: 255 where a status has 8 bits.
#ifdef _WIN32
inline constexpr int fatalstatus = -1;
#else
inline constexpr int fatalstatus = 255;
#endif

// An input file that holds exactly these bytes, read from the start.
inline textin strin(std::string_view bytes)
{
	std::FILE *fp = std::tmpfile();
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
