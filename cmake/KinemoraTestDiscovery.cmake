# kinemora_discover_tests(TARGET PREFIX LABEL TIMEOUT [ISOLATED Suite.Test...])
# Registers one ctest test per GoogleTest test suite of TARGET, "<PREFIX>.<Suite>", running
# "TARGET --gtest_filter=<Suite>.*": every test executable starts an application object (and, under the
# sanitizers, takes about a second to do so), so one process per suite instead of one per test saves
# most of that. Value-parameterised suites run as "<Instantiation>/<Suite>.*"; the instances of a typed
# suite ("<Suite>/0", "<Suite>/1", ...) run together as "<Suite>/*.*". A test named in ISOLATED that the
# executable has runs alone, as "<PREFIX>.<Suite>.<Test>", and its suite's process leaves it out.
#
# Like GoogleTest's PRE_TEST discovery, the listing ("--gtest_list_tests") runs when ctest starts, not at
# build time, and is kept until the executable or this discovery changes. An executable that is not built
# shows up as the failing test "<TARGET>_NOT_BUILT", a listing that fails as "<PREFIX>.ListingFailed".
#
# The test main exits with KINEMORA_TEST_SKIPPED_CODE when every test it ran was skipped; ctest then
# reports the process as not run instead of passed.
set(KINEMORA_TEST_SKIPPED_CODE 77)
set(KINEMORA_TEST_DISCOVERY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/KinemoraTestDiscoveryAddTests.cmake)

function(kinemora_discover_tests target prefix label timeout)
    cmake_parse_arguments(ARG "" "" "ISOLATED" ${ARGN})
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
    set(executable "$<TARGET_FILE:${target}>")
    set(tests_file "${base}_tests.cmake")
    string(CONCAT content
        "if(EXISTS [==[${executable}]==])\n"
        "  if(NOT EXISTS [==[${tests_file}]==] OR\n"
        "     NOT [==[${tests_file}]==] IS_NEWER_THAN [==[${executable}]==] OR\n"
        "     NOT [==[${tests_file}]==] IS_NEWER_THAN [==[${KINEMORA_TEST_DISCOVERY_SCRIPT}]==] OR\n"
        "     NOT [==[${tests_file}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
        "    include([==[${KINEMORA_TEST_DISCOVERY_SCRIPT}]==])\n"
        "    kinemora_add_suite_tests(\n"
        "      EXECUTABLE [==[${executable}]==]\n"
        "      WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]\n"
        "      PREFIX [==[${prefix}]==]\n"
        "      LABEL [==[${label}]==]\n"
        "      TIMEOUT [==[${timeout}]==]\n"
        "      SKIPPED_CODE [==[${KINEMORA_TEST_SKIPPED_CODE}]==]\n"
        "      CMAKE [==[${CMAKE_COMMAND}]==]\n"
        "      ISOLATED [==[${ARG_ISOLATED}]==]\n"
        "      OUTPUT [==[${tests_file}]==])\n"
        "  endif()\n"
        "  if(EXISTS [==[${tests_file}]==])\n"
        "    include([==[${tests_file}]==])\n"
        "  endif()\n"
        "else()\n"
        "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
        "endif()\n")
    file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
