# Run by ctest through the include file that kinemora_discover_tests (KinemoraTestDiscovery.cmake) writes:
# lists the tests of one executable and writes the ctest commands of one test per suite to OUTPUT.
cmake_policy(VERSION 3.25)

# A ctest script argument, in brackets so that no character of it is read as CMake syntax.
function(kinemora_quoted result text)
    set(equals "=")
    while(text MATCHES "]${equals}]")
        string(APPEND equals "=")
    endwhile()
    set(${result} "[${equals}[${text}]${equals}]" PARENT_SCOPE)
endfunction()

function(kinemora_add_suite_tests)
    cmake_parse_arguments(ARG "" "EXECUTABLE;WORKING_DIRECTORY;PREFIX;LABEL;TIMEOUT;SKIPPED_CODE;CMAKE;OUTPUT"
        "ISOLATED" ${ARGN})
    file(REMOVE "${ARG_OUTPUT}")
    execute_process(
        COMMAND "${ARG_EXECUTABLE}" --gtest_list_tests
        WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}"
        TIMEOUT 120
        OUTPUT_VARIABLE listing
        ERROR_VARIABLE errors
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        # Nothing is written, so the next ctest run lists again; this run shows one failing test.
        add_test("${ARG_PREFIX}.ListingFailed" "${ARG_CMAKE}" -E echo
            "listing the tests of ${ARG_EXECUTABLE} failed (${result}):\n${listing}${errors}")
        set_tests_properties("${ARG_PREFIX}.ListingFailed" PROPERTIES FAIL_REGULAR_EXPRESSION "failed"
            LABELS "${ARG_LABEL}")
        return()
    endif()

    # "Suite.", "Instantiation/Suite." or "Suite/0." with "  Test" or "  Test/0" lines below; comments
    # after "#" (type and parameter values) may hold any character and are dropped first.
    string(REGEX REPLACE "[ ]*#[^\n]*" "" listing "${listing}")
    string(REPLACE ";" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")

    set(groups "")
    set(group "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ ].*)\\.$")
            set(suite "${CMAKE_MATCH_1}")
            # The instances of a typed suite make one group.
            if(suite MATCHES "^(.+)/[0-9]+$")
                set(group "${CMAKE_MATCH_1}")
                set(pattern "${group}/*.*")
            else()
                set(group "${suite}")
                set(pattern "${suite}.*")
            endif()
            string(MAKE_C_IDENTIFIER "${group}" key)
            if(NOT DEFINED pattern_${key})
                list(APPEND groups "${group}")
                set(pattern_${key} "${pattern}")
                set(count_${key} 0)
                set(isolated_${key} "")
            endif()
        elseif(line MATCHES "^  +([^ ]+)$" AND NOT group STREQUAL "")
            set(test "${suite}.${CMAKE_MATCH_1}")
            math(EXPR count_${key} "${count_${key}} + 1")
            if(test IN_LIST ARG_ISOLATED)
                list(APPEND isolated_${key} "${test}")
            endif()
        endif()
    endforeach()

    kinemora_quoted(executable "${ARG_EXECUTABLE}")
    kinemora_quoted(properties
        "WORKING_DIRECTORY;${ARG_WORKING_DIRECTORY};LABELS;${ARG_LABEL};TIMEOUT;${ARG_TIMEOUT};SKIP_RETURN_CODE;${ARG_SKIPPED_CODE}")
    set(script "")
    foreach(group IN LISTS groups)
        string(MAKE_C_IDENTIFIER "${group}" key)
        list(LENGTH isolated_${key} isolated_count)
        if(isolated_count LESS count_${key})
            set(filter "${pattern_${key}}")
            if(isolated_count GREATER 0)
                list(JOIN isolated_${key} ":" left_out)
                string(APPEND filter "-${left_out}")
            endif()
            kinemora_quoted(name "${ARG_PREFIX}.${group}")
            kinemora_quoted(argument "--gtest_filter=${filter}")
            string(APPEND script "add_test(${name} ${executable} ${argument})\n"
                                 "set_tests_properties(${name} PROPERTIES \${properties})\n")
        endif()
        foreach(test IN LISTS isolated_${key})
            kinemora_quoted(name "${ARG_PREFIX}.${test}")
            kinemora_quoted(argument "--gtest_filter=${test}")
            string(APPEND script "add_test(${name} ${executable} ${argument})\n"
                                 "set_tests_properties(${name} PROPERTIES \${properties})\n")
        endforeach()
    endforeach()
    file(WRITE "${ARG_OUTPUT}" "set(properties ${properties})\n${script}")
endfunction()
