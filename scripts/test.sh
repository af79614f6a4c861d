#!/usr/bin/env bash
# Builds kovlan and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (GCC), then runs every test with CTest. Then
# builds kovlan with Clang, optimised for this machine and with contraction
# into fused multiply-adds requested, and runs the end-to-end and arithmetic
# tests on it: the reports must match byte for byte whatever the compiler
# and its flags.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-tools.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKOVLAN_SANITIZE=ON -DKOVLAN_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"

cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="-march=native -ffp-contract=fast" -DKOVLAN_TESTS=ON >/dev/null
cmake --build build-clang -j"$(nproc)" --target kovlan test_e2e test_model
./build-clang/test_model --gtest_brief=1
./build-clang/test_e2e --gtest_brief=1
