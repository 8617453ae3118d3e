#!/usr/bin/env bash
# The run command: builds the 64-bit designer and starts it under Wine.
# Usage: bash scripts/run.sh [chart.kvr]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ -z "${KVR_LAUNCH_ONLY:-}" ]; then
  kvr_setup
  [ -f "$KVR_ROOT/build/win64/CMakeCache.txt" ] || kvr_configure win64
  kvr_build win64 KVRDesigner
fi

# No display: start our own X server and come back here to launch.
if [ -z "${DISPLAY:-}" ]; then
  KVR_LAUNCH_ONLY=1 exec xvfb-run -a -s "$KVR_XVFB_SCREEN" bash "${BASH_SOURCE[0]}" "$@"
fi

# A persistent prefix: only the first start pays for creating it.
prefix="${KVR_WINEPREFIX:-$HOME/.local/share/kvrdesigner-wine}"
mkdir -p "$(dirname "$prefix")"
kvr_wine_env "$prefix"
kvr_wine_init_prefix

args=()
if [ $# -ge 1 ]; then
  if [ -e "$1" ]; then
    args+=("$(winepath -w "$(realpath "$1")")")
  else
    args+=("$1")
  fi
fi

exe="$KVR_ROOT/build/win64/app/KVRDesigner.exe"

# Without a window manager (a bare Xvfb) windows get no frame or caption;
# a Wine virtual desktop draws them itself.
# (Whole outputs are read first: an early-exiting reader in a pipe would kill
# the writer with SIGPIPE, which pipefail turns into a failure.)
wm="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)"
if [[ "$wm" != *"window id"* ]]; then
  size="$(xdpyinfo 2>/dev/null | awk '/dimensions:/ {d = $2} END {print d}' || true)"
  exec "$KVR_WINE64" explorer "/desktop=KVRDesigner,${size:-1280x1024}" "$exe" "${args[@]}"
fi
exec "$KVR_WINE64" "$exe" "${args[@]}"
