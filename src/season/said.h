// The season's own diagnostics on standard error, in the GNU form of the
// companions: a mistake, or a warning, at a place of the rules file or of
// a night.
#pragma once

#include <cstdarg>

#include "fmtcheck.h"

// FILE:LINE[:COLUMN]: error: TEXT (or warning), col 0 for the whole line.
void diagnose(const char *file, int line, int col, bool error, const char *fmt, ...) FMTCHECK(5, 6);
void vdiagnose(const char *file, int line, int col, bool error, const char *fmt, std::va_list ap);
