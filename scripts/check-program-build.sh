#!/usr/bin/env bash
# Builds what run.sh builds and fails when that build compiled anything of
# the tests. Meant for CI before test.sh, which then builds only the rest.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KORDEX_BUILD:-$ROOT/build}"
LOG="$BUILD/.ninja_log"
before=0
[ -f "$LOG" ] && before=$(wc -l <"$LOG")
KORDEX_TARGETS=kordex_program bash "$ROOT/scripts/setup.sh"
# .ninja_log: start, end, mtime, output, hash; one line per output built.
built=$(tail -n +"$((before + 1))" "$LOG" | awk -F'\t' 'NF >= 4 && $1 !~ /^#/ { print $4 }' | sort -u)
echo "run.sh built $(printf '%s\n' "$built" | grep -c . || true) outputs"
strays=$(printf '%s\n' "$built" | grep -E '(^|/)(tests|bench)/|(^|/)test_[^/]*$|kx_testsupport|kordex_test_template' || true)
if [ -n "$strays" ]; then
  echo "run.sh built test outputs:" >&2
  printf '%s\n' "$strays" >&2
  exit 1
fi
for program in kordex ukordex; do
  [ -x "$BUILD/program/$program" ] || { echo "run.sh did not build $program" >&2; exit 1; }
done
