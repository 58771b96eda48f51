#!/usr/bin/env bash
# The test job: installs what is missing, builds the debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh" build/test -DCMAKE_BUILD_TYPE=Debug -DLORVEX_SANITIZE=ON
cd "$top/build/test"
# The leak checker's own tracer has been seen to crash at exit, rarely and only
# under full load, after every test of a program had passed; a test that fails
# again when run once more is a real failure.
ctest --output-on-failure --repeat until-pass:2 -j "$(nproc 2>/dev/null || echo 4)"
