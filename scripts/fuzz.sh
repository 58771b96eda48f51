#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the libFuzzer targets with clang and runs each one on
# its seed corpus for SECONDS (default 60). The inputs kept under fuzz/regressions
# are replayed first; any crash fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
bash "$top/scripts/install-deps.sh"
CC=clang CXX=clang++ bash "$top/scripts/build.sh" build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLORVEX_FUZZ=ON
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for exe in "$top"/build/fuzz/bin/fuzz_*; do
  [ -x "$exe" ] || continue
  name=${exe##*/fuzz_}
  seeds="$top/fuzz/corpus/$name"
  work="$top/build/fuzz/corpus-$name"
  mkdir -p "$work"
  if [ -d "$top/fuzz/regressions/$name" ] && [ -n "$(ls -A "$top/fuzz/regressions/$name")" ]; then
    echo "== replaying kept inputs for $name"
    "$exe" "$top/fuzz/regressions/$name"/* || status=1
  fi
  echo "== fuzzing $name for ${seconds}s"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
         -artifact_prefix="$top/build/fuzz/$name-" "$work" "$seeds" || status=1
done
exit $status
