// The season's own messages on standard error, in the GNU form of the
// companions: a diagnostic at a place of a file, or a trouble of a file or
// of the command line.
#pragma once

#include <cstdarg>

#include "fmtcheck.h"

// FILE:LINE[:COLUMN]: error: TEXT (or warning), col 0 for the whole line.
void diagnose(const char *file, int line, int col, bool error, const char *fmt, ...) FMTCHECK(5, 6);
void vdiagnose(const char *file, int line, int col, bool error, const char *fmt, std::va_list ap);

// "skorvel-season: WHAT: WHY" and more after it, WHAT and more escaped.
void trouble(const char *what, const char *why, const char *more = "");
