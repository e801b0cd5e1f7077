/* The floor of the benchmark: the reads and writes of a whole run on a
 * score file and nothing else. It opens the file, reads its lines, writes
 * one line break per score line, writes the report's bytes, known in
 * advance, with the program's flushes, waits for one byte of standard input
 * and ends. REPORT names a file that defines the report as the string
 * report[]. */
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include REPORT

/* The program flushes after every line feed but those that lead into a
 * winner line. */
static int flushes(const char *next)
{
	return strncmp(next, "Winner", 6) != 0 && strncmp(next, "Tournament", 10) != 0 &&
		strncmp(next, "\nTournament", 11) != 0;
}

int main(int argc, char *argv[])
{
	char line[64];
	const char *s, *e;
	int players, m, i;
	unsigned char c;
	FILE *f;

	if (argc != 2 || (f = fopen(argv[1], "rb")) == NULL)
		return 1;
	if (fgets(line, sizeof line, f) == NULL)
		return 1;
	players = line[0] - '0';
	for (i = 0; i < players; i++)
		fgets(line, sizeof line, f);
	for (m = 0; m < 3; m++) {
		for (i = 0; i < 3 * players; i++) {
			fgets(line, sizeof line, f);
			fputs("\n", stdout);
			fflush(stdout);
		}
		fgets(line, sizeof line, f);
	}
	for (s = report; (e = strchr(s, '\n')) != NULL; s = e + 1) {
		fwrite(s, 1, (size_t)(e + 1 - s), stdout);
		if (flushes(e + 1))
			fflush(stdout);
	}
	(void)!read(STDIN_FILENO, &c, 1);
	fclose(f);
	return 0;
}
