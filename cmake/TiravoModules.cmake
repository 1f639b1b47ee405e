# One static library per module folder, with its unit tests beside it.
#
#   tiravo_module(platform_time SOURCES Clock.cpp ... DEPENDS platform_base)
#   tiravo_module_tests(platform_time SOURCES TimerQueueTest.cpp ...)

function(tiravo_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

function(tiravo_module_tests module)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT TIRAVO_TESTS OR NOT ARG_SOURCES)
    return()
  endif()
  set(target ${module}_tests)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${module} ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()

# A libFuzzer target for a module, built only with -DTIRAVO_FUZZ=ON and clang; the module is
# instrumented for coverage, which is what steers the fuzzer.
#
#   tiravo_fuzz_target(fuzz_movie_reader platform_movie MovieReaderFuzz.cpp)
option(TIRAVO_FUZZ "Build the fuzz targets (needs clang)" OFF)
function(tiravo_fuzz_target name module source)
  if(NOT TIRAVO_FUZZ)
    return()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(WARNING "TIRAVO_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++): no ${name}")
    return()
  endif()
  target_compile_options(${module} PRIVATE -fsanitize=fuzzer-no-link)
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${module})
endfunction()
