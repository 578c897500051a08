#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build for a few seconds each, several at
# a time, from its seed corpus (new inputs go to a scratch corpus in the build
# folder, so the committed seeds stay as they are). Fails when any target finds
# a fault, and shows the end of its log.
#   fuzz/run_fuzzers.sh build-fuzz [SECONDS] [AT-A-TIME]
set -euo pipefail
build=$(cd "${1:?the build folder of a libFuzzer build}" && pwd)
seconds=${2:-5}
jobs=${3:-$(nproc)}
seeds="$(cd "$(dirname "$0")" && pwd)/seeds"
export build seconds seeds

run_one() {
  local fuzzer=$1 name=${1##*/fuzz_}
  local corpus="$build/fuzz-corpus/$name" log="$build/fuzz-corpus/$name.log"
  mkdir -p "$corpus"
  if (cd "$build" && "$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=0 \
        "$corpus" "$seeds/$name" >"$log" 2>&1); then
    echo "fuzz_$name: ${seconds}s, $(grep -o 'Done [0-9]* runs' "$log" | tail -1)"
  else
    tail -n 60 "$log"
    echo "fuzz_$name found a fault; its input is in $build" >&2
    return 1
  fi
}
export -f run_one

find "$build/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort | xargs -P "$jobs" -I{} bash -c 'run_one "$1"' _ {}
