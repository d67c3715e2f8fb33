#!/usr/bin/env bash
# Installs what is missing, builds Tobrin with its tests, the web runner and the page
# (build-web/) and runs every test, the web runner's parity with the native one and the
# page's tests in Chromium too; then builds everything again with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs every test once more under them.
# The fuzz targets are built in both, as programs that replay their corpus (the tests
# fuzz.*_corpus); fuzz/run fuzzes them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TOBRIN_BUILD_DIR:-$root/build}"
asan_build="${TOBRIN_ASAN_BUILD_DIR:-$root/build-asan}"
bash "$root/scripts/deps.sh" --test
bash "$root/scripts/web.sh" build
bash "$root/scripts/build.sh" -DTOBRIN_BUILD_TESTS=ON -DTOBRIN_WEB_PARITY=ON -DTOBRIN_WEB_PAGE=ON \
  -DTOBRIN_WEB_BUILD_DIR="${TOBRIN_WEB_BUILD_DIR:-$root/build-web}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j2

# A memory error, a leak or undefined behaviour fails the run. The benchmarks are left
# out: their figures mean nothing under the sanitizers.
TOBRIN_BUILD_DIR="$asan_build" bash "$root/scripts/build.sh" \
  -DTOBRIN_BUILD_TESTS=ON -DTOBRIN_SANITIZE=ON -DTOBRIN_BUILD_BENCH=OFF -DTOBRIN_WEB_PARITY=OFF -DTOBRIN_WEB_PAGE=OFF
ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$asan_build" --output-on-failure -j2
