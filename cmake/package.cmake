# The Debian package: skorvel_<version>_<architecture>.deb, its dependencies
# worked out by dpkg-shlibdeps from the binaries themselves, clean under
# lintian: manual pages compressed, a copyright file and a changelog.

set(SKORVEL_MAINTAINER "skorvel packager <packager@example.org>" CACHE STRING
  "The package's Maintainer: a name and a mail address; set it to your own")

find_program(GZIP gzip REQUIRED)
foreach(page skorvel skorvel-check skorvel-enter skorvel-season)
  add_custom_command(OUTPUT ${page}.1.gz
    COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/man/${page}.1 > ${page}.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}.1)
  list(APPEND pages ${PROJECT_BINARY_DIR}/${page}.1.gz)
endforeach()
add_custom_command(OUTPUT copyright changelog.gz
  COMMAND ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DCHANGES=${PROJECT_SOURCE_DIR}/CHANGELOG.md
    "-DMAINTAINER=${SKORVEL_MAINTAINER}" -DOUT=${PROJECT_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/debdocs.cmake
  COMMAND ${GZIP} -9nf changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_LIST_DIR}/debdocs.cmake
  VERBATIM)
add_custom_target(debdocs ALL DEPENDS ${pages} copyright changelog.gz)
install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The C runtime's objects bring a compiler version note (.comment) of their
# own; the installed binaries drop it.
find_program(OBJCOPY NAMES ${CMAKE_OBJCOPY} objcopy REQUIRED)
install(CODE "foreach(exe skorvel skorvel-check skorvel-enter skorvel-season)
  execute_process(COMMAND ${OBJCOPY} --remove-section=.comment
    \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${exe} COMMAND_ERROR_IS_FATAL ANY)
endforeach()")
install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SKORVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SKORVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${arch})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "score a three-ball bowling tournament")
# The extended description below the synopsis; CPack indents each line by
# one blank.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "skorvel reads a plain text score file with every ball of a tournament of
up to four players and three matches, played under three-ball rules (ten
pins, ten frames, up to three balls a frame), scores every frame with its
strike and spare bonuses, and prints one table per match with its winner
and then the tournament winner.
.
skorvel-check checks a score file against the rules, names every mistake
by line and column, and shows the games as score sheets, JSON, CSV or a
page to post and print.
.
skorvel-enter turns the paper score sheets, typed one line a game and one
token a frame box with the totals written on them, into the score file,
and checks every game against its total.
.
skorvel-season turns a season of score files into the league's standings
by points, with each bowler's average, high game, high series and
handicap, under a rules file of the league's points and handicap, as
text, CSV, JSON or a page.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package, unpacked into a scratch root, and the programs in it run.
add_test(NAME deb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../tests/deb.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
