// The score file reader. Every item of the file is found by its position
// alone: the count field, num name lines, then three match blocks of
// 3 x num score lines and a separator line. Only the separators are tested,
// so a fault shows at the next separator, not where it stands.
//
// The checker reads the same items in the same order with the same reads
// (check/load.cpp), and goes on past a fatal condition to tell where the
// fault stands; this one ends the run there, as skorvel must.
#include <cstdio>

#include "lines.h"
#include "messages.h"
#include "reader.h"
#include "skorvel.h"
#include "tables.h"

void readscores(textin &f1)
{
	char x[namlim];     // the count field and each separator line
	char temp[linlim];  // one score line

	readcount(f1, x);
	num = toint(x);
	if (num > maxply)
		fatal(msgmany);

	for (int p = 0; p < num; p++)
		readln(f1, name[p], namlim);
	for (int m = 0; m < maxmat; m++) {
		for (int p = 0; p < num; p++)
			for (int b = 0; b < 3; b++) {
				readln(f1, temp, linlim);
				convert(temp, p, 3 * m + b);
			}
		readln(f1, x, namlim);
		if (x[0] != '#')
			fatal(msgparse);
	}
}

void convert(const char *arr, int i, int j)
{
	split(arr, score[i][j]);
	std::fputs("\n", stdout);
	std::fflush(stdout);
}
