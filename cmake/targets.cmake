# Every target takes all the sources of one folder, so a new file needs no edit here.
include(GoogleTest)
include_directories(src)

set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <tuple> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(zv_precompiled name optimise)
    add_library(${name} OBJECT ${empty_source})
    target_compile_options(${name} PRIVATE ${optimise})
    target_precompile_headers(${name} PRIVATE ${common_headers} ${ARGN})
    # No two builds of a precompiled header have the same bytes, so ccache is given this to know it by.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${common_headers} ${ARGN} ${LIBS_fmt_VERSION} ${glm_VERSION} ${GTest_VERSION}")
endfunction()

zv_precompiled(precompiled_hot ${zv_optimise_hot})
zv_precompiled(precompiled_cold ${zv_optimise_cold})
zv_precompiled(precompiled_tests ${zv_optimise_cold} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)

function(zv_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

function(zv_compile_like target precompiled)
    get_target_property(options ${precompiled} COMPILE_OPTIONS)
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

function(zv_library name folder)
    zv_sources(sources ${folder})
    add_library(${name} STATIC ${sources} ${empty_source})
    zv_compile_like(${name} precompiled_hot)
    set(zv_libraries ${zv_libraries} ${name} PARENT_SCOPE)
endfunction()

function(zv_test_library name folder)
    zv_sources(sources ${folder})
    add_library(${name} STATIC ${sources} ${empty_source})
    target_include_directories(${name} PRIVATE tests)
    target_link_libraries(${name} PRIVATE GTest::gmock)
    zv_compile_like(${name} precompiled_tests)
endfunction()

# Libraries that may call each other in any direction.
function(zv_link_group name)
    list(JOIN ARGN "," members)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "$<LINK_GROUP:RESCAN,${members}>")
endfunction()

function(zv_program name folder)
    zv_sources(sources ${folder})
    if(sources)
        add_executable(${name} ${sources})
        target_include_directories(${name} PRIVATE tests)
        target_link_libraries(${name} PRIVATE ${ARGN})
        zv_compile_like(${name} precompiled_cold)
    endif()
endfunction()

function(zv_tests name folder)
    zv_sources(sources ${folder})
    if(sources)
        add_executable(${name} ${sources})
        target_include_directories(${name} PRIVATE tests)
        target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
        zv_compile_like(${name} precompiled_tests)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            PROPERTIES LABELS ${name} TIMEOUT 900)
    endif()
endfunction()
