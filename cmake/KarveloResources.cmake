# Embeds files into the program. Each bundle becomes one assembler source that
# pulls the files in with .incbin (so a changed file costs one quick assembly,
# not a C++ compile of megabytes of literals) plus a small C++ unit that
# registers the bundle with the resource store at start.
#
# karvelo_add_resource_bundle(<target> FILES <abs paths...> [DEPENDS <targets...>])
# A resource is named by its file name without extension; names are compared
# without regard to case and must be unique within a bundle.
function(karvelo_add_resource_bundle target)
  cmake_parse_arguments(ARG "" "" "FILES;DEPENDS" ${ARGN})
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/${target}_data.S")
  set(cpp "${CMAKE_CURRENT_BINARY_DIR}/${target}_register.cpp")
  string(MAKE_C_IDENTIFIER "${target}" ident)

  set(body "")
  set(table "")
  set(seen "")
  set(index 0)
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(name "${file}" NAME_WLE)
    string(TOLOWER "${name}" lower)
    if(lower IN_LIST seen)
      message(FATAL_ERROR "resource name '${name}' appears twice in bundle ${target}")
    endif()
    list(APPEND seen "${lower}")
    string(APPEND body
      "  .section .rodata.${ident}_${index},\"a\"\n"
      "  .balign 16\n"
      "${ident}_d${index}:\n"
      "  .incbin \"${file}\"\n"
      "${ident}_e${index}:\n"
      "  .byte 0\n"
      "  .section .rodata.${ident}_names,\"a\"\n"
      "${ident}_n${index}:\n"
      "  .asciz \"${name}\"\n")
    string(APPEND table
      "  .quad ${ident}_n${index}\n"
      "  .quad ${ident}_d${index}\n"
      "  .quad ${ident}_e${index} - ${ident}_d${index}\n")
    math(EXPR index "${index} + 1")
  endforeach()

  file(CONFIGURE OUTPUT "${asm}" CONTENT
"${body}
  .section .data.rel.ro.${ident}_table,\"aw\"
  .balign 8
  .global ${ident}_table
${ident}_table:
${table}
  .section .rodata.${ident}_count,\"a\"
  .balign 8
  .global ${ident}_count
${ident}_count:
  .quad ${index}
  .section .note.GNU-stack,\"\",@progbits
")
  file(CONFIGURE OUTPUT "${cpp}" CONTENT
"#include \"core/Resources.h\"
extern \"C\" const karvelo::ResourceEntry ${ident}_table[];
extern \"C\" const unsigned long long ${ident}_count;
namespace {
const bool registered = karvelo::RegisterResources(\"${target}\", ${ident}_table, static_cast<std::size_t>(${ident}_count));
}
")
  set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${ARG_FILES}")
  add_library(${target} OBJECT "${asm}" "${cpp}")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ARG_DEPENDS)
    add_dependencies(${target} ${ARG_DEPENDS})
  endif()
  # The program and the test suites link every bundle made so far.
  set_property(GLOBAL APPEND PROPERTY KARVELO_RESOURCE_BUNDLES ${target})
endfunction()
