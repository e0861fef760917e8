#!/usr/bin/env bash
# Runs every benchmark program of an optimised build; each prints its figures as
# "name: value unit (target ...)". Programs that open a window run under xvfb-run when there is no
# display. The bare SDL2 window and the first-present probe are built here, beside the programs.
set -euo pipefail
build=${1:-build/bench}
src=$(cd "$(dirname "$0")" && pwd)
cxx=${CXX:-c++}

"$cxx" -O2 -std=c++20 "$src/bare_window.cpp" $(pkg-config --cflags --libs sdl2) -o "$build/bare_window"
"$cxx" -O2 -std=c++20 -shared -fPIC "$src/present_probe.cpp" -ldl -o "$build/present_probe.so"

status=0
found=0
for prog in "$build"/*_prog; do
  [ -x "$prog" ] || continue
  found=1
  case "$(basename "$prog")" in
    first_frame_prog)
      if [ -n "${DISPLAY:-}" ]; then "$prog" || status=1; else xvfb-run -a "$prog" || status=1; fi ;;
    *) "$prog" || status=1 ;;
  esac
done
[ "$found" = 1 ] || { echo "no benchmark programs in $build"; exit 1; }
exit $status
