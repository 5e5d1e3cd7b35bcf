#!/usr/bin/env bash
# Builds the game for the browser and serves it on 127.0.0.1 (the port is printed).
# Usage: scripts/web.sh [--out DIR] [--no-serve] [--tests]
#   --out DIR   write the static site to DIR (default build/web/site)
#   --no-serve  build only
#   --tests     also build the json, platform and progress suites to wasm and run them
#               under node
# The libraries are built once from Debian's sources and kept in the cache folder, keyed by
# their recipe; KS_WEB_OPT sets the game's optimisation (default -O2).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/web/site"
serve=1
tests=0
while [ $# -gt 0 ]; do
  case $1 in
    --out) out=$(realpath -m "$2"); shift 2 ;;
    --no-serve) serve=0; shift ;;
    --tests) tests=1; shift ;;
    -h | --help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
bash "$root/scripts/deps.sh" web
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=${KS_WEB_JOBS:-$(nproc)}

# The resources, made by the native build's generators.
native="$root/build"
[ -f "$native/CMakeCache.txt" ] ||
  cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$native" --parallel "$jobs" --target ks_resources >/dev/null

# The libraries, once per recipe and compiler.
stamp=$( (cat "$root/scripts/web/libs.sh"; emcc --version | head -n 1) | sha256sum | cut -c1-16)
prefix="${XDG_CACHE_HOME:-$HOME/.cache}/kitchen-siege/web-libs-$stamp"
if [ "$(cat "$prefix/.done" 2>/dev/null)" != "$stamp" ]; then
  echo "Building the web libraries from Debian's sources into $prefix"
  bash "$root/scripts/web/libs.sh" "$prefix" "$stamp"
fi
mkdir -p "$root/build/web"
ln -sfn "$prefix" "$root/build/web/prefix"

# The game.
game="$root/build/web/game"
opt=${KS_WEB_OPT:--O2}
emcmake cmake -S "$root" -B "$game" -DCMAKE_BUILD_TYPE=Release -DKS_BUILD_SDL=ON \
  -DCMAKE_CXX_FLAGS_RELEASE="$opt -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="$opt -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS_RELEASE="$opt" \
  -DKS_WEB_PREFIX="$prefix" -DKS_WEB_RESOURCES="$native/resources" >"$game.configure.log" 2>&1 ||
  { tail -n 40 "$game.configure.log"; exit 1; }
cmake --build "$game" --parallel "$jobs" --target kitchen-siege

# The site: the page, its manifest and icons, the game's files and its two data packages
# (what the game starts with, and the film and music fetched after the title), each also
# gzipped beside itself for a host to send as it is.
page="$root/src/app/web"
mkdir -p "$out"
cp -p "$page"/index.html "$page"/manifest.webmanifest "$out/"
for size in 192 512; do
  rsvg-convert -w $size -h $size "$page/icon.svg" -o "$out/icon-$size.png"
done
for f in kitchen-siege.js kitchen-siege.wasm kitchen-siege.data kitchen-siege-late.data; do
  cp -p "$game/$f" "$out/$f"
done
for f in index.html manifest.webmanifest kitchen-siege.js kitchen-siege.wasm kitchen-siege.data \
  kitchen-siege-late.data; do
  # gzip gives its output the file's time: a second later marks it as made from this one.
  [ "$out/$f.gz" -nt "$out/$f" ] ||
    { gzip -6 -n -k -f "$out/$f" && touch -r "$out/$f" -d '+1 second' "$out/$f.gz"; }
done
echo "The site is in $out"

if [ "$tests" = 1 ]; then
  cmake --build "$game" --parallel "$jobs" --target json_tests platform_tests progress_tests
  # One at a time: in WebAssembly every process has the same id, so suites run side by
  # side would share their temporary folders. Left out: what needs threads (none in the
  # browser build), a second process holding a save's lock (a page has one), and a process
  # file-size limit (setrlimit), which node's files ignore.
  (cd "$game" && ctest --timeout 300 --output-on-failure \
    -E 'NOT_BUILT|SaveFile.WritersAtTheSameMomentEachLeaveAWholeSave|SaveFile.AStartRemovesOnlyTheTemporariesWhoseWriterIsGone|PlayerDataControllerTest.AFailedSaveLosesNothingAndTheNextSaveMomentWritesIt')
fi
[ "$serve" = 1 ] || exit 0
echo "Serving the game; open the address below in a browser on this machine (Ctrl-C ends)"
exec node "$root/scripts/web/serve.mjs" "$out" "${KS_WEB_PORT:-0}"
