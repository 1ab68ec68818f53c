# The Debian packages, split the way Debian ships a Qt library and a program built on it:
#
#   belvane                      the program, its help, Bells.wav, icon, desktop entry,
#                                AppStream description and manual page, and the wake
#                                helper with its bus and polkit files    (component Belvane)
#   libquartzelcontrol1          the shared library                      (QuartzelRuntime)
#   libquartzelcontrol-dev       headers, unversioned link, CMake package (QuartzelDevelopment)
#   libquartzelcontrol-designer  the Qt Designer plugin                  (QuartzelDesigner)
#   qml6-module-quartzelcontrol  the QML module QuartzelControl          (QuartzelQuick)
#
# and a -dbgsym package beside each one with binaries, holding their debug symbols; the
# packaged binaries are stripped. Build them from a tree configured for /usr, so that the library lands in
# Debian's multiarch folder:
#
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
#   cmake --build build/release && (cd build/release && cpack -G DEB)

# Who answers for the packages and where the project lives. These are the only places
# that say so: the packages' Maintainer field, the copyright file, the changelog and the
# AppStream description all take them from here.
set(BELVANE_MAINTAINER "Belvane Maintainers <maintainers@belvane.example.org>"
  CACHE STRING "Maintainer of the Debian packages, as 'Name <address>'")
set(BELVANE_HOMEPAGE "https://belvane.example.org/"
  CACHE STRING "Web address of the project, ending in /")
# The day this version was released: the changelog, the manual page and the AppStream
# release entry carry it.
set(BELVANE_RELEASE_DATE 2026-12-16)
set(BELVANE_SCREENSHOT_URL "${BELVANE_HOMEPAGE}screenshots/belvane.png")

set(BELVANE_PACKAGE_COMPONENTS Belvane QuartzelRuntime QuartzelDevelopment QuartzelDesigner QuartzelQuick)
set(CPACK_DEBIAN_BELVANE_PACKAGE_NAME belvane)
set(CPACK_DEBIAN_QUARTZELRUNTIME_PACKAGE_NAME libquartzelcontrol1)
set(CPACK_DEBIAN_QUARTZELDEVELOPMENT_PACKAGE_NAME libquartzelcontrol-dev)
set(CPACK_DEBIAN_QUARTZELDESIGNER_PACKAGE_NAME libquartzelcontrol-designer)
# Debian names a QML module's package after its import: qml6-module-<uri>.
set(CPACK_DEBIAN_QUARTZELQUICK_PACKAGE_NAME qml6-module-quartzelcontrol)

add_subdirectory(packaging)

set(CPACK_PACKAGE_NAME belvane)
set(CPACK_PACKAGE_VENDOR "The Belvane developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${BELVANE_MAINTAINER}")
# CPack puts this line in front of every package's own summary unless it is CPack's
# default text; each package below has a summary of its own, so it stays the default.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_PACKAGE_HOMEPAGE_URL "${BELVANE_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${BELVANE_PACKAGE_COMPONENTS})
set(CPACK_DEBIAN_PACKAGE_SOURCE belvane)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Dependencies on shared libraries come from dpkg-shlibdeps; it finds our own library in
# the build tree (its package is named through the component dependencies below).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/control)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# Stripped binaries, their debug symbols in <package>-dbgsym (needs debug information in
# the build: RelWithDebInfo or Debug).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)

set(CPACK_DEBIAN_BELVANE_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_BELVANE_DEPENDS QuartzelRuntime)
# Loaded at run time, so dpkg-shlibdeps cannot see it: the SVG image plugin that draws
# the program's icon.
set(CPACK_DEBIAN_BELVANE_PACKAGE_DEPENDS "libqt6svg6")
# The wake helper asks polkit about each caller and systemd for the wake; without them
# the program says that the computer cannot be woken, and works on.
# Qt's own translations put the standard buttons and the file dialog into the user's
# language beside the program's own; without them they stay English.
set(CPACK_DEBIAN_BELVANE_PACKAGE_RECOMMENDS "polkitd, systemd, qt6-translations-l10n")
set(CPACK_DEBIAN_BELVANE_DESCRIPTION "alarm clock with a seven-segment read-out
Belvane is a small alarm clock for the desktop. Its window shows the time
as a seven-segment read-out with the date and a status bar; minimised, it
lives on in the notification area.
.
It keeps one alarm with a time of day, the weekdays it rings on, a message
and a wave file, reminds every minute until the alarm is answered or put
off, and can chime on the full and the half hour. Command-line options stop
or put off the alarm, switch it on or off and show the window of the
running program.
.
On request it wakes the computer from sleep a minute before the alarm,
through a small helper that the system bus starts as root: it sets or
clears one systemd wake timer for the calling user, as polkit allows the
active session, and does nothing else.")

set(CPACK_DEBIAN_QUARTZELRUNTIME_PACKAGE_SECTION libs)
# The shlibs file that lets packages built against the library depend on it, and the
# ldconfig trigger that Debian uses instead of maintainer scripts.
# (CPack has the shlibs switch for all packages only; the program and the plugin have no
# soname, so only the library package gets a shlibs file.)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_QUARTZELRUNTIME_PACKAGE_CONTROL_EXTRA
  ${PROJECT_SOURCE_DIR}/packaging/libquartzelcontrol1/triggers)
set(CPACK_DEBIAN_QUARTZELRUNTIME_DESCRIPTION "seven-segment clock read-out widget for Qt 6
Quartzel Control is a Qt widget library with one control, Quartzel, that
paints the time of day as a seven-segment read-out with blinking separators
and AM, PM and ALARM words. It ticks twice a second and raises an alarm
event at a set time of day and events on the full and the half hour.
.
This package holds the shared library.")

set(CPACK_DEBIAN_QUARTZELDEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_QUARTZELDEVELOPMENT_DEPENDS QuartzelRuntime)
# The CMake package looks for Qt 6 Widgets.
set(CPACK_DEBIAN_QUARTZELDEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev (>= 6.4)")
set(CPACK_DEBIAN_QUARTZELDEVELOPMENT_DESCRIPTION "seven-segment clock read-out widget for Qt 6 - development files
Quartzel Control is a Qt widget library with one control, Quartzel, that
paints the time of day as a seven-segment read-out with blinking separators
and AM, PM and ALARM words.
.
This package holds the headers and the CMake package, for programs that use
find_package(QuartzelControl).")

set(CPACK_DEBIAN_QUARTZELDESIGNER_PACKAGE_SECTION devel)
set(CPACK_COMPONENT_QUARTZELDESIGNER_DEPENDS QuartzelRuntime)
set(CPACK_DEBIAN_QUARTZELDESIGNER_DESCRIPTION "seven-segment clock read-out widget for Qt 6 - Qt Designer plugin
Quartzel Control is a Qt widget library with one control, Quartzel, that
paints the time of day as a seven-segment read-out with blinking separators
and AM, PM and ALARM words.
.
This package holds the plugin that puts the control into Qt Designer's
widget box, with its property page and about box.")

set(CPACK_DEBIAN_QUARTZELQUICK_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_QUARTZELQUICK_DEPENDS QuartzelRuntime)
# A QML program that imports the module imports QtQuick too; the engine loads the QtQuick
# module's plugin at run time, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_QUARTZELQUICK_PACKAGE_DEPENDS "qml6-module-qtquick")
set(CPACK_DEBIAN_QUARTZELQUICK_DESCRIPTION "seven-segment clock read-out for Qt Quick - QML module
Quartzel Control paints the time of day as a seven-segment read-out with
blinking separators and AM, PM and ALARM words, ticks twice a second and
raises an alarm event at a set time of day and events on the full and the
half hour.
.
This package holds the QML module QuartzelControl with the type Quartzel,
the same clock as the widget, for Qt Quick programs.")

# CPack writes postinst and postrm scripts that call ldconfig for every package with a
# library in /usr/lib; Debian wants the trigger above instead. This step takes those
# scripts out again and marks the library packages Multi-Arch: same, which CPack cannot.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian-fixup.cmake)
set(CPACK_BELVANE_MULTIARCH_SAME_PACKAGES
  libquartzelcontrol1 libquartzelcontrol-dev libquartzelcontrol-designer qml6-module-quartzelcontrol)

include(CPack)

# The installed tree checked end to end: every piece present, the program starting from
# it, and find_package(QuartzelControl) working against it.
belvane_script_test(package_install LABELS package LOCKS build-install TIMEOUT 600
  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-install.sh ${CMAKE_BINARY_DIR})

# The Debian packages built and checked with lintian, appstreamcli and
# desktop-file-validate (beside other tests: it writes only into the build folder), then
# installed on this machine with apt-get and used, and purged (alone: that changes the
# system). Skipped (77) in a build not configured for /usr or built with sanitizers.
belvane_script_test(package_debian_build LABELS package LOCKS build-install TIMEOUT 900 COST 60
  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-debian-packages.sh ${CMAKE_BINARY_DIR} build)
belvane_script_test(package_debian LABELS package ALONE TIMEOUT 900
  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-debian-packages.sh ${CMAKE_BINARY_DIR} install)
set_tests_properties(package_debian_build PROPERTIES SKIP_RETURN_CODE 77
  FIXTURES_SETUP debian_packages)
set_tests_properties(package_debian PROPERTIES SKIP_RETURN_CODE 77
  FIXTURES_REQUIRED debian_packages)
