# Installing and packaging. Included at the end of the top-level CMakeLists.txt.
#
#   <prefix>/lib/vantrel/vantrel       the program, with readme.txt and Vantrel.hlp
#                                       beside it, where it looks for them
#   <prefix>/bin/vantrel               relative symbolic link to it, on the PATH
#   <prefix>/share/applications/vantrel.desktop
#   <prefix>/share/icons/hicolor/32x32/apps/vantrel.png
#   <prefix>/share/metainfo/example.tervalo.vantrel.metainfo.xml
#   <prefix>/share/man/man1/vantrel.1.gz, <prefix>/share/doc/vantrel/copyright
#
# `cpack -G DEB` in the build folder makes the Debian package.

set(VANTREL_RESOURCES ${CMAKE_SOURCE_DIR}/resources)

# The documents get the version and the other fixed values from the definitions
# at the top of CMakeLists.txt. The program run from the build tree finds its
# readme and help file beside it.
configure_file(${VANTREL_RESOURCES}/readme.txt.in ${CMAKE_BINARY_DIR}/${VANTREL_README_FILE} @ONLY)
configure_file(${VANTREL_RESOURCES}/Vantrel.hlp.in ${CMAKE_BINARY_DIR}/${VANTREL_HELP_FILE} @ONLY)
configure_file(${VANTREL_RESOURCES}/example.tervalo.vantrel.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/example.tervalo.vantrel.metainfo.xml @ONLY)
configure_file(${VANTREL_RESOURCES}/vantrel.1.in ${CMAKE_BINARY_DIR}/vantrel.1 @ONLY)

install(TARGETS vantrel RUNTIME DESTINATION lib/vantrel)
# The window program the command loads from beside itself.
if(TARGET vantrel_window)
  install(TARGETS vantrel_window LIBRARY DESTINATION lib/vantrel)
endif()
install(FILES ${CMAKE_BINARY_DIR}/${VANTREL_README_FILE} ${CMAKE_BINARY_DIR}/${VANTREL_HELP_FILE}
        DESTINATION lib/vantrel)

# The link is made here and installed as a link, so it stays relative wherever
# the tree lands (DESTDIR, CPack's staging folder, the final prefix).
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
file(CREATE_LINK ../lib/vantrel/vantrel ${CMAKE_BINARY_DIR}/install-links/vantrel SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install-links/vantrel DESTINATION bin)

install(FILES ${VANTREL_RESOURCES}/vantrel.desktop DESTINATION share/applications)
install(FILES ${VANTREL_RESOURCES}/vantrel.png DESTINATION share/icons/hicolor/32x32/apps)
install(FILES ${CMAKE_BINARY_DIR}/example.tervalo.vantrel.metainfo.xml DESTINATION share/metainfo)

# Manual pages are installed compressed, without a time stamp in the archive.
execute_process(COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/vantrel.1
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/vantrel.1.gz
                RESULT_VARIABLE VANTREL_GZIP_RESULT)
if(NOT VANTREL_GZIP_RESULT EQUAL 0)
  message(FATAL_ERROR "gzip of the manual page failed")
endif()
install(FILES ${CMAKE_BINARY_DIR}/vantrel.1.gz DESTINATION share/man/man1)
install(FILES ${VANTREL_RESOURCES}/copyright DESTINATION share/doc/vantrel)

# The Debian package.
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR "Tervalo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cutting angles and widths for two sloping boards meeting at a corner")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantrel works out how to cut two sloping boards so that they meet cleanly at a
corner: the sides of a hopper or a splayed box, two roof or fascia boards at a
hip. From the corner angle, the height and the depth of each board it gives the
slope and cut angle of each board, its width, the length of the joint line and
the true angle between the two faces.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tervalo.example/vantrel")
set(CPACK_PACKAGE_CONTACT "Tervalo <vantrel@tervalo.example>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tervalo <vantrel@tervalo.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop handler behind Readme and Visit Website.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# Added to what the libraries need: Qt's display plugins (the xcb one among
# them) are a package of their own, and the window's layout is measured in
# Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
include(CPack)
