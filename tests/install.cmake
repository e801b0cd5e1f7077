# cmake --install into a prefix, and with DESTDIR: the programs, their
# manual pages, the guide and the examples land where GNUInstallDirs puts them.
# usage: cmake -DBUILD=<build dir> -DOUT=<scratch dir> -DEXE=<file name> -DCHECK=<file name> -DENTER=<file name>
#   -DSEASON=<file name>
#   -P install.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT}/prefix
  RESULT_VARIABLE rc OUTPUT_QUIET)
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${OUT}/dest
  ${CMAKE_COMMAND} --install ${BUILD} --prefix /opt/skorvel RESULT_VARIABLE rc2 OUTPUT_QUIET)
if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc} ${rc2}")
endif()
foreach(f prefix/bin/${EXE} prefix/bin/${CHECK} prefix/share/man/man1/skorvel.1
          prefix/share/man/man1/skorvel-check.1 dest/opt/skorvel/bin/${EXE} dest/opt/skorvel/bin/${CHECK}
          dest/opt/skorvel/share/man/man1/skorvel.1 dest/opt/skorvel/share/man/man1/skorvel-check.1
          prefix/share/doc/skorvel/score-file.md prefix/share/doc/skorvel/README.md
          prefix/share/doc/skorvel/examples/mistakes.txt dest/opt/skorvel/share/doc/skorvel/examples/two-players.txt
          prefix/bin/${ENTER} dest/opt/skorvel/bin/${ENTER} prefix/share/man/man1/skorvel-enter.1
          dest/opt/skorvel/share/man/man1/skorvel-enter.1 prefix/share/doc/skorvel/sheets-file.md
          prefix/share/doc/skorvel/examples/two-players.sheets prefix/bin/${SEASON} dest/opt/skorvel/bin/${SEASON}
          prefix/share/man/man1/skorvel-season.1 dest/opt/skorvel/share/man/man1/skorvel-season.1
          prefix/share/doc/skorvel/examples/season/league.rules prefix/share/doc/skorvel/examples/season/2026-09-03-a.txt)
  if(NOT EXISTS ${OUT}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
