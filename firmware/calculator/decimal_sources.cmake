# The decimal arithmetic's C files: no hardware access, so the same files
# build for the H8/300 and for the host (tests, benchmarks).
set(CALCULATOR_DECIMAL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/digits.c
  ${CMAKE_CURRENT_LIST_DIR}/wide.c
  ${CMAKE_CURRENT_LIST_DIR}/decimal.c
  ${CMAKE_CURRENT_LIST_DIR}/transcendental.c)
set(CALCULATOR_DECIMAL_INCLUDE_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})
