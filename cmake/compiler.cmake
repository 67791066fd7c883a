set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(ZV_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Records are filled in with designated initialisers that name only what differs from the defaults.
# Vectors are small enough to loop over by value.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-range-loop-construct -g1 -pipe)
# Contracting a*b+c differs between processors, and a replay must not.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL FMT_SHARED)

# The game is optimised fully; tests and programs, which are long and run once, only lightly.
set(zv_optimise_hot -O2)
set(zv_optimise_cold -Og)
if(ZV_SANITIZE)
    set(zv_optimise_hot -Og)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share results, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
