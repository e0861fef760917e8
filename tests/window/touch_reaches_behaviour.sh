#!/usr/bin/env bash
# Opens the real window under a virtual display and checks that it draws and that synthetic touches and
# mouse presses reach a behaviour, and plays adverts through the real game. Usage: touch_reaches_behaviour.sh <ragclash-exe> <source-dir>
set -euo pipefail
exe="$1"
tests="$(dirname "$exe")/ragclash_tests"
[ -x "$tests" ] || { echo "no test program next to $exe"; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)"; exit 1; }

export RC_WINDOW_TEST=1
export SDL_AUDIODRIVER=dummy
# The X and GL client libraries keep allocations for the life of the process; they are not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

out="$(mktemp)"
trap 'rm -f "$out"' EXIT
status=0
xvfb-run -a -s "-screen 0 1280x800x24" "$tests" --gtest_filter='WindowLoop.*' >"$out" 2>&1 || status=$?
cat "$out"
[ "$status" -eq 0 ] || exit "$status"
# A skip would pass quietly; insist that they all ran.
grep -q '\[  PASSED  \] 4 tests' "$out" || { echo "the window tests did not all run"; exit 1; }
! grep -q '\[  SKIPPED \]' "$out" || { echo "the window tests were skipped"; exit 1; }
