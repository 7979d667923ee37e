#!/usr/bin/env bash
# Checks every C++ file of the repository against .clang-format (Debian's
# clang-format) and names the files that differ; with --correggi, rewrites them
# instead. Build folders hold no file of the repository's own.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --git-dir >/dev/null 2>&1; then
    mapfile -t file < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t file < <(find . \( -path './build*' -o -path './.git' \) -prune -o \
                             \( -name '*.cpp' -o -name '*.h' \) -type f -print | sort)
fi
if [[ ${1:-} == --correggi ]]; then
    clang-format -i "${file[@]}"
    exit 0
fi
rapporto=$(mktemp)
trap 'rm -f "$rapporto"' EXIT
if ! clang-format --dry-run -Werror "${file[@]}" 2>"$rapporto"; then
    echo "tools/formato.sh: file non conformi a .clang-format (tools/formato.sh --correggi li riscrive):"
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: \(warning\|error\): .*/  \1/p' "$rapporto" | sort -u
    exit 1
fi
echo "tools/formato.sh: ${#file[@]} file C++ conformi a .clang-format"
