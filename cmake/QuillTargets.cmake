# Helpers that keep every folder's CMakeLists.txt down to one line: a folder
# is one static library (or one test program) made of the sources it holds.

function(quill_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Each library shows other targets only its own folder's headers: a root of
# its own under the build tree holds one link, named like the folder's path
# below src/, to the folder. A target therefore sees the headers of the
# libraries it links and nothing else, so an include of a library that was
# not declared fails to build instead of creeping in. A folder that holds
# more than one library names each library's headers after the name: the
# folder's path is then a folder of links, one a header, in each root.
function(quill_include_root name out)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include_roots/${name})
    set(link ${root}/${relative})
    # A root made by an earlier configure may be of the other form: a link is
    # removed as a link, never followed into the source folder.
    if(IS_SYMLINK ${link})
        file(REMOVE ${link})
    elseif(IS_DIRECTORY ${link})
        file(REMOVE_RECURSE ${link})
    endif()
    if(ARGN)
        file(MAKE_DIRECTORY ${link})
        foreach(header ${ARGN})
            get_filename_component(header_name ${header} NAME)
            file(CREATE_LINK ${header} ${link}/${header_name} SYMBOLIC)
        endforeach()
    else()
        get_filename_component(parent ${link} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
    endif()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# quill_library(<name> [QT] [FILES <files...>] [PUBLIC <targets...>] [PRIVATE <targets...>])
# Builds every .cpp/.h/.ui in the calling folder into a static library.
# PUBLIC names the libraries the folder's headers include, PRIVATE those only
# its sources use. QT turns on moc/uic/rcc for folders that hold widgets.
# FILES splits a folder: that library takes the files named, and a later
# call without FILES in the same folder takes the rest.
function(quill_library name)
    cmake_parse_arguments(ARG "QT" "" "FILES;PUBLIC;PRIVATE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    get_directory_property(claimed QUILL_CLAIMED_SOURCES)
    if(ARG_FILES)
        list(TRANSFORM ARG_FILES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
        set_property(DIRECTORY APPEND PROPERTY QUILL_CLAIMED_SOURCES ${sources})
    elseif(claimed)
        list(REMOVE_ITEM sources ${claimed})
    endif()
    set(own_headers)
    if(ARG_FILES OR claimed)
        set(own_headers ${sources})
        list(FILTER own_headers INCLUDE REGEX "\\.h$")
    endif()
    quill_include_root(${name} root ${own_headers})
    if(NOT sources)
        # A folder still waiting for its first class: keep the target (and its
        # dependencies) so that others can already name it.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${root})
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(ARG_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    endif()
    quill_warnings(${name})
endfunction()

# quill_test(<name> [QT] [DEPS <targets...>])
# One GoogleTest program per tests/ folder; widget tests run offscreen.
# QT gives the program a main() that creates the QApplication first.
function(quill_test name)
    cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
    if(ARG_QT)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
        target_link_libraries(${name} PRIVATE Qt6::Widgets)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    target_compile_definitions(${name} PRIVATE
        QUILL_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
        QUILL_WORKDIR="${QUILL_WORKDIR}")
    if(ARG_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    endif()
    quill_warnings(${name})
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()

# quill_bench(<name> <source> [DEPS <targets...>])
function(quill_bench name source)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
    quill_warnings(${name})
endfunction()

# quill_fuzz(<parser> DEPS <targets...>)
# A fuzz target over tests/fuzz/<parser>_fuzz.cpp. With QUILL_FUZZ it is a
# libFuzzer program (scripts/fuzz runs it); otherwise the replay main() makes
# it a plain program. Either way the test "fuzz.<parser>" runs it once over
# every input in tests/fuzz/corpus/<parser>/, seeds and past findings alike.
function(quill_fuzz parser)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    set(name fuzz_${parser})
    set(corpus ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${parser})
    add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${parser}_fuzz.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE quill_fuzz_support ${ARG_DEPS})
    quill_warnings(${name})
    if(QUILL_FUZZ)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        add_test(NAME fuzz.${parser} COMMAND ${name} -runs=0 ${corpus})
    else()
        target_sources(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/replay_main.cpp)
        add_test(NAME fuzz.${parser} COMMAND ${name} ${corpus})
    endif()
endfunction()
