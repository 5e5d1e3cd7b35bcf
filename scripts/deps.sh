#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, skipping the ones
# already present. Usage: scripts/deps.sh [game|test|web]
# web: what the browser build needs (and test takes it too, as the tests drive the page
# in a browser); its libraries are built from Debian's sources, so a deb-src entry is added.
set -euo pipefail
kind=${1:-game}

game_pkgs=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libtheora-dev libogg-dev libvorbis-dev libstb-dev
  librsvg2-bin
  fonts-noto-cjk
)
test_pkgs=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  mono-devel
  python3
  xvfb
  faketime
)

web_pkgs=(
  emscripten dpkg-dev
  chromium
  python3-fonttools
)

want=("${game_pkgs[@]}")
[ "$kind" = test ] && want+=("${test_pkgs[@]}" "${web_pkgs[@]}")
[ "$kind" = web ] && want+=("${web_pkgs[@]}")

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# The web libraries come from Debian's source packages of the suite the machine runs.
src_list=/etc/apt/sources.list.d/kitchen-siege-src.sources
if [ "$kind" != game ] && [ ! -e "$src_list" ] &&
  ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  . /etc/os-release
  mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list \
    2>/dev/null | grep -v '^[[:space:]]*#' | grep -o 'https\?://[^ ]*/debian\b' | grep -v security | head -n 1 || true)
  printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "${mirror:-http://deb.debian.org/debian}" "$VERSION_CODENAME" "$VERSION_CODENAME" |
    $sudo tee "$src_list" >/dev/null
  $sudo apt-get update -qq
fi

# Node.js and npm drive the browser tests; a machine may have its own newer node.
if [ "$kind" != game ] && ! command -v npm >/dev/null 2>&1; then
  want+=(nodejs npm)
fi

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
