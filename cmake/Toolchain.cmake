set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The simulation relies on exact rounding, so the compiler may not fuse operations.
add_compile_options(-ffp-contract=off -fno-math-errno)
# g++ 12 reports -Wrestrict falsely on string concatenation.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wno-missing-field-initializers -Wno-restrict)
if(VEXARION_WERROR)
    add_compile_options(-Werror)
endif()

if(VEXARION_SANITIZE)
    # Instrumented code makes the flow analysis report values as uninitialised that are not.
    add_compile_options(-fsanitize=${VEXARION_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${VEXARION_SANITIZE})
endif()

# Sets `result` to every source file below the given folders.
function(find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
