#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in release into build/bench/ and runs them all,
# or those named (for example: tools/bench.sh bench_scene bench_audio). Each prints its figures
# beside a baseline measured in the same run. Those that draw get a virtual screen of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh bench
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOLLOWDEEP_TESTS=ON -DHOLLOWDEEP_BENCHMARKS=ON
cmake --build build -j"$(nproc)" --target bench_all
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for b in build/bench/bench_*; do names+=("$(basename "$b")"); done
fi
export SDL_AUDIODRIVER=dummy HOLLOWDEEP_NO_MESSAGE_BOX=1
for name in "${names[@]}"; do
  echo "== $name"
  xvfb-run -a -s "-screen 0 1920x1080x24" "build/bench/$name"
done
