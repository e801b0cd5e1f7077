# The Debian package: skorvel_<version>_amd64.deb, its dependencies worked
# out by dpkg-shlibdeps from the binary itself.

# Debian's policy wants manual pages compressed.
find_program(GZIP gzip REQUIRED)
foreach(page skorvel skorvel-check)
  add_custom_command(OUTPUT ${page}.1.gz
    COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/man/${page}.1 > ${page}.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}.1)
  list(APPEND pages ${PROJECT_BINARY_DIR}/${page}.1.gz)
endforeach()
add_custom_target(manpages ALL DEPENDS ${pages})
install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "skorvel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "score a three-ball bowling tournament")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "score a three-ball bowling tournament
 skorvel reads a plain text score file with every ball of a tournament of
 up to four players and three matches, played under three-ball rules (ten
 pins, ten frames, up to three balls a frame), scores every frame with its
 strike and spare bonuses, and prints one table per match with its winner
 and then the tournament winner. skorvel-check checks a score file against
 the rules, names every mistake by line and column, and shows the games as
 score sheets, JSON or CSV.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package, unpacked into a scratch root, and the program in it run.
add_test(NAME deb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../tests/deb.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
