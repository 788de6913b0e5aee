#!/usr/bin/env bash
# Builds the libFuzzer programs with clang into build-fuzz/ and runs each for SECONDS (default 60), or
# only the entries named after SECONDS.
# clang and its runtime (libFuzzer, the sanitizers) are installed here, not by setup.sh, as only
# fuzzing needs them. The corpus each program grows is kept in build-fuzz/corpus/ between runs;
# every input that fails is copied into tests/fuzz/regressions/<entry>/, which the test suite
# replays: fix the fault, then commit the input with the fix.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS [ENTRY...]]" >&2; exit 2 ;; esac
shift || true
only=" $* "

bash scripts/setup.sh clang libclang-rt-dev
gen=()
command -v ninja >/dev/null || gen=(-G "Unix Makefiles")
[ -f build-fuzz/CMakeCache.txt ] || cmake --preset fuzz "${gen[@]}"
cmake --build build-fuzz --target fuzzers -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
# The entries write their files into a scratch folder; in memory, where syncing a file costs nothing.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
failed=0
summary=()
for program in build-fuzz/fuzz/fuzz_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  entry="${program##*/fuzz_}"
  [ "$only" = "  " ] || [[ "$only" == *" $entry "* ]] || continue
  corpus="build-fuzz/corpus/$entry"
  artifacts="build-fuzz/artifacts/$entry"
  mkdir -p "$corpus" "$artifacts"
  echo "== $entry: ${seconds}s"
  log="build-fuzz/artifacts/$entry.log"
  status=0
  # New inputs go to the first folder, never into the seeds. -fork=1 runs the fuzzing in a child that
  # is restarted now and then, so the sanitizers' bookkeeping, which grows with every input, never
  # reaches the memory limit on a long run.
  "$program" "$corpus" "fuzz/seeds/$entry" -fork=1 -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?
  runs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
  found=0
  for input in "$artifacts"/crash-* "$artifacts"/timeout-* "$artifacts"/oom-* "$artifacts"/leak-*; do
    [ -f "$input" ] || continue
    mkdir -p "tests/fuzz/regressions/$entry"
    cp "$input" "tests/fuzz/regressions/$entry/"
    rm "$input"
    found=$((found + 1))
  done
  if [ "$status" -ne 0 ] || [ "$found" -gt 0 ]; then
    failed=1
    grep -E "ERROR|SUMMARY|==[0-9]+==|$entry:" "$log" | head -20 || true
    summary+=("$entry: ${seconds}s, ${runs:-?} runs, FAILED ($found input(s) copied to tests/fuzz/regressions/$entry/, log $log)")
  else
    summary+=("$entry: ${seconds}s, ${runs:-?} runs, $(ls "$corpus" | wc -l) inputs in the corpus, nothing found")
  fi
done
echo
printf '%s\n' "${summary[@]}"
exit "$failed"
