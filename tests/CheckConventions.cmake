cmake_minimum_required(VERSION 3.25)
# Code-layout rules, run as a test. Each failure names the rule and a hint.
#   cmake -DROOT=<tree> -DLINKS=<layer-links.cmake> -P CheckConventions.cmake
#   - core, model, document, pages, dialoglogik, scripts and report stay free
#     of Qt;
#   - a layer includes only itself and the layers its library links (LINKS,
#     written by the build from the targets' link graph), whichever way the
#     include is written ("core/x.h", <core/x.h>, "../core/x.h");
#   - OpenGL headers only in graphics, cairo only in the report's PdfWriter;
#   - no source file grows beyond 1,500 lines;
#   - model, document, pages and report read no program-wide value that
#     changes while the program runs (see mutable_globals below);
#   - the layers without UI define no variable that lives as long as the
#     program and can be written (a non-const namespace-scope variable or
#     function-local static) unless tools/conventions/globals-allowed.txt
#     lists it with its reason (see allowed_globals below).
if(NOT DEFINED ROOT OR NOT DEFINED LINKS)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -DLINKS=<layer-links.cmake> -P CheckConventions.cmake")
endif()
include(${LINKS})
include(${CMAKE_CURRENT_LIST_DIR}/../tools/conventions/MutableGlobals.cmake)

set(layers core model document pages dialoglogik scripts report ui graphics quantities dialogs app)
set(no_qt core model document pages dialoglogik scripts report)
# The drawing-script library lives in graphics/scripts but is a layer of its
# own beneath the Qt graphics.
set(dir_scripts "graphics/scripts")

# The layer a path relative to the root belongs to, or "" (tests, tools,
# generated files, system headers).
function(layer_of rel out)
  if(rel MATCHES "^graphics/scripts/")
    set(${out} scripts PARENT_SCOPE)
  elseif(rel MATCHES "^([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST layers AND NOT CMAKE_MATCH_1 STREQUAL "scripts")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# The model, the project, the pages and the reports take the language, the
# project's detail naming and the user's data from whoever calls them: they
# read no program-wide value that changes while the program runs. The window
# hands its settings (core/Einstellungen.h, Programmeinstellungen) to the
# project, the pages' editor and the reports, which open the language they
# name for the texts they make (karvelo::Textsprache), and so the number
# style and the in-house mode (DezimalBereich, HausBereich). What is written
# once at start-up and never again may be read: Versionsnummer, the
# installation settings and the report folder.
# (Names that no longer exist are left to the rule on definitions below.)
set(mutable_globals SpracheOffset Bearbeiter Adressen FehlerIndex)
set(global_layers model document pages report)
# Files that still read one of them, each with the reason. The list only
# shrinks: a listed file that no longer reads one fails too. None is left.
set(global_readers)
# The window's language is read by no layer without UI at all: the dialogs'
# logic and core take it as a parameter too. Its home only declares and
# defines it.
set(window_language SpracheOffset)
set(window_language_homes core/Hilfsfunktionen.h core/Hilfsfunktionen.cpp)

# The globals of `names` a source reads, outside comments and string
# literals.
function(globals_read file names out)
  list(JOIN names "|" globals_alternatives)
  set(globals_regex "(^|[^A-Za-z0-9_.>:])(${globals_alternatives})([^A-Za-z0-9_]|$)")
  set(found "")
  file(STRINGS "${file}" hits REGEX "(${globals_alternatives})")
  foreach(line IN LISTS hits)
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" line "${line}")
    string(REGEX REPLACE "//.*$" "" line "${line}")
    string(REGEX REPLACE "^[ \t]*\\*.*$" "" line "${line}")
    if(line MATCHES "${globals_regex}")
      list(APPEND found ${CMAKE_MATCH_2})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The variables of the layers without UI that may be written while the
# program runs: "<file> <name>: <reason>" per line, "#" starts a comment.
# A variable found and not listed fails, and so does a listed one that is
# gone (the list only shrinks).
set(allowed_file "${ROOT}/tools/conventions/globals-allowed.txt")
set(allowed_globals "")
set(failures "")
if(EXISTS "${allowed_file}")
  file(STRINGS "${allowed_file}" allowed_lines)
  foreach(line IN LISTS allowed_lines)
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    if(line MATCHES "^([^ :]+) ([A-Za-z_][A-Za-z0-9_]*): *[^ ].*$")
      list(APPEND allowed_globals "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}")
    else()
      string(APPEND failures "tools/conventions/globals-allowed.txt: '${line}' — write '<file> <name>: <reason>'\n")
    endif()
  endforeach()
endif()
set(globals_seen "")

foreach(layer IN LISTS layers)
  if(DEFINED dir_${layer})
    set(dir "${dir_${layer}}")
  else()
    set(dir "${layer}")
  endif()
  if(NOT DEFINED links_${layer})
    # Not built in this configuration (the Qt layers without the UI).
    continue()
  endif()
  set(allowed ${layer} ${links_${layer}})
  file(GLOB_RECURSE files "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
  if(layer STREQUAL "graphics")
    list(FILTER files EXCLUDE REGEX "/graphics/scripts/")
  endif()
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    get_filename_component(here "${f}" DIRECTORY)
    file(STRINGS "${f}" lines)
    list(LENGTH lines n)
    if(n GREATER 1500)
      string(APPEND failures "${rel}: ${n} lines; split it (limit 1500 lines per source file)\n")
    endif()
    if(layer IN_LIST no_qt)
      mutable_globals_of("${f}" defined)
      foreach(g IN LISTS defined)
        string(REGEX REPLACE "^[NS]:" "" name "${g}")
        list(APPEND globals_seen "${rel}:${name}")
        if(NOT "${rel}:${name}" IN_LIST allowed_globals)
          if(g MATCHES "^S:")
            set(what "a function-local static variable")
          else()
            set(what "a namespace-scope variable")
          endif()
          string(APPEND failures "${rel}: ${name} is ${what} that can be written while the program runs; make it const, pass it from the caller, or list it with its reason in tools/conventions/globals-allowed.txt\n")
        endif()
      endforeach()
    endif()
    if(layer IN_LIST no_qt AND NOT layer IN_LIST global_layers AND NOT rel IN_LIST window_language_homes)
      globals_read("${f}" "${window_language}" gelesen)
      if(gelesen)
        string(APPEND failures "${rel}: reads ${gelesen} — the window's language; take the language as a parameter from the dialog or window that calls\n")
      endif()
    endif()
    if(layer IN_LIST global_layers)
      globals_read("${f}" "${mutable_globals}" gelesen)
      if(gelesen AND NOT rel IN_LIST global_readers)
        string(APPEND failures "${rel}: reads ${gelesen} — a value that changes while the program runs; take it from the caller (a parameter, the project, or karvelo::Textsprache for a report's language)\n")
      elseif(NOT gelesen AND rel IN_LIST global_readers)
        string(APPEND failures "${rel}: reads no program-wide value any more; take it off global_readers in tests/CheckConventions.cmake\n")
      endif()
    endif()
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(inc IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"].*$" "\\1;\\2" parts "${inc}")
      list(GET parts 0 quote)
      list(GET parts 1 path)
      if(layer IN_LIST no_qt AND (path MATCHES "^Q[A-Z]" OR (quote STREQUAL "<" AND path MATCHES "^Q")))
        string(APPEND failures "${rel}: '${inc}' — ${layer} must build without Qt; convert at the UI edge\n")
      endif()
      if(path MATCHES "^(GL|OpenGL)/" AND NOT layer STREQUAL "graphics")
        string(APPEND failures "${rel}: '${inc}' — OpenGL belongs to graphics; draw through GlApi\n")
      endif()
      if(path MATCHES "^cairo" AND NOT rel MATCHES "^report/Pdf[A-Za-z]*\\.(h|cpp)$")
        string(APPEND failures "${rel}: '${inc}' — cairo belongs to the PdfWriter (report/Pdf*); draw through PdfWriter\n")
      endif()
      # Where the include lands: a quoted path is first looked up beside the
      # including file (as the compiler does), then from the root.
      set(target "")
      if(quote STREQUAL "\"" AND EXISTS "${here}/${path}")
        get_filename_component(resolved "${here}/${path}" ABSOLUTE)
        file(RELATIVE_PATH target "${ROOT}" "${resolved}")
      elseif(quote STREQUAL "\"" AND path MATCHES "^\\.\\.?/")
        get_filename_component(resolved "${here}/${path}" ABSOLUTE)
        file(RELATIVE_PATH target "${ROOT}" "${resolved}")
      else()
        set(target "${path}")
      endif()
      layer_of("${target}" target_layer)
      if(target_layer AND NOT target_layer IN_LIST allowed)
        string(APPEND failures "${rel}: '${inc}' — ${layer} may not include ${target_layer}; it links only ${allowed} (a layer uses only the layers beneath it)\n")
      endif()
    endforeach()
  endforeach()
endforeach()
foreach(g IN LISTS allowed_globals)
  if(NOT g IN_LIST globals_seen)
    string(REGEX REPLACE ":([^:]*)$" " \\1" g "${g}")
    string(APPEND failures "tools/conventions/globals-allowed.txt: ${g} is no such variable any more; take it off the list\n")
  endif()
endforeach()
if(failures)
  # Unformatted, so that each failure stays on one line.
  message(NOTICE "Convention check failed:\n${failures}")
  message(FATAL_ERROR "conventions: see the failures above")
endif()
message(STATUS "conventions: ok")
