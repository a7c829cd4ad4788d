#!/usr/bin/env bash
# Builds the game as a web page into build/web/ (index.html, velmorra.js, .wasm, .data).
#   scripts/web.sh                 build
#   scripts/web.sh --serve [PORT]  build if needed, then serve build/web on 127.0.0.1:PORT
#                                  (default 8080) until Ctrl+C
#   scripts/web.sh --tests         build, then run the engine, data, items and save suites
#                                  built for wasm under node (build/web-tests)
# The libraries are built for wasm once, from Debian's source packages, into
# ${XDG_CACHE_HOME:-~/.cache}/velmorra-web (scripts/web/deps.sh); later runs reuse them.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=0
tests=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve)
      serve=1
      if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then port="$2"; shift; fi
      ;;
    --tests) tests=1 ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
  esac
  shift
done

scripts/setup.sh
. scripts/web/env.sh
velmorra_web_env
start=$(date +%s)
VELMORRA_WEB_DEPS="$(scripts/web/deps.sh | tail -n 1)"
export VELMORRA_WEB_DEPS
cmake --preset web >/dev/null
cmake --build --preset web -j"${VELMORRA_WEB_JOBS:-4}"
echo "web: the page is in build/web ($(( $(date +%s) - start )) s)"
for f in velmorra.js velmorra.wasm velmorra.data; do
  raw=$(stat -c %s "build/web/$f")
  packed=$(gzip -9 -c "build/web/$f" | wc -c)
  printf 'web:   %-14s %6.2f MB, %6.2f MB gzipped\n' "$f" "$(echo "$raw/1048576" | bc -l)" "$(echo "$packed/1048576" | bc -l)"
done

if [ "$tests" = 1 ]; then
  start=$(date +%s)
  cmake --preset web-tests >/dev/null
  cmake --build --preset web-tests -j"${VELMORRA_WEB_JOBS:-4}"
  ctest --preset web-tests
  echo "web: the suites under node took $(( $(date +%s) - start )) s"
fi

if [ "$serve" = 1 ]; then
  echo "web: serving build/web at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory build/web "$port"
fi
