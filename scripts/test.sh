#!/usr/bin/env bash
# Builds Kelmora and runs every test: the normal build, the same tests under
# AddressSanitizer and UBSan (each replaying the fuzz corpora), the Windows
# program under Wine, 64-bit and 32-bit, the release packages built twice
# and compared byte for byte, then the fuzz targets with libFuzzer, at least
# a million executions each. The normal and the Windows builds build their
# benchmarks too, without running them, so a benchmark that no longer builds
# fails here.
#   --quick            the normal build's tests only
#   --fuzz-seconds N   how long the fuzz stage runs (default 150); each
#                      target also runs on until it has made a million
#                      executions
# The last lines are a summary of every stage.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: $0 [--quick] [--fuzz-seconds N]" >&2
    exit 2
}
quick=0
fuzz_seconds=150
while [ $# -gt 0 ]; do
    case "$1" in
    --quick) quick=1 ;;
    --fuzz-seconds)
        [ $# -ge 2 ] || usage
        if ! [[ "$2" =~ ^[1-9][0-9]*$ ]]; then
            echo "--fuzz-seconds takes a whole number of seconds above 0, not '$2'" >&2
            exit 2
        fi
        fuzz_seconds="$2"
        shift
        ;;
    *) usage ;;
    esac
    shift
done

# One line per stage, printed last however the run ends. A stage adds its
# line with summary_add; a failed stage also calls stage_failed.
summary=()
failed=0
summary_add() { summary+=("$*"); }
stage_failed() { failed=1; }
print_summary() {
    local status=$?
    [ ${#summary[@]} -eq 0 ] && return
    echo "=== summary"
    printf '%s\n' "${summary[@]}"
    [ "$failed" -eq 0 ] && [ "$status" -eq 0 ] && echo "all stages passed" || echo "FAILED"
}
trap print_summary EXIT

# The normal build's tests include the package checks, and the dev preset
# builds the benchmarks.
purposes=(--test --packaging --bench)
[ "$quick" -eq 0 ] && purposes+=(--windows --fuzz --web)
if ! bash scripts/setup.sh "${purposes[@]}"; then
    summary_add "packages: missing, nothing built"
    exit 1
fi

jobs=$(nproc)
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
logs=$(mktemp -d)
trap 'print_summary; rm -rf "$logs"' EXIT

# "T tests: P passed, F failed, S skipped" from ctest's output.
test_counts() {
    local log="$1" line failed total skipped
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
    [ -n "$line" ] || { echo "no test count"; return; }
    failed=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    skipped=$(grep -c '(Skipped)' "$log" || true)
    echo "$total tests: $((total - failed - skipped)) passed, $failed failed, $skipped skipped"
}

presets=(dev)
[ "$quick" -eq 0 ] && presets+=(asan)
[ "$quick" -eq 0 ] && presets+=(windows windows-x86)  # cross-built, tested under Wine
[ "$quick" -eq 0 ] && presets+=(web)  # the page, tested in headless Chromium
for preset in "${presets[@]}"; do
    echo "=== $preset: build"
    # Warnings are errors here so that none reaches main.
    if ! { cmake --preset "$preset" -DKELMORA_WERROR=ON >/dev/null &&
        cmake --build --preset "$preset" -j "$jobs"; }; then
        summary_add "$preset: build FAILED, tests not run"
        stage_failed
        continue
    fi
    echo "=== $preset: test"
    log="$logs/$preset.log"
    if ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$log"; then
        summary_add "$preset: $(test_counts "$log")"
    else
        summary_add "$preset: $(test_counts "$log"): FAILED"
        stage_failed
    fi
done

if [ "$quick" -eq 0 ]; then
    log="$logs/release.log"
    if bash scripts/check_release.sh 2>&1 | tee "$log"; then
        summary_add "release: $(grep -c '^same ' "$log" || true) artefacts the same in two builds, hardened"
    else
        summary_add "release: $(grep -c '^DIFFERENT ' "$log" || true) artefact(s) differ between two builds: FAILED"
        stage_failed
    fi
fi

if [ "$quick" -eq 0 ]; then
    log="$logs/fuzz.log"
    if bash fuzz/run.sh "$fuzz_seconds" 2>&1 | tee "$log"; then
        status=passed
    else
        status=FAILED
        stage_failed
    fi
    # run.sh ends with one line per target: its runs and its outcome.
    lines=$(sed -n '/^=== fuzz summary$/,$p' "$log" | tail -n +2)
    summary_add "fuzz: $status"
    while IFS= read -r line; do
        [ -n "$line" ] && summary_add "  $line"
    done <<<"${lines:-no fuzz summary}"
fi

exit "$failed"
