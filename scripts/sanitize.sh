#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (without the
# benchmarks) and runs every test there. A sanitizer report stops the program that made it, so the
# test fails. Qt itself is not instrumented; no report is suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
gen=()
command -v ninja >/dev/null || gen=(-G "Unix Makefiles")
# The preset "sanitize" of CMakePresets.json: unoptimised (it compiles in half the time, and the
# checks find the same faults), and the sanitizers' options for the test run.
[ -f build-asan/CMakeCache.txt ] || cmake --preset sanitize "${gen[@]}"
cmake --build build-asan -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)"
