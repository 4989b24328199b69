# Helpers that keep every module's CMakeLists.txt to a few lines.
#
# vantrel_module(<target> [FLAVOURED] [STATIC] [SOURCE_DIRS dirs...] [EXCLUDE_DIRS dirs...] [DEPS targets...] [LIBS libraries...])
#   Builds a library from every .cpp file under the current folder (or under SOURCE_DIRS, relative to the
#   repository root), leaving out the subfolders named in EXCLUDE_DIRS (modules of their own). DEPS are other
#   Vantrel modules, LIBS external libraries. Libraries are shared when VANTREL_SHARED_LIBS is on (the
#   default: a change relinks one library, not every program that uses it) and static otherwise; STATIC makes
#   one static always. Every module is compiled once, for the client and the dedicated server alike.
#   FLAVOURED is for the build's flavour alone (framework/flavour): compiled twice, <target> for the client
#   (VANTREL_HEADLESS=0) and <target>_headless for the dedicated server (VANTREL_HEADLESS=1).
#
# vantrel_module_group(<target> DEPS targets...)
#   One name for a set of modules: an INTERFACE library linking them all. It compiles nothing of its own.
#
# vantrel_headless(<target>)
#   <target>_headless: the library as the dedicated server takes it. An executable that links any *_headless
#   name is linked with the headless flavour (see vantrel_link_flavours), every other one with the client's.
#
# vantrel_test(<name> [OPTIMISED] [DEPS targets...] [LIBS libraries...])
#   Compiles every .cpp file directly in the current folder into test_<name>, an object library that goes into
#   the test program of its library (see vantrel_test_programs), whose cases are registered with CTest one by one.
#   Unoptimised unless OPTIMISED (see VANTREL_TEST_COMPILE_OPTIONS). Compiled in batches (VANTREL_UNITY_TESTS).
#
# vantrel_bench(<name> [DEPS targets...])
#   Builds bench_<name> from every .cpp file in the current folder against Google Benchmark.
#
# vantrel_test_programs()
#   Called once after every test folder: builds the test programs.
#
# vantrel_link_flavours()
#   Called once at the end of the top-level CMakeLists.txt: links every executable with one flavour.

set(VANTREL_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# Libraries are shared by default, so that a change relinks one library instead of every program that uses it;
# -DVANTREL_SHARED_LIBS=OFF links everything statically.
option(VANTREL_SHARED_LIBS "Build the Vantrel libraries as shared libraries" ON)
if(VANTREL_SHARED_LIBS)
    set(VANTREL_LIBRARY_TYPE SHARED)
    # A program's libraries relink without relinking the program, and are found where they were built.
    set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
else()
    set(VANTREL_LIBRARY_TYPE STATIC)
endif()

# The heavy headers that most files include, compiled once per library (and once for all the test and benchmark
# programs): the standard library's common set, nlohmann-json, and for the tests GoogleTest and GoogleMock.
# On by default with clang only: g++ 12 reports its std::string array-bounds false positives from inside a
# precompiled header, which it suppresses when the same header is read as text.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(vantrel_pch_default ON)
else()
    set(vantrel_pch_default OFF)
endif()
option(VANTREL_PRECOMPILED_HEADERS "Precompile the common heavy headers" ${vantrel_pch_default})
set(VANTREL_PCH_HEADERS
    <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <optional> <set> <string> <string_view>
    <unordered_map> <unordered_set> <utility> <variant> <vector> <nlohmann/json.hpp>)
set(VANTREL_TEST_PCH_HEADERS ${VANTREL_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
# Test folders are compiled without optimisation: a case's own code is compiled far more often than it runs, and
# optimising it (under the sanitizers above all) took most of a full build's time. The libraries the cases test
# keep the build's optimisation, and the benchmark programs theirs; so do the test folders declared OPTIMISED,
# whose cases run long loops of their own (fuzz loops, tables of damaged files), two to three times slower
# unoptimised.
set(VANTREL_TEST_COMPILE_OPTIONS -O0)
# A test folder's sources compile in batches of eight, each batch one translation unit: the cases of a folder
# share their heavy headers (the match fixture, the game's components, GoogleTest), so most of a case file's
# compile time went to parsing those headers and emitting their inline code once per file. Batching took about
# 40 % off compiling the test folders. So every test file keeps its own helpers' names distinct from its
# folder's other files (an anonymous namespace is shared within a batch).
option(VANTREL_UNITY_TESTS "Compile each test folder's sources in batches" ON)
set(VANTREL_UNITY_BATCH_SIZE 8)
# clang writes the sources' time stamps into a precompiled header by default, so that every fresh clone made a new
# header and missed the compiler cache for every file that takes it.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

function(vantrel_precompile target)
    if(VANTREL_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${VANTREL_PCH_HEADERS})
    endif()
endfunction()

# The test folders share one precompiled header (GoogleTest and GoogleMock besides the common set), built by a
# small object library of its own; the benchmark programs build their own.
function(vantrel_test_precompile target)
    cmake_parse_arguments(P "OWN" "" "" ${ARGN})
    if(NOT VANTREL_PRECOMPILED_HEADERS)
        return()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" OR P_OWN)
        target_precompile_headers(${target} PRIVATE ${VANTREL_TEST_PCH_HEADERS})
        return()
    endif()
    if(NOT TARGET vantrel_test_pch)
        set(stub ${CMAKE_BINARY_DIR}/vantrel_test_pch.cpp)
        file(WRITE ${stub} "// Builds the test folders' precompiled header.\n")
        add_library(vantrel_test_pch OBJECT ${stub})
        target_compile_options(vantrel_test_pch PRIVATE ${VANTREL_WARNINGS})
        target_link_libraries(vantrel_test_pch PRIVATE GTest::gtest GTest::gmock)
        target_compile_options(vantrel_test_pch PRIVATE -pthread ${VANTREL_TEST_COMPILE_OPTIONS})
        target_precompile_headers(vantrel_test_pch PRIVATE ${VANTREL_TEST_PCH_HEADERS})
    endif()
    # The header and the folders that take it must agree on threads, which only some folders' libraries ask for.
    target_compile_options(${target} PRIVATE -pthread)
    target_precompile_headers(${target} REUSE_FROM vantrel_test_pch)
endfunction()

function(_vantrel_present_deps out)
    set(result "")
    foreach(dep IN LISTS ARGN)
        if(dep MATCHES "^vantrel_" AND NOT TARGET ${dep})
            message(STATUS "${dep} is not part of this tree yet; not linked")
            continue()
        endif()
        list(APPEND result ${dep})
    endforeach()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(_vantrel_library target type headless sources deps libs)
    add_library(${target} ${type} ${sources})
    target_include_directories(${target} PUBLIC ${VANTREL_ROOT} ${VANTREL_GENERATED_ROOT})
    target_compile_options(${target} PRIVATE ${VANTREL_WARNINGS})
    if(NOT headless STREQUAL "")
        target_compile_definitions(${target} PRIVATE VANTREL_HEADLESS=${headless})
    endif()
    _vantrel_present_deps(present ${deps})
    target_link_libraries(${target} PUBLIC ${present} ${libs})
    vantrel_precompile(${target})
endfunction()

function(vantrel_module target)
    cmake_parse_arguments(M "FLAVOURED;STATIC" "" "SOURCE_DIRS;EXCLUDE_DIRS;DEPS;LIBS" ${ARGN})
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
    set(type ${VANTREL_LIBRARY_TYPE})
    if(M_STATIC)
        set(type STATIC)
    endif()
    if(M_FLAVOURED)
        _vantrel_library(${target} ${type} 0 "${sources}" "${M_DEPS}" "${M_LIBS}")
        _vantrel_library(${target}_headless ${type} 1 "${sources}" "${M_DEPS}" "${M_LIBS}")
    else()
        _vantrel_library(${target} ${type} "" "${sources}" "${M_DEPS}" "${M_LIBS}")
    endif()
endfunction()

function(vantrel_module_group target)
    cmake_parse_arguments(G "" "" "DEPS" ${ARGN})
    add_library(${target} INTERFACE)
    _vantrel_present_deps(present ${G_DEPS})
    target_link_libraries(${target} INTERFACE ${present})
endfunction()

function(vantrel_headless target)
    add_library(${target}_headless INTERFACE)
    target_link_libraries(${target}_headless INTERFACE ${target})
endfunction()

# Every target defined under a folder, its subfolders' included.
function(_vantrel_targets_under out dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        _vantrel_targets_under(found ${sub})
        list(APPEND targets ${found})
    endforeach()
    set(${out} "${targets}" PARENT_SCOPE)
endfunction()

function(vantrel_link_flavours)
    _vantrel_targets_under(targets ${VANTREL_ROOT})
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL "EXECUTABLE")
            continue()
        endif()
        get_target_property(linked ${target} LINK_LIBRARIES)
        set(flavour vantrel_flavour)
        if(target MATCHES "_headless$")
            set(flavour vantrel_flavour_headless)
        endif()
        foreach(lib IN LISTS linked)
            if(lib MATCHES "_headless$")
                set(flavour vantrel_flavour_headless)
            endif()
        endforeach()
        # Whole, so that the flavour's one function is there whatever order the libraries are linked in.
        target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${flavour}>")
    endforeach()
endfunction()

# The program a test folder's cases go into: one per library, named after the folder under tests/ (the platform's
# after its module: tests/platform/net/... goes into tests_platform_net), and the dedicated server's flavour in a
# program of its own (tests_session_headless).
function(_vantrel_test_program out deps)
    file(RELATIVE_PATH rel ${VANTREL_ROOT}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" ";" parts "${rel}")
    list(GET parts 0 layer)
    list(LENGTH parts depth)
    if(layer STREQUAL "platform" AND depth GREATER 1)
        list(GET parts 1 module)
        set(layer platform_${module})
    endif()
    foreach(dep IN LISTS deps)
        if(dep MATCHES "_headless$")
            set(layer ${layer}_headless)
            break()
        endif()
    endforeach()
    set(${out} tests_${layer} PARENT_SCOPE)
endfunction()

function(vantrel_test name)
    cmake_parse_arguments(T "OPTIMISED" "" "DEPS;LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    # The folder's cases compile into an object library of their own, with the folder's definitions and include
    # paths, and link into the program of their library.
    add_library(test_${name} OBJECT ${sources})
    set_target_properties(test_${name} PROPERTIES UNITY_BUILD ${VANTREL_UNITY_TESTS}
                                                  UNITY_BUILD_BATCH_SIZE ${VANTREL_UNITY_BATCH_SIZE})
    if(VANTREL_UNITY_TESTS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # g++ takes a batch's case files for headers, whose fixtures in anonymous namespaces it reports.
        target_compile_options(test_${name} PRIVATE -Wno-subobject-linkage)
    endif()
    target_include_directories(test_${name} PRIVATE ${VANTREL_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(test_${name} PUBLIC ${T_DEPS} ${T_LIBS} GTest::gtest GTest::gmock)
    if(T_OPTIMISED)
        # Its own precompiled header: the shared one is built unoptimised, which clang refuses to mix.
        target_compile_options(test_${name} PRIVATE ${VANTREL_WARNINGS})
        vantrel_test_precompile(test_${name} OWN)
    else()
        target_compile_options(test_${name} PRIVATE ${VANTREL_WARNINGS} ${VANTREL_TEST_COMPILE_OPTIONS})
        vantrel_test_precompile(test_${name})
    endif()
    _vantrel_test_program(program "${T_DEPS}")
    set_property(GLOBAL APPEND PROPERTY VANTREL_TEST_PROGRAMS ${program})
    set_property(GLOBAL APPEND PROPERTY VANTREL_TEST_PARTS_${program} test_${name})
endfunction()

# Called once, after every test folder: builds each test program from its folders' object libraries and
# registers every case with CTest on its own, so that ctest -R and parallel runs work case by case.
function(vantrel_test_programs)
    get_property(programs GLOBAL PROPERTY VANTREL_TEST_PROGRAMS)
    list(REMOVE_DUPLICATES programs)
    foreach(program IN LISTS programs)
        get_property(parts GLOBAL PROPERTY VANTREL_TEST_PARTS_${program})
        set(stub ${CMAKE_BINARY_DIR}/tests/${program}.cpp)
        file(WRITE ${stub} "// The cases are in the program's object libraries.\n")
        add_executable(${program} ${stub})
        target_link_libraries(${program} PRIVATE ${parts} GTest::gtest GTest::gmock GTest::gtest_main)
        set(workdir ${CMAKE_BINARY_DIR}/tests/${program}.run)
        file(MAKE_DIRECTORY ${workdir})
        gtest_discover_tests(${program}
            DISCOVERY_TIMEOUT 120
            WORKING_DIRECTORY ${workdir}
            # Only one variable: the discovered tests' properties are split at semicolons, so a list of
            # variables would reach the tests as its first entry only. Outputs go to the working directory.
            # The program's name is its cases' label: ctest -L tests_items runs the items library's tests.
            PROPERTIES ENVIRONMENT "VANTREL_SOURCE_DIR=${VANTREL_ROOT}" LABELS ${program})
    endforeach()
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
    vantrel_test_precompile(bench_${name})
endfunction()

# A window program's test runs a whole program with the GL drivers and D-Bus, which leak at exit from libraries
# unloaded by then, so nothing can name those leaks: under AddressSanitizer its leak check is off.
function(vantrel_window_test_environment test)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
endfunction()

# A program that draws into a real window: the folder's sources as test_<name>, run as a whole under xvfb-run
# (test <name>_xvfb) when that is installed, else on the display there is (test <name>), whose cases skip
# without one. Unoptimised unless OPTIMISED. LIBS are linked, DEPENDS built first, DEFINITIONS compiled in.
function(vantrel_window_test name)
    cmake_parse_arguments(W "OPTIMISED" "" "LIBS;DEPENDS;DEFINITIONS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(program test_${name})
    add_executable(${program} ${sources})
    target_compile_options(${program} PRIVATE ${VANTREL_WARNINGS})
    if(NOT W_OPTIMISED)
        target_compile_options(${program} PRIVATE ${VANTREL_TEST_COMPILE_OPTIONS})
    endif()
    target_include_directories(${program} PRIVATE ${VANTREL_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${program} PRIVATE ${W_LIBS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${program} PRIVATE ${W_DEFINITIONS})
    if(W_DEPENDS)
        add_dependencies(${program} ${W_DEPENDS})
    endif()
    find_program(VANTREL_XVFB_RUN xvfb-run)
    if(VANTREL_XVFB_RUN)
        set(test ${name}_xvfb)
        add_test(NAME ${test} COMMAND ${VANTREL_XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:${program}>)
    else()
        set(test ${name})
        add_test(NAME ${test} COMMAND ${program})
    endif()
    set_tests_properties(${test} PROPERTIES
        ENVIRONMENT "VANTREL_SOURCE_DIR=${VANTREL_ROOT};VANTREL_BINARY_DIR=${CMAKE_BINARY_DIR};SDL_AUDIODRIVER=dummy"
        TIMEOUT 300)
    vantrel_window_test_environment(${test})
endfunction()
