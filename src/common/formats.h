// What the programs' output formats share: a JSON string, a CSV field
// that a spreadsheet opens as text, HTML text, and the house style of the
// pages. Every writer takes any bytes and writes UTF-8, and none writes a
// byte as a letter that it is not.
#pragma once

#include <cstdio>

// Writes s[0] to s[len - 1] as a JSON string: a quote, a backslash and a
// control code escaped, bytes that are no UTF-8 character as U+FFFD
// (recode).
void jsonstr(std::FILE *to, const char *s, int len);

// Writes s as a quoted CSV field (RFC 4180), in UTF-8 as the JSON; a text
// that a spreadsheet would take for a formula (=, +, -, @, a tab or a
// carriage return first) is made to open as text.
void csvfield(std::FILE *to, const char *s);

// Writes s[0] to s[len - 1] as HTML text, fit for an attribute's value too:
// the markup characters as references, a byte that starts no UTF-8
// character as \xHH, as the messages show it, and a control code as its
// picture, U+2400 on.
void htmltext(std::FILE *to, const char *s, int len);

// The stylesheet of the pages, which every page holds in itself.
extern const char housestyle[];
