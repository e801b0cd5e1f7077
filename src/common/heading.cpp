// The sheets file's match heading.
#include "heading.h"

// A roster line of the loose shape is a heading that a typist slipped on
// far more often than a name, but it stands as a name, so the sheets
// reader only warns of it.
bool heading(const char *s, int len, int &m, bool loose)
{
	static const char word[] = "match";
	int k = 0, d = 0;
	while (k < len && blank(s[k]))
		k++;
	for (int i = 0; word[i] != '\0'; i++, k++)
		if (k == len || (s[k] | 0x20) != word[i])
			return false;
	int after = k;
	while (k < len && blank(s[k]))
		k++;
	bool spaced = k > after;
	for (m = 0; k < len && s[k] >= '0' && s[k] <= '9'; k++, d++)
		m = m < 1000 ? 10 * m + (s[k] - '0') : m;
	bool mark = k < len && (s[k] == ':' || s[k] == '.');
	if (mark)
		k++;
	while (k < len && blank(s[k]))
		k++;
	if (d == 0 || k != len)
		return false;
	return (spaced && !mark) != loose;  // a heading has its blank and nothing after the number
}
