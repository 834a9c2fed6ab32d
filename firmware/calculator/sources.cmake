# The calculator's firmware in four layers, each a folder that uses only the
# layers listed before it. Headers of another layer are included by their
# path from here (CALCULATOR_INCLUDE_DIRECTORY): "arithmetic/decimal.h".
set(CALCULATOR_INCLUDE_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})

# The arithmetic: the decimal number type with its transcendental functions,
# and the binary floating point that the financial sums use. Its mantissa
# arithmetic and its sums and products are assembly on the H8/300
# (mantissa.s, bfloat_operations.s) and C on the host (mantissa.c, bfloat.c):
# a project without the ASM language leaves .s files alone.
set(CALCULATOR_ARITHMETIC_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/arithmetic/digits.c
  ${CMAKE_CURRENT_LIST_DIR}/arithmetic/wide.c
  ${CMAKE_CURRENT_LIST_DIR}/arithmetic/decimal.c
  ${CMAKE_CURRENT_LIST_DIR}/arithmetic/transcendental.c
  ${CMAKE_CURRENT_LIST_DIR}/arithmetic/bfloat.c
  ${CMAKE_CURRENT_LIST_DIR}/arithmetic/bfloat_functions.c
  ${CMAKE_CURRENT_LIST_DIR}/arithmetic/mantissa.c
  ${CMAKE_CURRENT_LIST_DIR}/arithmetic/mantissa.s
  ${CMAKE_CURRENT_LIST_DIR}/arithmetic/bfloat_operations.s)

# The financial functions: time value of money, cash flows, the rate solver.
set(CALCULATOR_FINANCE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/finance/tvm.c
  ${CMAKE_CURRENT_LIST_DIR}/finance/cash_flows.c
  ${CMAKE_CURRENT_LIST_DIR}/finance/rate_solver.c
  ${CMAKE_CURRENT_LIST_DIR}/finance/amortization.c)

# The keys: the user's data, number entry, statistics, the financial value
# shown, the calculator's state, the arithmetic chain, the display image,
# the financial keys and the key dispatcher. They need the face's and the
# hardware's generated headers (targets abacor_face and abacor_hardware) on
# the include path.
set(CALCULATOR_KEYS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/keys/user_data.c
  ${CMAKE_CURRENT_LIST_DIR}/keys/number_entry.c
  ${CMAKE_CURRENT_LIST_DIR}/keys/statistics.c
  ${CMAKE_CURRENT_LIST_DIR}/keys/finance_shown.c
  ${CMAKE_CURRENT_LIST_DIR}/keys/calculator_state.c
  ${CMAKE_CURRENT_LIST_DIR}/keys/chain.c
  ${CMAKE_CURRENT_LIST_DIR}/keys/display.c
  ${CMAKE_CURRENT_LIST_DIR}/keys/financial_keys.c
  ${CMAKE_CURRENT_LIST_DIR}/keys/review_keys.c
  ${CMAKE_CURRENT_LIST_DIR}/keys/calculator.c)

# Every layer but the board: plain C without hardware access, so the same
# files build for the H8/300 and for the host (tests, benchmarks).
set(CALCULATOR_PORTABLE_SOURCES
  ${CALCULATOR_ARITHMETIC_SOURCES} ${CALCULATOR_FINANCE_SOURCES} ${CALCULATOR_KEYS_SOURCES})

# The board support, which alone touches the chip: start-up, keyboard,
# display driver, tick and power.
set(CALCULATOR_BOARD_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/board/main.c
  ${CMAKE_CURRENT_LIST_DIR}/board/keyboard.c
  ${CMAKE_CURRENT_LIST_DIR}/board/lcd.c
  ${CMAKE_CURRENT_LIST_DIR}/board/tick.c
  ${CMAKE_CURRENT_LIST_DIR}/board/power.c)

# The whole firmware; also built by the tests, as another build of it.
set(CALCULATOR_FIRMWARE_SOURCES ${CALCULATOR_BOARD_SOURCES} ${CALCULATOR_PORTABLE_SOURCES})
