#!/usr/bin/env bash
# Reads the hardening back from a built program.
# - Linux (ELF): Debian's hardening-check must find a position independent
#   program, the stack protector, read-only relocations and immediate binding.
# - Windows (PE): the header must ask for ASLR (and, for a 64-bit program,
#   high-entropy ASLR) and DEP; the stack protector's check and guard must be
#   linked in and no DLL of MinGW's runtime (libssp-0.dll among them) needed.
# Usage: check_hardening.sh <program>; OBJDUMP and NM name the tools for a
# cross-built program. Exits 77 when the reading tool is missing.
set -euo pipefail

program=${1:?usage: $0 <program>}
[ -f "$program" ] || { echo "FAIL: no program $program"; exit 1; }
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

magic=$(od -An -tx1 -N4 "$program" | tr -d ' ')
case "$magic" in
7f454c46)
    if ! command -v hardening-check >/dev/null 2>&1; then
        echo "hardening-check not found (Debian package devscripts): skipped"
        exit 77
    fi
    # It exits non-zero for any check it does not pass, fortify included,
    # which a program with no fortifiable call cannot pass: read the lines.
    report=$(hardening-check "$program" 2>&1 || true)
    echo "$report"
    for check in "Position Independent Executable" "Stack protected" \
        "Read-only relocations" "Immediate binding"; do
        grep -q "^ $check: yes" <<<"$report" || fail "$check is not yes"
    done
    ;;
4d5a*)
    objdump=${OBJDUMP:-objdump}
    nm=${NM:-nm}
    for tool in "$objdump" "$nm"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found: skipped"; exit 77; }
    done
    headers=$("$objdump" -p "$program")
    sed -n '/^Magic/p;/^DllCharacteristics/,/^[A-Z]/p' <<<"$headers" | sed '$d'
    characteristics=$(sed -n 's/^DllCharacteristics\s*\([0-9a-fA-F]*\).*/\1/p' <<<"$headers")
    [ -n "$characteristics" ] || fail "no DllCharacteristics in the header"
    value=$((16#${characteristics:-0}))
    # PE32+ (magic 020b) is a 64-bit program, PE32 (010b) a 32-bit one.
    pe_magic=$(sed -n 's/^Magic\s*\([0-9a-fA-F]*\).*/\1/p' <<<"$headers")
    (( value & 0x40 )) || fail "no ASLR (DYNAMIC_BASE) in DllCharacteristics $characteristics"
    (( value & 0x100 )) || fail "no DEP (NX_COMPAT) in DllCharacteristics $characteristics"
    case "$pe_magic" in
    020b) (( value & 0x20 )) || fail "no high-entropy ASLR (HIGH_ENTROPY_VA) in DllCharacteristics $characteristics" ;;
    010b) ;;
    *) fail "PE optional header magic '$pe_magic' is neither PE32 nor PE32+" ;;
    esac
    # A 32-bit program's C names carry one more underscore.
    symbols=$("$nm" "$program" 2>/dev/null || true)
    [ -n "$symbols" ] || fail "no symbols read from $program (a stripped program cannot show its stack protector)"
    for symbol in __stack_chk_fail __stack_chk_guard; do
        grep -Eq " _?${symbol}$" <<<"$symbols" && echo "$symbol: linked in" || fail "$symbol is not linked in"
    done
    dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]')
    echo "DLLs: $(tr '\n' ' ' <<<"$dlls")"
    runtime=$(grep -E "^lib(ssp|gcc|stdc|winpthread)" <<<"$dlls" | tr "\n" " " || true)
    [ -z "$runtime" ] || fail "MinGW's runtime is needed as a DLL: $runtime"
    ;;
*)
    fail "$program is neither an ELF nor a PE program (magic $magic)"
    ;;
esac

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "OK: $program"
