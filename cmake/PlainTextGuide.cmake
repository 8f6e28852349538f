# The user guide as plain text for Notepad: each heading loses its "#" marks
# and is underlined instead, "=" under the title and "-" under a section, as
# plain text documents do. The rest of the guide is written to read the same
# either way: lists with "-", examples indented by four spaces, no other
# markup.
function(typetest_markdown_to_plain_text markdown out_var)
  # Semicolons and brackets would cut or join the lines of a CMake list.
  string(ASCII 1 semicolon)
  string(ASCII 2 open_bracket)
  string(ASCII 3 close_bracket)
  string(REPLACE ";" "${semicolon}" text "${markdown}")
  string(REPLACE "[" "${open_bracket}" text "${text}")
  string(REPLACE "]" "${close_bracket}" text "${text}")
  # UTF-8 continuation bytes, left out when the width of a heading is counted.
  string(ASCII 128 first_continuation)
  string(ASCII 191 last_continuation)

  string(REGEX MATCHALL "[^\n]*\n|[^\n]+$" lines "${text}")
  set(plain "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(#+) ([^\n]*)")
      set(heading "${CMAKE_MATCH_2}")
      set(mark "-")
      if(CMAKE_MATCH_1 STREQUAL "#")
        set(mark "=")
      endif()
      string(REGEX REPLACE "[${first_continuation}-${last_continuation}]" "" characters
             "${heading}")
      string(LENGTH "${characters}" width)
      string(REPEAT "${mark}" ${width} underline)
      string(APPEND plain "${heading}\n${underline}\n")
    else()
      string(APPEND plain "${line}")
    endif()
  endforeach()

  string(REPLACE "${semicolon}" ";" plain "${plain}")
  string(REPLACE "${open_bracket}" "[" plain "${plain}")
  string(REPLACE "${close_bracket}" "]" plain "${plain}")
  set(${out_var} "${plain}" PARENT_SCOPE)
endfunction()
