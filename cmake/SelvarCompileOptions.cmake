# Compile options shared by every target of the project: warnings, and the
# sanitizers of the test build. Applied through the interface target
# selvar_options so that third-party code is not affected.
add_library(selvar_options INTERFACE)
target_include_directories(selvar_options INTERFACE ${PROJECT_SOURCE_DIR})

if(MSVC)
    target_compile_options(selvar_options INTERFACE /W4 /utf-8)
    if(SELVAR_WERROR)
        target_compile_options(selvar_options INTERFACE /WX)
    endif()
else()
    target_compile_options(selvar_options INTERFACE -Wall -Wextra -Wpedantic)
    if(SELVAR_WERROR)
        target_compile_options(selvar_options INTERFACE -Werror)
    endif()
    if(SELVAR_BUILD_FUZZ)
        # Coverage for libFuzzer in every library a fuzz target links; the
        # targets themselves link the fuzzer's main.
        set(_fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                  -fno-omit-frame-pointer)
        target_compile_options(selvar_options INTERFACE ${_fuzz})
        target_link_options(selvar_options INTERFACE ${_fuzz})
    endif()
    if(SELVAR_SANITIZE)
        # float-cast-overflow is not part of "undefined" in GCC; a NaN or an
        # out-of-range value converted to an integer must never pass unseen.
        set(_san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                 -fno-omit-frame-pointer)
        target_compile_options(selvar_options INTERFACE ${_san})
        target_link_options(selvar_options INTERFACE ${_san})
    endif()
endif()

# selvar_library(NAME [STRICT] SOURCES ... [LIBS ...]): a small static library
# of one module. STRICT, for the plain C++ libraries, also warns of implicit
# conversions that may lose a value or its sign (GCC's -Wconversion leaves
# the sign to -Wsign-conversion) and of names that shadow others; in the test
# build (SELVAR_WERROR) these are errors like every other warning.
function(selvar_library name)
    cmake_parse_arguments(ARG "STRICT" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC selvar_options ${ARG_LIBS})
    if(ARG_STRICT AND NOT MSVC)
        target_compile_options(${name} PRIVATE -Wconversion -Wsign-conversion -Wshadow)
    endif()
endfunction()
