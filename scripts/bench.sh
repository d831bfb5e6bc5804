#!/usr/bin/env bash
# Builds the benchmarks in Release, runs each (5 repetitions of at least 0.1 s, medians)
# and prints one table: case, size, Orvanta time, reference time, ratio (Orvanta /
# reference). Takes a few minutes.
#   scripts/bench.sh [BUILD_DIR] [extra benchmark flags, e.g. --benchmark_filter=xml]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build-rel}"
shift || true
"$root/scripts/setup.sh"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j "$(nproc)" >/dev/null
csv="$(mktemp)"
trap 'rm -f "$csv"' EXIT
for b in "$dir"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "running $(basename "$b")" >&2
  "$b" --benchmark_repetitions=5 --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv "$@" \
    2>/dev/null | grep '_median"' >>"$csv" || true
done
# Rows look like "case/orv/size[/...]_median",iterations,real_time,cpu_time,time_unit,...
# Manual-time cases (module start) report wall time; the others CPU time. The loading
# cases add a column "held_per_file_byte" (heap bytes the loaded data holds per byte of
# the file), shown in a second table.
awk -F, '
  function us(t, unit) { return unit == "ns" ? t / 1000 : unit == "ms" ? t * 1000 : unit == "s" ? t * 1e6 : t }
  function show(t) { return t >= 10000 ? sprintf("%.1f ms", t / 1000) : t >= 10 ? sprintf("%.0f us", t) : sprintf("%.2f us", t) }
  {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    n = split(name, part, "/")
    key = part[1] SUBSEP part[3]
    t = us(name ~ /manual_time/ ? $3 : $4, $5)
    if (!(key in seen)) { seen[key] = 1; order[++count] = key }
    if (part[2] == "orv") orv[key] = t; else ref[key] = t
    if (NF >= 11 && $11 != "") {
      if (!(key in held)) held[key] = 1
      if (part[2] == "orv") horv[key] = $11; else href[key] = $11
    }
  }
  END {
    printf "%-36s %8s %12s %12s %8s\n", "case", "size", "Orvanta", "reference", "ratio"
    for (i = 1; i <= count; i++) {
      k = order[i]; split(k, p, SUBSEP)
      r = (k in ref) ? show(ref[k]) : "-"
      q = (k in ref && ref[k] > 0) ? sprintf("%.2fx", orv[k] / ref[k]) : "-"
      printf "%-36s %8s %12s %12s %8s\n", p[1], p[2], show(orv[k]), r, q
    }
    printf "\nmemory held after loading, bytes per byte of the file\n"
    printf "%-36s %8s %12s %12s\n", "case", "size", "Orvanta", "reference"
    for (i = 1; i <= count; i++) {
      k = order[i]
      if (!(k in held)) continue
      split(k, p, SUBSEP)
      printf "%-36s %8s %12.2f %12.2f\n", p[1], p[2], horv[k], href[k]
    }
  }' "$csv"
