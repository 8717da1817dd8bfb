#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on Qt's offscreen
# platform; then builds and runs them all again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

if [[ ${TARVIN_SKIP_SANITIZERS:-0} != 1 ]]; then
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTARVIN_SANITIZE=ON -DTARVIN_BENCHMARKS=OFF
  cmake --build build-sanitize -j"$jobs"
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
fi
echo "All tests passed."
