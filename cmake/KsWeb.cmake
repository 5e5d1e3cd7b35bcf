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
set(KS_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(KS_BUILD_BENCH OFF CACHE BOOL "" FORCE)
# The libraries' own CMake files, before Emscripten's (whose SDL is a port that downloads).
set(SDL2_DIR "${KS_WEB_PREFIX}/lib/cmake/SDL2" CACHE PATH "" FORCE)
