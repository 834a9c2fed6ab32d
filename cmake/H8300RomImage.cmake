# Build step of add_h8300_rom: the raw image and the symbol listing of a
# linked H8/300 program.
#   cmake -DOBJCOPY=... -DNM=... -DCOFF=... -DROM=... -DSYMBOLS=...
#         -DMEMORY_MAP=<generated memory_map.h> -P H8300RomImage.cmake
# The image may be as large as the ROM: ROM_SIZE in memory_map.h.

execute_process(COMMAND ${OBJCOPY} -O binary ${COFF} ${ROM} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "h8300-hms-objcopy failed on ${COFF}")
endif()

file(STRINGS ${MEMORY_MAP} rom_size_line REGEX "^#define ROM_SIZE ")
string(REGEX REPLACE "^#define ROM_SIZE " "" rom_size "${rom_size_line}")
math(EXPR MAXIMUM_SIZE "${rom_size}")

file(SIZE ${ROM} size)
if(size GREATER MAXIMUM_SIZE)
  file(REMOVE ${ROM})
  message(FATAL_ERROR "${ROM}: ${size} bytes, more than the ${MAXIMUM_SIZE} bytes of ROM")
endif()

execute_process(COMMAND ${NM} -n ${COFF} OUTPUT_FILE ${SYMBOLS} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "h8300-hms-nm failed on ${COFF}")
endif()
