# Every source of the calculator's firmware: the board support (start-up,
# keyboard, display driver, tick and power) and the key dispatcher with the
# arithmetic and the financial functions. Also built by the tests, as
# another build of the same firmware.
include(${CMAKE_CURRENT_LIST_DIR}/decimal_sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/finance_sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/key_sources.cmake)
set(CALCULATOR_FIRMWARE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/main.c
  ${CMAKE_CURRENT_LIST_DIR}/keyboard.c
  ${CMAKE_CURRENT_LIST_DIR}/lcd.c
  ${CMAKE_CURRENT_LIST_DIR}/tick.c
  ${CMAKE_CURRENT_LIST_DIR}/power.c
  ${CALCULATOR_KEY_SOURCES} ${CALCULATOR_FINANCE_SOURCES} ${CALCULATOR_DECIMAL_SOURCES})
