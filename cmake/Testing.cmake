# Test programs: one ctest entry per program, since under Wine every process
# start costs about a second.
enable_testing()

if(CMAKE_CROSSCOMPILING)
  set(TYPETEST_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
      "GoogleTest sources, built with the cross compiler")
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TYPETEST_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
    add_library(GTest::gtest ALIAS gtest)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(TYPETEST_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  # The prefix, and what tools/wine-env.sh exports for the scripts.
  set(TYPETEST_TEST_ENVIRONMENT WINEPREFIX=${TYPETEST_WINE_PREFIX})
  set(wine_env ${CMAKE_SOURCE_DIR}/tools/wine-env.sh)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${wine_env})
  file(STRINGS ${wine_env} wine_exports REGEX "^export ")
  foreach(wine_export IN LISTS wine_exports)
    string(REGEX REPLACE "^export ([A-Za-z_]+)=\"?([^\"]*)\"?$" "\\1=\\2" variable "${wine_export}")
    list(APPEND TYPETEST_TEST_ENVIRONMENT "${variable}")
  endforeach()
  add_test(NAME wine_prefix
           COMMAND ${CMAKE_SOURCE_DIR}/tools/wine-prefix.sh ${TYPETEST_WINE_PREFIX})
  set_tests_properties(wine_prefix PROPERTIES
                       FIXTURES_SETUP wine_prefix
                       ENVIRONMENT "${TYPETEST_TEST_ENVIRONMENT}")
endif()

# typetest_add_test(NAME SOURCES... LIBRARIES...)
function(typetest_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set_tests_properties(${name} PROPERTIES
                         FIXTURES_REQUIRED wine_prefix
                         ENVIRONMENT "${TYPETEST_TEST_ENVIRONMENT}")
  endif()
endfunction()
