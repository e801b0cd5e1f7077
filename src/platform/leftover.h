// The name of a file that replacing() makes beside the one it replaces,
// ".skorvel-HASH-PID-N", the same on every platform: HASH a digest of the
// replaced file's name in its folder, PID the process's id, N a count. By
// it a later run knows whose a file left by a kill is, and that its
// process is gone.
#pragma once

// The name for count k of the process pid, that replaces the file called
// name in its folder, into out (size bytes).
void newname(char *out, int size, const char *name, unsigned long pid, int k);

// What every such name for the file called name begins with, into out
// (size bytes): ".skorvel-HASH-". Its length.
int newhead(char *out, int size, const char *name);

// The process id in what follows that head, "PID-N", each a number without
// a leading 0 (N may be 0) and PID at most most; 0 when it is not that.
unsigned long newpid(const char *s, unsigned long most);
