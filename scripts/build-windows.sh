#!/usr/bin/env bash
# Cross-builds kovlan for 64-bit Windows with Debian's MinGW-w64 compiler
# (installed when missing): one static, self-contained build-windows/kovlan.exe
# that needs no DLL beside it. Then checks that it imports only DLLs of
# Windows itself.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-tools.sh --windows
cmake --no-warn-unused-cli -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DKOVLAN_TESTS=OFF >/dev/null
cmake --build build-windows -j"$(nproc)" --target kovlan >/dev/null

# Every DLL it imports must be one that each Windows system has: no C++ or
# MinGW runtime (libstdc++, libgcc, libwinpthread).
imports=$(x86_64-w64-mingw32-objdump -p build-windows/kovlan.exe | sed -n 's/^[[:space:]]*DLL Name: //p')
for dll in $imports; do
  case "${dll,,}" in
    kernel32.dll | user32.dll | msvcrt.dll | advapi32.dll) ;;
    *)
      echo "kovlan: build-windows/kovlan.exe imports $dll, which is not part of Windows" >&2
      exit 1
      ;;
  esac
done
echo "build-windows/kovlan.exe (imports: $(echo $imports))"
