// The one place where a fatal condition ends the run.
#include <cstdio>
#include <cstdlib>

#include "skorvel.h"

void fatal(const char *msg)
{
	std::fputs(msg, stdout);
	std::exit(-1);  // exit flushes stdout, so the message is never lost
}
