#!/usr/bin/env bash
# The test job: installs what is missing, builds the debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh" build/test -DCMAKE_BUILD_TYPE=Debug -DLORVEX_SANITIZE=ON
cd "$top/build/test"
# A failed test runs once more: one run that fails again is a real failure,
# one that passes the second time is reported in the log all the same.
ctest --output-on-failure --repeat until-pass:2 -j "$(nproc 2>/dev/null || echo 4)"
