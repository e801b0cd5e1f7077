// Fuzz target: any byte string as a score file, through the real reader,
// scorer and report, in process. Checks what must hold for every input:
// num in range after the reader, no cell of a player beyond num written,
// and standard output exactly the reader's line breaks followed by either
// one fatal message or the report the tables call for. Then the checker
// on the same bytes: its JSON parses, its outcome and every number in it
// are skorvel's, where it finds no error every game scores as bowled, and
// its sheets fit an 80-column terminal, and its page holds no markup but
// its own. Last, skorvel-season's reader of the rules file on the same
// bytes: every error said on a line and a column that the file has, and
// the settings, the teams and the weeks as they must be where there is
// none.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <string>

#include <nlohmann/json.hpp>

#include <sys/mman.h>
#include <unistd.h>

#include "checker.h"
#include "console.h"
#include "league.h"
#include "lines.h"
#include "messages.h"
#include "reader.h"
#include "report.h"
#include "roster.h"
#include "winners.h"
#include "scoring.h"
#include "skorvel.h"
#include "tables.h"

namespace {
struct ended {};  // a fatal end, thrown back to the target
}

// Here a fatal condition ends the input instead of the process.
void fatal(const char *msg)
{
	std::fputs(msg, stdout);
	throw ended{};
}


static void check(bool ok, const char *what)
{
	if (!ok) {
		std::fprintf(stderr, "broken: %s\n", what);
		std::abort();
	}
}

// The report as its layout describes it, built another way.
static std::string want(const std::int16_t matsco[maxply][maxmat][maxfrm])
{
	std::string s;
	char buf[64];
	std::int16_t tot[maxply] = {};
	auto best = [](const std::int16_t *v) {
		int ind = 0, high = -1;
		for (int p = 0; p < num; p++)
			if (v[p] > high)
				high = v[ind = p];
		return ind;
	};
	for (int m = 0; m < maxmat; m++) {
		std::int16_t game[maxply] = {};
		for (int p = 0; p < num; p++) {
			std::snprintf(buf, sizeof buf, "\n%-10s", name[p]);
			s += buf;
			for (int f = 0; f < maxfrm; f++) {
				std::snprintf(buf, sizeof buf, "%4d", matsco[p][m][f]);
				s += buf;
				game[p] = static_cast<std::int16_t>(game[p] + matsco[p][m][f]);
			}
			s += "\n";
			tot[p] = static_cast<std::int16_t>(tot[p] + game[p]);
		}
		std::snprintf(buf, sizeof buf, "\nWinner for match %d  : ", m);
		s += buf;
		s += name[best(game)];
		s += "\n";
	}
	s += "\n\nTournament Winner is : ";
	s += name[best(tot)];
	s += "\n";
	return s;
}

// The points of a game as bowled: its balls in the order of play, read
// from the three lines by the three-ball rules, then each frame scored
// with the balls that follow it. Balls not recorded count nothing.
static void bowled(const std::int16_t *row[3], const int n[3], int got[maxfrm])
{
	int seq[3 * maxfrm + 3], frame[3 * maxfrm + 3], nb = 0, c[3] = {};
	auto ball = [&](int r, int f) {
		if (c[r] >= n[r])
			return -1;
		seq[nb] = row[r][c[r]++];
		frame[nb] = f;
		return seq[nb++];
	};
	for (int f = 0; f < maxfrm; f++) {
		int a = ball(0, f);
		if (a < 0)
			break;
		if (a == 10) {
			if (f == maxfrm - 1 && ball(0, f) >= 0)
				ball(0, f);
			continue;
		}
		int b = ball(1, f);
		if (b < 0)
			break;
		if (a + b == 10) {
			if (f == maxfrm - 1)
				ball(0, f);
			continue;
		}
		if (ball(2, f) < 0)
			break;
	}
	auto at = [&](int i) { return i < nb ? seq[i] : 0; };
	for (int f = 0, i = 0; f < maxfrm; f++) {
		int first = i, sum = 0;
		while (i < nb && frame[i] == f)
			sum += seq[i++];
		if (f < maxfrm - 1 && i - first == 1 && seq[first] == 10)
			sum += at(i) + at(i + 1);
		else if (f < maxfrm - 1 && i - first == 2 && sum == 10)
			sum += at(i);
		got[f] = sum;
	}
}

static int out;  // the memory file that standard output writes into
static int in;   // the memory file that the checker reads
static int err;  // the memory file that standard error writes into while the rules are read
static char inpath[64];

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	out = memfd_create("stdout", 0);
	dup2(out, STDOUT_FILENO);
	std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
	in = memfd_create("score", 0);
	err = memfd_create("stderr", 0);
	std::snprintf(inpath, sizeof inpath, "/proc/self/fd/%d", in);
	std::setlocale(LC_CTYPE, "C.UTF-8");  // for wcwidth, a terminal's count of columns
	return 0;
}

// Everything written to standard output since the last call.
static std::string written()
{
	std::fflush(stdout);
	std::string got(static_cast<std::size_t>(lseek(out, 0, SEEK_END)), '\0');
	check(pread(out, got.data(), got.size(), 0) == static_cast<ssize_t>(got.size()), "read back");
	ftruncate(out, 0);
	lseek(STDOUT_FILENO, 0, SEEK_SET);
	return got;
}

// Whether a name is printable ASCII, which JSON keeps as it is.
static bool plain(const char *s)
{
	for (; *s; s++)
		if (*s < ' ' || *s >= 127 || *s == '"' || *s == '\\')
			return false;
	return true;
}

// Every line of the sheets takes at most maxcol columns, as the C
// library counts them for a terminal.
static void narrow(const std::string &sheets)
{
	std::mbstate_t state{};
	int cols = 0;
	for (std::size_t at = 0; at < sheets.size();) {
		wchar_t c;
		std::size_t n = std::mbrtowc(&c, sheets.data() + at, sheets.size() - at, &state);
		check(n != 0 && n <= 4, "the sheets are UTF-8");
		int w = c == L'\n' ? 0 : wcwidth(c);
		cols = c == L'\n' ? 0 : cols + (w < 0 ? 1 : w);
		if (cols > maxcol)
			std::fprintf(stderr, "%s\n", sheets.c_str());
		check(cols <= maxcol, "every line of the sheets in 80 columns");
		at += n;
	}
}

// Every tag of the page is one that the program writes: no byte of the
// file becomes markup.
static void markup(const std::string &page)
{
	static const char *const tags[] = {"!DOCTYPE html>", "html", "head", "meta", "title", "style", "body",
		"h1", "h2", "h3", "section", "p", "ul", "li", "div", "strong", "table", "thead", "tbody", "tr",
		"th", "td", "span"};
	for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
		std::size_t from = at + 1 + (page[at + 1] == '/');
		bool known = false;
		for (const char *t : tags) {
			std::size_t n = std::strlen(t);
			char after = page.compare(from, n, t) == 0 && from + n < page.size() ? page[from + n] : 'x';
			known = known || (t[0] == '!' ? page.compare(from, n, t) == 0 : after == '>' || after == ' ');
		}
		if (!known)
			std::fprintf(stderr, "%s\n", page.substr(at, 40).c_str());
		check(known, "only the program's own markup");
	}
}

// The checker on the same bytes, held against what skorvel did with them.
static void checker(const std::uint8_t *data, std::size_t size, bool died,
	const std::int16_t matsco[maxply][maxmat][maxfrm])
{
	const std::int16_t players = num;
	char names[maxply][namlen];
	std::int16_t sco[maxply][maxmat][maxfrm], cells[maxply][maxrow][maxcel];
	std::memcpy(names, name, sizeof names);
	std::memcpy(sco, matsco, sizeof sco);
	std::memcpy(cells, score, sizeof cells);

	ftruncate(in, 0);
	check(pwrite(in, data, size, 0) == static_cast<ssize_t>(size), "write input");
	written();
	check(::check(inpath), "the checker reads the file");
	options o = {fjson, false, false, nullptr, inpath, 1};
	body(o);
	std::string line = written();
	if (size % 4 == 0) {  // the other formats on a quarter of the inputs, for speed
		o.fmt = fsheet;
		o.carets = true;
		body(o);
		csvhead();
		csv();
		written();
		sheet();
		narrow(written());
		o.fmt = fhtml;
		begin(o);
		body(o);
		end(o);
		markup(written());
	}

	nlohmann::json j;
	try {
		j = nlohmann::json::parse(line);
	} catch (nlohmann::json::exception &e) {
		std::fprintf(stderr, "%s\n%s\n", e.what(), line.c_str());
		check(false, "the JSON parses");
	}
	check(line.back() == '\n' && line.find('\n') == line.size() - 1, "one JSON line");
	check(num == players, "the same count");
	const char *want = !died ? "report" : players > maxply ? "Too Many Players:Fatal !!" : "Parsing Error:Fatal !!";
	check(j["outcome"] == want, "the same outcome");
	check(j["errors"].get<int>() == nerror && j["diagnostics"].size() == static_cast<std::size_t>(ndiag), "counts");
	if (died)
		return;
	check(nerror > 0 || (ndiag == 0 || nth(0).line > 0), "diagnostics have lines");
	check(j["players"].size() == static_cast<std::size_t>(players > 0 ? players : 0), "the same players");
	std::int16_t games[maxmat][maxply], tot[maxply] = {};
	for (int p = 0; p < players; p++) {
		const auto &jp = j["players"][static_cast<std::size_t>(p)];
		check(!plain(names[p]) || jp["name"] == names[p], "the same name");
		for (int m = 0; m < maxmat; m++) {
			const auto &jg = jp["games"][static_cast<std::size_t>(m)];
			std::int16_t sum = 0;
			for (int f = 0; f < maxfrm; f++) {
				check(jg["frames"][static_cast<std::size_t>(f)]["points"] == sco[p][m][f], "the same points");
				sum = static_cast<std::int16_t>(sum + sco[p][m][f]);
			}
			check(jg["total"] == sum, "the game total wraps as skorvel's");
			games[m][p] = sum;
			tot[p] = static_cast<std::int16_t>(tot[p] + sum);
			if (nerror == 0) {
				const std::int16_t *rows[3] = {cells[p][3 * m], cells[p][3 * m + 1], cells[p][3 * m + 2]};
				int n[3], bow[maxfrm];
				for (int r = 0; r < 3; r++)
					n[r] = ntok[p][3 * m + r];
				bowled(rows, n, bow);
				for (int f = 0; f < maxfrm; f++)
					check(bow[f] == sco[p][m][f], "no error: skorvel scores the game as bowled");
			}
		}
		check(jp["total"] == tot[p], "total pinfall");
	}
	for (int m = 0; m < maxmat; m++)
		check(!plain(names[max(games[m], players)]) ||
				j["winners"][static_cast<std::size_t>(m)] == names[max(games[m], players)],
			"the match winner");
	check(!plain(names[max(tot, players)]) || j["tournament_winner"] == names[max(tot, players)],
		"the tournament winner");
}

// skorvel's own run on the bytes; true when it ended on a fatal condition.
static bool skorvel(const std::uint8_t *data, std::size_t size, std::int16_t matsco[maxply][maxmat][maxfrm])
{
	preset();
	std::memset(matsco, 0x5a, sizeof(std::int16_t) * maxply * maxmat * maxfrm);
	const std::int16_t untouched = matsco[0][0][0];

	std::fflush(stdout);
	ftruncate(out, 0);
	lseek(STDOUT_FILENO, 0, SEEK_SET);

	textin f1 = {size > 0 ? fmemopen(const_cast<std::uint8_t *>(data), size, "rb")
			      : std::fopen("/dev/null", "rb"),
		false, false};
	check(f1.fp != nullptr, "open");
	bool died = false;
	try {
		readscores(f1);
		check(num <= maxply, "num in range");
		tally(matsco);
		report(matsco);
	} catch (ended &) {
		died = true;
	}
	txtclose(f1);

	std::fflush(stdout);
	std::string got(static_cast<std::size_t>(lseek(out, 0, SEEK_END)), '\0');
	check(pread(out, got.data(), got.size(), 0) == static_cast<ssize_t>(got.size()), "read back");

	if (died && num > maxply) {
		check(got == msgmany, "too many players: the message alone");
		return true;
	}
	check(num <= maxply, "num in range");
	std::size_t players = num > 0 ? static_cast<std::size_t>(num) : 0;
	for (std::size_t p = 0; p < maxply; p++) {
		check(std::strlen(name[p]) <= (p < players ? 9u : 0u), "name length");
		for (int r = 0; r < maxrow; r++)
			for (int k = 0; k < maxcel; k++)
				check(p < players || score[p][r][k] == empty, "no cell beyond num");
		for (int m = 0; m < maxmat; m++)
			for (int f = 0; f < maxfrm; f++)
				check(p < players || matsco[p][m][f] == untouched, "no points beyond num");
	}
	if (died) {
		// One line break per score line of the blocks read, the failed one
		// included, then the message.
		std::size_t lf = got.size() - std::strlen(msgparse);
		check(got.size() >= std::strlen(msgparse) && got.substr(lf) == msgparse, "the message last");
		check(got.substr(0, lf).find_first_not_of('\n') == std::string::npos,
			"only line breaks before it");
		check(lf == 3 * players || lf == 6 * players || lf == 9 * players, "whole blocks");
	} else {
		check(got == std::string(9 * players, '\n') + want(matsco), "the report");
	}
	return died;
}

// With no error, the teams and weeks of a rules file as they must be: at
// most 64 teams of 1 to 8 bowlers each, no name twice among the teams nor
// among the bowlers, a bowler's team its line's; week lines of an even
// number of teams, 2 or more, each a team, none twice in a line, and no
// week twice.
static void rostered()
{
	check(nteamline <= maxteam && nweekline <= maxweekline && (nweekline == 0 || nteamline > 0), "the counts");
	for (int t = 0; t < nteamline; t++) {
		const teamline &l = teamlines[t];
		check(l.size >= 1 && l.size <= maxmember && l.first + l.size <= nmember && l.name[0] != '\0' &&
				std::strlen(l.name) < teamlen,
			"a team line");
		for (int u = 0; u < t; u++)
			check(std::strcmp(teamlines[u].name, l.name) != 0, "a team named once");
		for (int k = l.first; k < l.first + l.size; k++)
			check(members[k].team == t && teamof(members[k].name) == t, "a bowler's team");
	}
	for (int m = 0; m < nmember; m++)
		for (int n = 0; n < m; n++)
			check(std::strcmp(members[m].name, members[n].name) != 0, "a bowler in one team");
	for (int w = 0; w < nweekline; w++) {
		const weekline &l = weeklines[w];
		check(l.size >= 2 && l.size % 2 == 0 && (l.date > 0 || l.number >= 1) && !l.used, "a week line");
		for (int k = 0; k < l.size; k++) {
			check(l.team[k] < nteamline, "a week line's team");
			for (int j = 0; j < k; j++)
				check(l.team[j] != l.team[k], "a team once in a week line");
		}
		for (int v = 0; v < w; v++)
			check(weeklines[v].date != l.date || weeklines[v].number != l.number, "a week once");
	}
}

// The bytes as a rules file: the status is 0 or 1, and 1 just when an
// error is said; each is one line, "FILE:LINE:COLUMN: error: TEXT", at a
// line of the file and a column of it or just past its end (a line is read
// to 512 bytes, and the reading ends at a longer one); a control character
// but a tab in a line read is an error; with no error, every setting is in
// its range.
static void rulesfile(const std::uint8_t *data, std::size_t size)
{
	ftruncate(in, 0);
	check(pwrite(in, data, size, 0) == static_cast<ssize_t>(size), "write input");
	std::fflush(stderr);
	int saved = dup(STDERR_FILENO);
	ftruncate(err, 0);
	lseek(err, 0, SEEK_SET);
	dup2(err, STDERR_FILENO);
	int rc = readrules(inpath);
	std::fflush(stderr);
	dup2(saved, STDERR_FILENO);
	close(saved);
	std::string said(static_cast<std::size_t>(lseek(err, 0, SEEK_END)), '\0');
	check(pread(err, said.data(), said.size(), 0) == static_cast<ssize_t>(said.size()), "read back");

	// The file as the reader takes it: a byte-order mark at the start
	// dropped, and the carriage return of each CR LF.
	std::string text(reinterpret_cast<const char *>(data), size);
	if (text.compare(0, 3, "\xef\xbb\xbf") == 0)
		text.erase(0, 3);
	std::size_t lens[4096], lines = 0;
	bool control = false;  // in a line read
	for (std::size_t at = 0, whole = 0; at < text.size() && lines < 4096; lines++) {
		std::size_t end = text.find('\n', at);
		end = end == std::string::npos ? text.size() : end;
		std::size_t len = end - at - (end < text.size() && end > at && text[end - 1] == '\r');
		lens[lines] = len < 512 ? len : 512;
		for (std::size_t k = at; k < at + len && whole == 0 && len <= 512; k++)
			control = control || (static_cast<unsigned char>(text[k]) < 0x20 && text[k] != '\t') || text[k] == 0x7f;
		whole += len > 512;
		at = end + 1;
	}
	check(rc == 0 || rc == 1, "the rules reader ends with 0 or 1");
	check(!control || rc == 1, "a control character is an error");
	std::size_t errors = 0, at = 0, prefix = std::strlen(inpath);
	for (std::size_t end; at < said.size(); at = end + 1, errors++) {
		end = said.find('\n', at);
		check(end != std::string::npos, "every message ends its line");
		std::string one = said.substr(at, end - at);
		unsigned long ln = 0, col = 0;
		int used = 0;
		check(one.compare(0, prefix, inpath) == 0 &&
				std::sscanf(one.c_str() + prefix, ":%lu:%lu: error: %n", &ln, &col, &used) == 2 && used > 0,
			"an error in the GNU form");
		check(ln >= 1 && ln <= lines && (ln > 4096 || (col >= 1 && col <= lens[ln - 1] + 1)),
			"an error at a line and a column of the file");
	}
	check((rc == 1) == (errors > 0), "status 1 just when an error is said");
	if (rc == 0) {
		check(rules.match >= 0 && rules.match <= 99999 && rules.night >= 0 && rules.night <= 99999 &&
				(!rules.handicap || (rules.base >= 0 && rules.base <= 9999 && rules.percent >= 0 &&
							    rules.percent <= 100)) &&
				rules.establish >= 1 && rules.establish <= 99 && rules.lineup >= 0 && rules.lineup <= 8 &&
				rules.absentee >= 0 && rules.absentee <= 300 && rules.vacancy >= -1 && rules.vacancy <= 300,
			"the settings in range");
		rostered();
	}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	std::int16_t matsco[maxply][maxmat][maxfrm];
	bool died = skorvel(data, size, matsco);
	checker(data, size, died, matsco);
	rulesfile(data, size);
	return 0;
}
