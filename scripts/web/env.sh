# Sourced by the web scripts: puts emscripten in a usable state without touching the system.
# Debian's emscripten ships a read-only, frozen cache; the build needs a writable copy, and its
# JavaScript tools need Debian's node modules on the search path.
velmorra_web_root="${XDG_CACHE_HOME:-$HOME/.cache}/velmorra-web"
velmorra_emcc_version=$(emcc -dumpversion 2>/dev/null || echo none)
velmorra_emcache="$velmorra_web_root/emcache-$velmorra_emcc_version"

velmorra_web_env() {
  mkdir -p "$velmorra_web_root"
  if [ ! -f "$velmorra_emcache/ready" ]; then
    echo "web: copying emscripten's cache to $velmorra_emcache (once)"
    rm -rf "$velmorra_emcache.tmp"
    cp -a /usr/share/emscripten/cache "$velmorra_emcache.tmp"
    sed -e "s|^FROZEN_CACHE = .*|FROZEN_CACHE = False|" /usr/share/emscripten/.emscripten \
      >"$velmorra_emcache.tmp/config"
    printf "\nCACHE = '%s'\n" "$velmorra_emcache" >>"$velmorra_emcache.tmp/config"
    touch "$velmorra_emcache.tmp/ready"
    rm -rf "$velmorra_emcache"
    mv "$velmorra_emcache.tmp" "$velmorra_emcache"
  fi
  export EM_CONFIG="$velmorra_emcache/config"
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}
