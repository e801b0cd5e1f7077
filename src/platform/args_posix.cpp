// Command-line text on POSIX: the bytes as given.
#include "args.h"

const char *argtext(int, const char *arg) { return arg; }
