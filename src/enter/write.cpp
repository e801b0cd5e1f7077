// The writers: the lines of a sheets file, and the score file that skorvel
// reads, laid out as the guide shows it.
#include <cerrno>
#include <cstring>

#include "boxes.h"
#include "files.h"
#include "quotes.h"
#include "rules.h"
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

// One line of numbers, each 0 to 10, separated by blanks.
static bool putline(std::FILE *to, const std::int16_t *v, int n)
{
	char buf[3 * maxnum + 2];
	int len = 0;
	for (int i = 0; i < n; i++) {
		if (i > 0)
			buf[len++] = ' ';
		if (v[i] >= 10)
			buf[len++] = static_cast<char>('0' + v[i] / 10);
		buf[len++] = static_cast<char>('0' + v[i] % 10);
	}
	buf[len++] = '\n';
	return std::fwrite(buf, 1, static_cast<std::size_t>(len), to) == static_cast<std::size_t>(len);
}

bool putscores(std::FILE *to, const sheets &s)
{
	int players = s.nros < maxply ? s.nros : maxply;
	bool ok = std::fprintf(to, "%d\n", players) > 0;
	for (int p = 0; p < players; p++)
		ok = ok && std::fprintf(to, "%s\n", s.name[p]) > 0;
	for (int m = 0; m < maxmat; m++) {
		for (int p = 0; p < players; p++) {
			game3 g;
			lay(s.game[m][p].balls, s.game[m][p].n, g);
			for (int r = 0; r < 3; r++)
				ok = ok && putline(to, g.v[r], g.n[r]);
		}
		ok = ok && std::fputs("#\n", to) != EOF;
	}
	return ok && std::fflush(to) == 0 && !std::ferror(to);
}

// Says why a write failed.
static bool whyfailed(const char *what, char *why, int size)
{
	std::snprintf(why, static_cast<std::size_t>(size), "%s: %s", what, std::strerror(errno != 0 ? errno : EIO));
	return false;
}

bool savescores(const char *file, const sheets &s, char *why, int size)
{
	errno = 0;
	if (kindof(file) == pother) {  // a device or a pipe is written as it is
		std::FILE *f = std::fopen(file, "wb");
		if (f == nullptr)
			return whyfailed(file, why, size);
		bool ok = putscores(f, s);
		if (std::fclose(f) != 0 || !ok)
			return whyfailed(file, why, size);
		return true;
	}
	std::FILE *f = replacing(file);
	if (f == nullptr || !replaced(f, putscores(f, s)))
		return whyfailed(file, why, size);
	return true;
}
