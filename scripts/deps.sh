#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, skipping the ones
# already present. Usage: scripts/deps.sh [game|test]
set -euo pipefail
kind=${1:-game}

game_pkgs=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libtheora-dev libogg-dev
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

want=("${game_pkgs[@]}")
[ "$kind" = test ] && want+=("${test_pkgs[@]}")

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
