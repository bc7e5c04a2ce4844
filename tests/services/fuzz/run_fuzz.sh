#!/bin/sh
# Builds the NFS-e reader fuzzer with clang (outside the normal build) and
# runs it for a bounded time; a crash or sanitizer report makes this fail.
# Usage: run_fuzz.sh SOURCE_DIR WORK_DIR [SECONDS]
set -eu
src="$1"
work="$2"
seconds="${3:-20}"
mkdir -p "$work/corpus"
cp "$src"/tests/fixtures/services/nfse_seeds/* "$work/corpus/"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$src" $(pkg-config --cflags Qt6Core libxml-2.0) \
  "$src/tests/services/fuzz/fuzz_nfse.cpp" "$src/services/LeituraNfse.cpp" \
  "$src/common/TextRoutines.cpp" "$src/common/Win1252.cpp" "$src/common/MascaraDocumento.cpp" \
  $(pkg-config --libs Qt6Core libxml-2.0) -o "$work/fuzz_nfse"
cd "$work"
./fuzz_nfse -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 corpus
