# The CPU benchmark runs differential programs, built for the H8/300,
# in an endless loop.
set(differential ${CMAKE_SOURCE_DIR}/tests/system/differential)
add_h8300_rom(bench_cpu_rom
  SOURCES
    ${differential}/programs/arithmetic.c
    ${differential}/programs/bits.c
    ${differential}/programs/recursion.c
    ${differential}/programs/sorting.c
    ${differential}/programs/structs.c
    ${differential}/programs/switches.c
    ${differential}/support/results.c
    ${differential}/support/repeat_main.c
  OPTIMIZE -O2
  INCLUDE_DIRECTORIES ${differential}/support)
target_compile_definitions(bench_cpu_benchmark PRIVATE CPU_BENCHMARK_ROM="${bench_cpu_rom_ROM_FILE}")
add_dependencies(bench_cpu_benchmark bench_cpu_rom)

include(${CMAKE_CURRENT_SOURCE_DIR}/decimal.cmake)

# The front panel's paint.
target_link_libraries(bench_panel_benchmark PRIVATE abacor_frontpanel)
