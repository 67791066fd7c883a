find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBS REQUIRED sdl2 glesv2 egl bullet openal freetype2 stb sqlite3 libcurl fmt)
find_package(glm REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Recast ships no CMake or pkg-config file.
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

include_directories(SYSTEM ${LIBS_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
set(zv_third_party ${LIBS_LINK_LIBRARIES} ${RECAST} ${DETOUR} Threads::Threads)
