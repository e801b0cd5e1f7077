// Text-mode reading of the score file, the same bytes giving the same text
// on every platform: the C library's own text mode differs between them
// (some keep a carriage return that stands alone), so the file is opened in
// binary and filtered here.
#include "console.h"

bool txtopen(textin &f, const char *path)
{
	f = {std::fopen(path, "rb"), false, false};
	if (f.fp == nullptr)
		return false;
	// Some systems open a directory for reading and fail on the first read.
	int c = std::getc(f.fp);
	if (c == EOF && std::ferror(f.fp)) {
		txtclose(f);
		return false;
	}
	std::ungetc(c, f.fp);
	return true;
}

int txtget(textin &f)
{
	if (f.eof)
		return EOF;
	int c;
	do
		c = std::getc(f.fp);
	while (c == '\r');
	if (c == EOF || c == 26) {  // a read error ends the file as well
		f.eof = true;
		return EOF;
	}
	return c;
}

void txtclose(textin &f)
{
	if (f.fp != nullptr)
		std::fclose(f.fp);
	f.fp = nullptr;
}
