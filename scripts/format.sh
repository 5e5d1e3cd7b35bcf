#!/usr/bin/env bash
# Formats every C++ source under src, tests, bench, fuzz and tools in place with the
# repository's .clang-format. With --check it changes nothing: it lists the files that are
# not formatted and exits with 1 when there is any.
# Usage: scripts/format.sh [--check]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "clang-format is missing (scripts/deps.sh test installs it)" >&2
  exit 2
fi

mapfile -d '' files < <(find src tests bench fuzz tools -type f \
  \( -name '*.cpp' -o -name '*.cc' -o -name '*.h' -o -name '*.hpp' \) -print0 | sort -z)

if [ "${1:-}" = --check ]; then
  # One clang-format per file, so each file that would change is named.
  unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -r -n 1 -P "$(nproc)" sh -c \
    '"$0" --style=file --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$clang_format" | sort)
  if [ -n "$unformatted" ]; then
    echo "Not formatted (run scripts/format.sh):"
    sed 's/^/  /' <<<"$unformatted"
    exit 1
  fi
  echo "Every C++ source is formatted (${#files[@]} files)"
  exit 0
fi

printf '%s\0' "${files[@]}" | xargs -0 -r -n 16 -P "$(nproc)" "$clang_format" --style=file -i
echo "Formatted ${#files[@]} files"
