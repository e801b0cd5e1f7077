// The writers: the lines of a sheets file, and the score file that skorvel
// reads, laid out as the guide shows it.
#include <cerrno>
#include <cstring>

#include "boxes.h"
#include "files.h"
#include "quotes.h"
#include "scoretext.h"
#include "write.h"

// The bytes that a line of n bytes leaves in a buffer of size bytes.
static int kept(int n, int size) { return n < 0 ? 0 : n < size ? n : size - 1; }

int writename(const char *nm, char *out, int size)
{
	char q[2 * rosnam + 3];
	quoted(nm, q, sizeof q);
	return kept(std::snprintf(out, static_cast<std::size_t>(size), "%s\n", q), size);
}

int writematch(int m, char *out, int size)
{
	return kept(std::snprintf(out, static_cast<std::size_t>(size), "\nmatch %d\n", m), size);
}

// A negative total means none was written and leaves out the " = " part. With no boxes and a total
// of 120 the tail is " = 120", so writegame puts it straight after the name's colon.
int writetail(const int balls[maxfrm][maxbal], const int n[maxfrm], int total, char *out, int size)
{
	char b[boxlen], t[16] = "";
	writeboxes(balls, n, b, sizeof b);
	if (total >= 0)
		std::snprintf(t, sizeof t, " = %d", total);
	return kept(std::snprintf(out, static_cast<std::size_t>(size), "%s%s%s", b[0] ? " " : "", b, t), size);
}

int writegame(const char *nm, const int balls[maxfrm][maxbal], const int n[maxfrm], int total, char *out, int size)
{
	char q[2 * rosnam + 3], tail[linesize];
	quoted(nm, q, sizeof q);
	writetail(balls, n, total, tail, sizeof tail);
	return kept(std::snprintf(out, static_cast<std::size_t>(size), "%s:%s\n", q, tail), size);
}

bool putname(std::FILE *to, const char *nm)
{
	char l[linesize];
	return std::fwrite(l, 1, static_cast<std::size_t>(writename(nm, l, sizeof l)), to) > 0;
}

bool putmatch(std::FILE *to, int m)
{
	char l[linesize];
	return std::fwrite(l, 1, static_cast<std::size_t>(writematch(m, l, sizeof l)), to) > 0;
}

bool putgame(std::FILE *to, const char *nm, const int balls[maxfrm][maxbal], const int n[maxfrm], int total)
{
	char l[linesize];
	return std::fwrite(l, 1, static_cast<std::size_t>(writegame(nm, balls, n, total, l, sizeof l)), to) > 0;
}

bool putscores(std::FILE *to, const sheets &s)
{
	char text[scoremax];
	std::size_t n = static_cast<std::size_t>(scoretext(s, text, sizeof text));
	return std::fwrite(text, 1, n, to) == n && std::fflush(to) == 0 && !std::ferror(to);
}

// Says why a write failed.
static bool whyfailed(const char *what, char *why, int size)
{
	// A failure that left errno at 0 is reported as EIO, not as success.
	std::snprintf(why, static_cast<std::size_t>(size), "%s: %s", what, std::strerror(errno != 0 ? errno : EIO));
	return false;
}

bool savescores(const char *file, const sheets &s, char *why, int size)
{
	// Cleared so that an error left from earlier work is not given as the reason.
	errno = 0;
	if (kindof(file) == pother) {  // a device or a pipe is written as it is
		std::FILE *f = std::fopen(file, "wb");
		if (f == nullptr)
			return whyfailed(file, why, size);
		bool ok = putscores(f, s);
		// fclose comes first in the test so that the file is closed even when putscores failed.
		if (std::fclose(f) != 0 || !ok)
			return whyfailed(file, why, size);
		return true;
	}
	std::FILE *f = replacing(file);
	// replaced gets the result of putscores, so it is called after a failed write too, but not
	// when f is null.
	if (f == nullptr || !replaced(f, putscores(f, s)))
		return whyfailed(file, why, size);
	return true;
}
