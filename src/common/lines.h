// The score file's text as both programs take it: the line read with its
// limits, the count field, and the split of a score line into numbers.
#pragma once

#include <cstdint>

#include "console.h"
#include "tables.h"

inline constexpr int namlim = 10;  // line read limit for names and separators: 8 characters fit whole
inline constexpr int linlim = 46;  // line read limit for score lines: 44 characters fit whole
inline constexpr int toklen = 6;   // characters of one number; a seventh is dropped
inline constexpr int maxnums = linlim;  // the most numbers a score line gives: one a character

// Reads one line of at most n - 1 characters into buf (a full buffer leaves
// the rest of the line for the next read). Returns how many it stored.
int readln(textin &f, char *buf, int n);

// Reads the count field, the first two characters of the file whatever they
// are, into x. Returns how many there were.
int readcount(textin &f, char x[3]);

// One number of a score line as split takes it.
struct number {
	int at;          // where it starts in the line, from 0
	int len;         // its characters; 0 for a blank where a number belongs
	bool cut;        // it took toklen characters and the one after, no blank, was dropped
	std::int16_t v;  // its value by the leading-integer rule
};

// Splits the score line arr into row, one cell per number, the first maxcel
// of them, and, when nums is given, every number into nums (maxnums at
// most). Returns how many numbers the line gives.
int split(const char *arr, std::int16_t row[maxcel], number *nums = nullptr);

// The white space that the leading-integer rule skips: blank, tab, line
// feed, vertical tab, form feed, carriage return.
inline bool white(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The leading-integer rule: white space, one sign, digits; the low 16 bits.
std::int16_t toint(const char *s);
