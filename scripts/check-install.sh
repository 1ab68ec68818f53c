#!/usr/bin/env bash
# Installs a build tree into a clean temporary folder tree (DESTDIR) and checks what a user
# and a developer get from it:
#   - every installed piece is there (program, its sound module, library, headers, CMake
#     package, Designer plugin, QML module, help pages, Bells.wav, icon, desktop entry);
#   - the installed program loads its library and its sound module from the tree, not
#     from the build folder, and comes up (offscreen) and stays up;
#   - a small CMake project finds QuartzelControl with find_package in the tree, builds
#     against it and runs.
# Usage: scripts/check-install.sh <build dir>
set -euo pipefail

build=$(cd "${1:?usage: check-install.sh <build dir>}" && pwd)
stage=$(mktemp -d "${TMPDIR:-/tmp}/belvane-install.XXXXXX")
app_pid=""
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  rm -rf "$stage"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

root=$stage/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1 \
  || { cat "$stage/install.log" >&2; fail "cmake --install failed"; }
echo "installed into $root ($(find "$root" -type f | wc -l) files)"

# One glob per piece; each must match at least one file.
expect() {
  local what=$1 pattern=$2
  local hits
  hits=$(cd "$root" && compgen -G "$pattern" || true)
  [ -n "$hits" ] || fail "$what missing (looked for $pattern)"
  echo "ok   $what: $(echo "$hits" | head -1)"
}
expect "program"            "usr/bin/belvane"
# The library folder: lib, or lib/<multiarch> in a build for /usr on Debian.
libdir=$(cd "$root" && find usr -name 'libQuartzelControl.so.1' -printf '%h\n' | head -1)
[ -n "$libdir" ] || fail "control library missing"
expect "control library"    "$libdir/libQuartzelControl.so.1*"
expect "library link"       "$libdir/libQuartzelControl.so"
expect "public header"      "usr/include/QuartzelControl/quartzel/quartzel.h"
expect "clock seam header"  "usr/include/QuartzelControl/quartzel/clock.h"
expect "export header"      "usr/include/QuartzelControl/quartzel_export.h"
expect "CMake package"      "$libdir/cmake/QuartzelControl/QuartzelControlConfig.cmake"
expect "sound module"       "$libdir/belvane/libbelvanesound.so"
expect "CMake version file" "$libdir/cmake/QuartzelControl/QuartzelControlConfigVersion.cmake"
plugin=$(find "$root" -name 'libquartzeldesigner.so' -print -quit)
[ -n "$plugin" ] || fail "Designer plugin missing"
echo "ok   Designer plugin: ${plugin#"$root"/}"
# Qt's QML folder: lib/<multiarch>/qt6/qml where the system's Qt keeps its modules.
qmldir=$(find "$root" -path '*/qt6/qml/QuartzelControl/qmldir' -print -quit)
[ -n "$qmldir" ] || fail "QML module missing"
qml_plugin=$(find "$(dirname "$qmldir")" -name 'lib*.so' -print -quit)
[ -n "$qml_plugin" ] || fail "QML module plugin missing"
echo "ok   QML module: ${qml_plugin#"$root"/}"
expect "default alarm sound" "usr/share/belvane/Bells.wav"
expect "help contents"      "usr/share/belvane/help/contents.html"
expect "German help"        "usr/share/belvane/help/de/contents.html"
expect "desktop entry"      "usr/share/applications/belvane.desktop"
expect "icon"               "usr/share/icons/hicolor/*/apps/belvane.*"
expect "wake helper"        "usr/libexec/belvane-wake-helper"
expect "its bus policy"     "usr/share/dbus-1/system.d/org.belvane.WakeHelper.conf"
expect "its bus service"    "usr/share/dbus-1/system-services/org.belvane.WakeHelper.service"
expect "its polkit action"  "usr/share/polkit-1/actions/org.belvane.wake-computer.policy"

# The installed program must resolve the control library inside the tree on its own,
# except in a build for a system prefix: there the library goes to a folder the dynamic
# linker searches anyway, the program carries no search path, and the staged tree is
# pointed at with LD_LIBRARY_PATH (as the system folder would be once installed).
tree_libs=()
if ! readelf -d "$root/usr/bin/belvane" | grep -qE 'R(UN)?PATH'; then
  tree_libs=(LD_LIBRARY_PATH="$root/$libdir")
  echo "ok   belvane has no search path (system prefix); the tree's $libdir is given to it"
fi
resolved=$(env "${tree_libs[@]}" ldd "$root/usr/bin/belvane" | awk '/libQuartzelControl/ {print $3}')
case "$resolved" in
  "$root"/*) echo "ok   belvane loads ${resolved#"$root"/}" ;;
  *) fail "installed belvane resolves libQuartzelControl to '$resolved', not inside the tree" ;;
esac
if readelf -d "$root/usr/bin/belvane" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
  fail "installed belvane still points into the build folder"
fi
if readelf -d "$plugin" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
  fail "installed Designer plugin still points into the build folder"
fi
if readelf -d "$qml_plugin" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
  fail "installed QML module plugin still points into the build folder"
fi

# Start it the way a user would, with a fresh home, offscreen and without a sound server.
# It has come up when it is still running after its start-up (a missing library, plugin or
# resource ends it at once) and has said nothing fatal. The sound server's address is a
# closed TCP port, which only libpulse can ask: the program loads its sound module for
# the question, and must find it in the tree.
home=$stage/home
mkdir -p "$home/.config" "$home/run"
chmod 700 "$home/run"
(
  cd "$home"
  exec env -i "${tree_libs[@]}" PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen PULSE_SERVER=tcp:127.0.0.1:1 \
    LANG=C.UTF-8 "$root/usr/bin/belvane"
) >"$stage/belvane.out" 2>&1 &
app_pid=$!
for _ in $(seq 1 30); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$app_pid" 2>/dev/null; then
  wait "$app_pid"; rc=$?
  cat "$stage/belvane.out" >&2
  fail "installed belvane ended during start-up (exit $rc)"
fi
if grep -Eiq 'error while loading|cannot open shared|could not (load|find)|fatal|abort' "$stage/belvane.out"; then
  cat "$stage/belvane.out" >&2
  fail "installed belvane reported a fatal problem"
fi
module=$root/$libdir/belvane/libbelvanesound.so
for _ in $(seq 1 50); do
  grep -qF "$module" "/proc/$app_pid/maps" 2>/dev/null && break
  sleep 0.1
done
if ! grep -qF "$module" "/proc/$app_pid/maps" 2>/dev/null; then
  cat "$stage/belvane.out" >&2
  fail "installed belvane did not load its sound module from the tree"
fi
if grep -q 'could not' "$stage/belvane.out"; then
  cat "$stage/belvane.out" >&2
  fail "installed belvane reported a problem with its sound module"
fi
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""
echo "ok   installed belvane came up offscreen, kept running and loaded ${module#"$root"/}"

# A consumer project built only against the installed tree.
consumer=$stage/consumer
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
# Built the way the installed library was: same compiler, and the sanitizer runtime when
# the library carries it.
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
san_flags=()
if grep -q '^BELVANE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  san_flags=(-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined)
fi
cmake -S "$consumer" -B "$consumer/build" -G Ninja -DCMAKE_BUILD_TYPE=Release ${cxx:+-DCMAKE_CXX_COMPILER="$cxx"} \
  "${san_flags[@]}" \
  -DCMAKE_PREFIX_PATH="$root/usr" -DCMAKE_FIND_ROOT_PATH="$root" >"$stage/consumer.log" 2>&1 \
  || { cat "$stage/consumer.log" >&2; fail "find_package(QuartzelControl) from the tree failed"; }
found=$(sed -n 's/^QuartzelControl_DIR:PATH=//p' "$consumer/build/CMakeCache.txt")
case "$found" in
  "$root"/*) echo "ok   find_package found ${found#"$root"/}" ;;
  *) fail "find_package found QuartzelControl at '$found', not inside the tree" ;;
esac
cmake --build "$consumer/build" >>"$stage/consumer.log" 2>&1 \
  || { cat "$stage/consumer.log" >&2; fail "consumer project does not build against the tree"; }
linked=$(ldd "$consumer/build/consumer" | awk '/libQuartzelControl/ {print $3}')
case "$linked" in
  "$root"/*) ;;
  *) fail "consumer links libQuartzelControl from '$linked', not from the tree" ;;
esac
out=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$home/run" "$consumer/build/consumer" 2>"$stage/consumer.err") \
  || fail "consumer ran but the control answered '$out'"
echo "ok   consumer built against the tree and its control formatted 13:05:09 as '$out'"
echo "PASS"
