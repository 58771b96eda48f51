#!/usr/bin/env bash
# example.sh: installs a release build into a temporary prefix, builds the
# example application (examples/app) from a copy of it against that prefix
# alone (with CMake, then with pkg-config), checks that nothing in its CMake
# build points into the source or build tree, and renders example scenes with
# it and with the installed render tool.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
build=$top/build/package
bash "$top/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DLORVEX_BUILD_TESTS=OFF \
     -DLORVEX_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
cmake --install "$build" >/dev/null
echo "== installed into $prefix"
if [ -d "$top/lorvex/data" ]; then
  diff -r "$top/lorvex/data" "$prefix/share/lorvex"
fi

cp -r "$top/examples/app" "$work/app"
cmake -S "$work/app" -B "$work/app-build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/app-build"
if grep -rlF -e "$top" "$work/app-build" --include=*.make --include=*.txt --include=*.cmake; then
  echo "the example's build refers to the source or build tree (files above)" >&2
  exit 1
fi
"$work/app-build/render-scene" "$top/examples/depth-marker.iv" "$work/depth-marker.png"
# The same application through the pkg-config files.
libdir=$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --variable=libdir Lorvex)
c++ -std=c++17 -o "$work/render-scene-pc" "$work/app/main.cpp" \
    $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs Lorvex) -Wl,-rpath,"$libdir"
"$work/render-scene-pc" "$top/examples/lit-cube.iv" "$work/lit-cube-pc.png"
# The installed library finds its data files by name in the folder it was
# installed with: a scene that only names the item library draws its items.
if [ -f "$top/lorvex/data/SceneGraphItems.iv" ]; then
  printf '#Inventor V2.1 ascii\n\nFile { name "SceneGraphItems.iv" }\n' > "$work/items.iv"
  (cd "$work" && env -u LORVEX_DATA_DIR "$work/app-build/render-scene" items.iv items.png)
fi
"$prefix/bin/lorvex-render" "$top/examples/lit-cube.iv" -o "$work/lit-cube.png" >/dev/null
echo "== the example application built and ran against the installed tree"
