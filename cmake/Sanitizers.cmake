# Checked builds. ABACOR_SANITIZE builds everything (programs, generators and
# tests) with AddressSanitizer, its leak detection and UndefinedBehaviorSanitizer;
# the first report ends the program. ABACOR_FUZZ (clang only) adds libFuzzer's
# coverage to everything and builds the fuzz targets of tests/fuzz.
option(ABACOR_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ABACOR_FUZZ "Build the libFuzzer targets (needs clang; implies ABACOR_SANITIZE)" OFF)

if(ABACOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ABACOR_FUZZ needs clang: configure with -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(ABACOR_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(ABACOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
