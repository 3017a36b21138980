#!/usr/bin/env bash
# Formats every tracked C and C++ file (*.cpp, *.h, *.c) by the tree's .clang-format.
#   scripts/format.sh           formats them in place
#   scripts/format.sh --check   changes nothing: lists the files that differ, exit 1 if any do
# Also the build's targets `format` and `format_check`. CLANG_FORMAT names another binary.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") check="" ;;
  --check) check=1 ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
tool="${CLANG_FORMAT:-clang-format}"
command -v "$tool" >/dev/null || { echo "format: $tool is missing (scripts/setup.sh tests)" >&2; exit 2; }
files=()
while IFS= read -r -d '' file; do files+=("$file"); done < <(git ls-files -z -- '*.cpp' '*.h' '*.c')
[ "${#files[@]}" -gt 0 ] || { echo "format: no tracked C or C++ files (not a git checkout?)" >&2; exit 2; }

if [ -z "$check" ]; then
  "$tool" -i -- "${files[@]}"
  exit 0
fi
status=0
for file in "${files[@]}"; do
  "$tool" --dry-run -Werror -- "$file" >/dev/null 2>&1 || { echo "$file"; status=1; }
done
exit "$status"
