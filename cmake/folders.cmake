# Each folder of the house is one target, made of all the sources in it.

# babbelwin_folder(<target> <folder> [<what it stands on>...])
function(babbelwin_folder target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/jni/[^/]+$")  # those are for libbabbelwin.so alone
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# babbelwin_tests(<program> <folder> [<what it tests>...]): the *_test.cpp files of a folder.
function(babbelwin_tests program folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*_test.cpp)
    add_executable(${program} ${sources})
    target_link_libraries(${program} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
