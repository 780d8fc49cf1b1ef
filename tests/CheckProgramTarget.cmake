cmake_minimum_required(VERSION 3.25)
# `make run` builds the program target only: nothing it needs may be a test,
# a benchmark or a test library. Lists every command that building
# karvelostructor from a clean tree would run and looks for them.
#   cmake -DNINJA=<ninja> -DBUILD=<build dir> -P CheckProgramTarget.cmake
execute_process(COMMAND ${NINJA} -C ${BUILD} -t commands karvelostructor
  OUTPUT_VARIABLE commands RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ninja could not list the commands of karvelostructor")
endif()
string(REGEX MATCHALL "[^ \n]*(/tests/|tests/CMakeFiles|bench/CMakeFiles|gtest|gmock|benchmark)[^ \n]*"
  hits "${commands}")
if(hits)
  list(REMOVE_DUPLICATES hits)
  list(JOIN hits "\n  " shown)
  message(FATAL_ERROR "building the program would build test parts:\n  ${shown}\n"
    "hint: a program library must not link a test library or a test target")
endif()
message(STATUS "the program builds without test targets")
