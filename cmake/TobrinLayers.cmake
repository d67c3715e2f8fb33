# Each library exports its own folder and nothing else, so that an include across the
# layers fails the build: machine/ sees only machine/, files/ sees files/ and machine/,
# ui/ and app/ see what they link. Sources include "folder/name.h"; the include root of
# a target is a folder in the build tree holding one link to its source folder.
function(tobrin_export_folder target folder)
  set(root "${PROJECT_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
