#!/bin/sh
# Builds the fuzzer with clang (outside the normal build) and runs it for a
# bounded time; a crash or sanitizer report makes this script fail.
# Usage: run_fuzz.sh SOURCE_DIR WORK_DIR [SECONDS]
set -eu
src="$1"
work="$2"
seconds="${3:-20}"
mkdir -p "$work/corpus"
cp "$src"/tests/fixtures/common/fuzz_seeds/* "$work/corpus/"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$src" $(pkg-config --cflags Qt6Core) \
  "$src/tests/common/fuzz/fuzz_common.cpp" \
  "$src/common/DocumentValidation.cpp" "$src/common/NumberFormat.cpp" "$src/common/NumberWords.cpp" \
  "$src/common/TextRoutines.cpp" "$src/common/DateRoutines.cpp" "$src/common/Win1252.cpp" \
  $(pkg-config --libs Qt6Core) -o "$work/fuzz_common"
cd "$work"
./fuzz_common -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=512 -print_final_stats=1 corpus
