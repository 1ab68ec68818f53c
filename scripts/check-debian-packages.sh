#!/usr/bin/env bash
# Builds the Debian packages from a build tree and checks them the way a distribution
# would, then installs them on this machine and uses them as a user and a developer:
#   - cpack makes belvane, libquartzelcontrol1, libquartzelcontrol-dev,
#     libquartzelcontrol-designer and qml6-module-quartzelcontrol, and a -dbgsym package
#     for each package with binaries;
#   - lintian finds no error and no warning in any of them;
#   - the AppStream description passes appstreamcli validate-tree (--no-net: it does not
#     try to fetch the home page and the screenshot) and the desktop entry
#     desktop-file-validate;
#   - the binaries are stripped, their symbols are in the -dbgsym packages under the same
#     build id, no binary searches a folder outside the packages, and the program does
#     not depend on Qt Designer;
#   - with apt-get install ./…deb: the two library packages alone let a
#     find_package(QuartzelControl) project build and run; then the program and the
#     plugin: the installed belvane shows its window under Xvfb, its alarm is heard on a
#     PulseAudio null sink through its sound module, and the plugin loads; then the QML
#     module: the QML example, built on its own, finds it by its import alone and rings;
#     everything is purged again at the end.
# Installing needs root (or sudo) and packages of ours not installed before: the check
# leaves the machine as it found it. A chroot would keep the machine apart, but making one
# needs a Debian mirror and many minutes; the packages go on the machine itself instead.
#
# Usage: scripts/check-debian-packages.sh <build dir configured with -DCMAKE_INSTALL_PREFIX=/usr> [build|install]
# The packages go to <build dir>/debian-packages. "build" makes and checks them without
# installing anything (it changes nothing outside the build folder, so it may run beside
# other tests); "install" installs and uses the packages an earlier "build" made. Without
# either it does both.
# With BELVANE_SCREENSHOT=<file.png> it keeps a picture of the installed program's window
# (the AppStream screenshot, packaging/screenshots/belvane.png, was taken so).
# Exits 77 (skipped) for a build that cannot make distributable packages.
set -euo pipefail

build=$(cd "${1:?usage: check-debian-packages.sh <build dir> [build|install]}" && pwd)
phase=${2:-all}
case $phase in build | install | all) ;; *) echo "unknown phase '$phase'" >&2; exit 2 ;; esac
source_dir=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$source_dir/app/tests/e2e/session.sh"

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
prefix=$(cache_value CMAKE_INSTALL_PREFIX)
if [ "$prefix" != /usr ]; then
  echo "SKIP: the build is configured for $prefix; packages are built from one configured with -DCMAKE_INSTALL_PREFIX=/usr"
  exit 77
fi
if [ "$(cache_value BELVANE_SANITIZE)" = ON ]; then
  echo "SKIP: a sanitizer build is not packaged"
  exit 77
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
names=(belvane libquartzelcontrol1 libquartzelcontrol-dev libquartzelcontrol-designer qml6-module-quartzelcontrol)
dbgsym=(belvane-dbgsym libquartzelcontrol1-dbgsym libquartzelcontrol-designer-dbgsym qml6-module-quartzelcontrol-dbgsym)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libdir=/usr/lib/$multiarch

# --- build -------------------------------------------------------------------------------
out=$build/debian-packages

# Makes the packages afresh.
make_packages() {
  rm -rf "$out"
  (cd "$build" && cpack -G DEB -B "$out") >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
}

# The packages made: every one there, named in $debs.
collect_packages() {
  debs=()
  for n in "${names[@]}"; do
    f=$(compgen -G "$out/${n}_*.deb" | head -1) || true
    [ -n "$f" ] || fail "no package $n"
    debs+=("$f")
  done
  for n in "${dbgsym[@]}"; do
    f=$(compgen -G "$out/${n}_*.ddeb" | head -1) || true
    [ -n "$f" ] || fail "no debug symbol package $n"
    debs+=("$f")
  done
  echo "built: $(cd "$out" && ls -- *.deb *.ddeb | tr '\n' ' ')"
}

# Checks them as a distribution would, without installing them.
check_packages() {
  # --- lintian -----------------------------------------------------------------------------
  # No overrides: every tag of severity warning or error counts. Info tags are printed for
  # the record.
  lintian --info --display-info "${debs[@]}" >"$tmp/lintian.txt" 2>"$tmp/lintian.err" \
    || { cat "$tmp/lintian.txt" "$tmp/lintian.err" >&2; fail "lintian did not run"; }
  for f in "${debs[@]}"; do
    p=$(dpkg-deb -f "$f" Package)
    e=$(grep -c "^E: $p: " "$tmp/lintian.txt" || true)
    w=$(grep -c "^W: $p: " "$tmp/lintian.txt" || true)
    i=$(grep -c "^I: $p: " "$tmp/lintian.txt" || true)
    printf 'lintian %-36s %d errors, %d warnings, %d info\n' "$p:" "$e" "$w" "$i"
  done
  if grep -E '^[EW]: ' "$tmp/lintian.txt" >&2; then
    fail "lintian reports errors or warnings (above)"
  fi

  # --- the program's package: AppStream, desktop entry, manual page --------------------------
  unpacked=$tmp/unpacked
  for f in "${debs[@]}"; do dpkg-deb -x "$f" "$unpacked"; done
  metainfo=$unpacked/usr/share/metainfo/org.belvane.Belvane.metainfo.xml
  [ -f "$metainfo" ] || fail "belvane carries no AppStream description"
  # validate-tree also checks that the desktop entry the description names is there.
  appstreamcli validate-tree --no-net --explain "$unpacked" || fail "appstreamcli validate-tree"
  grep -q '<screenshot type="default">' "$metainfo" || fail "the AppStream description has no screenshot"
  desktop-file-validate "$unpacked/usr/share/applications/belvane.desktop" || fail "desktop-file-validate"
  echo "ok   AppStream description and desktop entry valid"
  man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l \
    "$unpacked/usr/share/man/man1/belvane.1.gz" 2>&1 >/dev/null)
  [ -z "$man_warnings" ] || fail "the manual page has warnings: $man_warnings"
  manual=$(zcat "$unpacked/usr/share/man/man1/belvane.1.gz")
  for option in --show --stop --snooze --enable-alarm --disable-alarm --status; do
    [[ $manual == *"${option//-/\\-}"* ]] || fail "the manual page does not describe $option"
  done
  echo "ok   manual page formats without warnings and describes every option"

  # --- binaries: stripped, symbols under the same build id, search paths, dependencies -------
  build_id() { readelf -n "$1" 2>/dev/null | awk '/Build ID:/ {print $3}'; }
  for bin in usr/bin/belvane usr/libexec/belvane-wake-helper "${libdir#/}/belvane/libbelvanesound.so" \
             "${libdir#/}/libQuartzelControl.so.1.0.0" \
             "${libdir#/}/qt6/plugins/designer/libquartzeldesigner.so" \
             "${libdir#/}/qt6/qml/QuartzelControl/libQuartzelQuick.so"; do
    [ -f "$unpacked/$bin" ] || fail "$bin not in the packages"
    sections=$(readelf -S "$unpacked/$bin")
    if [[ $sections == *.debug_info* ]]; then fail "$bin is not stripped"; fi
    id=$(build_id "$unpacked/$bin")
    sym=$unpacked/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
    [ -f "$sym" ] || fail "no debug symbols for $bin (build id $id)"
    sections=$(readelf -S "$sym" 2>/dev/null)
    [[ $sections == *.debug_info* ]] || fail "$sym holds no debug information"
    # Only $ORIGIN-relative paths that stay inside the installed tree.
    fixed=$(readelf -d "$unpacked/$bin" | awk '/R(UN)?PATH/ && !/\[\$ORIGIN/')
    [ -z "$fixed" ] || fail "$bin searches a fixed folder: $fixed"
    echo "ok   $bin stripped, symbols in ${sym#"$unpacked"/}"
  done
  dynamic=$(readelf -d "$unpacked/usr/bin/belvane")
  if [[ $dynamic == *PATH* ]]; then fail "belvane carries a search path"; fi
  for p in belvane libquartzelcontrol1; do
    deps=$(dpkg-deb -f "$(compgen -G "$out/${p}_*.deb")" Depends)
    case "$deps" in *designer*) fail "$p depends on Designer: $deps" ;; esac
    case "$deps" in *qml*|*quick*) fail "$p depends on Qt Quick: $deps" ;; esac
  done
  qml_deps=$(dpkg-deb -f "$(compgen -G "$out/qml6-module-quartzelcontrol_*.deb")" Depends)
  case "$qml_deps" in
    *"libquartzelcontrol1 (= "*) ;;
    *) fail "qml6-module-quartzelcontrol does not depend on its library package: $qml_deps" ;;
  esac
  belvane_deps=$(dpkg-deb -f "$(compgen -G "$out/belvane_*.deb")" Depends)
  case "$belvane_deps" in
    *"libquartzelcontrol1 (= "*) ;;
    *) fail "belvane does not depend on its library package" ;;
  esac
  # The program loads its sound module, and with it libsndfile and libpulse, at run time
  # only; the package still needs them.
  for p in libsndfile1 libpulse0; do
    [[ $belvane_deps == *"$p "* || $belvane_deps == *"$p," || $belvane_deps == *"$p" ]] \
      || fail "belvane does not depend on $p: $belvane_deps"
  done
  echo "ok   belvane and libquartzelcontrol1 pull in neither Designer nor Qt Quick"

}

# Installs them on this machine, uses them as a user and a developer, and purges them.
install_and_use() {
  # --- install on this machine ----------------------------------------------------------------
  is_installed() { [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == *" installed" ]]; }
  for p in "${names[@]}" "${dbgsym[@]}"; do
    if is_installed "$p"; then
      fail "$p is installed already; remove it first (apt-get purge $p), this check installs and removes its own"
    fi
  done
  installed=0
  purge() {
    if [ "$installed" = 1 ]; then
      local present=() p
      for p in "${names[@]}"; do if is_installed "$p"; then present+=("$p"); fi; done
      if [ ${#present[@]} -gt 0 ]; then
        $SUDO apt-get purge -y -q -o DPkg::Lock::Timeout=300 "${present[@]}" >"$tmp/purge.log" 2>&1 \
          || { cat "$tmp/purge.log" >&2; echo "FAIL: could not purge ${present[*]}" >&2; }
      fi
      installed=0
    fi
  }
  # The session's own cleanup (processes, folders) runs after the packages are gone.
  trap 'purge; cleanup' EXIT
  apt_install() {
    # Dependencies come from the machine's package sources; all are there already on a
    # machine set up with scripts/install-deps.sh, so this needs no network.
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends \
      -o DPkg::Lock::Timeout=300 "$@" >"$tmp/apt.log" 2>&1 \
      || { cat "$tmp/apt.log" >&2; fail "apt-get install $*"; }
  }

  # The installed library, by either name: with /lib a link to /usr/lib (merged /usr), the
  # linker may find it through /lib.
  system_library() { [[ $1 =~ ^(/usr)?/lib/$multiarch/libQuartzelControl\.so\.1$ ]]; }

  installed=1
  apt_install "$(compgen -G "$out/libquartzelcontrol1_*.deb")" "$(compgen -G "$out/libquartzelcontrol-dev_*.deb")"
  if is_installed belvane; then fail "the library packages pulled in belvane"; fi
  cache=$(/sbin/ldconfig -p)
  # (With /lib a link to /usr/lib, ldconfig may name the library by either path.)
  [[ $cache =~ libQuartzelControl\.so\.1\ .*=\>\ (/usr)?/lib/$multiarch/libQuartzelControl\.so\.1 ]] \
    || fail "the ldconfig trigger did not register libQuartzelControl.so.1"
  echo "ok   library packages installed; the ldconfig trigger registered the library"

  consumer=$tmp/consumer
  mkdir -p "$consumer"
  cat >"$consumer/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(QuartzelConsumer LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(QuartzelControl 1.0 REQUIRED)
add_executable(consumer main.cpp)
target_link_libraries(consumer PRIVATE QuartzelControl::QuartzelControl)
EOF
  cat >"$consumer/main.cpp" <<'EOF'
#include <quartzel/quartzel.h>
#include <QApplication>
#include <cstdio>
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quartzel::Quartzel clock;
    clock.setAlarmTime(QStringLiteral("13:05:09"));
    const QString text = clock.FormatTime(QStringLiteral("13:05:09"), 0);
    std::printf("%s\n", qPrintable(text));
    return text == QStringLiteral("01:05:09 PM") ? 0 : 1;
}
EOF
  # Nothing points the project at a prefix: the package's CMake files must be found where
  # Debian puts them.
  cmake -S "$consumer" -B "$consumer/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$tmp/consumer.log" 2>&1 \
    || { cat "$tmp/consumer.log" >&2; fail "find_package(QuartzelControl) against the installed packages failed"; }
  found=$(sed -n 's/^QuartzelControl_DIR:PATH=//p' "$consumer/build/CMakeCache.txt")
  [ "$found" = "$libdir/cmake/QuartzelControl" ] || fail "find_package found QuartzelControl in '$found'"
  cmake --build "$consumer/build" >>"$tmp/consumer.log" 2>&1 \
    || { cat "$tmp/consumer.log" >&2; fail "the consumer project does not build against the packages"; }
  linked=$(ldd "$consumer/build/consumer" | awk '/libQuartzelControl/ {print $3}')
  system_library "$linked" || fail "the consumer loads libQuartzelControl from '$linked'"
  start_private_folders
  answer=$(QT_QPA_PLATFORM=offscreen "$consumer/build/consumer" 2>"$tmp/consumer.err") \
    || { cat "$tmp/consumer.err" >&2; fail "the consumer ran but the control answered '$answer'"; }
  echo "ok   find_package project built against $found and its control formatted 13:05:09 as '$answer'"

  apt_install "$(compgen -G "$out/belvane_*.deb")" "$(compgen -G "$out/libquartzelcontrol-designer_*.deb")"
  is_installed libquartzelcontrol-designer || fail "plugin package not installed"
  is_installed belvane || fail "belvane not installed"
  echo "ok   belvane and the Designer plugin installed"

  # The plugin loads (its libraries resolve) the way Designer loads it.
  cat >"$consumer/pluginload.cpp" <<'EOF'
#include <QCoreApplication>
#include <QPluginLoader>
#include <cstdio>
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    if (!loader.load()) {
        std::printf("%s\n", qPrintable(loader.errorString()));
        return 1;
    }
    return 0;
}
EOF
  cat >>"$consumer/CMakeLists.txt" <<'EOF'
find_package(Qt6 REQUIRED COMPONENTS Core)
add_executable(pluginload pluginload.cpp)
target_link_libraries(pluginload PRIVATE Qt6::Core)
EOF
  cmake --build "$consumer/build" >>"$tmp/consumer.log" 2>&1 || { cat "$tmp/consumer.log" >&2; fail "plugin loader does not build"; }
  plugin=$libdir/qt6/plugins/designer/libquartzeldesigner.so
  msg=$("$consumer/build/pluginload" "$plugin") || fail "the installed Designer plugin does not load: $msg"
  echo "ok   the installed Designer plugin loads"

  # Every long option the installed program lists in its --help is in the installed manual
  # page. (A program whose command line is not wired up yet starts instead of answering;
  # then there is no list to compare, which is said, and the fixed list above stands.)
  manual=$(zcat /usr/share/man/man1/belvane.1.gz) || fail "belvane installed no manual page"
  help_text=$(cd "$tmp" && HOME="$tmp" QT_QPA_PLATFORM=offscreen timeout 5 belvane --help 2>/dev/null) && help_rc=0 || help_rc=$?
  if [ "$help_rc" = 0 ] && [[ $help_text == *--show* ]]; then
    for option in $(grep -oE -- '--[a-z][a-z-]+' <<<"$help_text" | sort -u); do
      [[ $manual == *"${option//-/\\-}"* ]] || fail "belvane --help lists $option, the manual page does not"
    done
    echo "ok   every option of belvane --help is in the manual page"
  else
    echo "note: belvane --help gave no option list (exit $help_rc); compared the manual page with the fixed list only"
  fi

  # The installed program, started as a user starts it, shows its window.
  [ "$(command -v belvane)" = /usr/bin/belvane ] || fail "belvane is not on the PATH as /usr/bin/belvane"
  linked=$(ldd /usr/bin/belvane | awk '/libQuartzelControl/ {print $3}')
  system_library "$linked" || fail "belvane loads libQuartzelControl from '$linked'"
  export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:$tmp/no-sound-server
  start_xvfb
  start_session_bus
  (cd "$tmp" && exec env HOME="$tmp" belvane) >"$tmp/belvane.log" 2>&1 &
  app=$!
  pids+=("$app")
  main_window() { program_window "$app" Belvane; }
  wait_for 20 'test -n "$(main_window)" || ! kill -0 "$app" 2>/dev/null' || true
  win=$(main_window)
  [ -n "$win" ] || { cat "$tmp/belvane.log" >&2; fail "the installed belvane showed no window"; }
  echo "ok   the installed belvane shows its window ($win) under Xvfb"
  if [ -n "${BELVANE_SCREENSHOT:-}" ]; then
    sleep 1.2
    import -window "$win" "$BELVANE_SCREENSHOT" && echo "screenshot: $BELVANE_SCREENSHOT"
  fi
  kill "$app"; wait "$app" 2>/dev/null || true

  # The installed program plays: its alarm, under faked time, reaches a PulseAudio null sink
  # through the sound module the package put into $libdir/belvane.
  bash "$source_dir/app/tests/e2e/alarm_e2e.sh" /usr/bin/belvane "$tmp/alarm" >"$tmp/alarm.log" 2>&1 \
    || { cat "$tmp/alarm.log" >&2; fail "the installed belvane's alarm failed"; }
  grep -q "^loaded for the bell: .*$libdir/belvane/libbelvanesound.so" "$tmp/alarm.log" \
    || { cat "$tmp/alarm.log" >&2; fail "the installed belvane did not play through $libdir/belvane"; }
  echo "ok   the installed belvane's alarm was heard through $libdir/belvane/libbelvanesound.so"

  # The QML module, found by the QML engine in Debian's QML folder without any import path.
  apt_install "$(compgen -G "$out/qml6-module-quartzelcontrol_*.deb")"
  bash "$source_dir/control/quick/tests/check-example.sh" "$tmp/qml-example" "" \
    || fail "the installed QML module does not serve the QML example"
  echo "ok   the installed QML module served the QML example"

  purge
  for p in "${names[@]}"; do
    if is_installed "$p"; then fail "$p still installed after purge"; fi
  done
  [ ! -e /usr/bin/belvane ] && [ ! -e "$libdir/libQuartzelControl.so.1" ] || fail "files left after purge"
  cache=$(/sbin/ldconfig -p)
  if [[ $cache == *libQuartzelControl* ]]; then fail "the library is still in the linker cache after purge"; fi
  echo "ok   all packages purged again"
}

case $phase in
  build) make_packages; collect_packages; check_packages ;;
  install) collect_packages; install_and_use ;;
  all) make_packages; collect_packages; check_packages; install_and_use ;;
esac
echo "PASS"
