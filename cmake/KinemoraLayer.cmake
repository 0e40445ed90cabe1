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
