# Helpers that keep every module's CMakeLists.txt to a few lines.
#
# vantrel_module(<target> [FLAVOURED] [SOURCE_DIRS dirs...] [EXCLUDE_DIRS dirs...] [DEPS targets...] [LIBS libraries...])
#   Builds a static library from every .cpp file under the current folder (or under SOURCE_DIRS,
#   relative to the repository root), leaving out the subfolders named in EXCLUDE_DIRS (modules of their own). DEPS are other Vantrel modules, LIBS external libraries.
#   FLAVOURED modules are compiled twice: <target> for the client (VANTREL_HEADLESS=0) and
#   <target>_headless for the dedicated server (VANTREL_HEADLESS=1); the headless flavour links the
#   headless flavour of every dependency that has one. Only flavoured modules (and what links them) see
#   VANTREL_HEADLESS, so code that asks for the build's flavour belongs in a flavoured module.
#
# vantrel_module_group(<target> [FLAVOURED] DEPS targets...)
#   One name for a set of modules: an INTERFACE library linking them all (with FLAVOURED also
#   <target>_headless, linking their headless flavours). It compiles nothing of its own.
#
# vantrel_test(<name> [DEPS targets...] [LIBS libraries...])
#   Builds test_<name> from every .cpp file directly in the current folder and registers its cases with CTest.
#
# vantrel_bench(<name> [DEPS targets...])
#   Builds bench_<name> from every .cpp file in the current folder against Google Benchmark.

set(VANTREL_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

function(_vantrel_flavour_deps out headless)
    set(result "")
    foreach(dep IN LISTS ARGN)
        if(dep MATCHES "^vantrel_" AND NOT TARGET ${dep})
            message(STATUS "${dep} is not part of this tree yet; not linked")
            continue()
        endif()
        if(headless AND TARGET ${dep}_headless)
            list(APPEND result ${dep}_headless)
        else()
            list(APPEND result ${dep})
        endif()
    endforeach()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(_vantrel_library target headless flavoured sources deps libs)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${VANTREL_ROOT} ${VANTREL_GENERATED_ROOT})
    target_compile_options(${target} PRIVATE ${VANTREL_WARNINGS})
    if(flavoured)
        target_compile_definitions(${target} PUBLIC VANTREL_HEADLESS=${headless})
    endif()
    _vantrel_flavour_deps(fdeps ${headless} ${deps})
    target_link_libraries(${target} PUBLIC ${fdeps} ${libs})
endfunction()

function(vantrel_module target)
    cmake_parse_arguments(M "FLAVOURED" "" "SOURCE_DIRS;EXCLUDE_DIRS;DEPS;LIBS" ${ARGN})
    set(sources "")
    if(M_SOURCE_DIRS)
        foreach(dir IN LISTS M_SOURCE_DIRS)
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${VANTREL_ROOT}/${dir}/*.cpp)
            list(APPEND sources ${found})
        endforeach()
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    foreach(dir IN LISTS M_EXCLUDE_DIRS)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
    endforeach()
    if(NOT sources)
        # A module with headers only so far still gives its users a target to link.
        set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
        file(WRITE ${stub} "// no sources yet\n")
        set(sources ${stub})
    endif()
    _vantrel_library(${target} 0 "${M_FLAVOURED}" "${sources}" "${M_DEPS}" "${M_LIBS}")
    if(M_FLAVOURED)
        _vantrel_library(${target}_headless 1 TRUE "${sources}" "${M_DEPS}" "${M_LIBS}")
    endif()
endfunction()

function(vantrel_module_group target)
    cmake_parse_arguments(G "FLAVOURED" "" "DEPS" ${ARGN})
    add_library(${target} INTERFACE)
    _vantrel_flavour_deps(fdeps 0 ${G_DEPS})
    target_link_libraries(${target} INTERFACE ${fdeps})
    if(G_FLAVOURED)
        add_library(${target}_headless INTERFACE)
        _vantrel_flavour_deps(fdeps 1 ${G_DEPS})
        target_link_libraries(${target}_headless INTERFACE ${fdeps})
    endif()
endfunction()

function(vantrel_test name)
    cmake_parse_arguments(T "" "" "DEPS;LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    target_compile_options(test_${name} PRIVATE ${VANTREL_WARNINGS})
    target_include_directories(test_${name} PRIVATE ${VANTREL_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(test_${name} PRIVATE ${T_DEPS} ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(test_${name}
        DISCOVERY_TIMEOUT 120
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        # Only one variable: the discovered tests' properties are split at semicolons, so a list of variables
        # would reach the tests as its first entry only. Outputs go to the working directory.
        PROPERTIES ENVIRONMENT "VANTREL_SOURCE_DIR=${VANTREL_ROOT}")
endfunction()

function(vantrel_bench name)
    cmake_parse_arguments(B "" "" "DEPS;LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(bench_${name} ${sources})
    target_compile_options(bench_${name} PRIVATE ${VANTREL_WARNINGS})
    target_link_libraries(bench_${name} PRIVATE ${B_DEPS} ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
