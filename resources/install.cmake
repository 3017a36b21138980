# Installing and packaging. Included at the end of the top-level CMakeLists.txt.
#
#   <prefix>/libexec/vantrel/vantrel          the program and the window module it loads
#   <prefix>/libexec/vantrel/vantrel-window.so
#   <prefix>/libexec/vantrel/vantrel-print.so  loaded by the window on first Print
#   <prefix>/libexec/vantrel/vantrel-xlsx.so   loaded when a spreadsheet (.xlsx) is written
#   <prefix>/libexec/vantrel/Vantrel.hlp      beside the program, where it looks for it,
#   <prefix>/libexec/vantrel/Vantrel.da.hlp   and one help file per language (help.cmake)
#   <prefix>/libexec/vantrel/readme.txt       a link to the readme in share/doc, so that
#                                              Help > Readme.. finds it beside the program
#   <prefix>/bin/vantrel                  relative symbolic link to the program, on the PATH
#   <prefix>/share/applications/vantrel.desktop
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/vantrel.png, .../scalable/apps/vantrel.svg
#   <prefix>/share/icons/hicolor/<n>x<n>/mimetypes/application-x-vantrel-job.png (and .svg):
#                                          the same icon for job files
#   <prefix>/share/mime/packages/vantrel.xml   the job files' MIME type
#   <prefix>/share/metainfo/<AppStream id>.metainfo.xml
#   <prefix>/share/man/man1/vantrel.1.gz
#   <prefix>/share/doc/vantrel/            readme.txt, copyright, changelog.gz
#
# `cpack -G DEB` in the build folder makes the Debian package.

set(VANTREL_RESOURCES ${CMAKE_SOURCE_DIR}/resources)
# The program's own folder, under the prefix; the package's prefix is /usr.
set(VANTREL_PROGRAM_FOLDER libexec/vantrel)
set(VANTREL_PACKAGE_PROGRAM_FOLDER /usr/${VANTREL_PROGRAM_FOLDER})

# Installing and packaging take what is built and build nothing themselves: the
# package does not wait for (or fail on) the tests and benchmarks. Build first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The day this version was released: the AppStream release, the changelog and
# the copyright year.
string(SUBSTRING "${VANTREL_RELEASE_DATE}" 0 4 VANTREL_RELEASE_YEAR)
execute_process(COMMAND date -u -R -d "${VANTREL_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE VANTREL_RELEASE_DATE_CHANGELOG OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE VANTREL_DATE_RESULT)
if(NOT VANTREL_DATE_RESULT EQUAL 0)
  message(FATAL_ERROR "date cannot read the release date ${VANTREL_RELEASE_DATE}")
endif()

# The AppStream component: the web site's host name turned round, then the
# program's name ("https://tervalo.example/..." gives example.tervalo.vantrel).
string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "\\1" VANTREL_WEBSITE_HOST "${VANTREL_WEBSITE}")
string(REPLACE "." ";" VANTREL_HOST_PARTS "${VANTREL_WEBSITE_HOST}")
list(REVERSE VANTREL_HOST_PARTS)
list(JOIN VANTREL_HOST_PARTS "." VANTREL_APPSTREAM_ID)
string(TOLOWER "${VANTREL_APPSTREAM_ID}.vantrel" VANTREL_APPSTREAM_ID)

# The documents get the version and the other fixed values from the definitions
# at the top of CMakeLists.txt. The program run from the build tree finds its
# readme and help file beside it.
configure_file(${VANTREL_RESOURCES}/readme.txt.in ${CMAKE_BINARY_DIR}/${VANTREL_README_FILE} @ONLY)
include(${VANTREL_RESOURCES}/help.cmake)
vantrel_configure_help(${CMAKE_BINARY_DIR} VANTREL_BUILT_HELP_FILES)
configure_file(${VANTREL_RESOURCES}/vantrel.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${VANTREL_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${VANTREL_RESOURCES}/vantrel.1.in ${CMAKE_BINARY_DIR}/package/vantrel.1 @ONLY)
configure_file(${VANTREL_RESOURCES}/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
configure_file(${VANTREL_RESOURCES}/copyright.in ${CMAKE_BINARY_DIR}/package/copyright @ONLY)

# The manual page and the changelog are installed compressed, without a time
# stamp in the archive.
foreach(doc vantrel.1 changelog)
  execute_process(COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/package/${doc}
                  OUTPUT_FILE ${CMAKE_BINARY_DIR}/package/${doc}.gz
                  RESULT_VARIABLE VANTREL_GZIP_RESULT)
  if(NOT VANTREL_GZIP_RESULT EQUAL 0)
    message(FATAL_ERROR "gzip of ${doc} failed")
  endif()
endforeach()

install(TARGETS vantrel RUNTIME DESTINATION ${VANTREL_PROGRAM_FOLDER})
# The window program the command loads from beside itself.
if(TARGET vantrel_window)
  install(TARGETS vantrel_window LIBRARY DESTINATION ${VANTREL_PROGRAM_FOLDER})
endif()
# The print module the window loads from beside itself on first Print.
if(TARGET vantrel_print)
  install(TARGETS vantrel_print LIBRARY DESTINATION ${VANTREL_PROGRAM_FOLDER})
endif()
# The spreadsheet module, loaded from beside the program when a sheet is written.
install(TARGETS vantrel_xlsx_module LIBRARY DESTINATION ${VANTREL_PROGRAM_FOLDER})
install(FILES ${VANTREL_BUILT_HELP_FILES} DESTINATION ${VANTREL_PROGRAM_FOLDER})

# Compilers leave their name and version in a .comment section; a packaged
# program does without it. Run after the programs are installed (and stripped).
install(CODE "
  foreach(program ${VANTREL_PROGRAM_FOLDER}/vantrel ${VANTREL_PROGRAM_FOLDER}/vantrel-window.so
                  ${VANTREL_PROGRAM_FOLDER}/vantrel-print.so ${VANTREL_PROGRAM_FOLDER}/vantrel-xlsx.so)
    set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\")
    if(EXISTS \"\${file}\")
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${file}\"
                      RESULT_VARIABLE result)
      if(NOT result EQUAL 0)
        message(FATAL_ERROR \"objcopy could not remove .comment from \${file}\")
      endif()
    endif()
  endforeach()
")

# Relative links, made here and installed as links, so they stay right wherever
# the tree lands (DESTDIR, CPack's staging folder, the final prefix).
file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links/bin ${CMAKE_BINARY_DIR}/install-links/program)
file(CREATE_LINK ../${VANTREL_PROGRAM_FOLDER}/vantrel ${CMAKE_BINARY_DIR}/install-links/bin/vantrel SYMBOLIC)
file(CREATE_LINK ../../share/doc/vantrel/${VANTREL_README_FILE}
     ${CMAKE_BINARY_DIR}/install-links/program/${VANTREL_README_FILE} SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install-links/bin/vantrel DESTINATION bin)
install(FILES ${CMAKE_BINARY_DIR}/install-links/program/${VANTREL_README_FILE}
        DESTINATION ${VANTREL_PROGRAM_FOLDER})

install(FILES ${VANTREL_RESOURCES}/vantrel.desktop DESTINATION share/applications)
# The icon at the sizes desktops and software centres ask for; at 32 the
# hand-drawn one of 16 colours.
foreach(size 16 24 48 64 128 256)
  install(FILES ${VANTREL_RESOURCES}/icons/vantrel-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME vantrel.png)
endforeach()
install(FILES ${VANTREL_RESOURCES}/vantrel.png DESTINATION share/icons/hicolor/32x32/apps)
install(FILES ${VANTREL_RESOURCES}/icons/vantrel.svg DESTINATION share/icons/hicolor/scalable/apps)
# Job files (application/x-vantrel-job) show the program's icon, under the
# name the MIME type gives its icon.
foreach(size 16 24 48 64 128 256)
  install(FILES ${VANTREL_RESOURCES}/icons/vantrel-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/mimetypes RENAME application-x-vantrel-job.png)
endforeach()
install(FILES ${VANTREL_RESOURCES}/vantrel.png DESTINATION share/icons/hicolor/32x32/mimetypes
        RENAME application-x-vantrel-job.png)
install(FILES ${VANTREL_RESOURCES}/icons/vantrel.svg DESTINATION share/icons/hicolor/scalable/mimetypes
        RENAME application-x-vantrel-job.svg)
# The MIME type; the system's mime database picks it up (a dpkg trigger of
# shared-mime-info in the package).
install(FILES ${VANTREL_RESOURCES}/vantrel-job.xml DESTINATION share/mime/packages RENAME vantrel.xml)
install(FILES ${CMAKE_BINARY_DIR}/${VANTREL_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/package/vantrel.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_BINARY_DIR}/${VANTREL_README_FILE} ${CMAKE_BINARY_DIR}/package/copyright
              ${CMAKE_BINARY_DIR}/package/changelog.gz
        DESTINATION share/doc/vantrel)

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
set(CPACK_PACKAGE_HOMEPAGE_URL "${VANTREL_WEBSITE}")
set(CPACK_PACKAGE_CONTACT "${VANTREL_MAINTAINER}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VANTREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop handler behind Readme and Visit Website; Qt's Wayland plugin, for
# a window of its own on a Wayland desktop (without it Qt takes X11 there).
# Qt's own catalogs, for its dialogs' buttons in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, qt6-translations-l10n")
# The libraries' packages (libxlsxwriter4 for the spreadsheet export, GLib for
# the desktop's recent files among them) come from the shared-library check
# above; added to what they need: Qt's display plugins (the xcb one among
# them) are a package of their own, and the window's layout is measured in
# Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
include(CPack)
