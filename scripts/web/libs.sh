#!/usr/bin/env bash
# Builds the C libraries the game links (SDL2, SDL2_image, SDL2_ttf with FreeType, zlib,
# Ogg, the Theora decoder) for WebAssembly from Debian's own sources, into a prefix.
# Emscripten's own ports download their sources, and the machines that build the game
# reach no network but Debian's and npm's. Usage: scripts/web/libs.sh PREFIX
# The prefix is complete once PREFIX/.done holds this recipe's stamp.
set -euo pipefail
prefix=$(realpath -m "$1")
stamp=$2
work="$prefix.work"
jobs=${KS_WEB_JOBS:-$(nproc)}
rm -rf "$work" "$prefix"
mkdir -p "$work/debian" "$prefix"

# The sources come from the same suite as the machine's packages.
(cd "$work/debian" && apt-get source --download-only -qq \
  libsdl2 libsdl2-image libsdl2-ttf freetype zlib libogg libtheora >/dev/null 2>&1) || {
  echo "apt-get source failed: is there a deb-src entry? (scripts/deps.sh web adds one)" >&2
  exit 1
}
for t in "$work"/debian/*.orig.tar.*; do
  case $t in *ft2demos* | *ft2docs* | *.asc) continue ;; esac
  tar -C "$work" -xf "$t"
done

export CFLAGS="-O2" CXXFLAGS="-O2"
# Emscripten's JavaScript passes need Debian's node modules (acorn) on any node.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cm() { # cm SOURCE_DIR [cmake options...]: one CMake project built and installed
  local src=$1
  shift
  emcmake cmake -S "$src" -B "$src/_build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$src/_build.log" 2>&1 ||
    { tail -n 30 "$src/_build.log"; exit 1; }
  cmake --build "$src/_build" --parallel "$jobs" >>"$src/_build.log" 2>&1 &&
    cmake --install "$src/_build" >>"$src/_build.log" 2>&1 ||
    { tail -n 30 "$src/_build.log"; exit 1; }
}

# zlib's CMake wants files Debian's source leaves out; its sources build as they are.
ar_of() { # ar_of LIB SRC_DIR FLAGS NAMES...: the named C files compiled into one archive
  local lib=$1 dir=$2 flags=$3
  shift 3
  mkdir -p "$dir/_build" "$prefix/lib"
  for c in "$@"; do
    # shellcheck disable=SC2086
    emcc -O2 $flags -c "$dir/$c.c" -o "$dir/_build/$c.o"
  done
  emar rcs "$prefix/lib/$lib" "$dir"/_build/*.o
}
z=$(echo "$work"/zlib-*)
ar_of libz.a "$z" "-DHAVE_UNISTD_H -DHAVE_STDARG_H" adler32 compress crc32 deflate gzclose \
  gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
cp "$z"/zlib.h "$z"/zconf.h "$prefix/include/"
printf 'prefix=%s\nName: zlib\nDescription: zlib\nVersion: 1.2.13\nLibs: -L${prefix}/lib -lz\nCflags: -I${prefix}/include\n' \
  "$prefix" >"$prefix/lib/pkgconfig/zlib.pc"
og=$(echo "$work"/libogg-*)
sed -e 's/@INCLUDE_INTTYPES_H@/0/;s/@INCLUDE_STDINT_H@/1/;s/@INCLUDE_SYS_TYPES_H@/0/' \
  -e 's/@SIZE16@/int16_t/;s/@USIZE16@/uint16_t/;s/@SIZE32@/int32_t/;s/@USIZE32@/uint32_t/' \
  -e 's/@SIZE64@/int64_t/;s/@USIZE64@/uint64_t/' \
  "$og/include/ogg/config_types.h.in" >"$og/include/ogg/config_types.h"
ar_of libogg.a "$og/src" "-I$og/include" bitwise framing
mkdir -p "$prefix/include/ogg"
cp "$og"/include/ogg/{ogg,os_types,config_types}.h "$prefix/include/ogg/"
printf 'prefix=%s\nName: ogg\nDescription: ogg\nVersion: 1.3.5\nLibs: -L${prefix}/lib -logg\nCflags: -I${prefix}/include\n' \
  "$prefix" >"$prefix/lib/pkgconfig/ogg.pc"
# Theora's own build is autotools with an encoder and examples; only the decoder is needed.
th=$(echo "$work"/libtheora-*)
ar_of libtheoradec.a "$th/lib" "-I$th/include -I$prefix/include" apiwrapper bitpack \
  decapiwrapper decinfo decode dequant fragment huffdec idct info internal quant state
mkdir -p "$prefix/include/theora"
cp "$th"/include/theora/{codec,theora,theoradec}.h "$prefix/include/theora/"
cat >"$prefix/lib/pkgconfig/theoradec.pc" <<PC
prefix=$prefix
Name: theoradec
Description: Theora video decoder
Version: 1.1.1
Requires: ogg
Libs: -L\${prefix}/lib -ltheoradec
Cflags: -I\${prefix}/include
PC
cm "$work"/freetype-* -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
cm "$work"/SDL2-2.* -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cm "$work"/SDL2_image-* -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF
cm "$work"/SDL2_ttf-* -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# Their CMake installs no pkg-config files when built static; the game looks them up so.
for lib in SDL2_image:2.6.3 SDL2_ttf:2.20.1; do
  name=${lib%%:*}
  extra=""
  [ "$name" = SDL2_ttf ] && extra=" freetype2"
  printf 'prefix=%s\nName: %s\nDescription: %s\nVersion: %s\nRequires: sdl2%s\nLibs: -L${prefix}/lib -l%s\nCflags: -I${prefix}/include/SDL2\n' \
    "$prefix" "$name" "$name" "${lib#*:}" "$extra" "$name" >"$prefix/lib/pkgconfig/$name.pc"
done
echo "$stamp" >"$prefix/.done"
rm -rf "$work"
