include(${CMAKE_CURRENT_SOURCE_DIR}/speed.cmake)

# The CPU benchmark runs the differential programs in an endless loop.
target_compile_definitions(bench_cpu_benchmark PRIVATE
  CPU_BENCHMARK_ROM="${speed_differential_timers_ROM_FILE}")
add_dependencies(bench_cpu_benchmark speed_differential_timers)

include(${CMAKE_CURRENT_SOURCE_DIR}/decimal.cmake)

# The front panel's paint.
target_link_libraries(bench_panel_benchmark PRIVATE abacor_frontpanel)
