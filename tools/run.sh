#!/usr/bin/env bash
# Installs what is missing, builds the release program into build/ and starts it.
# Arguments are passed to the program (for example --ruinway).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
exec ./build/hollowdeep "$@"
