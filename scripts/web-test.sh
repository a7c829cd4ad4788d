#!/usr/bin/env bash
# Runs the browser tests of the web page in the system's Chromium.
# With no arguments: every test under tests/web/ (the page must be built into
# build/web first, by scripts/web.sh); otherwise the test files given.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v npm >/dev/null || { echo "web-test: npm is missing (it comes with nodejs)" >&2; exit 1; }
# The lock pins playwright-core; it drives the system's browser and downloads none.
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
if ! npm ls --depth=0 >/dev/null 2>&1; then
  npm ci --prefer-offline --no-audit --no-fund --loglevel=error
fi
if [ $# -eq 0 ]; then set -- tests/web/; fi
exec node --test --test-concurrency=1 "$@"
