// --from: the sheets file of a score file that skorvel-check passes, from
// what the checker found in it: the roster, then each match's games in
// the roster's order, each with its total.
#include <cerrno>
#include <cstring>

#include "checker.h"
#include "console.h"
#include "from.h"
#include "write.h"

int fromscores(const char *file)
{
	if (!check(file)) {
		std::fprintf(stderr, "skorvel-enter: ");
		putesc(stderr, file);
		std::fprintf(stderr, ": %s\n", std::strerror(errno));
		return 2;
	}
	if (nerror > 0) {
		for (int i = 0; i < ndiag; i++) {
			const diag &d = nth(i);
			if (d.error)
				gnu(stderr, path, d.line, d.col, "error", d.text);
		}
		putesc(stderr, path);
		std::fprintf(stderr, ": %d error%s: no sheets file is written\n", nerror, nerror == 1 ? "" : "s");
		return 1;
	}
	binary(stdout);
	bool ok = true;
	for (int p = 0; p < num; p++)
		ok = ok && putname(stdout, name[p]);
	for (int m = 0; m < maxmat; m++) {
		ok = ok && putmatch(stdout, m);
		for (int p = 0; p < num; p++)
			ok = ok && putgame(stdout, name[p], balls[p][m], nballs[p][m], st.games[m][p]);
	}
	if (!ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
		std::fprintf(stderr, "skorvel-enter: standard output: %s\n", std::strerror(errno));
		return 2;
	}
	return 0;
}
