# Timing of the main window's study list on 100,000 studies. Not part of the test suite.
find_package(benchmark QUIET)
if(TARGET lomira_app_ui AND benchmark_FOUND)
  lomira_program(lomira_study_list_bench SOURCES StudyListBench.cpp
    DEPS lomira_app_ui benchmark::benchmark)
endif()
