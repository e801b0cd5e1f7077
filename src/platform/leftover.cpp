// The new files of a replacement, named alike on every platform.
#include <cstdint>
#include <cstdio>

#include "leftover.h"

// The digest of a file's name in its folder: 32-bit FNV-1a.
static std::uint32_t namesum(const char *s)
{
	std::uint32_t h = 2166136261u;
	for (; *s != '\0'; s++)
		h = (h ^ static_cast<unsigned char>(*s)) * 16777619u;
	return h;
}

void newname(char *out, int size, const char *name, unsigned long pid, int k)
{
	std::snprintf(out, static_cast<std::size_t>(size), ".skorvel-%08x-%lu-%d", static_cast<unsigned>(namesum(name)),
		pid, k);
}

int newhead(char *out, int size, const char *name)
{
	return std::snprintf(out, static_cast<std::size_t>(size), ".skorvel-%08x-", static_cast<unsigned>(namesum(name)));
}

unsigned long newpid(const char *s, unsigned long most)
{
	unsigned long long pid = 0;
	int k = 0;
	for (; s[k] >= '0' && s[k] <= '9' && k < 10; k++)
		pid = 10 * pid + static_cast<unsigned>(s[k] - '0');
	if (k == 0 || s[0] == '0' || s[k] != '-' || pid > most)
		return 0;
	const char *n = s + k + 1;
	int d = 0;
	while (n[d] >= '0' && n[d] <= '9')
		d++;
	bool count = d == 1 || (d == 2 && n[0] != '0');
	return count && n[d] == '\0' ? static_cast<unsigned long>(pid) : 0;
}
