# The Debian package of the whole product.
#
# Each piece installs itself where it is defined (the control library and its CMake
# package in control/, the Designer plugin in control/designer/, the program, its help,
# Bells.wav, desktop entry and icon in app/).
#
#   cmake --build <build> && cmake --install <build> --prefix /usr   # or DESTDIR=...
#   cd <build> && cpack -G DEB                                       # belvane_<ver>_<arch>.deb

# One package holds everything: the program, the control library, its headers and CMake
# package, and the Designer plugin. The Designer plugin goes into Qt's own plugin folder,
# an absolute path, which the Debian generator stages like any other.
set(CPACK_PACKAGE_NAME belvane)
set(CPACK_PACKAGE_VENDOR "The Belvane developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Alarm clock for the Linux desktop, with the Quartzel clock control")
set(CPACK_PACKAGE_DESCRIPTION
  "Belvane is a small alarm clock that keeps one alarm with weekdays, a message and a wave file, chimes on the full and the half hour and lives in the notification area. It ships the Quartzel Control library (a seven-segment clock read-out widget for Qt 6) with its headers, CMake package and Qt Designer plugin.")
set(CPACK_PACKAGE_CONTACT "The Belvane developers <belvane@localhost>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Belvane developers <belvane@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see it: the SVG image plugin that draws
# the program's icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# dpkg-shlibdeps must find our own library inside the staged tree.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/control)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)

# The installed tree checked end to end: every piece present, the program starting from
# it, and find_package(QuartzelControl) working against it.
add_test(NAME package_install
  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-install.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package_install PROPERTIES LABELS package TIMEOUT 600)
