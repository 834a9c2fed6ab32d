# The decimal arithmetic benchmark: its cases run on the emulated chip, built
# at -Os as the firmware is, beside the test sample of tests/firmware/decimal.
include(${PROJECT_SOURCE_DIR}/firmware/calculator/sources.cmake)
set(decimal_tests ${PROJECT_SOURCE_DIR}/tests/firmware/decimal)
add_h8300_rom(bench_decimal_rom
  SOURCES ${CALCULATOR_ARITHMETIC_SOURCES} ${decimal_tests}/decimal_case.c decimal_speed_rom.c
  OPTIMIZE -Os
  INCLUDE_DIRECTORIES
    ${CALCULATOR_INCLUDE_DIRECTORY} ${decimal_tests} ${decimal_tests}/reference
    ${CMAKE_CURRENT_SOURCE_DIR})
get_target_property(symbols bench_decimal_rom H8300_SYMBOL_FILE)
target_compile_definitions(bench_decimal_benchmark PRIVATE
  DECIMAL_SPEED_ROM="${bench_decimal_rom_ROM_FILE}"
  DECIMAL_SPEED_SYMBOLS="${symbols}")
target_include_directories(bench_decimal_benchmark PRIVATE
  ${decimal_tests}/reference ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
add_dependencies(bench_decimal_benchmark bench_decimal_rom)
