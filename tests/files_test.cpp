// The platform layer's files on this system: an append to a device, the
// lock that keeps a second run out, and a file replaced whole or not at
// all, a signal that ends the program in the middle included.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "files.h"

namespace fs = std::filesystem;

static std::string bytes(const fs::path &p)
{
	std::ifstream in(p, std::ios::binary);
	std::ostringstream s;
	s << in.rdbuf();
	return s.str();
}

// A folder of its own for one test, empty.
static fs::path folder(const char *name)
{
	fs::path d = fs::temp_directory_path() / "skorvel-files-test" / name;
	fs::create_directories(d.parent_path());
	fs::remove_all(d);
	fs::create_directory(d);
	return d;
}

TEST(Append, ToADeviceIsNoFailure)
{
	int done = 0;
	EXPECT_EQ(append(NULLDEV, "abc\n", 4, done), 0);  // a device has no disk to wait for
	EXPECT_EQ(done, 4);
}

TEST(Lock, OneRunAtATime)
{
	fs::path d = folder("lock");
	std::string sheets = (d / "club.sheets").string();
	EXPECT_EQ(lockfile(sheets.c_str()), lheld);
	EXPECT_EQ(kindof(sheets.c_str()), pfile);  // made, empty
	EXPECT_EQ(fs::file_size(sheets), 0u);
	EXPECT_EQ(lockfile(sheets.c_str()), lbusy);  // held until the program ends, by this one too
	EXPECT_EQ(lockfile(NULLDEV), lnotfile);
	EXPECT_EQ(lockfile(d.string().c_str()), lnotfile);
}

TEST(Replace, WholeOrNotAtAll)
{
	fs::path d = folder("replace");
	std::string path = (d / "score.txt").string();
	std::ofstream(path, std::ios::binary) << "old\n";
	std::FILE *f = replacing(path.c_str());
	ASSERT_NE(f, nullptr);
	std::fputs("new\n", f);
	EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), 2);  // the new file beside
	EXPECT_EQ(bytes(path), "old\n");
	EXPECT_FALSE(replaced(f, false));
	EXPECT_EQ(bytes(path), "old\n");
	EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), 1);
	f = replacing(path.c_str());
	ASSERT_NE(f, nullptr);
	std::fputs("new\n", f);
	EXPECT_TRUE(replaced(f, true));
	EXPECT_EQ(bytes(path), "new\n");
	EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), 1);
	EXPECT_EQ(replacing((d / "none" / "score.txt").string().c_str()), nullptr);
}

// A program that a signal ends while it writes the new file: the new file
// goes with it (on POSIX systems through the signal's handler, on Windows
// with the handle the system closes), and the old one stays as it was.
static void killed(const fs::path &d, const std::string &path)
{
	std::FILE *f = replacing(path.c_str());
	if (f == nullptr)
		std::exit(1);
	std::fputs("new\n", f);
	std::fflush(f);
	std::fprintf(stderr, "files beside: %d\n",
		static_cast<int>(std::distance(fs::directory_iterator(d), fs::directory_iterator())));
	std::raise(SIGTERM);
	replaced(f, true);  // not reached
}

TEST(ReplaceDeathTest, SignalLeavesTheOldFile)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	fs::path d = folder("signal");
	std::string path = (d / "score.txt").string();
	std::ofstream(path, std::ios::binary) << "old\n";
	EXPECT_EXIT(killed(d, path), [](int) { return true; }, "files beside: 2");
	EXPECT_EQ(bytes(path), "old\n");
	EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), 1);
}
