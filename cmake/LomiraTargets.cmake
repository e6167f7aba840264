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
# parsing the project's own headers once per source file; compiling all of a
# target's sources as one batch pays that once per target, and a name repeated
# within the target fails at once instead of when a new file moves the batch
# boundaries. Incremental builds would recompile the whole target for one edited
# file, so this is for clean builds.
function(lomira_unity_build_if_chosen target)
  if(LOMIRA_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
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

# What a test executable is made of besides its sources: its main, the test
# libraries and the folder of the test data.
function(lomira_test_executable name widgets)
  if(widgets)
    set(test_main lomira_test_main_widgets)
  else()
    set(test_main lomira_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${test_main} lomira_test_support GTest::gtest GTest::gmock
                        Qt6::Test)
  lomira_target_defaults(${name})
  set_target_properties(${name} PROPERTIES LOMIRA_IS_TEST TRUE)
  lomira_register_target(${name})
  target_compile_definitions(${name} PRIVATE LOMIRA_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# The properties a test folder's CMakeLists may change after lomira_test; a unit
# whose properties changed needs an executable of its own.
set(lomira_test_own_properties COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES
    LINK_LIBRARIES LINK_OPTIONS MANUALLY_ADDED_DEPENDENCIES SOURCES)

function(lomira_test_fingerprint target out_var)
  set(fingerprint "")
  foreach(property ${lomira_test_own_properties})
    get_target_property(value ${target} ${property})
    string(APPEND fingerprint "${property}=${value};")
  endforeach()
  set(${out_var} "${fingerprint}" PARENT_SCOPE)
endfunction()

# lomira_test(<name> [WIDGETS] SOURCES ... [DEPS ...])
# One small executable per unit; every test runs on Qt's offscreen platform,
# inside a QApplication when WIDGETS is given, else a QCoreApplication.
# In batch builds lomira_gather_tests folds the units of a test folder into one
# executable per kind; the unit's own target then stays out of the build.
function(lomira_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  lomira_test_executable(${name} "${ARG_WIDGETS}")
  set(sources "")
  foreach(source ${ARG_SOURCES})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
               OUTPUT_VARIABLE path)
    list(APPEND sources ${path})
  endforeach()
  lomira_test_fingerprint(${name} fingerprint)
  set_target_properties(${name} PROPERTIES LOMIRA_TEST_SOURCES "${sources}"
                        LOMIRA_TEST_DEPS "${ARG_DEPS}" LOMIRA_TEST_WIDGETS "${ARG_WIDGETS}"
                        LOMIRA_TEST_FINGERPRINT "${fingerprint}")
  set_property(GLOBAL APPEND PROPERTY LOMIRA_TEST_UNITS ${name})
endfunction()

function(lomira_discover_tests target working_directory)
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(LOMIRA_SANITIZE)
    # The engine's own allocations would otherwise fill every leak report.
    list(APPEND properties ENVIRONMENT_MODIFICATION
         "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${working_directory}
                       PROPERTIES ${properties})
endfunction()

# Called once, after every test folder is declared. Each test executable links the
# whole program's static libraries and each of its sources pays for the shared
# precompiled headers, so in batch builds the units of one folder and kind that need
# nothing of their own become one executable, test_<folder>_suite[_widgets], whose
# sources compile as one batch like any target's. ctest still lists and runs every
# test on its own.
function(lomira_gather_tests)
  # Test executables are declared and discovered here, in the top folder.
  find_package(GTest REQUIRED)
  include(GoogleTest)
  get_property(units GLOBAL PROPERTY LOMIRA_TEST_UNITS)
  set(suites "")
  foreach(unit ${units})
    get_target_property(folder ${unit} BINARY_DIR)
    lomira_test_fingerprint(${unit} fingerprint)
    get_target_property(declared ${unit} LOMIRA_TEST_FINGERPRINT)
    if(NOT LOMIRA_UNITY OR NOT fingerprint STREQUAL declared)
      lomira_discover_tests(${unit} ${folder})
      continue()
    endif()
    get_target_property(widgets ${unit} LOMIRA_TEST_WIDGETS)
    cmake_path(GET folder FILENAME suite)
    set(suite test_${suite}_suite)
    if(widgets)
      string(APPEND suite _widgets)
    endif()
    if(NOT suite IN_LIST suites)
      list(APPEND suites ${suite})
      set(suite_folder_${suite} ${folder})
      set(suite_widgets_${suite} ${widgets})
    endif()
    get_target_property(sources ${unit} LOMIRA_TEST_SOURCES)
    get_target_property(deps ${unit} LOMIRA_TEST_DEPS)
    list(APPEND suite_sources_${suite} ${sources})
    if(deps)
      list(APPEND suite_deps_${suite} ${deps})
    endif()
    set_target_properties(${unit} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endforeach()
  foreach(suite ${suites})
    list(REMOVE_DUPLICATES suite_sources_${suite})
    list(REMOVE_DUPLICATES suite_deps_${suite})
    add_executable(${suite} ${suite_sources_${suite}})
    target_link_libraries(${suite} PRIVATE ${suite_deps_${suite}})
    lomira_test_executable(${suite} "${suite_widgets_${suite}}")
    lomira_discover_tests(${suite} ${suite_folder_${suite}})
  endforeach()
endfunction()
