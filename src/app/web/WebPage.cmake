# The game as a page: kitchen-siege.js, .wasm and .data (the resources), beside the page's
# own files. The browser's storage holds the data folder (IDBFS).
# The engine's side of the page (its start, its storage) lives with the web backend.
set(KS_WEB_PAGE_DIR ${PROJECT_SOURCE_DIR}/src/platform/web/page)

# What the page fetches only after the title is up, in kitchen-siege-late.data: the film
# and the music, by name under resources/ (a folder, or a file of any format). Everything
# else is in kitchen-siege.data, which the game needs to start.
set(KS_WEB_LATE_FILES Videos/ Sounds/testBGM1 Sounds/testBGM2 Sounds/StoryBGM Sounds/IntroFilm)

set(KS_WEB_FIRST_DIR ${CMAKE_CURRENT_BINARY_DIR}/first-resources)
set(KS_WEB_LATE_DATA ${CMAKE_BINARY_DIR}/kitchen-siege-late.data)
# Split at every build; the outputs only change, and so link again, with their bytes.
add_custom_target(ks_web_late
  COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/web/late-package.py ${KS_WEB_RESOURCES}
    ${KS_WEB_FIRST_DIR} ${KS_WEB_LATE_DATA} ${KS_WEB_LATE_FILES}
  BYPRODUCTS ${KS_WEB_LATE_DATA} ${KS_WEB_FIRST_DIR}/.arriving ${KS_WEB_FIRST_DIR}.stamp
  COMMENT "Setting the film and the music apart, for the page to fetch after the title"
  VERBATIM)
add_dependencies(kitchen-siege ks_web_late)
target_link_options(kitchen-siege PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sTOTAL_STACK=1MB -sMAX_WEBGL_VERSION=2
  -sEXPORTED_FUNCTIONS=_main,_ks_web_pause,_ks_web_back,_ks_web_arrived
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency
  # SDL's sound and timers call these from JavaScript (a file: make would eat the '$').
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${KS_WEB_PAGE_DIR}/library-funcs.json"
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
  # With the list of the late files, which the game (they count as on their way) and the
  # page read.
  "--preload-file=${KS_WEB_FIRST_DIR}@/resources"
  "--pre-js=${KS_WEB_PAGE_DIR}/pre.js")
set_property(TARGET kitchen-siege APPEND PROPERTY LINK_DEPENDS ${KS_WEB_PAGE_DIR}/pre.js
  ${KS_WEB_FIRST_DIR}/.arriving ${KS_WEB_FIRST_DIR}.stamp)
