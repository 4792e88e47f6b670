#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test under a virtual 24-bit screen; then runs each fuzz target for a few
# seconds and the thread tests under ThreadSanitizer. Run as root, it runs the tests that file
# permissions decide once more as the user nobody.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
jobs="$(nproc)"
export SDL_AUDIODRIVER=dummy HOLLOWDEEP_NO_MESSAGE_BOX=1 LIBGL_ALWAYS_SOFTWARE=1
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
# LeakSanitizer's scan of dynamic thread-local storage can crash on the stale entries that
# libraries loaded and unloaded by Mesa leave behind; thread-local storage is not scanned.
lsan_flags="print_suppressions=0:use_tls=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:$lsan_flags"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
xvfb="xvfb-run -a -s \"-screen 0 1920x1080x24\""
# Sanitizers want little optimisation and stack traces want only line tables: -O1 -g1 builds
# in half the time of -O2 -g, which keeps the whole command within CI's time on two cores.
# The benchmarks are built and run in release builds (tools/bench.sh), not here.
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1")

cmake -S . -B build-test -G Ninja "${flags[@]}" -DHOLLOWDEEP_SANITIZE=address,undefined -DHOLLOWDEEP_BENCHMARKS=OFF
cmake --build build-test -j"$jobs"
eval "$xvfb" ctest --test-dir build-test --output-on-failure -j"$jobs" --timeout 600 | tee build-test/ctest.log
passed=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' build-test/ctest.log | tail -n1)
# ctest counts a skipped test among the passed ones; it did not pass.
skipped=$(grep -c '\*\*\*Skipped' build-test/ctest.log || true)
passed=$((passed - skipped))

# tests/permission-tests.txt: one "program gtest-filter" per line, tests that file permissions
# decide. Permissions do not bind the superuser, so as root they skip under ctest and run here
# again as the unprivileged user nobody (as anyone else ctest has run them already). The project
# may sit where nobody cannot enter (root's home, a mktemp -d folder), so the programs run from
# copies in a fresh folder that nobody may read; they are linked statically against our code.
if [ "$(id -u)" -eq 0 ] && grep -q '[^[:space:]]' tests/permission-tests.txt 2>/dev/null; then
  as_nobody=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
  copies=$(mktemp -d)
  trap 'rm -rf "$copies"' EXIT
  chmod 0755 "$copies"
  install -m 0644 tests/lsan.supp "$copies/lsan.supp"
  while read -r program filter; do
    [ -n "$program" ] || continue
    path=$(find "$PWD/build-test" -type f -name "$program" | head -n1)
    install -m 0755 "$path" "$copies/$program"
    (cd "$copies" && LSAN_OPTIONS="suppressions=$copies/lsan.supp:$lsan_flags" \
      "${as_nobody[@]}" "./$program" --gtest_filter="$filter") | tee build-test/permission.log
    if grep -q '^\[  SKIPPED \]' build-test/permission.log; then
      echo "Permission tests skipped as nobody." >&2
      exit 1
    fi
    ran=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' build-test/permission.log | tail -n1)
    if [ -z "$ran" ] || [ "$ran" -eq 0 ]; then
      echo "No permission test of $program ran as nobody." >&2
      exit 1
    fi
    passed=$((passed + ran))
  done < tests/permission-tests.txt
fi

if compgen -G "tests/fuzz/fuzz_*.cpp" >/dev/null; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja "${flags[@]}" -DHOLLOWDEEP_FUZZ=ON \
    -DHOLLOWDEEP_FUZZ_SECONDS="${HOLLOWDEEP_FUZZ_SECONDS:-5}"
  cmake --build build-fuzz -j"$jobs" --target fuzz_all
  ctest --test-dir build-fuzz --output-on-failure -j"$jobs" | tee build-fuzz/ctest.log
  fuzzed=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' build-fuzz/ctest.log | tail -n1)
  passed=$((passed + fuzzed))
fi

# tests/thread-tests.txt: one "program gtest-filter" per line, run under ThreadSanitizer.
if grep -q '[^[:space:]]' tests/thread-tests.txt 2>/dev/null; then
  cmake -S . -B build-tsan -G Ninja "${flags[@]}" -DHOLLOWDEEP_SANITIZE=thread -DHOLLOWDEEP_BENCHMARKS=OFF
  while read -r program filter; do
    [ -n "$program" ] || continue
    cmake --build build-tsan -j"$jobs" --target "$program"
    path=$(find build-tsan -type f -name "$program" | head -n1)
    TSAN_OPTIONS="halt_on_error=1" "$path" --gtest_filter="$filter" | tee build-tsan/gtest.log
    threaded=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' build-tsan/gtest.log | tail -n1)
    passed=$((passed + threaded))
  done < tests/thread-tests.txt
fi

# Every step above stops the script on a failure, so reaching here means nothing failed.
echo "${passed} passed, 0 failed"
