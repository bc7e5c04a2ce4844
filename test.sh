#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Kordex and runs every test.
set -euo pipefail
# Everything: the programs and every test.
KORDEX_TARGETS=
source "$(dirname "$0")/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "$KORDEX_BUILD"
ctest --output-on-failure -j "$JOBS" --timeout 600 "$@"
