# Raw ROM images for the emulated H8/300 built from C and assembly with the
# h8300-hms cross toolchain.
#
#   add_h8300_rom(<target>
#                 SOURCES <.c, .s or .S files>...
#                 [OPTIMIZE <flag>]               default -O2
#                 [OUTPUT_NAME <name>]            default <target>
#                 [INCLUDE_DIRECTORIES <dirs>...]
#                 [DEFINITIONS <NAME[=value]>...])
#
# Produces, in the current binary directory, <name>.rom (the image loaded at
# 0x0000), <name>.coff (the linked program, for h8300-hms-objdump -d),
# <name>.map (the linker map) and <name>.sym (h8300-hms-nm -n: symbol
# addresses; C symbols carry a leading underscore). The target's properties
# H8300_ROM_FILE, H8300_COFF_FILE and H8300_SYMBOL_FILE hold those paths, and
# the variable <target>_ROM_FILE is set in the caller's scope.
#
# Every ROM links the runtime of firmware/runtime: start-up code, vector
# table, arithmetic helpers, memcpy and memset. C is compiled as gnu99 with
# -Wall; the runtime's headers (stdint.h, string.h, interrupts.h) and the
# hardware headers that abacor-hwgen writes into <build>/generated
# (registers.h, memory_map.h, vectors.h) are on the include path. A program
# claims an interrupt vector by defining the handler that vectors.h declares
# for it; the others return at once.

include_guard(GLOBAL)

set(H8300_RUNTIME_DIR ${CMAKE_CURRENT_LIST_DIR}/../firmware/runtime)
cmake_path(NORMAL_PATH H8300_RUNTIME_DIR)
# Written by abacor-hwgen (target abacor_hardware, tools/CMakeLists.txt).
set(H8300_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(H8300_IMAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/H8300RomImage.cmake)

foreach(tool gcc as ld ar objcopy nm)
  string(TOUPPER ${tool} name)
  find_program(H8300_${name} h8300-hms-${tool})
  if(NOT H8300_${name})
    list(APPEND H8300_MISSING_TOOLS h8300-hms-${tool})
  endif()
endforeach()

set(H8300_C_FLAGS -std=gnu99 -Wall -I${H8300_RUNTIME_DIR}/include -I${H8300_GENERATED_DIR})

# One object per source, with header dependencies for C and .S files.
function(_h8300_compile source optimize flags object_dir out_object)
  get_filename_component(source ${source} ABSOLUTE)
  get_filename_component(name ${source} NAME)
  get_filename_component(extension ${source} LAST_EXT)
  set(object ${object_dir}/${name}.o)
  file(MAKE_DIRECTORY ${object_dir})
  file(RELATIVE_PATH shown ${CMAKE_BINARY_DIR} ${object})
  if(extension STREQUAL ".s")
    add_custom_command(OUTPUT ${object}
      COMMAND ${H8300_AS} -o ${object} ${source}
      DEPENDS ${source}
      COMMENT "Assembling H8/300 object ${shown}"
      VERBATIM)
  elseif(extension STREQUAL ".c" OR extension STREQUAL ".S")
    add_custom_command(OUTPUT ${object}
      COMMAND ${H8300_GCC} ${optimize} ${flags} -MD -MF ${object}.d -c -o ${object} ${source}
      DEPENDS ${source}
      DEPFILE ${object}.d
      COMMENT "Building H8/300 object ${shown}"
      VERBATIM)
  else()
    message(FATAL_ERROR "add_h8300_rom: cannot build ${source}: sources are .c, .s or .S")
  endif()
  set(${out_object} ${object} PARENT_SCOPE)
endfunction()

# The runtime, built once for every ROM: start-up code and vector table as
# objects (always linked), the helpers as an archive (linked as needed).
function(_h8300_runtime)
  get_property(defined GLOBAL PROPERTY H8300_RUNTIME_DEFINED)
  if(defined)
    return()
  endif()
  set(dir ${CMAKE_BINARY_DIR}/h8300-runtime)
  set(flags ${H8300_C_FLAGS})
  foreach(source ${H8300_RUNTIME_DIR}/crt0.s ${H8300_GENERATED_DIR}/vectors.s)
    _h8300_compile(${source} -O2 "${flags}" ${dir} object)
    list(APPEND start_objects ${object})
  endforeach()
  foreach(source multiply.s divide16.s divide32.s compare.s memory.c)
    _h8300_compile(${H8300_RUNTIME_DIR}/${source} -O2 "${flags}" ${dir} object)
    list(APPEND helper_objects ${object})
  endforeach()
  set(archive ${dir}/libh8300rt.a)
  add_custom_command(OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${archive}
    COMMAND ${H8300_AR} rcs ${archive} ${helper_objects}
    DEPENDS ${helper_objects}
    COMMENT "Archiving the H8/300 runtime helpers"
    VERBATIM)
  add_custom_target(h8300_runtime DEPENDS ${start_objects} ${archive})
  add_dependencies(h8300_runtime abacor_hardware)
  set_property(GLOBAL PROPERTY H8300_RUNTIME_DEFINED TRUE)
  set_property(GLOBAL PROPERTY H8300_RUNTIME_START_OBJECTS ${start_objects})
  set_property(GLOBAL PROPERTY H8300_RUNTIME_ARCHIVE ${archive})
endfunction()

function(add_h8300_rom target)
  cmake_parse_arguments(PARSE_ARGV 1 ROM "" "OPTIMIZE;OUTPUT_NAME"
    "SOURCES;INCLUDE_DIRECTORIES;DEFINITIONS")
  if(H8300_MISSING_TOOLS)
    string(JOIN ", " missing ${H8300_MISSING_TOOLS})
    message(FATAL_ERROR "add_h8300_rom(${target}): the H8/300 cross toolchain is missing "
      "(not found: ${missing}). Install the Debian packages gcc-h8300-hms and "
      "binutils-h8300-hms.")
  endif()
  if(NOT ROM_SOURCES)
    message(FATAL_ERROR "add_h8300_rom(${target}): no SOURCES")
  endif()
  if(NOT ROM_OPTIMIZE)
    set(ROM_OPTIMIZE -O2)
  endif()
  if(NOT ROM_OUTPUT_NAME)
    set(ROM_OUTPUT_NAME ${target})
  endif()

  _h8300_runtime()
  get_property(start_objects GLOBAL PROPERTY H8300_RUNTIME_START_OBJECTS)
  get_property(archive GLOBAL PROPERTY H8300_RUNTIME_ARCHIVE)

  set(flags ${H8300_C_FLAGS})
  foreach(dir ${ROM_INCLUDE_DIRECTORIES})
    get_filename_component(dir ${dir} ABSOLUTE)
    list(APPEND flags -I${dir})
  endforeach()
  foreach(definition ${ROM_DEFINITIONS})
    list(APPEND flags -D${definition})
  endforeach()

  set(object_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.dir)
  set(objects)
  foreach(source ${ROM_SOURCES})
    _h8300_compile(${source} ${ROM_OPTIMIZE} "${flags}" ${object_dir} object)
    list(APPEND objects ${object})
  endforeach()

  set(base ${CMAKE_CURRENT_BINARY_DIR}/${ROM_OUTPUT_NAME})
  set(script ${H8300_RUNTIME_DIR}/abacor.ld)
  add_custom_command(OUTPUT ${base}.coff ${base}.map
    COMMAND ${H8300_LD} -L ${H8300_GENERATED_DIR} -T ${script} -Map ${base}.map -o ${base}.coff
            ${start_objects} ${objects} ${archive}
    DEPENDS ${script} ${H8300_GENERATED_DIR}/hardware.ld ${start_objects} ${objects} ${archive}
    COMMENT "Linking H8/300 program ${ROM_OUTPUT_NAME}.coff"
    VERBATIM)
  add_custom_command(OUTPUT ${base}.rom ${base}.sym
    COMMAND ${CMAKE_COMMAND} -DOBJCOPY=${H8300_OBJCOPY} -DNM=${H8300_NM}
            -DCOFF=${base}.coff -DROM=${base}.rom -DSYMBOLS=${base}.sym
            -DMEMORY_MAP=${H8300_GENERATED_DIR}/memory_map.h -P ${H8300_IMAGE_SCRIPT}
    DEPENDS ${base}.coff ${H8300_IMAGE_SCRIPT} ${H8300_GENERATED_DIR}/memory_map.h
    COMMENT "Writing ROM image ${ROM_OUTPUT_NAME}.rom"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${base}.rom ${base}.sym)
  add_dependencies(${target} h8300_runtime abacor_hardware)
  set_target_properties(${target} PROPERTIES
    H8300_ROM_FILE ${base}.rom
    H8300_COFF_FILE ${base}.coff
    H8300_SYMBOL_FILE ${base}.sym)
  set(${target}_ROM_FILE ${base}.rom PARENT_SCOPE)
endfunction()
