// The platform layer for a command-line argument that is text to show
// rather than a path to open. One source file per platform.
#pragma once

// The text of argument i, whose bytes as the C library passed them are
// arg, in UTF-8. Windows passes arguments in the code page of the system,
// which lacks most letters of the world; its command line itself is
// Unicode. Elsewhere the bytes are the text.
const char *argtext(int i, const char *arg);
