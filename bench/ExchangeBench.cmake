# Timing of exporting and importing many studies through exchange files. Not part of the test suite.
if(TARGET lomira_exchange_store)
  lomira_program(lomira_exchange_bench SOURCES ExchangeBench.cpp DEPS lomira_exchange_store)
endif()
