// What skorvel-enter says on standard error.
#include "console.h"
#include "diags.h"
#include "found.h"
#include "text.h"

void putdiags(std::FILE *to, const char *file)
{
	writediags(to, file, istty(to));
	if (nlost > 0) {
		putesc(to, file);
		std::fprintf(to, ": %d more not shown\n", nlost);
	}
}
