# `cmake --install` of the build into a fresh prefix puts the programs, the
# desktop entry and the icon where a Linux desktop looks for them.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P InstallCheck.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(path bin/abacor bin/abacor-run share/applications/abacor.desktop
    share/icons/hicolor/16x16/apps/abacor.png share/icons/hicolor/24x24/apps/abacor.png
    share/icons/hicolor/32x32/apps/abacor.png share/icons/hicolor/48x48/apps/abacor.png
    share/icons/hicolor/64x64/apps/abacor.png share/icons/hicolor/128x128/apps/abacor.png
    share/icons/hicolor/256x256/apps/abacor.png)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/abacor.desktop entry)
foreach(line "Exec=abacor" "Icon=abacor" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
