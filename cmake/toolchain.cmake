# The language level, warnings and sanitizers of every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines: it destroys an aggregate temporary "
                        "twice in `co_await f(In{...})`. Build with clang-19, as ./dev and the CMake presets do.")
endif()

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

if(MSVC)
    add_compile_options(/W4 /utf-8)
else()
    # Amounts must round the same way on every processor, so no fused multiply-add.
    add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
endif()
if(UNIX)
    add_compile_options(-fPIC -pthread)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Lets ccache reuse a precompiled header.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(DODORAV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
