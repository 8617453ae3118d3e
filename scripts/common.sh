# Shared by test.sh and run.sh; source it, don't run it.

KVR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KVR_BUILD_TYPE="${KVR_BUILD_TYPE:-RelWithDebInfo}"
KVR_JOBS="${KVR_JOBS:-2}"
# Big enough for the designer's default window size; xvfb-run's default is 640x480.
KVR_XVFB_SCREEN="-screen 0 1280x1024x24"

kvr_setup() {
  bash "$KVR_ROOT/scripts/setup.sh"
}

# Debian keeps the 64-bit loader outside PATH.
kvr_find_wine64() {
  local w
  for w in "$(command -v wine64 || true)" /usr/lib/wine/wine64 /usr/lib64/wine/wine64 \
           /opt/wine-stable/bin/wine64; do
    if [ -n "$w" ] && [ -x "$w" ]; then echo "$w"; return 0; fi
  done
  echo "error: wine64 not found; run scripts/setup.sh" >&2
  return 1
}

# Wine environment: 64-bit prefix, quiet, and no Mono/Gecko installer dialogs
# (they would wait forever on a headless display).
kvr_wine_env() {
  export WINEPREFIX="$1"
  export WINEARCH=win64
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
  KVR_WINE64="$(kvr_find_wine64)" || return 1
  export WINELOADER="$KVR_WINE64"
  KVR_WINESERVER="$(dirname "$KVR_WINE64")/wineserver"
  [ -x "$KVR_WINESERVER" ] || KVR_WINESERVER="$(command -v wineserver)"
  export KVR_WINE64 KVR_WINESERVER
}

# Creates the prefix if needed and gives it Wine's own fonts. Debian's
# 64-bit-only Wine does not find them in its data directory, so window
# captions lose their button glyphs (Marlett) and dialogs their Tahoma.
kvr_wine_init_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "creating wine prefix $WINEPREFIX"
    "$KVR_WINE64" wineboot -i >/dev/null 2>&1 || echo "warning: wineboot failed" >&2
    "$KVR_WINESERVER" -w
  fi
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" f
  if [ -d /usr/share/wine/fonts ] && [ -d "$fonts" ]; then
    for f in /usr/share/wine/fonts/*; do
      [ -e "$fonts/${f##*/}" ] || ln -s "$f" "$fonts/"
    done
  fi
}

# kvr_ccache_args: the CMake arguments that put a compiler cache in front of the
# compilers where there is one. Paths under the checkout's parent count as the same and
# the build folder is not part of the key, so work trees beside each other and a fresh
# clone elsewhere share it (their debug information may then name another build folder).
kvr_ccache_args() {
  if command -v ccache >/dev/null 2>&1; then
    local launcher="env;CCACHE_BASEDIR=$(dirname "$KVR_ROOT");CCACHE_NOHASHDIR=1;ccache"
    echo "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher -DCMAKE_C_COMPILER_LAUNCHER=$launcher"
  fi
}

# kvr_configure <name>: configures build/<name> (native, win64 or win32).
# Warnings fail the build, so a warning can't slip through a warm rebuild.
kvr_configure() {
  local name="$1" dir="$KVR_ROOT/build/$1"
  local args=(-S "$KVR_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$KVR_BUILD_TYPE"
              -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
  args+=($(kvr_ccache_args))
  case "$name" in
    native) ;;
    win64|win32)
      # The toolchain can only be chosen when the build directory is created.
      if [ ! -f "$dir/CMakeCache.txt" ]; then
        args+=(-DCMAKE_TOOLCHAIN_FILE="$KVR_ROOT/cmake/toolchain-$name.cmake")
      fi ;;
    *) echo "unknown build $name" >&2; return 2 ;;
  esac
  cmake "${args[@]}"
}

# kvr_build <name> [target...]
kvr_build() {
  local name="$1"; shift
  local targets=()
  local t
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$KVR_ROOT/build/$name" -j "$KVR_JOBS" "${targets[@]}"
}
