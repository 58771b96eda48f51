#!/usr/bin/env bash
# The test job: installs what is missing, builds the debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh" build/test -DCMAKE_BUILD_TYPE=Debug -DLORVEX_SANITIZE=ON
cd "$top/build/test"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 4)"
