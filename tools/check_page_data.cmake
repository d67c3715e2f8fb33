# Writes the web page's data afresh with TOOL into OUT and compares it with the files
# committed in GENERATED; says how to bring them up to date when they differ.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(stale "")
foreach(kind layout shell view)
  if(kind STREQUAL "layout")
    set(name layout.json)
    set(arguments layout ${OUT}/${name})
  elseif(kind STREQUAL "shell")
    set(name shell.json)
    set(arguments shell ${OUT}/${name})
  else()
    set(name window_view.json)
    set(arguments view ${OUT}/${name} ${PROGRAM} 12)
  endif()
  execute_process(COMMAND ${TOOL} ${arguments} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "tobrin-page-data ${kind} failed")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${GENERATED}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale ${name})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR
    "web/page/src/generated/ differs from the desktop window (${stale}); "
    "bring it up to date with: cmake --build build --target page_data "
    "(then look at the diff and commit it; ${OUT} holds the files as they are now)")
endif()
message(STATUS "web/page/src/generated/ matches the desktop window")
