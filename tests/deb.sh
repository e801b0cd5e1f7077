#!/usr/bin/env bash
# The Debian package: unpacks it into a scratch root with dpkg-deb -x, runs
# the four programs in it on the examples it ships, renders its manual pages,
# and, where lintian is installed, holds it to no error and no warning.
#
# usage: deb.sh BUILD-DIR VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$1/skorvel_$2_$(dpkg --print-architecture).deb
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL $*"; exit 1; }
doc=$root/usr/share/doc/skorvel

[ -f "$deb" ] || fail "no $deb"
dpkg-deb -x "$deb" "$root"
dpkg-deb -f "$deb" Package Version Architecture Maintainer Depends
[ "$(dpkg-deb -f "$deb" Version)" = "$2" ] || fail "version"
dpkg-deb -f "$deb" Depends | grep -q '^libc6 (>= ' || fail "Depends has no libc6 version"
dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' || fail "Maintainer is no name and address"
[ "$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)" = "root/root" ] || fail "files not owned by root"
for f in usr/bin/skorvel usr/bin/skorvel-check usr/bin/skorvel-enter usr/bin/skorvel-season; do
	[ -x "$root/$f" ] || fail "no $f"
	file "$root/$f" | grep -q ', stripped' || fail "$f not stripped"
done
for f in man/man1/skorvel.1.gz man/man1/skorvel-check.1.gz man/man1/skorvel-enter.1.gz man/man1/skorvel-season.1.gz \
	doc/skorvel/changelog.gz; do
	gzip -t "$root/usr/share/$f" || fail "$f not gzip"
done
for f in copyright README.md score-file.md sheets-file.md examples/two-players.txt examples/two-players.sheets \
	examples/mistakes.txt examples/season/league.rules examples/season/2026-09-03-a.txt; do
	[ -f "$doc/$f" ] || fail "no usr/share/doc/skorvel/$f"
done
head -n 1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
	fail "copyright is not machine-readable"
grep -q 'Permission is hereby granted' "$doc/copyright" || fail "copyright holds no licence"

set +e
"$root/usr/bin/skorvel" "$doc/examples/two-players.txt" </dev/null >"$root/out"
rc=$?
(cd "$doc/examples" && "$root/usr/bin/skorvel-check" mistakes.txt) >"$root/check"
rc2=$?
"$root/usr/bin/skorvel-enter" "$doc/examples/four-players.sheets" >"$root/enter"
rc3=$?
(cd "$doc/examples" && "$root/usr/bin/skorvel-season" --title "Autumn league 2026" --rules season/league.rules season) \
	>"$root/season" 2>"$root/season.err"
rc4=$?
set -e
[ $rc -eq 0 ] || fail "status $rc"
cmp "$root/out" "$here/e2e/two-players.out" || fail "report differs"
[ $rc2 -eq 1 ] || fail "checker: status $rc2 on the mistakes"
cmp "$root/check" "$here/e2e/check-mistakes.out" || fail "checker's diagnostics differ"
[ $rc3 -eq 0 ] || fail "skorvel-enter: status $rc3"
cmp "$root/enter" "$doc/examples/four-players.txt" || fail "skorvel-enter's score file differs"
[ $rc4 -eq 0 ] || fail "skorvel-season: status $rc4"
cmp "$root/season" "$here/e2e/season.out" || fail "skorvel-season's standings differ"
cmp "$root/season.err" "$here/e2e/season.err" || fail "skorvel-season's warnings differ"
if command -v man >/dev/null; then
	for page in skorvel skorvel-check skorvel-enter skorvel-season; do
		MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>"$root/err" >"$root/page"
		grep -q '^EXIT STATUS' "$root/page" || fail "manual page $page does not render"
		grep -q '/usr/share/doc/skorvel/score-file.md' "$root/page" || fail "$page names no guide"
		[ ! -s "$root/err" ] || fail "man: $(cat "$root/err")"
	done
fi
if command -v lintian >/dev/null; then
	lintian --fail-on error,warning "$deb" || fail "lintian"
	echo "lintian: no error, no warning"
fi
echo "1 passed, 0 failed"
