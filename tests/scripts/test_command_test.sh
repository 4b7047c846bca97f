#!/usr/bin/env bash
# The test command, the run command and the package set-up, with stand-ins
# for apt-get, sudo, dpkg-query, cmake and ctest that only record their
# calls: bad arguments stop scripts/test.sh and the set-up before anything is
# installed or built; without root and sudo the set-up names the missing
# packages and stops; each command installs only what its purposes need;
# `--list` alone lists every purpose's packages; the run command gives the
# program a private runtime folder when the shell has none; the last lines
# of a run sum up each stage.
# Usage: test_command_test.sh <source-dir>.
set -uo pipefail

source_dir=$(cd "${1:?usage: $0 <source-dir>}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-scripts.XXXXXX")
trap 'rm -rf "$work"' EXIT
calls="$work/calls"
stubs="$work/bin"
mkdir -p "$stubs"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A stand-in that records its name and arguments and then runs $2 (shell).
stub() {
    printf '#!/bin/sh\necho "%s $*" >>"%s"\n%s\n' "$1" "$calls" "$2" >"$stubs/$1"
    chmod +x "$stubs/$1"
}
stub apt-get ":"
stub sudo ":"
stub cmake ":"
stub ctest 'echo "${KELMORA_FAKE_CTEST:-100% tests passed, 0 tests failed out of 5}"; [ -z "${KELMORA_FAKE_CTEST_FAIL:-}" ]'
# Every package installed, unless KELMORA_FAKE_MISSING names it; with
# KELMORA_FAKE_INSTALLED, only the packages it names.
stub dpkg-query 'for p; do :; done; case " ${KELMORA_FAKE_MISSING:-} " in *" $p "*) exit 1 ;; esac
if [ -n "${KELMORA_FAKE_INSTALLED:-}" ]; then case " $KELMORA_FAKE_INSTALLED " in *" $p "*) ;; *) exit 1 ;; esac; fi
echo "install ok installed"'
stub id 'echo "${KELMORA_FAKE_UID:-0}"'
# No foreign architecture added yet.
stub dpkg ":"
# The few real tools the scripts need, and nothing else: no sudo unless stubbed.
for tool in bash sh grep sed tail tee mktemp rm cat nproc dirname tr sort stat cp mkdir; do
    ln -s "$(command -v "$tool")" "$stubs/$tool"
done

run_test_command() {
    : >"$calls"
    PATH="$stubs" bash "$source_dir/scripts/test.sh" "$@" >"$work/out" 2>&1
}

# Arguments the command refuses, at once: nothing installed or built.
for args in "--fuzz-seconds 0" "--fuzz-seconds abc" "--fuzz-seconds -5" "--fuzz-seconds" "--bogus"; do
    # shellcheck disable=SC2086
    run_test_command $args
    status=$?
    [ "$status" -eq 2 ] || fail "'$args' ended with $status, not 2"
    [ ! -s "$calls" ] || fail "'$args' ran: $(tr '\n' ';' <"$calls")"
done

setup() { PATH="$stubs" bash "$source_dir/scripts/setup.sh" "$@"; }

# Purposes the set-up does not know, or none: nothing installed.
for args in "" "--bogus" "--run --windws" "--also"; do
    : >"$calls"
    # shellcheck disable=SC2086
    setup $args >/dev/null 2>&1
    status=$?
    [ "$status" -eq 2 ] || fail "set-up '$args' ended with $status, not 2"
    [ ! -s "$calls" ] || fail "set-up '$args' ran: $(tr '\n' ';' <"$calls")"
done

# No root and no sudo: the missing packages are named, nothing installed.
rm "$stubs/sudo"
: >"$calls"
out=$(KELMORA_FAKE_UID=1000 KELMORA_FAKE_MISSING="file lintian" setup --packaging 2>&1)
status=$?
[ "$status" -ne 0 ] || fail "set-up without root and sudo succeeded"
[[ "$out" == *"file lintian"* ]] || fail "set-up without root and sudo did not name the packages: $out"
grep -q '^apt-get' "$calls" && fail "apt-get ran without root and sudo"
stub sudo ":"

# As root the missing ones are installed with apt-get, and named.
: >"$calls"
out=$(KELMORA_FAKE_MISSING="file" setup --packaging 2>&1) || fail "set-up as root failed: $out"
grep -q '^apt-get install .* file$' "$calls" || fail "file was not installed: $(tr '\n' ';' <"$calls")"
[[ "$out" == *"installing file"* ]] || fail "set-up did not say what it installs: $out"

# installed_by <setup arguments...>: the packages apt-get is asked for when
# none is installed yet, one a line, sorted.
installed_by() {
    : >"$calls"
    KELMORA_FAKE_INSTALLED=none setup "$@" >/dev/null 2>&1
    sed -n 's/^apt-get install -y -qq --no-install-recommends //p' "$calls" | tr ' ' '\n' | sort
}
listed_by() { setup --list "$@" | sort; }
# Each purpose installs its own list and no other: the program does not
# bring Wine or the cross compilers, and the Windows tests do bring Wine's
# 32-bit half.
run_list=$(installed_by --run)
[ "$run_list" = "$(listed_by --run)" ] || fail "--run installed other packages than it lists: $run_list"
for pkg in qt6-base-dev cmake g++; do
    grep -qx "$pkg" <<<"$run_list" || fail "--run does not install $pkg"
done
for pkg in wine64 nsis libgtest-dev lintian clang libbenchmark-dev; do
    grep -qx "$pkg" <<<"$run_list" && fail "--run installs $pkg"
done
windows_list=$(installed_by --windows)
for pkg in wine64 wine32:i386 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix nsis; do
    grep -qx "$pkg" <<<"$windows_list" || fail "--windows does not install $pkg"
done
grep -qx "qt6-base-dev" <<<"$windows_list" && fail "--windows installs Qt"
grep -q '^dpkg --add-architecture i386$' "$calls" || fail "--windows did not add the i386 architecture for wine32"
grep -qx "devscripts" <<<"$(installed_by --packaging)" || fail "--packaging does not install hardening-check's devscripts"
web_list=$(installed_by --web)
for pkg in emscripten chromium chromium-driver; do
    grep -qx "$pkg" <<<"$web_list" || fail "--web does not install $pkg"
done
[ "$(installed_by --all)" = "$(listed_by --run --test --packaging --windows --fuzz --bench --web)" ] ||
    fail "--all is not every purpose"

# The run command, on a machine with only the program's packages, installs
# nothing.
: >"$calls"
KELMORA_FAKE_INSTALLED="$(tr '\n' ' ' <<<"$run_list")" PATH="$stubs" \
    bash "$source_dir/scripts/run.sh" >/dev/null 2>&1
grep -q '^apt-get' "$calls" && fail "the run command installed: $(grep '^apt-get install' "$calls")"
grep -q '^cmake --build' "$calls" || fail "the run command built nothing: $(tr '\n' ';' <"$calls")"

# --list alone: one line per purpose, "--<purpose>: <its packages>", the
# same packages as --list --<purpose>.
: >"$calls"
out=$(setup --list 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "set-up --list ended with $status: $out"
[ ! -s "$calls" ] || fail "set-up --list ran: $(tr '\n' ';' <"$calls")"
for purpose in run test packaging windows fuzz bench; do
    line=$(grep "^--$purpose: " <<<"$out")
    [ "$line" = "--$purpose: $(setup --list "--$purpose" | tr '\n' ' ' | sed 's/ $//')" ] ||
        fail "set-up --list does not list --$purpose with its packages: '$line'"
done

# The run command in a copy of the scripts, whose program is a stand-in that
# says what runtime folder it got: without XDG_RUNTIME_DIR (a plain root
# shell, where Qt would warn) one of its own, private, removed after; with
# one, that one.
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/build/program/app"
cp "$source_dir/scripts/run.sh" "$source_dir/scripts/setup.sh" "$tree/scripts/"
printf '#!/bin/sh\necho "runtime=$XDG_RUNTIME_DIR mode=$(stat -c %%a "$XDG_RUNTIME_DIR" 2>/dev/null) args=$*"\n' \
    >"$tree/build/program/app/kelmora"
chmod +x "$tree/build/program/app/kelmora"
out=$(env -u XDG_RUNTIME_DIR PATH="$stubs" TMPDIR="$work" bash "$tree/scripts/run.sh" one 2>&1)
runtime=$(sed -n 's/^runtime=\([^ ]*\) .*/\1/p' <<<"$out")
[[ "$out" == *" mode=700 args=one"* ]] && [ -n "$runtime" ] ||
    fail "without XDG_RUNTIME_DIR the program got no private runtime folder: $out"
[ -z "$runtime" ] || [ ! -e "$runtime" ] || fail "the runtime folder $runtime is left after the program"
mkdir -m 700 "$work/runtime"
out=$(XDG_RUNTIME_DIR="$work/runtime" PATH="$stubs" bash "$tree/scripts/run.sh" 2>&1)
[[ "$out" == *"runtime=$work/runtime mode=700"* ]] || fail "the run command did not keep XDG_RUNTIME_DIR: $out"

# The summary closes the run, for passing and failing tests alike.
run_test_command --quick
status=$?
[ "$status" -eq 0 ] || { cat "$work/out"; fail "a passing quick run ended with $status"; }
expected=$'=== summary\ndev: 5 tests: 5 passed, 0 failed, 0 skipped\nall stages passed'
[ "$(tail -n 3 "$work/out")" = "$expected" ] || fail "summary of a passing run: $(tail -n 3 "$work/out")"

KELMORA_FAKE_CTEST="60% tests passed, 2 tests failed out of 5" KELMORA_FAKE_CTEST_FAIL=1 run_test_command --quick
status=$?
[ "$status" -ne 0 ] || fail "a failing quick run ended with 0"
expected=$'=== summary\ndev: 5 tests: 3 passed, 2 failed, 0 skipped: FAILED\nFAILED'
[ "$(tail -n 3 "$work/out")" = "$expected" ] || fail "summary of a failing run: $(tail -n 3 "$work/out")"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "OK"
