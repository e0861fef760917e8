#!/usr/bin/env bash
# The keyboard on a one-player duel and a survival run with its continue, played in the real window
# under a virtual display. Usage: plays_through_window.sh <ragclash-exe> <source-dir>
set -euo pipefail
exec bash "$(dirname "$0")/lib/run_under_xvfb.sh" "$1" 'WindowPlay.*' 2
