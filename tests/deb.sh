#!/usr/bin/env bash
# The Debian package: unpacks it into a scratch root with dpkg-deb -x and
# runs the program in it on an example.
#
# usage: deb.sh BUILD-DIR VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$1/skorvel_$2_amd64.deb
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL $*"; exit 1; }

[ -f "$deb" ] || fail "no $deb"
dpkg-deb -x "$deb" "$root"
dpkg-deb -f "$deb" Package Version Architecture Depends
[ "$(dpkg-deb -f "$deb" Version)" = "$2" ] || fail "version"
dpkg-deb -f "$deb" Depends | grep -q '^libc6 (>= ' || fail "Depends has no libc6 version"
[ -x "$root/usr/bin/skorvel" ] || fail "no usr/bin/skorvel"
[ -x "$root/usr/bin/skorvel-check" ] || fail "no usr/bin/skorvel-check"
gzip -t "$root/usr/share/man/man1/skorvel.1.gz" || fail "manual page not gzip"
gzip -t "$root/usr/share/man/man1/skorvel-check.1.gz" || fail "checker's manual page not gzip"
[ "$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)" = "root/root" ] || fail "files not owned by root"

set +e
"$root/usr/bin/skorvel" "$here/../examples/two-players.txt" </dev/null >"$root/out"
rc=$?
set -e
[ $rc -eq 0 ] || fail "status $rc"
cmp "$root/out" "$here/e2e/two-players.out" || fail "report differs"
(cd "$here/../examples" && "$root/usr/bin/skorvel-check" mistakes.txt) >"$root/check" && fail "checker: status 0 on mistakes"
cmp "$root/check" "$here/e2e/check-mistakes.out" || fail "checker's diagnostics differ"
if command -v man >/dev/null; then
	for page in skorvel skorvel-check; do
		MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>"$root/err" | grep -q '^EXIT STATUS' ||
			fail "manual page $page does not render"
		[ ! -s "$root/err" ] || fail "man: $(cat "$root/err")"
	done
fi
echo "1 passed, 0 failed"
