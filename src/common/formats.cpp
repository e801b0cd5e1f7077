// The writers that the output formats share, and the pages' stylesheet.
#include <cstring>

#include "formats.h"
#include "utf8.h"

// Writes the character at s[k] in UTF-8 (recode); the bytes of s it took.
static int pututf8(std::FILE *to, const char *s, int len, int k)
{
	// Four bytes hold the longest UTF-8 character. No NUL is added, so the write below goes by the
	// count n.
	char one[4];
	// The bytes taken and the bytes written can differ: one stray byte becomes U+FFFD, which is
	// three bytes. Callers advance by what is returned, so their loops end only if that is at
	// least 1.
	int n, took = recode(s, len, k, one, &n);
	std::fwrite(one, 1, static_cast<std::size_t>(n), to);
	return took;
}

void jsonstr(std::FILE *to, const char *s, int len)
{
	std::fputc('"', to);
	for (int k = 0; k < len;) {
		// Unsigned, since where char is signed a byte from 0x80 up would be negative, pass the
		// test for a control code below and never reach pututf8.
		unsigned char c = static_cast<unsigned char>(s[k]);
		if (c == '"' || c == '\\') {
			std::fprintf(to, "\\%c", c);
			k++;
		} else if (c < 0x20) {
			std::fprintf(to, "\\u%04x", c);
			k++;
		} else {
			k += pututf8(to, s, len, k);
		}
	}
	std::fputc('"', to);
}

void csvfield(std::FILE *to, const char *s)
{
	int len = static_cast<int>(std::strlen(s));
	std::fputc('"', to);
	// The length is tested first because strchr also finds the NUL that ends its list, so an empty
	// field would otherwise get an apostrophe. The apostrophe goes inside the quotes: =1+2 becomes
	// "'=1+2", and a plain -5 gets one too.
	if (len > 0 && std::strchr("=+-@\t\r", s[0]) != nullptr)
		std::fputc('\'', to);
	for (int k = 0; k < len;) {
		// Only the extra quote is written here; pututf8 then writes the quote itself, so a"b
		// becomes "a""b".
		if (s[k] == '"')
			std::fputc('"', to);
		k += pututf8(to, s, len, k);
	}
	std::fputc('"', to);
}

void htmltext(std::FILE *to, const char *s, int len)
{
	for (int k = 0; k < len;) {
		unsigned char c = static_cast<unsigned char>(s[k]);
		// Both kinds of quote are replaced, so the text fits an attribute value quoted either way.
		const char *ref = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;"
			: c == '\'' ? "&#39;" : nullptr;
		if (ref) {
			std::fputs(ref, to);
			k++;
		} else if (c < ' ' || c == 0x7f) {
			// U+2400 is e2 90 80 in UTF-8, so adding the code to the last byte gives its picture:
			// a tab (09) ends in 89, U+2409. DEL lies outside that run and has its own, U+2421,
			// ending in a1. A line feed is replaced as well, so the text brings no line break into
			// the page.
			std::fprintf(to, "\xe2\x90%c", static_cast<char>(c == 0x7f ? 0xa1 : 0x80 + c));
			k++;
		} else if (utf8(reinterpret_cast<const unsigned char *>(s + k), len - k) == 0) {
			// Tested before pututf8, which would write U+FFFD and lose the byte's value: a lone e9
			// shows as \xe9. One byte is taken, so the next is judged afresh.
			std::fprintf(to, "\\x%02x", c);
			k++;
		} else {
			k += pututf8(to, s, len, k);
		}
	}
}

// The pieces join into one string without line breaks, and a rule may run on from one piece to the
// next. It holds % and >, so it must be written neither as a printf format nor through htmltext,
// which would turn the > of its selectors into a reference. The declaration in formats.h gives
// this const array external linkage. Cells draw only their right and bottom borders, the first row
// and column adding top and left, so that no line is doubled. Sticky cells need their own
// background to cover the marks that scroll beneath them.
const char housestyle[] =
	":root{color-scheme:light}"
	"html{font-size:16px}body{font:1rem/1.4 system-ui,-apple-system,'Segoe UI',sans-serif;color:#111;background:#fff;"
	"margin:0 auto;padding:1rem;max-width:62rem;-webkit-print-color-adjust:exact;print-color-adjust:exact}"
	"h1{font-size:1.6rem;margin:.3rem 0 .8rem;overflow-wrap:anywhere}"
	"h2{font-size:1.05rem;margin:1.6rem 0 .5rem;border-bottom:2px solid #111;overflow-wrap:anywhere}"
	"h3{font-size:1.05rem;margin:1.2rem 0 .3rem}"
	"p,li{overflow-wrap:anywhere}"
	"table{border-collapse:separate;border-spacing:0}"
	"th,td{border:solid #555;border-width:0 1px 1px 0}"
	"tr:first-child>*{border-top-width:1px}"
	"tr>:first-child{border-left-width:1px}"
	".banner{border:3px solid #a40000;background:#fde2e2;padding:.4rem .8rem;margin:.6rem 0}"
	".banner p{margin:.3rem 0}"
	".standings{width:100%;max-width:40rem}"
	".standings th,.standings td{padding:.2rem .5rem;text-align:right}"
	".standings thead th{background:#eee;font-size:.85rem;vertical-align:bottom}"
	".standings .who{text-align:left;overflow-wrap:anywhere;min-width:6em}"
	".standings .won th,.standings .won td{font-weight:700}"
	".winners{margin:.4rem 0;padding-left:1.2rem}"
	".scroll{overflow-x:auto;max-width:100%;position:relative}"
	".sheet{width:100%;max-width:52rem}"
	".sheet th,.sheet td{padding:0;text-align:center}"
	".sheet thead th{font-weight:600;font-size:.8rem;background:#eee;padding:.1rem .3rem;width:8.5%}"
	".sheet .who{text-align:left;padding:.1rem .4rem;white-space:nowrap;"
	"position:sticky;left:0;z-index:1;background:#fff}.sheet thead .who{width:auto}"
		".sheet .total{position:sticky;right:0;z-index:1;background:#fff;font-size:1.1rem;font-weight:700;"
	"padding:0 .4rem;width:3rem;border-left-width:1px;vertical-align:middle}"
	".sheet thead .total{font-size:.8rem;background:#eee}"
	".marks td{height:1.5rem;min-width:3.6rem;vertical-align:top;text-align:right;white-space:nowrap}"
	".b{display:inline-block;min-width:.95rem;padding:0 .1rem;border-left:1px solid #aaa;"
	"border-bottom:1px solid #aaa;font-family:ui-monospace,'Cascadia Mono',Consolas,monospace}"
	".b:first-child{border-left:0}"
	".marks td.nf{outline:2px solid #a40000;outline-offset:-2px}"
	".nfm{display:inline-block;padding:0 .15rem;margin-right:.1rem;color:#fff;background:#a40000;font-weight:700}"
	".run td{text-align:right;padding:0 .3rem;font-weight:600}"
	".sheet .fault .who{background:#fde2e2}.sheet .warn .who{background:#fff3cd}"
	".flag{font-weight:700;color:#a40000}.warn .flag{color:#7a5200}"
	".notes td{text-align:left;padding:.2rem .5rem;font-size:.9rem}"
	".notes div{position:sticky;left:.5rem;max-width:calc(100vw - 3rem)}"
	".notes ul,.diags{margin:.2rem 0;padding-left:1.2rem}"
	".error{color:#a40000}.warning{color:#7a5200}.note{color:#333}"
	".legend{font-size:.85rem;margin:.5rem 0}"
	".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%);white-space:nowrap}"
	"@media (max-width:40rem){body{padding:.5rem}.sheet{font-size:.85rem}"
	".standings{font-size:.8rem}.standings th,.standings td{padding:.2rem .2rem}"
	".standings thead th{font-size:.65rem;hyphens:manual}}"
	"@media print{html{font-size:9pt}body{line-height:1.25;max-width:none;padding:0 2px}"
	"h1{margin:0 0 .2rem}h2{margin:.2rem 0 .3rem}h3{margin:.45rem 0 .1rem}"
	"section+section{break-before:page}.scroll{overflow:visible}"
	".standings{max-width:30rem}.standings th,.standings td{padding:.05rem .4rem}"
	".standings .who{overflow-wrap:break-word}"  // a page has room for every name whole
	".winners{margin:.2rem 0}.legend{margin:.3rem 0}"
	".sheet{max-width:none}.sheet .who,.sheet .total{position:static}.marks td{height:auto}"
	".match,.standing,tbody,.banner{break-inside:avoid}h2,h3{break-after:avoid}}";
