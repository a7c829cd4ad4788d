#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
# The web page in a real browser.
scripts/web-test.sh tests/web/page.test.mjs
# Every loader of outside input under the fuzzer for a few seconds, its regression inputs first.
scripts/fuzz.sh 10
