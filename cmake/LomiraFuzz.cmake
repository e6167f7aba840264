# lomira_fuzz_target(<name> SOURCES ... DEPS ...)
# A fuzz target of a parser of outside input, declared in tests/<subsystem>/CMakeLists.txt
# with its sources in fuzz/ and its seed corpus in fuzz/corpus. With LOMIRA_FUZZ (a clang
# build, see scripts/fuzz.sh) it is a libFuzzer program; otherwise a program that runs the
# target once over every seed, so that an ordinary build keeps the seeds (and every crash
# saved among them) passing.
option(LOMIRA_FUZZ "Build the fuzz targets with libFuzzer (needs clang)" OFF)

function(lomira_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(LOMIRA_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/fuzz/ReplayCorpus.cpp)
    add_test(NAME ${name}_corpus COMMAND ${name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus)
    set_tests_properties(${name}_corpus PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/fuzz)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  lomira_target_defaults(${name})
endfunction()
