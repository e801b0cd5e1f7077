// The rules file: lines of a key and its values, # to the end of a line a
// comment, blank lines allowed; a value with blanks or a # in double
// quotes, "" standing for a quote inside, as the sheets file writes a
// name. Every line is read to its end, or to rulesmax bytes, where the
// reading ends, so any file costs bounded memory; every mistake is said,
// and a file with one sets nothing.
#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "command.h"
#include "console.h"
#include "fmtcheck.h"
#include "league.h"
#include "linein.h"
#include "lines.h"
#include "quotes.h"
#include "said.h"
#include "text.h"

league rules = {10, 10, false, 0, 0};
entering avgs[maxgiven];
int navg;
const char *rulespath;

inline constexpr int rulesmax = 512;  // bytes of a line
inline constexpr int wordmax = 64;    // bytes kept of a value

// The line being read and its length, its number, and the errors so far.
static char ruletext[rulesmax + 1];  // and its end
static int rulelen, ruleno, errors;

// One error at column col of the line being read.
static void misrule(int col, const char *fmt, ...) FMTCHECK(2, 3);
static void misrule(int col, const char *fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	vdiagnose(rulespath, ruleno, col, true, fmt, ap);
	va_end(ap);
	errors++;
}

// One value of a line: where it stands (its column, from 1), its bytes
// unquoted, and whether it was in quotes.
struct value {
	int col;
	char text[wordmax];
	int size;  // its bytes, more than text keeps of a long one
	bool quoted;
};

// Reads the value at byte k of the line on, past the blanks before it,
// into v, and moves k past it. 1 for a value, 0 at the line's end or at a comment; -1
// for a quote left open or text right after its closing quote, an error
// said.
static int word(int &k, value &v)
{
	while (k < rulelen && (ruletext[k] == ' ' || ruletext[k] == '\t'))
		k++;
	if (k == rulelen || ruletext[k] == '#')
		return 0;
	v.col = k + 1;
	v.quoted = ruletext[k] == '"';
	if (!v.quoted) {
		int o = 0;
		for (v.size = 0; k < rulelen && ruletext[k] != ' ' && ruletext[k] != '\t' && ruletext[k] != '#'; k++, v.size++)
			if (o < wordmax - 1)
				v.text[o++] = ruletext[k];
		v.text[o] = '\0';
		return 1;
	}
	int end = unquote(ruletext, rulelen, k, v.text, wordmax, v.size);
	if (end < 0) {
		misrule(v.col, "the quoted text has no closing quote");
		return -1;
	}
	k = end;
	if (k < rulelen && ruletext[k] != ' ' && ruletext[k] != '\t' && ruletext[k] != '#') {
		misrule(k + 1, "text right after the closing quote: put a blank between two values");
		return -1;
	}
	return 1;
}

// The value v as a whole number from 0 to most; -1, with the error said
// in the words of what, when it is none.
static int whole(const value &v, int most, const char *what)
{
	int n = 0, k = 0;
	for (; v.text[k] >= '0' && v.text[k] <= '9' && n <= most; k++)
		n = 10 * n + (v.text[k] - '0');
	if (k > 0 && v.text[k] == '\0' && n <= most && !v.quoted && v.size < wordmax)
		return n;
	misrule(v.col, "\"%s\" is no %s: write a whole number from 0 to %d", shown(v.text, static_cast<int>(std::strlen(v.text))),
		what, most);
	return -1;
}

// The value v as points, 0 or more with at most one decimal, in tenths;
// -1, with the error said, when it is none.
static int tenths(const value &v)
{
	const int digits = 4;  // of the whole points: at most 9999.9
	int n = 0, k = 0;
	for (; v.text[k] >= '0' && v.text[k] <= '9' && k < digits; k++)
		n = 10 * n + (v.text[k] - '0');
	bool fine = k > 0 && !v.quoted && v.size < wordmax;
	n *= 10;
	if (fine && v.text[k] == '.' && v.text[k + 1] >= '0' && v.text[k + 1] <= '9') {
		n += v.text[k + 1] - '0';
		k += 2;
	}
	if (fine && v.text[k] == '\0')
		return n;
	misrule(v.col, "\"%s\" is no number of points: write 0 or more, with at most one decimal, such as 2 or 0.5 "
		"(at most 9999.9)", shown(v.text, static_cast<int>(std::strlen(v.text))));
	return -1;
}

enum keyname { kmatch, knight, khandicap, kaverage, nkey };
static const char *const keys[nkey] = {"points-match", "points-night", "handicap", "average"};
static const char *const values[nkey] = {"the points of a match, such as 1 or 0.5",
	"the points of the night's best series, such as 1 or 0.5",
	"a base and a percentage, such as 230 90", "a name and an average, such as Alpha 150"};
static int had[nkey];  // the line of each key but average, 0 while there is none

// The values of one line of the key k at column at.
static void setting(keyname k, int at, int &i)
{
	value v[2], extra;
	int n = 0, need = k == kmatch || k == knight ? 1 : 2, got = 1;
	while (n < need && (got = word(i, v[n])) > 0)
		n++;
	if (got < 0 || (n == need && (got = word(i, extra)) < 0))
		return;
	if (n < need) {
		misrule(i + 1, "%s takes %s", keys[k], values[k]);
		return;
	}
	if (got > 0) {
		misrule(extra.col, "text after the value%s: %s takes %s", need > 1 ? "s" : "", keys[k], values[k]);
		return;
	}
	if (k != kaverage && had[k] > 0) {
		misrule(at, "%s is set twice: the first is on line %d", keys[k], had[k]);
		return;
	}
	if (k == kmatch || k == knight) {
		int p = tenths(v[0]);
		(k == kmatch ? rules.match : rules.night) = p;
	} else if (k == khandicap) {
		rules.base = whole(v[0], 9999, "base");
		rules.percent = whole(v[1], 100, "percentage");
		rules.handicap = true;
	} else {
		// A name as skorvel reads it.
		int bytes = static_cast<int>(std::strlen(v[0].text));
		int avg = whole(v[1], 300, "average");
		const char *nm = shown(v[0].text, bytes);
		if (v[0].size > namlim - 2) {
			misrule(v[0].col, "\"%s\" is no name of a bowler: skorvel reads at most %d bytes of a name", nm, namlim - 2);
			return;
		}
		for (int a = 0; a < navg; a++)
			if (std::strcmp(avgs[a].name, v[0].text) == 0) {
				misrule(at, "an average for \"%s\" is given twice: the first is on line %d", nm, avgs[a].line);
				return;
			}
		if (navg == maxgiven) {
			misrule(at, "more than %d average lines", maxgiven);
			return;
		}
		entering &a = avgs[navg++];
		a = {{}, avg, ruleno, v[0].col};
		std::memcpy(a.name, v[0].text, static_cast<std::size_t>(bytes) + 1);
	}
	if (k != kaverage)
		had[k] = ruleno;
}

// The line just read: empty, a comment, or a key and its values.
static void ruleline()
{
	int i = 0;
	value key;
	if (word(i, key) <= 0)
		return;
	int k = 0;
	while (k < nkey && (key.quoted || std::strcmp(key.text, keys[k]) != 0))
		k++;
	if (k == nkey) {
		misrule(key.col, "\"%s\" is no key: the keys are points-match, points-night, handicap and average",
			shown(key.text, static_cast<int>(std::strlen(key.text))));
		return;
	}
	setting(static_cast<keyname>(k), key.col, i);
}

// Whether the line just read is text: a NUL byte or a control character
// but a tab is an error at its column, the first of the line alone.
static bool textline()
{
	for (int k = 0; k < rulelen; k++) {
		unsigned char c = static_cast<unsigned char>(ruletext[k]);
		if ((c >= 0x20 && c != 0x7f) || c == '\t')
			continue;
		const char *what = c == 0 ? "a NUL byte" : c == 0x1a ? "a Ctrl-Z" : nullptr;
		if (what != nullptr)
			misrule(k + 1, "%s, which a rules file cannot hold", what);
		else
			misrule(k + 1, "the control character %s, which a rules file cannot hold", shown(ruletext + k, 1));
		return false;
	}
	return true;
}

int readrules(const char *file)
{
	rules = {10, 10, false, 0, 0};
	navg = ruleno = errors = 0;
	std::memset(had, 0, sizeof had);
	rulespath = file;
	textin in;
	if (!txtopen(in, file)) {
		trouble(file, std::strerror(errno));
		return 2;
	}
	// The bytes as they are, but for a byte-order mark at the very start
	// (columns count after it) and the carriage return of a CR LF line end.
	linein r;
	linefrom(r, in.fp, rulesmax, -1, true);
	for (lineread got; (got = readline(r, ruletext, nullptr)) != lnone;) {
		rulelen = r.len;
		ruleno++;
		if (got == llong) {
			// The rest of the line is never read, so that no input holds the
			// reading up: the line of /dev/zero has no end.
			misrule(rulesmax + 1, "the line goes on past %d bytes, far longer than any line of a rules file: nothing "
				"after this is read", rulesmax);
			break;
		}
		if (textline())
			ruleline();
	}
	bool failed = std::ferror(in.fp) != 0;
	txtclose(in);
	if (failed) {
		trouble(file, std::strerror(EIO));
		return 2;
	}
	return errors > 0 ? 1 : 0;
}

int given(const char *nm)
{
	for (int a = 0; a < navg; a++)
		if (std::strcmp(avgs[a].name, nm) == 0)
			return avgs[a].avg;
	return -1;
}

int handicap(int avg) { return avg < rules.base ? (rules.base - avg) * rules.percent / 100 : 0; }
