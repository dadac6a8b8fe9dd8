#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the build folder, where its data is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target durnavel
cd build
exec ./durnavel
