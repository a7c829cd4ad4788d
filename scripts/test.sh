#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
# The game as a web page: the wasm libraries (built once into a cache), the page, and the
# engine, data, items and save suites under node; then played in a real browser as a phone
# and as a desktop.
scripts/web.sh --tests
scripts/web-test.sh
# Every loader of outside input under the fuzzer for a few seconds, its regression inputs first.
scripts/fuzz.sh 10
