# The compiler options that make source paths below the source root relative to it (__FILE__, debug
# information), so failed-check texts name sources the same wherever the build folder is and ccache shares
# results between checkouts. With ccache's base folder at the root, the compiler is handed paths relative to
# the build folder ("../Imaging/X.cpp" from build-test, "../kinemora/Imaging/X.cpp" from a folder beside the
# checkout). Leading "../" alone the source name drops itself; any other prefix is mapped away as well as the
# absolute root.
function(kinemora_source_path_maps source_dir binary_dir out_var)
    set(maps "-ffile-prefix-map=${source_dir}/=")
    file(RELATIVE_PATH relative "${binary_dir}" "${source_dir}")
    string(REGEX REPLACE "/$" "" relative "${relative}")
    if(NOT relative STREQUAL "" AND NOT relative MATCHES "^\\.\\.(/\\.\\.)*$")
        list(APPEND maps "-ffile-prefix-map=${relative}/=")
    endif()
    set(${out_var} ${maps} PARENT_SCOPE)
endfunction()

# In script mode (cmake -DSOURCE_DIR=... -DBINARY_DIR=... -P this file) the options are printed, one a line.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    kinemora_source_path_maps("${SOURCE_DIR}" "${BINARY_DIR}" maps)
    foreach(map IN LISTS maps)
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${map}")
    endforeach()
endif()
