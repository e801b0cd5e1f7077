# The Windows zip, skorvel-VERSION-win64.zip: the four programs, the
# licence, a README of its own for Windows users and the guides as text
# with CR LF line ends, as Windows editors want them, and the examples,
# which read the same with either line end.
set(texts LICENSE LICENSE.txt docs/windows.txt README.txt docs/score-file.md score-file.txt
  docs/sheets-file.md sheets-file.txt)
file(GLOB examples RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/examples/*.txt
  ${PROJECT_SOURCE_DIR}/examples/*.sheets ${PROJECT_SOURCE_DIR}/examples/season/*
  ${PROJECT_SOURCE_DIR}/examples/league/*)
foreach(example IN LISTS examples)
  list(APPEND texts ${example} ${example})
endforeach()
while(texts)
  list(POP_FRONT texts from to)
  file(READ ${PROJECT_SOURCE_DIR}/${from} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${PROJECT_BINARY_DIR}/zip/${to} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${from})
endwhile()

install(TARGETS skorvel skorvel-check skorvel-enter skorvel-season RUNTIME DESTINATION .)
install(DIRECTORY ${PROJECT_BINARY_DIR}/zip/ DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME skorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME skorvel-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
