#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the libFuzzer targets with clang and runs each one on
# its seed corpus for SECONDS (default 300, the least that reaches the faults
# long runs have found), all targets at once so the whole run takes about
# SECONDS. The reader and shapes targets use the dictionary of the file
# format's keywords. The inputs kept under fuzz/regressions are replayed
# first; any crash fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
bash "$top/scripts/install-deps.sh"
CC=clang CXX=clang++ bash "$top/scripts/build.sh" build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLORVEX_FUZZ=ON
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0

# Runs one target for the given time; its log goes to build/fuzz/NAME.log.
fuzz_target() {
  local exe=$1 name=$2
  local seeds="$top/fuzz/corpus/$name"
  local work="$top/build/fuzz/corpus-$name"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
                 -artifact_prefix="$top/build/fuzz/$name-" -print_final_stats=1)
  case $name in
    iv | shapes) options+=(-dict="$top/fuzz/dict/iv.dict") ;;
  esac
  mkdir -p "$work"
  "$exe" "${options[@]}" "$work" "$seeds" > "$top/build/fuzz/$name.log" 2>&1
}

pids=()
names=()
for exe in "$top"/build/fuzz/bin/fuzz_*; do
  [ -x "$exe" ] || continue
  name=${exe##*/fuzz_}
  if [ -d "$top/fuzz/regressions/$name" ] && [ -n "$(ls -A "$top/fuzz/regressions/$name")" ]; then
    echo "== replaying kept inputs for $name"
    "$exe" "$top/fuzz/regressions/$name"/* || status=1
  fi
  echo "== fuzzing $name for ${seconds}s"
  fuzz_target "$exe" "$name" &
  pids+=($!)
  names+=("$name")
done

for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "== ${names[$i]}: no crash ($(grep -c '' "$top/build/fuzz/${names[$i]}.log") log lines)"
  else
    echo "== ${names[$i]} FAILED; the end of its log:"
    tail -n 60 "$top/build/fuzz/${names[$i]}.log"
    status=1
  fi
done
exit $status
