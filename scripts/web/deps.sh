#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly from Debian's source packages, once, into a
# cache outside the checkout keyed by the packages' versions and this recipe. Prints the
# install prefix on the last line. The system's apt sources stay as they are: apt reads a
# temporary list of source lines made from them.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/env.sh"
velmorra_web_env

packages=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer box2d sqlite3 openssl imgui
          nlohmann-json3 googletest)
jobs="${VELMORRA_WEB_JOBS:-4}"

apt_dir="$velmorra_web_root/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
          -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists"
          -o "Dir::Cache=$apt_dir/cache"
          -o "Debug::NoLocking=1")

# The same archives as the system's own lines, for source packages.
write_source_lists() {
  rm -rf "$apt_dir/sources.list.d"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : >"$apt_dir/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
  fi
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -n 's/^deb /deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
}

# The newest version of a source package the lists know.
source_version() {
  local best="" v
  for v in $(apt-cache "${apt_opts[@]}" showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p'); do
    if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best="$v"; fi
  done
  [ -n "$best" ] || { echo "web: no source package $1" >&2; return 1; }
  echo "$best"
}

write_source_lists
if [ -z "$(ls -A "$apt_dir/lists" 2>/dev/null | grep -v partial)" ] || [ "${VELMORRA_WEB_APT_UPDATE:-0}" = 1 ]; then
  echo "web: reading the source package lists" >&2
  apt-get "${apt_opts[@]}" -qq update >&2
fi

declare -A version
manifest=""
for p in "${packages[@]}"; do
  version[$p]=$(source_version "$p")
  manifest+="$p=${version[$p]}"$'\n'
done
manifest+="emcc=$velmorra_emcc_version"$'\n'
manifest+="recipe=$(sha256sum "$0" | cut -c1-16)"$'\n'
key=$(printf '%s' "$manifest" | sha256sum | cut -c1-16)
top="$velmorra_web_root/deps-$key"
prefix="$top/prefix"

if [ -f "$top/done" ]; then
  echo "web: reusing the libraries in $top" >&2
  echo "$prefix"
  exit 0
fi

exec 9>"$velmorra_web_root/deps.lock"
flock 9
if [ -f "$top/done" ]; then echo "$prefix"; exit 0; fi

rm -rf "$top"
mkdir -p "$top/src" "$prefix"
printf '%s' "$manifest" >"$top/manifest"
log="$top/build.log"
echo "web: building the libraries for wasm into $top (log: $log)" >&2
start=$(date +%s)

fetch() {  # fetch <package>: unpacks the source into $top/src/<package>
  local dir="$top/src/$1"
  mkdir -p "$dir.get"
  (cd "$dir.get" && apt-get "${apt_opts[@]}" -qq source --only-source "$1=${version[$1]}") >>"$log" 2>&1
  mv "$(find "$dir.get" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$dir"
  rm -rf "$dir.get"
}

cflags="-O2 -fexceptions"
cmake_lib() {  # cmake_lib <package> [options...]
  local p="$1"; shift
  emcmake cmake -S "$top/src/$p" -B "$top/build/$p" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    "$@" >>"$log" 2>&1
  cmake --build "$top/build/$p" -j"$jobs" >>"$log" 2>&1
  cmake --install "$top/build/$p" >>"$log" 2>&1
}

build_sqlite() {
  local s="$top/src/sqlite3" b="$top/build/sqlite3"
  mkdir -p "$b"
  (cd "$b" && "$s/configure" --disable-tcl && make sqlite3.c) >>"$log" 2>&1
  emcc $cflags -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$prefix/include/"
}

build_openssl() {
  local s="$top/src/openssl"
  (cd "$s" &&
    CC=emcc AR=emar RANLIB=emranlib CROSS_COMPILE= emconfigure ./Configure linux-x32 no-asm \
      no-threads no-shared no-dso no-engine no-tests no-sock --prefix="$prefix" --libdir=lib &&
    sed -i 's/^CROSS_COMPILE=.*/CROSS_COMPILE=/' Makefile &&
    emmake make -j"$jobs" build_generated libcrypto.a &&
    emmake make install_dev) >>"$log" 2>&1
}

# Dear ImGui has no build of its own: the four core files into one library, a pkg-config file,
# and the SDL renderer backend's source for the game to compile.
build_imgui() {
  local s="$top/src/imgui" b="$top/build/imgui" f
  mkdir -p "$b" "$prefix/include/imgui/backends" "$prefix/share/imgui/backends" "$prefix/lib/pkgconfig"
  for f in imgui imgui_draw imgui_tables imgui_widgets; do
    em++ $cflags -c "$s/$f.cpp" -o "$b/$f.o"
  done
  emar rcs "$prefix/lib/libimgui.a" "$b"/*.o
  cp "$s"/*.h "$prefix/include/imgui/"
  cp "$s"/backends/imgui_impl_sdlrenderer.* "$prefix/include/imgui/backends/"
  cp "$s"/backends/imgui_impl_sdlrenderer.cpp "$prefix/share/imgui/backends/"
  cat >"$prefix/lib/pkgconfig/imgui.pc" <<PC
prefix=$prefix
Name: imgui
Description: Dear ImGui built for wasm
Version: ${version[imgui]}
Cflags: -I\${prefix}/include/imgui
Libs: \${prefix}/lib/libimgui.a
PC
}

for p in "${packages[@]}"; do fetch "$p"; done
echo "web: sources fetched after $(( $(date +%s) - start )) s" >&2
cmake_lib libsdl2 -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_TEST=OFF
cmake_lib freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_lib libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_SAMPLES=OFF
cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_SAMPLES=OFF
cmake_lib box2d -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_DOCS=OFF
cmake_lib nlohmann-json3 -DJSON_BuildTests=OFF
cmake_lib googletest -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=ON
build_sqlite
build_imgui
build_openssl
touch "$top/done"
echo "web: libraries built in $(( $(date +%s) - start )) s" >&2
echo "$prefix"
