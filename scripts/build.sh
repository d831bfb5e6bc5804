#!/usr/bin/env bash
# Configures and builds into a build folder: build.sh [DIR] [extra cmake options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
shift || true
case "$dir" in /*) ;; *) dir="$PWD/$dir" ;; esac
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
# Other builds share the machine: at most 8 jobs.
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
cmake --build "$dir" -j "$jobs"
# The editor's compile commands (clangd, see .clangd): the main build's, linked
# at the root; another build folder links its own only when none is there.
if [ -f "$dir/compile_commands.json" ]; then
  if [ "$dir" = "$root/build" ] || [ ! -e "$root/compile_commands.json" ]; then
    ln -sfn "$dir/compile_commands.json" "$root/compile_commands.json"
  fi
fi
