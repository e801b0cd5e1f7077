// Command-line text on Windows: the argument again from the Unicode
// command line, as UTF-8.
#include <cstring>

#include <windows.h>
#include <shellapi.h>

#include "args.h"

const char *argtext(int i, const char *arg)
{
	static char text[32768];  // the longest command line, in UTF-8 at most 3 bytes a character
	static char again[32768];
	int n = 0;
	LPWSTR *w = CommandLineToArgvW(GetCommandLineW(), &n);
	if (w == nullptr)
		return arg;
	const char *s = arg;
	// Only where the Unicode argument i is the one the C library passed:
	// the two split a command line alike but for odd runs of quotes.
	if (i < n && WideCharToMultiByte(CP_ACP, 0, w[i], -1, again, sizeof again, nullptr, nullptr) > 0 &&
		std::strcmp(again, arg) == 0 &&
		WideCharToMultiByte(CP_UTF8, 0, w[i], -1, text, sizeof text, nullptr, nullptr) > 0)
		s = text;
	LocalFree(w);
	return s;
}
