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
# driver's threads to scan their memory); that says nothing of the test. A
# failed test runs once more only when all of its tests passed and its output
# ends in that crash; any other failure fails the run.
log=Testing/Temporary/LastTest.log
output_of() {
  awk -v name="$1" '
    $0 ~ "^[0-9]+/[0-9]+ Testing: " && substr($0, index($0, "Testing: ") + 9) == name { inside = 1 }
    inside { print }
    inside && index($0, "\"" name "\" end time:") == 1 { exit }
  ' "$log"
}
leak_checker_crashed() {
  grep -q "LeakSanitizer has encountered a fatal error" <<<"$1" &&
    grep -q "^\[  PASSED  \]" <<<"$1" && ! grep -q "^\[  FAILED  \]" <<<"$1"
}

retry=()
real=()
while IFS=: read -r number name; do
  if leak_checker_crashed "$(output_of "$name")"; then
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
  echo "== retrying ${test#*:}: the leak checker crashed at its exit"
  ctest --output-on-failure -I "$number,$number"
done
