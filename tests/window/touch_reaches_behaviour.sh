#!/usr/bin/env bash
# Opens the real window under a virtual display and checks that it draws and that synthetic touches and
# mouse presses reach a behaviour, and plays adverts through the real game. Usage: touch_reaches_behaviour.sh <ragclash-exe> <source-dir>
set -euo pipefail
exec bash "$(dirname "$0")/lib/run_under_xvfb.sh" "$1" 'WindowLoop.*' 4
