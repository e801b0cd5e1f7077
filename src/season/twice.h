// The NIGHT arguments checked before the season is read.
#pragma once

// Checks the n NIGHT arguments at args before any is read: a folder named
// twice, and a file named twice by any path (itself, a link to it, in a
// folder named, or matched by a pattern), are said on standard error, and
// the status is then 2; else 0.
int vetnights(int n, char **args);
