# The standard headers nearly every file of the larger targets includes; precompiled with the headers a
# target names (kinemora_precompile_headers).
set(KINEMORA_PCH_STANDARD_HEADERS <algorithm> <functional> <list> <map> <memory> <string> <vector>)

# kinemora_precompile_headers(TARGET headers...)
# With KINEMORA_PCH, TARGET's files are compiled with the standard headers and the given ones
# precompiled. Only system headers (<QString>, <boost/any.hpp>) belong here: a change of a project header
# then never rebuilds a whole target. The list is kept on the target, so the test suites that link it
# precompile the same headers.
function(kinemora_precompile_headers target)
    set_property(TARGET ${target} PROPERTY KINEMORA_PCH_HEADERS ${ARGN})
    if(KINEMORA_PCH)
        target_precompile_headers(${target} PRIVATE ${KINEMORA_PCH_STANDARD_HEADERS} ${ARGN})
    endif()
endfunction()

# kinemora_add_layer(NAME [DEPENDS targets...] [PRECOMPILE headers...] [EXCLUDE subfolders...])
# One static library per folder, made of every .cpp below the folder (resource files are added by the
# folder itself, with Q_INIT_RESOURCE where the library is linked). Includes are written from the
# project root ("OrbelFoundation/String.h"). A folder without sources yet makes no target. PRECOMPILE
# names the system headers most of its files include (see kinemora_precompile_headers). EXCLUDE names
# subfolders that are libraries of their own.
function(kinemora_add_layer name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;PRECOMPILE;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(subfolder IN LISTS ARG_EXCLUDE)
        set(kept "")
        foreach(s IN LISTS sources)
            string(FIND "${s}" "${CMAKE_CURRENT_SOURCE_DIR}/${subfolder}/" at)
            if(NOT at EQUAL 0)
                list(APPEND kept ${s})
            endif()
        endforeach()
        set(sources ${kept})
    endforeach()
    set(has_cpp FALSE)
    foreach(s IN LISTS sources)
        if(s MATCHES "\\.cpp$")
            set(has_cpp TRUE)
        endif()
    endforeach()
    if(NOT has_cpp)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    if(ARG_PRECOMPILE)
        kinemora_precompile_headers(${name} ${ARG_PRECOMPILE})
    endif()
    kinemora_unity_build(${name})
endfunction()

# kinemora_add_program(NAME [DEPENDS targets...])
# An executable from the folder's main.cpp plus a library of the folder's other sources.
function(kinemora_add_program name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    kinemora_add_layer(${name}Library DEPENDS ${ARG_DEPENDS})
    # Resources go into the executable itself, so they need no explicit initialisation.
    file(GLOB resources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp ${resources})
    if(TARGET ${name}Library)
        target_link_libraries(${name} PRIVATE ${name}Library)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# kinemora_unity_build(TARGET)
# With KINEMORA_UNITY, TARGET's C++ files are compiled together in groups: the files of one folder, in
# name order, KINEMORA_UNITY_BATCH_SIZE at a time. A group never spans folders, so a new file changes
# only the groups of its own folder. Names at file scope (anonymous namespaces, file-static functions)
# must therefore differ between the files of one folder. A file that cannot join its folder's group sets
# CMake's SKIP_UNITY_BUILD_INCLUSION and compiles alone.
function(kinemora_unity_build target)
    if(NOT KINEMORA_UNITY)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC takes the grouped files for headers and warns when their classes use anonymous-namespace types.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    # Two passes: count each folder's files, then split the folder into groups of nearly equal size.
    set(cpp_sources "")
    set(keys "")
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${source_dir}/${source}")
        endif()
        get_filename_component(folder "${source}" DIRECTORY)
        file(RELATIVE_PATH folder_name "${PROJECT_SOURCE_DIR}" "${folder}")
        string(MAKE_C_IDENTIFIER "${folder_name}" key)
        list(APPEND cpp_sources "${source}")
        list(APPEND keys "${key}")
        if(NOT DEFINED total_${key})
            set(total_${key} 0)
            set(seen_${key} 0)
        endif()
        math(EXPR total_${key} "${total_${key}} + 1")
    endforeach()
    list(LENGTH cpp_sources count)
    if(count EQUAL 0)
        return()
    endif()
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        list(GET cpp_sources ${index} source)
        list(GET keys ${index} key)
        math(EXPR groups "(${total_${key}} + ${KINEMORA_UNITY_BATCH_SIZE} - 1) / ${KINEMORA_UNITY_BATCH_SIZE}")
        math(EXPR group "${seen_${key}} * ${groups} / ${total_${key}}")
        math(EXPR seen_${key} "${seen_${key}} + 1")
        set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${key}_${group}")
    endforeach()
endfunction()
