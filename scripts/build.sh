#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures and builds the project in DIR,
# an absolute path or one relative to the repository.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
case $dir in
  /*) ;;
  *) dir=$top/$dir ;;
esac
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 4)}
cmake -S "$top" -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
