// The names of a sheets file and of its score file.
#include <cstdio>
#include <cstring>

#include "scorename.h"

// Tells files apart by the ending of their name alone, and makes a score file's name from a sheets
// file's.
static const char sheetsext[] = ".sheets";
static constexpr int sheetslen = sizeof sheetsext - 1;

bool sheetsname(const char *file)
{
	int n = static_cast<int>(std::strlen(file));
	// A bare ".sheets" fails here, so scorename turns it into ".sheets.txt".
	return n > sheetslen && std::strcmp(file + n - sheetslen, sheetsext) == 0;
}

bool scorelike(const char *file)
{
	std::size_t n = std::strlen(file);
	// Bit 0x20 makes T and X small.
	return n >= 4 && file[n - 4] == '.' && (file[n - 3] | 0x20) == 't' && (file[n - 2] | 0x20) == 'x' &&
		(file[n - 1] | 0x20) == 't';
}

void scorename(const char *file, char *out, int size)
{
	int n = static_cast<int>(std::strlen(file));
	if (sheetsname(file))
		n -= sheetslen;
	// A result longer than size - 1 is cut, ending first.
	std::snprintf(out, static_cast<std::size_t>(size), "%.*s.txt", n, file);
}
