#!/usr/bin/env bash
# Configures build/ once from the preset "default" of CMakePresets.json, then builds (make when Ninja
# is missing; through ccache when installed, so that several checkouts of the project share their
# compiled objects).
set -euo pipefail
cd "$(dirname "$0")/.."
gen=()
command -v ninja >/dev/null || gen=(-G "Unix Makefiles")
command -v ccache >/dev/null && gen+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f build/CMakeCache.txt ] || cmake --preset default "${gen[@]}"
cmake --build build -j"$(nproc)"
