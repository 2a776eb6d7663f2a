# ninefold_library(NAME FOLDER [DEPENDENCY...]): every source under FOLDER but main.cpp.
function(ninefold_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# ninefold_tests(FOLDER [DEPENDENCY...]): the program FOLDER_tests, from tests/FOLDER.
function(ninefold_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} test_support GTest::gmock GTest::gtest_main)
    # A program's LAUNCHER property, if it has one, is the command that runs it.
    add_test(NAME ${folder} COMMAND_EXPAND_LISTS
        COMMAND env $<TARGET_PROPERTY:${folder}_tests,LAUNCHER> $<TARGET_FILE:${folder}_tests> --gtest_brief=1)
endfunction()
