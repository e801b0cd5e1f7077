// How a run ends on a fatal condition.
#pragma once

// Writes msg to standard output and ends the process with status -1.
// It lives in fatal.cpp on its own, so that a test build can link another.
[[noreturn]] void fatal(const char *msg);
