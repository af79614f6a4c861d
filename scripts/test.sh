#!/usr/bin/env bash
# Builds kovlan and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-tools.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKOVLAN_SANITIZE=ON -DKOVLAN_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
