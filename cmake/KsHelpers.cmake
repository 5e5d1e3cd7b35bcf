# Shared build helpers.

function(ks_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# ks_library(name SOURCES ... DEPS ...): a static library of game or engine code
# whose headers are included as "folder/Header.h" from src/.
function(ks_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  ks_warnings(${name})
endfunction()

# ks_test(name SOURCES ... DEPS ...): one GoogleTest binary registered with CTest.
function(ks_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE KS_BUILT_RESOURCES="${KS_RESOURCE_DIR}")
  target_link_options(${name} PRIVATE ${KS_WEB_TEST_LINK})
  ks_warnings(${name})
  add_dependencies(${name} ks_resources)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ENVIRONMENT "KS_RESOURCES=${KS_RESOURCE_DIR}")
endfunction()

# Adds every listed subfolder that has a CMakeLists.txt, so a subsystem joins the
# build by giving itself one.
function(ks_add_present_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
