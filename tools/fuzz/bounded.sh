#!/usr/bin/env bash
# A bounded libFuzzer run of one target from its seeds: bounded.sh TARGET SEEDS WORK SECONDS.
# Skips (77) when the clang tree was not built. A fault leaves its input in WORK as crash-*.
set -euo pipefail
target=$1 seeds=$2 work=$3 seconds=$4
[ -x "$target" ] || { echo "no fuzz tree ($target): skipped"; exit 77; }
rm -rf "$work"
mkdir -p "$work/found"
exec "$target" -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/found" "$seeds"
