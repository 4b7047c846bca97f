#!/usr/bin/env bash
# The test command and the package set-up, with stand-ins for apt-get, sudo,
# dpkg-query, cmake and ctest that only record their calls: bad arguments
# stop scripts/test.sh before anything is installed or built; without root
# and sudo the set-up names the missing packages and stops; the last lines
# of a run sum up each stage. Usage: test_command_test.sh <source-dir>.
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
# Every package installed, unless KELMORA_FAKE_MISSING names it.
stub dpkg-query 'for p; do :; done; case " ${KELMORA_FAKE_MISSING:-} " in *" $p "*) exit 1 ;; esac; echo "install ok installed"'
stub id 'echo "${KELMORA_FAKE_UID:-0}"'
# The few real tools the scripts need, and nothing else: no sudo unless stubbed.
for tool in bash sh grep sed tail tee mktemp rm cat nproc dirname tr; do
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

# No root and no sudo: the missing packages are named, nothing installed.
rm "$stubs/sudo"
: >"$calls"
out=$(KELMORA_FAKE_UID=1000 KELMORA_FAKE_MISSING="file lintian" PATH="$stubs" \
    bash -c "source '$source_dir/scripts/deps.sh' && kelmora_ensure_packages" 2>&1)
status=$?
[ "$status" -ne 0 ] || fail "set-up without root and sudo succeeded"
[[ "$out" == *"file lintian"* ]] || fail "set-up without root and sudo did not name the packages: $out"
grep -q '^apt-get' "$calls" && fail "apt-get ran without root and sudo"
stub sudo ":"

# As root the missing ones are installed with apt-get, file among them.
: >"$calls"
KELMORA_FAKE_MISSING="file" PATH="$stubs" \
    bash -c "source '$source_dir/scripts/deps.sh' && kelmora_ensure_packages" >/dev/null 2>&1 ||
    fail "set-up as root failed"
grep -q '^apt-get install .* file$' "$calls" || fail "file was not installed: $(tr '\n' ';' <"$calls")"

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
