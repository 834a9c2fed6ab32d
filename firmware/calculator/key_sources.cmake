# The key dispatcher's C files (the calculator's state, the user's data,
# number entry, the arithmetic chain, statistics, the display image, the
# financial keys): no hardware access, so the same files build for the
# H8/300 and for the host (tests). They need the decimal and the financial
# sources beside them, and the face's and the hardware's generated headers
# (targets abacor_face and abacor_hardware) on the include path.
set(CALCULATOR_KEY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/calculator.c
  ${CMAKE_CURRENT_LIST_DIR}/user_data.c
  ${CMAKE_CURRENT_LIST_DIR}/chain.c
  ${CMAKE_CURRENT_LIST_DIR}/number_entry.c
  ${CMAKE_CURRENT_LIST_DIR}/statistics.c
  ${CMAKE_CURRENT_LIST_DIR}/display.c
  ${CMAKE_CURRENT_LIST_DIR}/financial_keys.c)
