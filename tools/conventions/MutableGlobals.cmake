# Finds the variables of a source that live as long as the program and can
# be written: namespace-scope variables and function-local statics that are
# not constant. Included by tests/CheckConventions.cmake; a text scan that
# relies on the sources being clang-formatted.
#
# What counts:
#   - a variable defined at namespace scope (also `static`, `inline` and
#     `thread_local` ones, and those in an anonymous namespace), unless it is
#     `const` or `constexpr` all the way down: a pointer or a reference counts
#     as constant only when what it points to is constant too, and a pointer
#     itself only when it is `const` (or `constexpr`);
#   - a `static` or `thread_local` variable inside a function (a lambda, a
#     member function), on the same terms.
# What does not: `extern` declarations (the definition counts), class
# members, function parameters, local variables that are not static,
# `using`, `typedef`, `static_assert`, function declarations.

# The source with comments, string and character literals and preprocessor
# lines removed, and the characters that would upset a CMake list ("[", "]",
# ";" and backslashes) replaced; statements end at the character "`".
function(_globale_quelltext file out)
  file(READ "${file}" text)
  string(REPLACE "\\\\" "" text "${text}")
  string(REPLACE "\\\"" "" text "${text}")
  string(REPLACE "\\'" "" text "${text}")
  string(REPLACE "\\" " " text "${text}")
  string(REPLACE "[" "@" text "${text}")
  string(REPLACE "]" "@" text "${text}")
  string(REPLACE ";" "`" text "${text}")
  # Leftmost first, so that a quote in a comment or "//" in a text is taken
  # for what it is.
  string(REGEX REPLACE "\"[^\"\n]*\"|'[^'\n]*'|//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/" " " text
                       "${text}")
  string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# `text` without template arguments and parameter lists.
function(_globale_ohne_vorlagen text out)
  set(d "${text}")
  set(vorher "")
  while(NOT d STREQUAL vorher)
    set(vorher "${d}")
    string(REGEX REPLACE "<[^<>]*>" " " d "${d}")
  endwhile()
  set(${out} "${d}" PARENT_SCOPE)
endfunction()

# Whether the declaration `decl` (without its initializer) declares a
# constant: every level const, as described above.
function(_globale_konstant decl out)
  # Template arguments say nothing about the variable itself.
  _globale_ohne_vorlagen(" ${decl} " d)
  string(REPLACE "&&" " " d "${d}")
  string(REPLACE "&" "*" d "${d}")
  set(konstant TRUE)
  string(REPLACE "*" ";" teile "${d}")
  list(LENGTH teile n)
  math(EXPR letzter "${n} - 1")
  set(i 0)
  foreach(teil IN LISTS teile)
    if(NOT teil MATCHES "(^|[^A-Za-z0-9_])const([^A-Za-z0-9_]|$)")
      # The outermost level is also constant when the whole is constexpr;
      # an inner one only when it says const.
      if(NOT (i EQUAL letzter AND d MATCHES "(^|[^A-Za-z0-9_])constexpr([^A-Za-z0-9_]|$)"))
        set(konstant FALSE)
      endif()
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${out} ${konstant} PARENT_SCOPE)
endfunction()

# The mutable variables a declaration statement `s` (without `static` and
# the like at its start mattering) defines: one name per declarator
# ("int a, *b = &a;"), each with the constness of its own pointer levels.
function(_globale_veraenderliche s out)
  string(REGEX REPLACE "@[^@]*@" " " d "${s}")
  _globale_ohne_vorlagen("${d}" d)
  # Initializers: their parentheses, then what follows each "=".
  set(vorher "")
  while(NOT d STREQUAL vorher)
    set(vorher "${d}")
    string(REGEX REPLACE "\\([^()]*\\)" " " d "${d}")
  endwhile()
  string(REGEX REPLACE "=[^,]*" " " d "${d}")
  string(REPLACE "," ";" teile "${d}")
  list(GET teile 0 erster)
  string(REGEX REPLACE "[*& ]*[A-Za-z_][A-Za-z0-9_]* *$" "" typ "${erster}")
  set(found "")
  set(i 0)
  foreach(teil IN LISTS teile)
    if(i EQUAL 0)
      set(ganz "${teil}")
    else()
      set(ganz "${typ} ${teil}")
    endif()
    math(EXPR i "${i} + 1")
    _globale_konstant("${ganz}" konstant)
    if(NOT konstant AND ganz MATCHES "([A-Za-z_][A-Za-z0-9_]*) *$")
      list(APPEND found "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# A namespace-scope statement: the name it defines as a mutable variable,
# or "".
function(_globale_namensraum stmt out)
  set(${out} "" PARENT_SCOPE)
  string(STRIP "${stmt}" s)
  string(REGEX REPLACE "[ \t\n]+" " " s "${s}")
  if(s STREQUAL "" OR s MATCHES "^(using|typedef|namespace|template|friend|static_assert|extern|class|struct|union|enum)([^A-Za-z0-9_]|$)")
    return()
  endif()
  string(REGEX REPLACE "=.*$" "" decl "${s}")
  _globale_ohne_vorlagen("${decl}" decl)
  # A function declaration, an operator, or the definition of a class's
  # static member (a member, not a namespace's variable).
  if(decl MATCHES "[()]" OR decl MATCHES "::[ ]*[A-Za-z_][A-Za-z0-9_]*( *@[^@]*@)* *$" OR decl MATCHES "(^|[^A-Za-z0-9_])operator([^A-Za-z0-9_]|$)")
    return()
  endif()
  _globale_veraenderliche("${s}" namen)
  set(${out} "${namen}" PARENT_SCOPE)
endfunction()

# A statement inside a function: the name of the static variable it
# defines when that is mutable, or "".
function(_globale_lokal stmt out)
  set(${out} "" PARENT_SCOPE)
  string(STRIP "${stmt}" s)
  string(REGEX REPLACE "[ \t\n]+" " " s "${s}")
  if(NOT s MATCHES "^((static|thread_local|inline|constexpr|const) )*(static|thread_local) ")
    return()
  endif()
  _globale_veraenderliche("${s}" namen)
  set(${out} "${namen}" PARENT_SCOPE)
endfunction()

# The mutable variables `file` defines, as a list of "N:name" (namespace
# scope) and "S:name" (a function's static).
function(mutable_globals_of file out)
  _globale_quelltext("${file}" text)
  string(REGEX MATCHALL "[^{}`]+|[{}`]" teile "${text}")
  # The blocks open around the current point: N namespace (and the file),
  # C class, E enum, I an initializer at namespace scope, F code.
  # The blocks open around the current point: N namespace (and the file),
  # C class, E enum, I an initializer at namespace or class scope, L a
  # lambda's body in such an initializer, F code. Each block keeps the
  # statement it interrupted; an initializer and a lambda give it back.
  set(bloecke N)
  set(unterbrochen "")
  set(art N)
  set(stmt "")
  set(letzter "")
  set(found "")
  foreach(t IN LISTS teile)
    if(t STREQUAL "{")
      set(lambda FALSE)
      if(letzter MATCHES "(\\)|@)[^(){}@=,]*$")
        set(lambda TRUE)
      endif()
      if(art STREQUAL "F" OR art STREQUAL "L")
        _globale_lokal("${stmt}" namen)
        list(TRANSFORM namen PREPEND "S:")
        list(APPEND found ${namen})
        set(neu F)
      elseif(art STREQUAL "I")
        if(lambda)
          set(neu L)
        else()
          set(neu I)
        endif()
      else()
        string(STRIP "${stmt}" s)
        _globale_ohne_vorlagen("${s}" s)
        string(REGEX MATCHALL "\\(" auf "${s}")
        string(REGEX MATCHALL "\\)" zu "${s}")
        list(LENGTH auf auf)
        list(LENGTH zu zu)
        if(auf GREATER zu)
          # A brace inside parentheses: a default argument.
          set(neu I)
        elseif(s MATCHES "^(inline )?namespace([^A-Za-z0-9_]|$)" OR s MATCHES "^extern *$")
          set(neu N)
        elseif(s MATCHES "(^|[^A-Za-z0-9_])operator([^A-Za-z0-9_]|$)")
          set(neu F)
        elseif(s MATCHES "^[^(]*=")
          # x = {...}, or x = [](...) {...}
          if(lambda)
            set(neu L)
          else()
            set(neu I)
          endif()
        elseif(s MATCHES "\\(")
          set(neu F)
        elseif(s MATCHES "(^|[^A-Za-z0-9_])enum([^A-Za-z0-9_]|$)")
          set(neu E)
        elseif(s MATCHES "(^|[^A-Za-z0-9_])(class|struct|union)([^A-Za-z0-9_]|$)")
          set(neu C)
        else()
          # T x{...}: brace initialization
          set(neu I)
        endif()
      endif()
      list(APPEND bloecke ${neu})
      list(APPEND unterbrochen "${stmt}")
      if(NOT neu STREQUAL "I")
        set(stmt "")
      endif()
      set(art ${neu})
      set(letzter "")
    elseif(t STREQUAL "}")
      list(LENGTH bloecke n)
      if(n GREATER 1)
        list(POP_BACK bloecke zu)
        list(POP_BACK unterbrochen vorher)
        list(GET bloecke -1 art)
        if(zu STREQUAL "I" OR zu STREQUAL "L")
          set(stmt "${vorher}")
        else()
          set(stmt "")
        endif()
      endif()
      set(letzter "")
    elseif(t STREQUAL "`")
      if(art STREQUAL "N")
        _globale_namensraum("${stmt}" namen)
        list(TRANSFORM namen PREPEND "N:")
        list(APPEND found ${namen})
      elseif(art STREQUAL "F" OR art STREQUAL "L")
        _globale_lokal("${stmt}" namen)
        list(TRANSFORM namen PREPEND "S:")
        list(APPEND found ${namen})
      endif()
      if(NOT art STREQUAL "I")
        set(stmt "")
      endif()
      set(letzter "")
    else()
      set(letzter "${t}")
      if(NOT art STREQUAL "I")
        string(APPEND stmt "${t}")
      endif()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
