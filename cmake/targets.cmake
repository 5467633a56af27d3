# The two kinds of target: a folder's library with its tests, and a program.

find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

# The source files below `root`, but for those in subfolders that are libraries of their own.
function(quvaro_sources result root)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*.cpp)
    file(GLOB nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(TRANSFORM nested REPLACE "CMakeLists.txt$" "")
    set(own)
    foreach(file IN LISTS files)
        file(RELATIVE_PATH below ${root} ${file})
        string(REGEX REPLACE "/.*" "/" below ${below})
        if(NOT below IN_LIST nested AND NOT below STREQUAL "main.cpp")
            list(APPEND own ${file})
        endif()
    endforeach()
    set(${result} ${own} PARENT_SCOPE)
endfunction()

# Lays out in `root` the headers of the library in `folder` (below src/ or tools/) under the path they are included by,
# as links, leaving out the folders below it that are libraries of their own. A library's include path is its own such
# root and, through USES, those of what it uses, so an include against the layers does not build.
function(quvaro_headers root folder)
    file(RELATIVE_PATH below ${PROJECT_SOURCE_DIR} ${folder})
    string(REGEX REPLACE "^(src|tools)/" "" below ${below})
    file(REMOVE_RECURSE ${root})
    quvaro_link_entries(${folder} ${root}/${below})
endfunction()

function(quvaro_link_entries from to)
    file(MAKE_DIRECTORY ${to})
    # A new file or folder here lays the links out again.
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${from} ${from}/*)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${from}/${entry})
            if(EXISTS ${from}/${entry}/CMakeLists.txt)
                continue()
            endif()
            file(GLOB_RECURSE nested ${from}/${entry}/*/CMakeLists.txt)
            if(nested)
                quvaro_link_entries(${from}/${entry} ${to}/${entry})
                continue()
            endif()
        endif()
        if(NOT entry MATCHES "\\.cpp$|^CMakeLists.txt$")
            file(CREATE_LINK ${from}/${entry} ${to}/${entry} SYMBOLIC)
        endif()
    endforeach()
endfunction()

# Builds every source file below this folder into the library NAME, and every one below the same folder of tests/ into
# NAME_tests. The tests link the whole library and only what it USES, so a call against the layers does not link.
#   USES       libraries of ours
#   WRAPS      pkg-config modules, whose headers stay private to this folder
#   TEST_USES  what only the tests need
function(quvaro_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;WRAPS;TEST_USES")
    quvaro_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${name} STATIC ${sources})
    quvaro_headers(${PROJECT_BINARY_DIR}/include/${name} ${CMAKE_CURRENT_SOURCE_DIR})
    target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/include/${name})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    if(arg_WRAPS)
        pkg_check_modules(${name}_wrapped REQUIRED QUIET IMPORTED_TARGET GLOBAL ${arg_WRAPS})
        target_link_libraries(${name} PRIVATE PkgConfig::${name}_wrapped)
    endif()

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^src/" "" folder ${folder})
    quvaro_sources(tests ${PROJECT_SOURCE_DIR}/tests/${folder})
    if(tests)
        add_executable(${name}_tests ${tests})
        target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_link_libraries(${name}_tests PRIVATE ${name} ${arg_TEST_USES} GTest::gmock GTest::gtest_main)
        target_link_options(${name}_tests PRIVATE LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive)
        target_precompile_headers(${name}_tests REUSE_FROM precompiled)
        set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
        gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

add_custom_target(programs)

# Builds this folder's main.cpp into bin/NAME, linked with the libraries that follow.
function(quvaro_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(programs ${name})
endfunction()
