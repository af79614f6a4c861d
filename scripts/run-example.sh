#!/usr/bin/env bash
# Builds kovlan (release) and adjusts a shipped example network.
# Usage: scripts/run-example.sh [DATAFILE]   (default examples/triangulo.dat)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-tools.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKOVLAN_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
data="${1:-examples/triangulo.dat}"
./build/kovlan "$data" </dev/null
report="${data%.*}.txt"
echo "--- report: $report"
cat "$report"
