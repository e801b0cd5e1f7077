# The package's build with Debian's hardening flags, as dpkg-buildflags
# gives them: PIE, relro, bindnow, fortify and the stack protector. No
# compiler version note in the binaries (.comment): the package needs none.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE deb_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_CXX_FLAGS " ${deb_CPPFLAGS} ${deb_CXXFLAGS} -fno-ident")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${deb_LDFLAGS}")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
