#!/bin/sh
# Checks a desktop entry with desktop-file-validate: any error, warning or
# hint fails. Exits 77 (skipped) without the tool.
entry="$1"
if ! command -v desktop-file-validate >/dev/null 2>&1; then
    echo "desktop-file-validate not found (Debian package desktop-file-utils): skipped"
    exit 77
fi
out=$(desktop-file-validate "$entry" 2>&1)
status=$?
[ -n "$out" ] && printf '%s\n' "$out"
if [ "$status" -ne 0 ] || printf '%s\n' "$out" | grep -Eq ': (error|warning|hint): '; then
    echo "FAIL: $entry is not a valid desktop entry"
    exit 1
fi
echo "OK: $entry"
