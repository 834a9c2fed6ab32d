# The financial functions' C files (time value of money, cash flows, the rate
# solver): no hardware access, so the same files build for the H8/300 and for
# the host (tests), except the binary floating point's mantissa arithmetic
# and its sums and products: mantissa.s and bfloat_operations.s on the
# H8/300, mantissa.c and bfloat.c's C on the host (a project without the
# ASM language leaves .s files alone). The financial keys, financial_keys.c,
# go with the key dispatcher.
set(CALCULATOR_FINANCE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tvm.c
  ${CMAKE_CURRENT_LIST_DIR}/cash_flows.c
  ${CMAKE_CURRENT_LIST_DIR}/rate_solver.c
  ${CMAKE_CURRENT_LIST_DIR}/bfloat.c
  ${CMAKE_CURRENT_LIST_DIR}/bfloat_functions.c
  ${CMAKE_CURRENT_LIST_DIR}/mantissa.c
  ${CMAKE_CURRENT_LIST_DIR}/mantissa.s
  ${CMAKE_CURRENT_LIST_DIR}/bfloat_operations.s)
