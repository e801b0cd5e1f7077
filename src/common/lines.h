// The score file's text as both programs take it: the line read with its
// limits, the count field, and the split of a score line into numbers.
#pragma once

#include <cstdint>

#include "console.h"
#include "tables.h"

inline constexpr int namlim = 10;  // line read limit for names and separators: 8 characters fit whole
inline constexpr int linlim = 46;  // line read limit for score lines: 44 characters fit whole
inline constexpr int toklen = 6;   // characters of one number; a seventh is dropped

// Reads one line of at most n - 1 characters into buf (a full buffer leaves
// the rest of the line for the next read). Returns how many it stored.
int readln(textin &f, char *buf, int n);

// Reads the count field, the first two characters of the file whatever they
// are, into x. Returns how many there were.
int readcount(textin &f, char x[3]);

// Copies the number that starts at arr[l] into tmp: up to a blank, the end
// of the line or toklen characters. Returns the index where it stopped.
int cut(const char *arr, int len, int l, char tmp[toklen + 1]);

// Splits the score line arr into row, one cell per number, the first maxcel
// of them. Returns how many numbers the line gives.
int split(const char *arr, std::int16_t row[maxcel]);

// The leading-integer rule: white space, one sign, digits; the low 16 bits.
std::int16_t toint(const char *s);
