# The workloads of tools/measure-speed.sh, run by abacor-run: the
# differential programs at -O2 and a tight branch loop, each with the timers
# as the chip reset leaves them and with every timer module stopped.
set(differential ${CMAKE_SOURCE_DIR}/tests/system/differential)
set(differential_sources
  ${differential}/programs/arithmetic.c
  ${differential}/programs/bits.c
  ${differential}/programs/recursion.c
  ${differential}/programs/sorting.c
  ${differential}/programs/structs.c
  ${differential}/programs/switches.c
  ${differential}/support/results.c
  ${differential}/support/repeat_main.c)
add_h8300_rom(speed_differential_timers SOURCES ${differential_sources}
  OPTIMIZE -O2 INCLUDE_DIRECTORIES ${differential}/support)
add_h8300_rom(speed_differential_stopped SOURCES ${differential_sources}
  OPTIMIZE -O2 INCLUDE_DIRECTORIES ${differential}/support DEFINITIONS STOP_TIMERS)
add_h8300_rom(speed_branch_timers SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/branch_loop.c OPTIMIZE -O2)
add_h8300_rom(speed_branch_stopped SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/branch_loop.c OPTIMIZE -O2
  DEFINITIONS STOP_TIMERS)
add_custom_target(speed_roms DEPENDS
  speed_differential_timers speed_differential_stopped speed_branch_timers speed_branch_stopped)
