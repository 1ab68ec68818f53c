#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running Belvane needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  # the compiler cache scripts/test.sh uses where a cache persists between runs
  ccache
  # the linker the test builds use: a third of the time of the default one
  lld
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-svg-dev
  libqt6svg6 qt6-l10n-tools libgl-dev libxkbcommon-dev
  # Qt's own translations (qtbase_*.qm), which the program loads beside its own
  qt6-translations-l10n
  # the Designer plugin (Qt6Designer needs the OpenGL widgets module); the designer
  # program, which the installed-library check lets load the plugin
  libqt6opengl6-dev designer-qt6
  # the Qt Quick item's QML module, and the QML modules its test and example import
  qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  # sound
  libsndfile1-dev libpulse-dev
  # tests and benchmarks
  libgtest-dev libbenchmark-dev
  # the alarm-path benchmark listens for the X server's map events itself
  libxcb1-dev
  # the program asks a Wayland compositor whether it draws the title bars
  libwayland-dev
  # the real desktop pieces the end-to-end tests and the headless run use
  xvfb xauth x11-utils x11-apps xdotool trayer dbus dbus-x11 pulseaudio pulseaudio-utils
  libfaketime sox imagemagick locales-all fonts-dejavu-core
  # Japanese glyphs for the pictures of the windows in the ja_JP locale
  fonts-ipafont-gothic
  # Simplified Chinese glyphs for the pictures of the windows in the zh_CN locale
  fonts-wqy-microhei
  # a window manager, so that the end-to-end tests can minimise a window
  openbox
  # the accessibility bus and gdbus, through which the alarm's end-to-end test reads texts;
  # pyatspi, through which the control's test reads the clock as a screen reader does
  at-spi2-core libglib2.0-bin python3 python3-pyatspi
  # a notification server and its tools, for the notification and missed-alarm tests
  dunst libnotify-bin
  # Wayland: Qt's Wayland platform, a headless compositor (sway) and its screenshots (grim),
  # and GLib's D-Bus for the test's own StatusNotifierItem host; weston, a compositor that
  # leaves the title bars to the programs, with its screenshooter
  qt6-wayland sway grim python3-gi weston
  # the stacks of a program an end-to-end test finds hung, printed with the failure
  gdb
  # packaging: building the Debian packages and checking them as a distribution would
  dpkg-dev file binutils lintian appstream desktop-file-utils man-db
)

export DEBIAN_FRONTEND=noninteractive
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
