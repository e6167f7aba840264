# Timing of the calculation report of the largest calibration curve. Not part of the test suite.
find_package(benchmark QUIET)
if(TARGET lomira_cli AND benchmark_FOUND)
  lomira_program(lomira_calibration_report_bench SOURCES CalibrationReportBench.cpp
    DEPS lomira_cli benchmark::benchmark)
endif()
