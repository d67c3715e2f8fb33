# Run by the web build (cmake -P) once tobrin-run.js is built: lays out the npm package
# in PACKAGE_DIR and packs it into OUTPUT_DIR as tobrin-run-VERSION.tgz.
#   -DSOURCE_DIR= -DMODULE= -DNODE= -DNPM= -DVERSION= -DPACKAGE_DIR= -DOUTPUT_DIR=
#   [-DWORKER=tobrin-run.worker.js, beside MODULE when it has threads]
foreach(variable SOURCE_DIR MODULE NODE NPM VERSION PACKAGE_DIR OUTPUT_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "make_package.cmake needs -D${variable}=")
  endif()
endforeach()

# A file left from an earlier layout (an example since removed) must not be packed.
file(REMOVE_RECURSE "${PACKAGE_DIR}")
file(MAKE_DIRECTORY "${PACKAGE_DIR}/bin" "${PACKAGE_DIR}/lib")

file(COPY "${SOURCE_DIR}/web/package/tobrin-run-launcher.js" DESTINATION "${PACKAGE_DIR}/bin"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(RENAME "${PACKAGE_DIR}/bin/tobrin-run-launcher.js" "${PACKAGE_DIR}/bin/tobrin-run.js")
# The standard sets beside the module, where the runner looks beside its own path.
file(COPY "${MODULE}" DESTINATION "${PACKAGE_DIR}/lib")
# The script each grading thread's worker starts from, when the module has threads.
if(WORKER)
  file(COPY "${WORKER}" DESTINATION "${PACKAGE_DIR}/lib")
endif()
foreach(name standard.mpc standard.nam standard_minzel.mpc standard_minzel.nam)
  file(COPY "${SOURCE_DIR}/data/${name}" DESTINATION "${PACKAGE_DIR}/lib")
endforeach()
file(COPY "${SOURCE_DIR}/data/examples" "${SOURCE_DIR}/data/exercises" DESTINATION "${PACKAGE_DIR}")

set(TOBRIN_NPM_VERSION "${VERSION}")
configure_file("${SOURCE_DIR}/web/package/package.json.in" "${PACKAGE_DIR}/package.json" @ONLY)

# The README shows the runner's own help, in English whatever the build machine speaks.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LANGUAGE= LC_ALL=C.UTF-8 LANG=C.UTF-8
                        "${NODE}" "${MODULE}" --help
                OUTPUT_VARIABLE TOBRIN_RUN_HELP RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${MODULE} --help failed (${status})")
endif()
string(STRIP "${TOBRIN_RUN_HELP}" TOBRIN_RUN_HELP)
configure_file("${SOURCE_DIR}/web/package/README.md.in" "${PACKAGE_DIR}/README.md" @ONLY)

# No registry is asked: the package has no dependencies and no scripts, and npm's cache
# stays in the build folder.
file(REMOVE "${OUTPUT_DIR}/tobrin-run-${VERSION}.tgz")
execute_process(COMMAND "${NPM}" pack "${PACKAGE_DIR}" --pack-destination "${OUTPUT_DIR}"
                        --offline --ignore-scripts --no-update-notifier --no-fund --no-audit
                        --cache "${OUTPUT_DIR}/npm-cache" --loglevel=error
                WORKING_DIRECTORY "${OUTPUT_DIR}" OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${OUTPUT_DIR}/tobrin-run-${VERSION}.tgz")
  message(FATAL_ERROR "npm pack did not write ${OUTPUT_DIR}/tobrin-run-${VERSION}.tgz (${status})")
endif()
