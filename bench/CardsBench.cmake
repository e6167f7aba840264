# Timing of the card computations, warning signals and card reports. Not part of the test suite.
find_package(benchmark QUIET)
if(TARGET lomira_reports_cards AND benchmark_FOUND)
  lomira_program(lomira_cards_bench SOURCES CardsBench.cpp
    DEPS lomira_reports_cards benchmark::benchmark)
endif()
