# How a folder of tests becomes a test program.

find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

dodorav_precompiled_header(dodorav_test_pch ${CMAKE_CURRENT_LIST_DIR}/precompiled_tests.h
                           Qt6::Qml QCoro6::Coro nlohmann_json::nlohmann_json GTest::gmock)

# dodorav_tests(<name> [WINDOW] [LABEL <label>] [FILTER <gtest filter>] [LINK <library>...])
#
# Makes the program <name> of the current folder's tests; CTest runs each test in a process of its own.
# With WINDOW each process also gets a display of its own, so that tests cannot take each other's focus. FILTER leaves
# out of CTest the tests that need more around them than the program itself starts.
function(dodorav_tests name)
    cmake_parse_arguments(arg "WINDOW" "LABEL;FILTER" "LINK" ${ARGN})
    if(NOT arg_LABEL)
        set(arg_LABEL ${name})
    endif()
    if(arg_WINDOW)
        set(main test_window_main)
    else()
        set(main test_headless_main)
    endif()

    dodorav_sources(sources)
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${main} ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM dodorav_test_pch)
    if(arg_FILTER)
        set(filter TEST_FILTER ${arg_FILTER})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${filter}
                         PROPERTIES LABELS ${arg_LABEL} TIMEOUT 600)
endfunction()
