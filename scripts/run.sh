#!/usr/bin/env bash
# The main job: installs what is missing, builds a release build and runs the
# render tool on the example scene.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh" build/release -DCMAKE_BUILD_TYPE=Release \
     -DLORVEX_BUILD_TESTS=OFF -DLORVEX_BUILD_BENCH=OFF
"$top/build/release/bin/lorvex-render" "$top/examples/lit-cube.iv" \
     -o "$top/build/release/lit-cube.png" --size 640x480 --background 0.1,0.1,0.2
