#!/usr/bin/env bash
# Sets up, builds and starts the program; the arguments go to the program (a project file to open).
set -euo pipefail
# Relative paths are meant from where the script was started, not from the source folder.
args=()
for a in "$@"; do
  case "$a" in
    /* | -*) args+=("$a") ;;
    *) args+=("$PWD/$a") ;;
  esac
done
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec ./build/varnel32 ${args[@]+"${args[@]}"}
