// The compiler's check of a routine that takes a printf format: fmt is
// the place of its format among the arguments, from 1, and args the place
// of the first argument that the format takes. Nothing where the compiler
// has no such check.
#pragma once

#if defined(__GNUC__)
#define FMTCHECK(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define FMTCHECK(fmt, args)
#endif
