#!/usr/bin/env bash
# Runs every fuzz target (or those named) for a given number of seconds each, keeping a
# corpus per target under fuzz-out/; a target with a seed corpus (written by the build under
# build-fuzz/fuzz/seeds/) starts from it too. Usage: tools/fuzz.sh SECONDS [fuzz_name ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"; shift || true
tools/install-deps.sh test
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLLOWDEEP_FUZZ=ON
cmake --build build-fuzz -j"$(nproc)" --target fuzz_all
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in build-fuzz/fuzz/fuzz_*; do targets+=("$(basename "$f")"); done
fi
for t in "${targets[@]}"; do
  mkdir -p "fuzz-out/$t"
  # The seeds are only read: libFuzzer writes what it finds into the first folder.
  seeds=()
  [ -d "build-fuzz/fuzz/seeds/$t" ] && seeds=("build-fuzz/fuzz/seeds/$t")
  echo "== $t for ${seconds}s"
  HOLLOWDEEP_NO_MESSAGE_BOX=1 "build-fuzz/fuzz/$t" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -artifact_prefix="fuzz-out/$t/" "fuzz-out/$t" ${seeds[@]+"${seeds[@]}"}
done
