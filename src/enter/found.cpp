// What skorvel-enter says on standard error.
#include "diags.h"
#include "found.h"
#include "text.h"

void putdiags(std::FILE *to, const char *file)
{
	for (int i = 0; i < ndiag; i++) {
		const diag &d = nth(i);
		gnu(to, file, d.line, d.col, d.error ? "error" : "warning", d.text);
	}
	if (nlost > 0) {
		putesc(to, file);
		std::fprintf(to, ": %d more not shown\n", nlost);
	}
}

int trouble(const char *file, const char *why)
{
	std::fprintf(stderr, "skorvel-enter: %s: %s\n", file, why);
	return 2;
}
