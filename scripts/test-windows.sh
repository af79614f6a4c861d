#!/usr/bin/env bash
# Tests the Windows kovlan.exe under Wine: cross-builds it
# (scripts/build-windows.sh), then runs the end-to-end tests of tests/e2e on
# it, built as for scripts/test.sh (every example's report, plot file and
# console byte for byte against the expected files, with the clock pinned;
# the refusals of bad data files and of clashing names, the lock against a
# second run, a failing write, the Windows paths), and finally checks that
# every example draws the same NAME.svg as the Linux kovlan.
# Wine runs without a display, on a prefix of its own in build-windows/wine.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
bash scripts/build-windows.sh
bash scripts/ensure-tools.sh --wine
bash scripts/ensure-tools.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKOVLAN_SANITIZE=ON -DKOVLAN_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)" --target kovlan test_e2e >/dev/null

export WINEPREFIX="$PWD/build-windows/wine"
export WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
# One server for all the runs, started before any test limits the size of the
# files a run may write (the server writes the prefix's registry); stopped at
# the end however the tests end.
mkdir -p "$WINEPREFIX"
"$wineserver" --persistent
trap '"$wineserver" --kill' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init >/dev/null 2>&1  # the first time only: makes the prefix
fi

KOVLAN_E2E_PROGRAM="$PWD/build-windows/kovlan.exe" KOVLAN_E2E_LAUNCHER="$wine" ./build-test/test_e2e --gtest_brief=1

# The drawings of the examples, Windows against Linux.
folder=$(mktemp -d)
trap '"$wineserver" --kill; rm -rf "$folder"' EXIT
mkdir "$folder/linux" "$folder/windows"
export KOVLAN_FIXED_CLOCK="2026-12-15 21:50:12"
examples=0
for data in examples/*.dat; do
  name=$(basename "$data" .dat)
  cp "$data" "$folder/linux/" && cp "$data" "$folder/windows/"
  (cd "$folder/linux" && "$root/build-test/kovlan" "$name.dat" </dev/null >/dev/null)
  (cd "$folder/windows" && "$wine" "$root/build-windows/kovlan.exe" "$name.dat" </dev/null >/dev/null)
  cmp "$folder/linux/$name.svg" "$folder/windows/$name.svg"
  examples=$((examples + 1))
done
echo "kovlan.exe under Wine: end-to-end tests passed; the drawings of $examples examples are those of Linux"
