# Shared precompiled headers. Almost every source pulls in the same Qt,
# standard and GoogleTest headers, which dominate compile time; each target
# reuses one precompiled set matching the Qt modules it links, built once by a
# small donor library with the same compile options.

option(LOMIRA_PCH "Share precompiled headers between targets" ON)

set(lomira_pch_headers_core
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap>
  <QObject> <QRegularExpression> <QString> <QStringList> <QTextStream> <QVariant>
  <algorithm> <array> <cmath> <functional> <memory> <optional> <string> <utility> <vector>)
set(lomira_pch_headers_sql ${lomira_pch_headers_core} <QSqlDatabase> <QSqlError> <QSqlQuery>)
set(lomira_pch_headers_gui ${lomira_pch_headers_core}
  <QColor> <QFont> <QFontMetricsF> <QImage> <QPainter> <QTextCursor> <QTextDocument>)
set(lomira_pch_headers_widgets ${lomira_pch_headers_gui}
  <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QFormLayout> <QHBoxLayout>
  <QLabel> <QLineEdit> <QPushButton> <QVBoxLayout> <QWidget>)
set(lomira_pch_headers_test <gtest/gtest.h>)

# Which Qt modules a target reaches, through the project's own libraries too.
function(lomira_collect_qt_modules target out_var)
  set(modules "")
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current MATCHES "^Qt6::(.+)$")
      list(APPEND modules ${CMAKE_MATCH_1})
      continue()
    endif()
    get_target_property(type ${current} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UNKNOWN_LIBRARY"
       OR type STREQUAL "SHARED_LIBRARY")
      continue()
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      if(links)
        foreach(link ${links})
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
          if(link MATCHES "^Qt6::" OR link MATCHES "^lomira")
            list(APPEND pending ${link})
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  set(${out_var} ${modules} PARENT_SCOPE)
endfunction()

function(lomira_pch_donor name qt_modules headers)
  file(WRITE ${CMAKE_BINARY_DIR}/pch/${name}.cpp "// Builds the shared precompiled headers.\n")
  add_library(${name} STATIC ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${qt_modules})
  lomira_target_defaults(${name})
  target_precompile_headers(${name} PRIVATE ${headers})
  lomira_drop_per_folder_test_definitions(${name})
endfunction()

# Qt's test library defines the build and source folder of each target, which
# would make one test folder's precompiled headers invalid in every other one;
# the tests find their data through their own definitions instead.
function(lomira_drop_per_folder_test_definitions target)
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
endfunction()

# Called once, after every target is declared.
function(lomira_apply_precompiled_headers)
  if(NOT LOMIRA_PCH)
    return()
  endif()
  find_package(GTest QUIET)
  lomira_pch_donor(lomira_pch_core Qt6::Core "${lomira_pch_headers_core}")
  lomira_pch_donor(lomira_pch_sql "Qt6::Core;Qt6::Sql" "${lomira_pch_headers_sql}")
  lomira_pch_donor(lomira_pch_gui "Qt6::Core;Qt6::Gui" "${lomira_pch_headers_gui}")
  lomira_pch_donor(lomira_pch_widgets "Qt6::Core;Qt6::Gui;Qt6::Widgets"
                   "${lomira_pch_headers_widgets}")
  if(TARGET GTest::gtest)
    lomira_pch_donor(lomira_pch_test_core "Qt6::Core;Qt6::Test;GTest::gtest;GTest::gmock"
                     "${lomira_pch_headers_core};${lomira_pch_headers_test}")
    lomira_pch_donor(lomira_pch_test_widgets
                     "Qt6::Core;Qt6::Gui;Qt6::Widgets;Qt6::Test;GTest::gtest;GTest::gmock"
                     "${lomira_pch_headers_widgets};${lomira_pch_headers_test}")
  endif()
  get_property(targets GLOBAL PROPERTY LOMIRA_TARGETS)
  foreach(target ${targets})
    lomira_collect_qt_modules(${target} modules)
    get_target_property(is_test ${target} LOMIRA_IS_TEST)
    if(is_test AND TARGET lomira_pch_test_core)
      if("Widgets" IN_LIST modules)
        set(donor lomira_pch_test_widgets)
      else()
        set(donor lomira_pch_test_core)
      endif()
    elseif("Widgets" IN_LIST modules)
      set(donor lomira_pch_widgets)
    elseif("Gui" IN_LIST modules)
      set(donor lomira_pch_gui)
    elseif("Sql" IN_LIST modules)
      set(donor lomira_pch_sql)
    else()
      set(donor lomira_pch_core)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${donor})
    if(is_test)
      lomira_drop_per_folder_test_definitions(${target})
    endif()
  endforeach()
endfunction()
