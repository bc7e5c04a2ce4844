#!/usr/bin/env bash
# A compiler launcher that runs ccache and appends each compile's CPU time
# to $KORDEX_COMPILE_TIMES (user and system seconds, wall seconds, output):
#   cmake -B build -DCMAKE_CXX_COMPILER_LAUNCHER=$PWD/scripts/timed-compile.sh
out=-
prev=
for a in "$@"; do
  [ "$prev" = "-o" ] && out=$a
  prev=$a
done
exec /usr/bin/time -a -o "${KORDEX_COMPILE_TIMES:-/dev/null}" -f "%U %S %e $out" ccache "$@"
