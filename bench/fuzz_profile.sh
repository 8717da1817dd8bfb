#!/usr/bin/env bash
# Builds the settings file fuzzer with clang's libFuzzer and runs it for a
# bounded time (seconds, default 60). Needs clang-14 and libclang-rt-14-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build-fuzz
mkdir -p "$out/corpus"
printf '[Location]\nx=120\ny=64\n\n[Options]\nonTop=0\n' > "$out/corpus/example.ini"
clang++-14 -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -I. \
  $(pkg-config --cflags Qt6Core) bench/fuzz_profile.cpp system/Profile.cpp \
  $(pkg-config --libs Qt6Core) -o "$out/fuzz_profile"
"$out/fuzz_profile" -max_total_time="$seconds" -max_len=4096 "$out/corpus"
