# The game as a page: kitchen-siege.js, .wasm and .data (the resources), beside the page's
# own files. The browser's storage holds the data folder (IDBFS).
# The engine's side of the page (its start, its storage) lives with the web backend.
set(KS_WEB_PAGE_DIR ${PROJECT_SOURCE_DIR}/src/platform/web/page)
target_link_options(kitchen-siege PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sTOTAL_STACK=1MB -sMAX_WEBGL_VERSION=2
  -sEXPORTED_FUNCTIONS=_main,_ks_web_pause,_ks_web_back
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency
  # SDL's sound and timers call these from JavaScript (a file: make would eat the '$').
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${KS_WEB_PAGE_DIR}/library-funcs.json"
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
  "--preload-file=${KS_WEB_RESOURCES}@/resources"
  "--pre-js=${KS_WEB_PAGE_DIR}/pre.js")
set_property(TARGET kitchen-siege APPEND PROPERTY LINK_DEPENDS ${KS_WEB_PAGE_DIR}/pre.js)
