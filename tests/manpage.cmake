# The manual page renders with no warning from groff, and with man -l.
# usage: cmake -DPAGE=<page> -DGROFF=<groff> [-DMAN=<man>] -DSECTIONS=<a;b;...> -P manpage.cmake
execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${PAGE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "groff (${rc}): ${err}")
endif()
if(MAN)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 ${MAN} -l ${PAGE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "man -l (${rc}): ${err}")
  endif()
  foreach(section IN LISTS SECTIONS)
    string(FIND "${out}" "\n${section}\n" at)
    if(at LESS 0)
      message(FATAL_ERROR "man -l shows no ${section} section")
    endif()
  endforeach()
endif()
