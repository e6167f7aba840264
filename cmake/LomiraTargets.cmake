# One wrapper for every target of the project, so that warnings, sanitizers and
# dependencies are set per target and the same way everywhere.

function(lomira_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                         -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
                         -Woverloaded-virtual -Wnull-dereference)
  if(LOMIRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(LOMIRA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                           -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# Runs moc only where a source declares a meta-object: most targets have none,
# and an idle moc step still costs a scan of every header on each build.
function(lomira_automoc_if_needed target)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
               OUTPUT_VARIABLE path)
    if(EXISTS ${path})
      file(STRINGS ${path} meta_objects REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(meta_objects)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# A clean build spends most of its time loading the precompiled headers and
# parsing the project's own headers once per source file; compiling a target's
# sources in batches pays that once per batch. Incremental builds would
# recompile a whole batch for one edited file, so this is for clean builds.
function(lomira_unity_build_if_chosen target)
  if(LOMIRA_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
    # A test fixture in an anonymous namespace is fine in its own file but GCC
    # reports it once the file is included into a batch.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# Every project target is remembered so that the shared precompiled headers
# can be given to all of them once they are all declared.
function(lomira_register_target target)
  lomira_automoc_if_needed(${target})
  lomira_unity_build_if_chosen(${target})
  set_property(GLOBAL APPEND PROPERTY LOMIRA_TARGETS ${target})
endfunction()

# lomira_library(<name> SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# The library's own folder is its public include root, so users write
# #include "db/TDataM.h" relative to src/.
function(lomira_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  lomira_target_defaults(${name})
  lomira_register_target(${name})
endfunction()

# lomira_program(<name> SOURCES ... [DEPS ...])
function(lomira_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  lomira_target_defaults(${name})
  lomira_register_target(${name})
endfunction()

# lomira_test(<name> [WIDGETS] SOURCES ... [DEPS ...])
# One small executable per unit; every test runs on Qt's offscreen platform,
# inside a QApplication when WIDGETS is given, else a QCoreApplication.
function(lomira_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_WIDGETS)
    set(test_main lomira_test_main_widgets)
  else()
    set(test_main lomira_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${test_main} lomira_test_support
                        GTest::gtest GTest::gmock Qt6::Test)
  lomira_target_defaults(${name})
  set_target_properties(${name} PROPERTIES LOMIRA_IS_TEST TRUE)
  lomira_register_target(${name})
  target_compile_definitions(${name} PRIVATE LOMIRA_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(LOMIRA_SANITIZE)
    # The engine's own allocations would otherwise fill every leak report.
    list(APPEND properties ENVIRONMENT_MODIFICATION
         "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()
