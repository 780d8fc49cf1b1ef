cmake_minimum_required(VERSION 3.25)
# scripts/check-packages over a planted dpkg database (tests/data/packages):
# install-deps names `wurzel`; what it, a bare system and their dependencies
# bring passes, and every other package is named, each once, with one file.
#   cmake -DROOT=<source root> -P CheckPackagesCheck.cmake
set(data ${ROOT}/tests/data/packages)
function(check files expect_rc expect_output)
  execute_process(COMMAND ${ROOT}/scripts/check-packages --admindir ${data}/dpkg --roots wurzel
                          --files ${data}/${files}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(REGEX REPLACE "neither installed by [^:]*: " "" out "${out}")
  if(NOT rc EQUAL expect_rc OR NOT out STREQUAL expect_output)
    message(FATAL_ERROR "${files}: status ${rc} (expected ${expect_rc}), printed:\n${out}${err}"
      "expected:\n${expect_output}")
  endif()
endfunction()
# The first installed alternative, a provider of a virtual package, a
# Pre-Depends, a dependency with an architecture qualifier (its file known
# to dpkg under /usr/lib, traced under /lib), Priority required with its
# dependency, Essential.
check(erlaubt.txt 0 "check-packages: 9 system files, all from 9 packages of a bare Debian 12, scripts/install-deps --test and their dependencies\n")
# Recommends are not followed, the second installed alternative is not
# taken, a removed package's dependencies do not count, a file of no
# package fails.
check(fremd.txt 1 "no package owns /usr/share/niemand/datei
package empfohlen is /usr/share/empfohlen/datei
package fremd is /usr/share/fremd/datei
package zwei is /usr/share/zwei/datei
")
