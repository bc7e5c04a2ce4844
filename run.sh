#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Kordex, installs its database on first use
# (embedded, one desktop) and starts it.
set -euo pipefail
# Only the programs and their files: the tests are built by test.sh.
KORDEX_TARGETS=kordex_program
source "$(dirname "$0")/scripts/setup.sh"
PROGRAM="$KORDEX_BUILD/program"
if [ -x "$PROGRAM/ukordex" ] && [ ! -f "$PROGRAM/kordex_ser.txt" ]; then
  "$PROGRAM/ukordex" --install --headless
fi
exec "$PROGRAM/kordex" "$@"
