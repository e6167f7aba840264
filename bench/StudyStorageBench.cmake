# Timing of study writes and reads on the embedded engine. Not part of the test suite.
find_package(benchmark QUIET)
if(TARGET lomira_db_study AND benchmark_FOUND)
  lomira_program(lomira_study_bench SOURCES StudyStorageBench.cpp
    DEPS lomira_db_study benchmark::benchmark)
endif()
