#!/usr/bin/env bash
# Takes the help's screenshots from the real designer (win64 build, under Wine and Xvfb)
# and writes them as small PNGs to docs/help/images/. Run it after a change that the
# pictures show; look at them before committing.
#   bash scripts/help_shots.sh [chart.kvr]     (default: docs/examples/sales.kvr)
# The region pages and series dialogs are taken with docs/examples/regions.kvr, whose XY
# series reads C:\Charts\temperature.csv.
set -euo pipefail
source "$(dirname "$0")/common.sh"
chart="$(realpath "${1:-$KVR_ROOT/docs/examples/sales.kvr}")"
kvr_setup
kvr_configure win64 >/dev/null
kvr_build win64 KVRDesigner help_shots

out="$(mktemp -d /tmp/kvr-shots.XXXXXX)"
prefix="$(mktemp -d /tmp/kvr-wine.XXXXXX)"
trap 'rm -rf "$out" "$prefix"' EXIT
kvr_wine_env "$prefix"
export KVR_ROOT KVR_SHOTS_OUT="$out" KVR_SHOTS_CHART="$chart"
# Xvfb has no window manager: Wine draws the window frames itself.
rc=0
xvfb-run -a -s "$KVR_XVFB_SCREEN" bash -c '
  source "$KVR_ROOT/scripts/common.sh"
  kvr_wine_init_prefix
  "$KVR_WINE64" reg add "HKCU\\Software\\Wine\\X11 Driver" /v Decorated /d N /f >/dev/null 2>&1
  # The chart where a user keeps charts, so that captions and file dialogs show C:\Charts.
  mkdir -p "$WINEPREFIX/drive_c/Charts"
  cp "$KVR_SHOTS_CHART" "$KVR_ROOT/docs/examples/regions.kvr" "$KVR_ROOT/docs/examples/temperature.csv" \
    "$WINEPREFIX/drive_c/Charts/"
  cd "$WINEPREFIX/drive_c/Charts"
  "$KVR_WINE64" "$KVR_ROOT/build/win64/tests/win/help_shots.exe" "$KVR_ROOT/build/win64/app/KVRDesigner.exe" \
    "C:\\Charts\\$(basename "$KVR_SHOTS_CHART")" "C:\\Charts\\regions.kvr" "$KVR_SHOTS_OUT"
  rc=$?
  "$KVR_WINESERVER" -k >/dev/null 2>&1
  exit $rc' || rc=$?
"$KVR_WINESERVER" -w >/dev/null 2>&1 || true

mkdir -p "$KVR_ROOT/docs/help/images"
for bmp in "$out"/*.bmp; do
  png="$KVR_ROOT/docs/help/images/$(basename "$bmp" .bmp).png"
  # 256 colours keep a screenshot small and look the same.
  /usr/bin/convert "$bmp" -strip -colors 256 "PNG8:$png"
  echo "$png $(stat -c %s "$png") bytes"
done
[ "$rc" -eq 0 ] || echo "help_shots: some pictures are missing (see above)" >&2
exit "$rc"
