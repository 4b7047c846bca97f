#!/usr/bin/env bash
# Where two programs' resident memory differs: the resident size (Rss) of
# each mapped file, and of the heap and the other anonymous mappings, in
# copies of /proc/PID/smaps (KELMORA_SMAPS_OUT, bench/process_clock.h), as
# the mean over each side's copies, largest difference first. A file mapping
# is resident in pieces of up to 64 KiB around each page touched, so one
# run differs from the next by that much: give several copies a side.
#
# usage: bench/smaps_by_file.sh <copy>... -- <copy>...
#   e.g. for k in 1 2 3 4 5 6; do
#            KELMORA_SMAPS_OUT=/tmp/real.$k KELMORA_LAUNCH_TIME=$EPOCHREALTIME \
#                QT_QPA_PLATFORM=offscreen build/release/bench/startup_bench
#            KELMORA_SMAPS_OUT=/tmp/bare.$k KELMORA_LAUNCH_TIME=$EPOCHREALTIME \
#                QT_QPA_PLATFORM=offscreen build/release/bench/startup_baseline
#        done >/dev/null
#        bash bench/smaps_by_file.sh /tmp/real.* -- /tmp/bare.*
set -euo pipefail

first=()
second=()
side=1
for arg in "$@"; do
    if [ "$arg" = -- ]; then
        side=2
    elif [ "$side" = 1 ]; then
        first+=("$arg")
    else
        second+=("$arg")
    fi
done
if [ "${#first[@]}" -eq 0 ] || [ "${#second[@]}" -eq 0 ]; then
    echo "usage: $0 <copy>... -- <copy>..." >&2
    exit 2
fi

for copy in "${first[@]}" "${second[@]}"; do
    if [ ! -r "$copy" ]; then
        echo "$0: no copy $copy" >&2
        exit 1
    fi
done

# "<side> <name> <KiB>" for every mapping's Rss line; a mapping is named by
# its file's base name, or [heap], [stack], [anon] ...
sizes() {
    local s=$1
    shift
    for copy in "$@"; do
        awk -v side="$s" '
            $1 ~ /^[0-9a-f]+-[0-9a-f]+$/ { n = split($6, part, "/"); name = (NF >= 6) ? part[n] : "[anon]"; next }
            $1 == "Rss:" { print side, name, $2 }' "$copy"
    done
}

printf "%10s %10s %10s  %s\n" "first KiB" "second KiB" "difference" "mapping"
{
    sizes 1 "${first[@]}"
    sizes 2 "${second[@]}"
} | awk -v n1="${#first[@]}" -v n2="${#second[@]}" '
    { kib[$2, $1] += $3; names[$2] = 1; total[$1] += $3 }
    END {
        # Each row after its size of difference, for sort; the whole first.
        a = total[1] / n1
        b = total[2] / n2
        printf "%s\t%10.0f %10.0f %+10.0f  %s\n", "inf", a, b, a - b, "(all)"
        for (name in names) {
            a = kib[name, 1] / n1
            b = kib[name, 2] / n2
            d = a > b ? a - b : b - a
            if (d >= 8)
                printf "%.0f\t%10.0f %10.0f %+10.0f  %s\n", d, a, b, a - b, name
        }
    }' | sort -t "$(printf '\t')" -k1,1gr | cut -f2-
