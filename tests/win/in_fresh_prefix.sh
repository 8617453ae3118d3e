#!/usr/bin/env bash
# Runs a Windows test program in a Wine prefix made for this run alone and removed
# afterwards, so that it meets the designer as a new user does and may change the
# prefix (a printer) without touching the other tests' prefix. Runs under the display
# it is given (the tests start an X server of their own for it).
#   bash in_fresh_prefix.sh PROGRAM.exe [ARGS...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
prefix="$(mktemp -d "${TMPDIR:-/tmp}/kvr-fresh.XXXXXX")"
trap 'rm -rf "$prefix"' EXIT
kvr_wine_env "$prefix" || exit 1
kvr_wine_init_prefix >/dev/null
"$KVR_WINE64" "$@"
rc=$?
"$KVR_WINESERVER" -k >/dev/null 2>&1
"$KVR_WINESERVER" -w >/dev/null 2>&1 || true
exit $rc
