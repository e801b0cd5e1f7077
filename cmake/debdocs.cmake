# The package's copyright file in Debian's machine-readable format, made
# from LICENSE, and its changelog in Debian's format, made from
# CHANGELOG.md (each "## VERSION - DATE" with its "- " items).
# usage: cmake -DLICENSE=<file> -DCHANGES=<file> -DMAINTAINER=<name <address>> -DOUT=<dir> -P debdocs.cmake
file(STRINGS ${LICENSE} lines)
set(text "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    string(APPEND text " .\n")
  else()
    string(APPEND text " ${line}\n")
  endif()
endforeach()
file(WRITE ${OUT}/copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: skorvel

Files: *
Copyright: 2026 the skorvel authors
License: Expat
${text}")

file(STRINGS ${CHANGES} lines)
set(log "")
set(version "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) - ([0-9]+)-([0-9]+)-([0-9]+)")
    set(next ${CMAKE_MATCH_1})
    # Debian wants the date as RFC 5322 gives it.
    execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4} 12:00:00"
      OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(version)
      string(APPEND log "\n -- ${MAINTAINER}  ${date}\n\n")
    endif()
    set(version ${next})
    set(date ${when})
    string(APPEND log "skorvel (${version}) unstable; urgency=medium\n\n")
  elseif(version AND line MATCHES "^- (.*)")
    string(APPEND log "  * ${CMAKE_MATCH_1}\n")
  elseif(version AND line MATCHES "^  +(.*)")
    string(APPEND log "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
string(APPEND log "\n -- ${MAINTAINER}  ${date}\n")
file(WRITE ${OUT}/changelog "${log}")
