#!/usr/bin/env bash
# Installs the Debian packages that building and testing Abacor needs, if
# any are missing. Run as root.
set -euo pipefail

packages=(
  cmake g++ make pkg-config            # host build
  clang libclang-rt-14-dev             # the checked build: sanitizers and libFuzzer (runtimes only recommended by clang)
  libgtest-dev libbenchmark-dev        # tests and benchmarks
  gcc-h8300-hms binutils-h8300-hms     # firmware and test ROMs
  libpng-dev libsdl2-dev               # screenshots and the window
  libfreetype-dev fonts-dejavu-core    # drawing the faceplate's labels
  libx11-dev libxext-dev               # the window test reads the X server back
  xvfb xfonts-base xdotool             # the window test's X server, its message-box font, its mouse and keys
  emscripten node-acorn                # the web page (tools/build-web.sh runs emscripten's tools with Debian's acorn)
  chromium nodejs                      # the page's tests: node drives Debian's chromium
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

# npm comes with some builds of nodejs, alone with Debian's.
if ! command -v npm > /dev/null; then
  missing+=(npm)
fi

if ((${#missing[@]})); then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
