#!/usr/bin/env bash
# Installs what is missing, builds the release program, the data generator and the sound tool
# into build/ and starts the program; the tests and benchmarks have commands of their own (tools/test.sh,
# tools/bench.sh). Arguments are passed to the program (for example --ruinway).
# With --generated first, it starts the program in build/generated/, made anew by the generator,
# where every edition is found.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh program
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOLLOWDEEP_TESTS=OFF
cmake --build build -j"$(nproc)" --target hollowdeep hollowdeep-forge hollowdeep-audio
if [ "${1:-}" = "--generated" ]; then
  shift
  rm -rf build/generated
  ./build/hollowdeep-forge all build/generated
  cd build/generated
  exec ../hollowdeep "$@"
fi
echo "No game files at hand? tools/run.sh --generated starts it over generated folders (see README.md)."
exec ./build/hollowdeep "$@"
