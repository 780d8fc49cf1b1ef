# Every C++ source is as clang-format leaves it with the repository's
# .clang-format, so that a change shows only what it changes.
#   cmake -DROOT=<tree> -DCLANG_FORMAT=<clang-format> -P CheckFormat.cmake
# Hand-aligned data tables stand between "// clang-format off" and
# "// clang-format on". The planted files under tests/data are checked by
# their own tests, not here.
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "Format check failed: clang-format-14 was not found (scripts/install-deps --test installs it)")
endif()
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*.h")
list(FILTER sources EXCLUDE REGEX "^(build|\\.git|tests/data)/")
list(FILTER sources EXCLUDE REGEX "(^|/)build[^/]*/")
if(NOT sources)
  message(FATAL_ERROR "Format check failed: no source below ${ROOT}")
endif()
list(SORT sources)
execute_process(
  COMMAND "${CLANG_FORMAT}" --style=file --dry-run --Werror ${sources}
  WORKING_DIRECTORY "${ROOT}"
  RESULT_VARIABLE result
  ERROR_VARIABLE errors
  OUTPUT_VARIABLE output)
if(NOT result EQUAL 0)
  # One line per file that differs, not every place in it.
  string(REGEX MATCHALL "[^\n]+: (warning|error): code should be clang-formatted" hits "${errors}")
  set(files "")
  foreach(hit IN LISTS hits)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: (warning|error): code should be clang-formatted$" "" file "${hit}")
    list(APPEND files "${file}")
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(JOIN files "\n  " listed)
  if(NOT listed)
    set(listed "${errors}")
  endif()
  message(FATAL_ERROR "Format check failed: these files differ from what clang-format makes of them "
                      "(run clang-format-14 -i on them):\n  ${listed}")
endif()
list(LENGTH sources count)
message(STATUS "Format check: ${count} files as clang-format leaves them")
