# How everything is compiled and linked.
option(BABBELWIN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(BABBELWIN_TESTS "Build the tests, which need more packages than the game" ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror)
add_link_options(-fuse-ld=lld)

if(BABBELWIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # Relative to where Ninja compiles, so that checkouts can share one compiler cache.
    file(RELATIVE_PATH ignores ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_LIST_DIR}/sanitizer_ignores.txt)
    add_compile_options(-fsanitize-ignorelist=${ignores})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
