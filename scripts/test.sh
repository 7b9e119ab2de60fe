#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds the tests a second
# time with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all (the windows
# offscreen, the network on loopback); then builds the fuzz targets and gives each a short run from
# its kept seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
(cd build && ctest --output-on-failure -j2)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRUMPWISE_CORE_ONLY=OFF -DTRUMPWISE_SANITIZE=ON
cmake --build build-asan --target core_tests ui_tests net_qt_tests cartes_tests
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTRUMPWISE_FUZZ=ON -DTRUMPWISE_CORE_ONLY=ON
cmake --build build-fuzz --target fuzz_evenement fuzz_chargement fuzz_hote fuzz_client fuzz_messages_alteres
scripts/fuzz-court.sh
