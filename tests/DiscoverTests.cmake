# talmoran_discover_tests(target [gtest_discover_tests arguments...])
#
# Registers every test of a GoogleTest program with CTest, as gtest_discover_tests does
# with the same arguments. In the sanitizer build (TALMORAN_SANITIZE) each of those tests
# also gets the sanitizers' options in its environment, and so do the programs it starts.
#
# gtest_discover_tests cannot carry a list (several environment variables) through its
# PROPERTIES, so the options are set by a small script that CTest reads right after the
# discovered tests: ENVIRONMENT_MODIFICATION adds them to whatever ENVIRONMENT the call set.

# What a sanitizer report needs to fail a test and be read: UBSan stops at the first
# finding with a stack, LeakSanitizer leaves out only the leaks of the libraries in
# tools/lsan.supp and says nothing on stderr about those it left out (the program tests
# compare a child's stderr), ASan also checks for stack use after return and for
# initialization-order faults.
set(TALMORAN_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=set:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    "LSAN_OPTIONS=set:suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=set:print_stacktrace=1:halt_on_error=1")

function(talmoran_discover_tests target)
    get_property(calls TARGET ${target} PROPERTY CTEST_DISCOVERED_TEST_COUNTER)
    if(NOT calls)
        set(calls 0)
    endif()
    math(EXPR call "${calls} + 1")
    set(test_list ${target}_TESTS_${call})
    gtest_discover_tests(${target} ${ARGN} TEST_LIST ${test_list})
    if(NOT TALMORAN_SANITIZE)
        return()
    endif()

    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}[${call}]_sanitizer.cmake")
    file(WRITE "${script}"
         "if(${test_list})\n"
         "  set_tests_properties(\${${test_list}} PROPERTIES ENVIRONMENT_MODIFICATION\n"
         "                       [==[${TALMORAN_SANITIZER_ENVIRONMENT}]==])\n"
         "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
