# Timing of drawing the largest card and curve charts and saving them as PNG, SVG and PDF.
# Not part of the test suite.
find_package(benchmark QUIET)
if(TARGET lomira_study_charts AND benchmark_FOUND)
  lomira_program(lomira_study_chart_bench SOURCES StudyChartBench.cpp
    DEPS lomira_study_charts benchmark::benchmark Qt6::Gui)
endif()
