#!/usr/bin/env bash
# Configures (once) and builds the tree into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, when present, lets a second checkout (or a clean clone on the same
# machine) reuse what another already compiled.
lancador=()
command -v ccache >/dev/null 2>&1 && lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lancador[@]}"
cmake --build build --parallel "$(nproc)"
