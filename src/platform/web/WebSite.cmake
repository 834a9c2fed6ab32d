# The site that tools/build-web.sh lays out in <build>/site, to be served as
# static files: the page, the module it loads (abacor.js and abacor.wasm),
# the web app manifest with its icons, and the service worker that keeps it
# all for offline use. And, for the tests, abacor-run for node.
set(site ${CMAKE_BINARY_DIR}/site)

add_executable(abacor PageExports.cpp)
target_link_libraries(abacor PRIVATE abacor_page)
set_target_properties(abacor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(abacor PRIVATE
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createAbacor -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0
  -sEXPORTED_FUNCTIONS=_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8)

# The runner reads and writes files where node runs it; the module is in the
# script itself (node's fetch cannot load it from a path).
target_link_options(abacor-run PRIVATE
  -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)

# Debian's emscripten runs its JavaScript tools, when it links, on node with
# the modules Debian installs (acorn among them), found through NODE_PATH.
find_path(ABACOR_NODE_MODULES acorn PATHS /usr/share/nodejs /usr/lib/nodejs NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  DOC "The folder of Debian's JavaScript modules (dpkg -L node-acorn shows it)")
if(NOT ABACOR_NODE_MODULES)
  message(FATAL_ERROR "No acorn among Debian's JavaScript modules: install node-acorn, or set ABACOR_NODE_MODULES")
endif()
set_target_properties(abacor abacor-run PROPERTIES
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${ABACOR_NODE_MODULES}")

# The page's own files, then the icons the native build drew.
set(page_files index.html page.js calculator.js pointer.js stored-state.js page.css manifest.webmanifest)
set(site_files)
foreach(file ${page_files})
  add_custom_command(OUTPUT ${site}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/page/${file} ${site}/${file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/page/${file}
    VERBATIM)
  list(APPEND site_files ${site}/${file})
endforeach()
foreach(icon icon-192.png icon-512.png)
  add_custom_command(OUTPUT ${site}/${icon}
    COMMAND ${CMAKE_COMMAND} -E copy ${ABACOR_GENERATED_DIR}/${icon} ${site}/${icon}
    DEPENDS ${ABACOR_GENERATED_DIR}/${icon}
    VERBATIM)
  list(APPEND site_files ${site}/${icon})
endforeach()

# The service worker names its cache after the contents of every file it
# keeps: a new build replaces the old files at the next visit.
add_custom_command(OUTPUT ${site}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/page/service-worker.js
          -P ${CMAKE_CURRENT_SOURCE_DIR}/WriteServiceWorker.cmake
  DEPENDS ${site_files} abacor ${CMAKE_CURRENT_SOURCE_DIR}/page/service-worker.js
          ${CMAKE_CURRENT_SOURCE_DIR}/WriteServiceWorker.cmake
  VERBATIM)
add_custom_target(abacor_site ALL DEPENDS ${site}/service-worker.js)
