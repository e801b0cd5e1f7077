// Command-line text on Windows: the argument again from the Unicode
// command line, as UTF-8.
#include <cstring>

#include <windows.h>
#include <shellapi.h>

#include "args.h"

const char *argtext(int i, const char *arg)
{
	// The longest command line is 32767 UTF-16 units, each at most 3 bytes
	// in UTF-8 and 2 in a code page of the system.
	static char text[3 * 32768], again[2 * 32768];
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
