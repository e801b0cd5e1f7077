// The rules file read line by line and value by value. Every line is read
// to its end, or to rulesmax bytes, where the reading ends, so any file
// costs bounded memory.
#include <cstdarg>
#include <cstring>

#include "console.h"
#include "linein.h"
#include "quotes.h"
#include "rulefile.h"
#include "said.h"
#include "text.h"

const char *rulespath;
int ruleno, rulelen, ruleerrors;

// The line being read, and its end.
static char ruletext[rulesmax + 1];
// The file and its reading.
static textin rulesin;
static linein rulelines;

void misrule(int col, const char *fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	vdiagnose(rulespath, ruleno, col, true, fmt, ap);
	va_end(ap);
	ruleerrors++;
}

void misruleat(int line, int col, const char *fmt, ...)
{
	std::va_list ap;
	va_start(ap, fmt);
	vdiagnose(rulespath, line, col, true, fmt, ap);
	va_end(ap);
	ruleerrors++;
}

bool openrules(const char *file)
{
	rulespath = file;
	ruleno = rulelen = ruleerrors = 0;
	if (!txtopen(rulesin, file))
		return false;
	// The bytes as they are, but for a byte-order mark at the very start
	// (columns count after it) and the carriage return of a CR LF line end.
	linefrom(rulelines, rulesin.fp, rulesmax, -1, true);
	return true;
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

int nextrule()
{
	lineread got = readline(rulelines, ruletext, nullptr);
	if (got == lnone)
		return 0;
	rulelen = rulelines.len;
	ruleno++;
	if (got == llong) {
		// The rest of the line is never read, so that no input holds the
		// reading up: the line of /dev/zero has no end.
		misrule(rulesmax + 1, "the line goes on past %d bytes, far longer than any line of a rules file: nothing "
			"after this is read", rulesmax);
		return -1;
	}
	if (!textline())
		rulelen = 0;
	return 1;
}

bool closerules()
{
	bool failed = std::ferror(rulesin.fp) != 0;
	txtclose(rulesin);
	return !failed;
}

// Whether byte c ends a plain value.
static bool ends(char c) { return c == ' ' || c == '\t' || c == '#'; }

int ruleword(int &k, rulevalue &v)
{
	while (k < rulelen && (ruletext[k] == ' ' || ruletext[k] == '\t'))
		k++;
	if (k == rulelen || ruletext[k] == '#')
		return 0;
	v.col = k + 1;
	v.quoted = ruletext[k] == '"';
	if (!v.quoted) {
		int o = 0;
		for (v.size = 0; k < rulelen && !ends(ruletext[k]); k++, v.size++)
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
	if (k < rulelen && !ends(ruletext[k])) {
		misrule(k + 1, "text right after the closing quote: put a blank between two values");
		return -1;
	}
	return 1;
}

bool digits(const rulevalue &v)
{
	int k = 0;
	while (v.text[k] >= '0' && v.text[k] <= '9')
		k++;
	return k > 0 && v.text[k] == '\0' && !v.quoted && v.size < wordmax;
}

const char *showvalue(const rulevalue &v) { return shown(v.text, static_cast<int>(std::strlen(v.text))); }

int rulewhole(const rulevalue &v, int least, int most, const char *what)
{
	int n = 0;
	for (int k = 0; v.text[k] >= '0' && v.text[k] <= '9' && n <= most; k++)
		n = 10 * n + (v.text[k] - '0');
	if (digits(v) && n >= least && n <= most)
		return n;
	misrule(v.col, "\"%s\" is no %s: write a whole number from %d to %d", showvalue(v), what, least, most);
	return -1;
}

int ruletenths(const rulevalue &v)
{
	const int most = 4;  // digits of the whole points: at most 9999.9
	int n = 0, k = 0;
	for (; v.text[k] >= '0' && v.text[k] <= '9' && k < most; k++)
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
		"(at most 9999.9)", showvalue(v));
	return -1;
}
