#!/usr/bin/env bash
# The test job: installs what is missing, builds the debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh" build/test -DCMAKE_BUILD_TYPE=Debug -DLORVEX_SANITIZE=ON
cd "$top/build/test"
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 4)}
if ctest --output-on-failure -j "$jobs"; then
  exit 0
fi

# The leak checker itself can crash as a process exits (it stops the GL
# driver's threads to scan their memory, which fails now and then on a busy
# machine); that says nothing of the test. A failed test runs again, up to
# three times, only while all of its tests passed and its output shows that
# crash; any other failure fails the run.
log=Testing/Temporary/LastTest.log
output_of() {
  awk -v name="$1" '
    $0 ~ "^[0-9]+/[0-9]+ Testing: " && substr($0, index($0, "Testing: ") + 9) == name { inside = 1 }
    inside { print }
    inside && index($0, "\"" name "\" end time:") == 1 { exit }
  ' "$log"
}
leak_checker_crashed() {
  local output
  output=$(output_of "$1")
  grep -q "LeakSanitizer has encountered a fatal error" <<<"$output" &&
    grep -q "^\[  PASSED  \]" <<<"$output" && ! grep -q "^\[  FAILED  \]" <<<"$output"
}

retry=()
real=()
while IFS=: read -r number name; do
  if leak_checker_crashed "$name"; then
    retry+=("$number:$name")
  else
    real+=("$name")
  fi
done < Testing/Temporary/LastTestsFailed.log

if [ ${#real[@]} -gt 0 ]; then
  printf 'failed: %s\n' "${real[@]}" >&2
  exit 1
fi
for test in "${retry[@]}"; do
  number=${test%%:*}
  name=${test#*:}
  for attempt in 1 2 3; do
    echo "== retrying $name (attempt $attempt): the leak checker crashed as it exited"
    if ctest --output-on-failure -I "$number,$number"; then
      continue 2
    fi
    if ! leak_checker_crashed "$name"; then
      echo "failed: $name" >&2
      exit 1
    fi
  done
  echo "failed: $name (the leak checker crashed at every run)" >&2
  exit 1
done
