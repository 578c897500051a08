#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build for a few seconds each, from its
# seed corpus (new inputs go to a scratch corpus in the build folder, so the
# committed seeds stay as they are). Stops at the first finding.
#   fuzz/run_fuzzers.sh build-fuzz 5
set -euo pipefail
build=$(cd "${1:?the build folder of a libFuzzer build}" && pwd)
seconds=${2:-5}
seeds="$(cd "$(dirname "$0")" && pwd)/seeds"
for fuzzer in "$build"/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] && [ -f "$fuzzer" ] || continue
  name=${fuzzer##*/fuzz_}
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  echo "fuzz_$name: ${seconds}s"
  ( cd "$build" && "$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=0 \
      "$corpus" "$seeds/$name" >"$build/fuzz-corpus/$name.log" 2>&1 ) || {
    tail -n 60 "$build/fuzz-corpus/$name.log"
    echo "fuzz_$name found a fault; the input is in $build" >&2
    exit 1
  }
done
