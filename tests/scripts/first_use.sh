#!/usr/bin/env bash
# scripts/run.sh and scripts/build.sh as a new user meets them: an unknown program is named
# before anything is built, run.sh asks for the build packages only, the full build for the
# test packages as well, and a build folder that run.sh configures needs no test library.
#   first_use.sh SOURCE_DIR
set -uo pipefail
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A user who is not root, with the packages of $work/installed and no apt-get that works.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for pkg; do :; done
grep -qxF -- "$pkg" "$STUB_INSTALLED" && printf 'install ok installed'
exit 0
STUB
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\necho apt-get called >&2\nexit 1\n' >"$work/bin/apt-get"
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" STUB_INSTALLED="$work/installed"
list() { grep -v '^#' "$top/scripts/packages-$1.txt" | sed '/^$/d'; }
joined() { list "$@" | paste -sd ' '; }

# An unknown name: refused with the nearest programs, before any package check or build.
: >"$work/installed"
for case in "nosuch|8748-mcu, cop8sa-mcu, plsi-cpld" "gal16v8|gal16v8-pld" "PIC16|pic16-mcu" \
            "eprm-32pin|eprom-32pin" "../tests|8748-mcu, mapl-pld, st62t-mcu"; do
  name=${case%%|*}
  out=$(SUITE_BUILD_DIR="$work/b" "$top/scripts/run.sh" "$name" 2>&1); rc=$?
  [ $rc -eq 2 ] || fail "run.sh $name: exit $rc"
  expected="run.sh: no program named $name
run.sh: the nearest: ${case#*|}"
  [ "$out" = "$expected" ] || fail "run.sh $name said: $out"
  [ ! -e "$work/b" ] || fail "run.sh $name made the build folder"
done

# Nothing installed: run.sh names exactly the build packages.
out=$(SUITE_BUILD_DIR="$work/b" "$top/scripts/run.sh" gal16v8-pld 2>&1); rc=$?
[ $rc -eq 1 ] || fail "run.sh with nothing installed: exit $rc"
grep -qxF "Missing Debian packages: $(joined build)" <<<"$out" || fail "run.sh asked: $out"

# The build packages installed: the full build (and so test.sh) names exactly the test ones.
list build >"$work/installed"
"$top/scripts/ensure-packages.sh" build || fail "the build packages are not enough for ensure-packages.sh build"
out=$(SUITE_BUILD_DIR="$work/b" "$top/scripts/test.sh" 2>&1); rc=$?
[ $rc -ne 0 ] || fail "test.sh went on without the test packages"
grep -qxF "Missing Debian packages: $(joined test)" <<<"$out" || fail "test.sh asked: $out"

# Every package listed once, the build list holding what configuring asks for.
dups=$(cat <(list build) <(list test) | sort | uniq -d)
[ -z "$dups" ] || fail "listed twice: $dups"
for pkg in g++ cmake ninja-build pkg-config libncurses-dev binutils-m68hc1x sdcc srecord; do
  list build | grep -qxF "$pkg" || fail "$pkg is not a build package"
done

# With only the build packages, the folder run.sh configures finds no test or benchmark
# library and still has the program.
list build >"$work/installed"
out=$(SUITE_BUILD_DIR="$work/b" \
      SUITE_CONFIGURE="-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON" \
      "$top/scripts/build.sh" --programs --target help 2>&1) || fail "configuring for run.sh failed: $out"
grep -q '^gal16v8-pld:' <<<"$out" || fail "no gal16v8-pld target: $out"
grep -q '^test_programs:' <<<"$out" && fail "the run.sh build folder builds the tests"
echo "first use: OK"
