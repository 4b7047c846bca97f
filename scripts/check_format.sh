#!/usr/bin/env bash
# Fails when a C++ source of the project is not formatted as .clang-format
# says, naming each such file. Exits 77 (a skip for CTest) when clang-format
# 14 is missing; scripts/test.sh installs it.
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format-14 || true)
if [ -z "$format" ]; then
    echo "clang-format-14 is not installed" >&2
    exit 77
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi

unformatted=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    "$format" --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "not formatted (clang-format-14 -i <file> fixes it):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "${#files[@]} files formatted"
