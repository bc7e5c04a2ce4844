#!/bin/sh
# Runs a fuzzer built with the project for a bounded time from its seeds; a
# crash or sanitizer report makes this script fail.
# Usage: run_fuzzer.sh FUZZER SEEDS_DIR WORK_DIR MAX_LEN [SECONDS]
set -eu
fuzzer="$1"
seeds="$2"
work="$3"
max_len="$4"
seconds="${5:-20}"
[ -x "$fuzzer" ] || { echo "$fuzzer was not built" >&2; exit 1; }
mkdir -p "$work/corpus"
cp "$seeds"/* "$work/corpus/"
cd "$work"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1 corpus
