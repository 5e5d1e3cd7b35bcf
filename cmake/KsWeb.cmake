# Settings of the browser build (Emscripten). Exceptions are on, as the game contains
# faults per callback; coroutines hand over control by tail calls, which WebAssembly
# makes only with its tail-call feature. No threads: the page needs no special headers.
set(KS_WEB_RESOURCES "" CACHE PATH "The resources/ folder of a native build, packed into the page")
set(KS_WEB_PREFIX "" CACHE PATH "Where the libraries built for the web are installed")
add_compile_options(-fexceptions -mtail-call $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_link_options(-fexceptions -mtail-call)
set(ENV{PKG_CONFIG_LIBDIR} "${KS_WEB_PREFIX}/lib/pkgconfig")
list(APPEND CMAKE_PREFIX_PATH "${KS_WEB_PREFIX}")
list(APPEND CMAKE_FIND_ROOT_PATH "${KS_WEB_PREFIX}")
set(KS_BUILD_BENCH OFF CACHE BOOL "" FORCE)
# The suites run under node: the wasm inside the script (node's fetch cannot load a
# file), the real file system (the tests write saves to temporary folders), the
# environment of the process.
if(KS_BUILD_TESTS)
  set(KS_WEB_TEST_LINK -sSINGLE_FILE=1 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
endif()
# The libraries' own CMake files, before Emscripten's (whose SDL is a port that downloads).
set(SDL2_DIR "${KS_WEB_PREFIX}/lib/cmake/SDL2" CACHE PATH "" FORCE)
# The suites run under the machine's node (Emscripten's default asks for a flag node 20
# refuses); node before 20 needs WebAssembly's tail calls asked for.
find_program(KS_NODE node REQUIRED)
execute_process(COMMAND ${KS_NODE} --version OUTPUT_VARIABLE KS_NODE_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE)
if(KS_NODE_VERSION VERSION_LESS "v20")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KS_NODE} --experimental-wasm-return-call)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KS_NODE})
endif()
