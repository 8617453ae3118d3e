#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for building and testing KVRDesigner.
# Idempotent: does nothing when every package is already there.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools
  wine64 wine fonts-wine xvfb xauth x11-utils imagemagick
  libcairo2-dev fonts-dejavu-core
  # kvr render: fonts straight through FreeType, PNG through libdeflate (both also
  # linked statically, see the README); gnuplot for the render comparison in bench/
  libfreetype-dev libfontconfig-dev libdeflate-dev gnuplot-nox
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-dev
  # the help file: Markdown to HTML, the CHM compiler (chmcmd) and a CHM reader for its test
  cmark-gfm fp-utils libchm-bin
  # the release zips: zip, the MSVC-style import library (llvm-dlltool), and for their test
  # unzip and a linker for MSVC-style programs (lld-link)
  zip unzip llvm lld
  # compiler cache: rebuilds of the three builds (and of several work trees) share objects
  ccache
  # SVG pictures are checked by a real SVG renderer
  librsvg2-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
