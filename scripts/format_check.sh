#!/usr/bin/env bash
# Checks the C++ files changed since a base commit against .clang-format:
# format_check.sh [BASE]. BASE defaults to $ORV_FORMAT_BASE, else the merge base
# with main; uncommitted changes count too. Without a base every tracked file
# is checked. Fix a file with clang-format -i FILE.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
base="${1:-${ORV_FORMAT_BASE:-}}"
if [ -z "$base" ] && git rev-parse -q --verify main >/dev/null; then
  base="$(git merge-base HEAD main)"
fi
if [ -n "$base" ]; then
  files="$( (git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h'; \
             git ls-files --others --exclude-standard -- '*.cpp' '*.h') | sort -u)"
else
  files="$(git ls-files -- '*.cpp' '*.h')"
fi
bad=0
for f in $files; do
  [ -f "$f" ] || continue
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: $f (clang-format -i $f)"
    bad=1
  fi
done
if [ "$bad" -ne 0 ]; then
  exit 1
fi
echo "format check: $(echo "$files" | grep -c . || true) changed file(s) formatted"
