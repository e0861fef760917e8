#!/usr/bin/env bash
# Runs every benchmark program of an optimised build; each prints its figures as "name: value unit".
set -euo pipefail
build=${1:-build/bench}
found=0
for prog in "$build"/*_prog; do
  [ -x "$prog" ] || continue
  found=1
  "$prog"
done
[ "$found" = 1 ] || { echo "no benchmark programs in $build"; exit 1; }
