#!/usr/bin/env bash
# Installs the Debian packages a command needs, only those that are missing.
# Usage: tools/install-deps.sh program|test|bench
#   program: building and running the program and the data generator (tools/run.sh)
#   test:    that, and the tests' virtual screen, OCR, GoogleTest and clang for the
#            sanitizers and fuzz targets (tools/test.sh, tools/fuzz.sh)
#   bench:   the program's packages, a virtual screen, GoogleTest (the benchmarks share the
#            tests' kits) and Google Benchmark (tools/bench.sh)
set -euo pipefail
program=(build-essential cmake ninja-build pkg-config libsdl2-dev libgl-dev libgl1-mesa-dri libadplug-dev)
screen=(xvfb xauth xfonts-base libxtst-dev libxdamage-dev libgtest-dev libgmock-dev)
test=(tesseract-ocr tesseract-ocr-eng clang libclang-rt-dev)
case "${1:-}" in
  program) packages=("${program[@]}") ;;
  test) packages=("${program[@]}" "${screen[@]}" "${test[@]}") ;;
  bench) packages=("${program[@]}" "${screen[@]}" libbenchmark-dev) ;;
  *) echo "usage: $0 program|test|bench" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
