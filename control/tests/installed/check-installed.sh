#!/usr/bin/env bash
# The control library as another program's developer gets it. Installs the four library
# components of a build into a temporary prefix and checks, against that prefix only:
#   - each component holds its part and nothing of the program;
#   - the Designer plugin's RUNPATH is relative to itself, and the real designer loads it
#     from the prefix without LD_LIBRARY_PATH (QT_DEBUG_PLUGINS=1);
#   - forms saved through Designer's own form editor with the installed plugin (this
#     version) and the first version's saved forms, through uic and QUiLoader, tick, ring
#     once and chime once with a moved clock (tst_installed);
#   - the README's example, copied out of the README, builds and, under libfaketime from
#     07:59:57, rings its alarm once at 07:59:59 and chimes once at 08:00:00;
#   - the QML module's plugin finds the library relative to itself, and the QML example,
#     built on its own, loads the module from the prefix's QML folder and rings once.
# Usage: control/tests/installed/check-installed.sh <build dir>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../../.." && pwd)
build=$(cd "${1:?usage: check-installed.sh <build dir>}" && pwd)
# Inside the build folder, so that a compiler cache sees the same paths on every run.
work=$build/quartzel-installed
rm -rf "$work"
mkdir -p "$work"
# Processes still running, stopped at exit; each leaves the list once it has been waited
# for, since its PID may then belong to a process of another test.
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
export HOME=$work/home XDG_RUNTIME_DIR=$work/run TZ=UTC LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset LD_LIBRARY_PATH QT_PLUGIN_PATH

# Each component alone, into a prefix of its own, then all four into one.
for component in QuartzelRuntime QuartzelDevelopment QuartzelDesigner QuartzelQuick; do
  cmake --install "$build" --prefix "$work/only-$component" --component "$component" >/dev/null
  (cd "$work/only-$component" && find . -type f -o -type l | sort) >"$work/$component.files"
  cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done
has() { grep -Eq "$2" "$work/$1.files" || fail "$1 lacks $2"; }
lacks() { if grep -Eq "$2" "$work/$1.files"; then fail "$1 holds $2"; fi; }
has QuartzelRuntime '^\./lib[^ ]*/libQuartzelControl\.so\.1\.[0-9.]+$'
has QuartzelRuntime '^\./lib[^ ]*/libQuartzelControl\.so\.1$'
lacks QuartzelRuntime 'libQuartzelControl\.so$|include/|cmake/|designer|qml/'
has QuartzelDevelopment '^\./include/QuartzelControl/quartzel/quartzel\.h$'
has QuartzelDevelopment '^\./include/QuartzelControl/quartzel_export\.h$'
has QuartzelDevelopment '^\./lib[^ ]*/libQuartzelControl\.so$'
has QuartzelDevelopment 'cmake/QuartzelControl/QuartzelControlConfig\.cmake$'
lacks QuartzelDevelopment 'libQuartzelControl\.so\.1|designer'
# The headers a program includes: quartzel.h, which brings the rest, and the clock seam.
headers=$(grep -o 'include/QuartzelControl/.*\.h$' "$work/QuartzelDevelopment.files" | sed 's|include/QuartzelControl/||' | sort | tr '\n' ' ')
[ "$headers" = "quartzel/clock.h quartzel/containerservices.h quartzel/controlerror.h quartzel/enums.h quartzel/propertybag.h quartzel/quartzel.h quartzel/types.h quartzel_export.h " ] \
  || fail "QuartzelDevelopment installs the headers $headers"
has QuartzelDesigner '^\./lib/[^/]+/qt6/plugins/designer/libquartzeldesigner\.so$'
has QuartzelQuick '^\./lib/[^/]+/qt6/qml/QuartzelControl/qmldir$'
has QuartzelQuick '^\./lib/[^/]+/qt6/qml/QuartzelControl/[^/]+\.qmltypes$'
has QuartzelQuick '^\./lib/[^/]+/qt6/qml/QuartzelControl/lib[^/]+\.so$'
lacks QuartzelQuick 'libQuartzelControl\.so|include/|cmake/|designer'
for component in QuartzelRuntime QuartzelDevelopment QuartzelDesigner QuartzelQuick; do
  lacks "$component" 'bin/|belvane|Bells|applications/|icons/|man1/|share/doc/'
done
echo "ok   components: $(cat "$work"/Quartzel*.files | wc -l) files, none of the program's"

plugin=$(find "$prefix" -name libquartzeldesigner.so -print -quit)
plugins_dir=$(dirname "$(dirname "$plugin")")
runpath=$(readelf -d "$plugin" | sed -n 's/.*R\(UN\)\?PATH.*\[\(.*\)\]/\2/p')
case "$runpath" in
  '$ORIGIN/'*) echo "ok   plugin RUNPATH $runpath" ;;
  *) fail "plugin RUNPATH is '$runpath', not relative to \$ORIGIN" ;;
esac
resolved=$(ldd "$plugin" | awk '/libQuartzelControl/ {print $3}')
case "$resolved" in
  "$prefix"/*) echo "ok   plugin finds ${resolved#"$prefix"/}" ;;
  *) fail "plugin resolves libQuartzelControl to '$resolved'" ;;
esac

# The real designer, started with the prefix's plugin folder and nothing else. A plugin
# built with the sanitizers needs their runtime, which only instrumented programs carry.
if grep -q '^BELVANE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "skip designer: the plugin of a sanitizer build loads only into instrumented programs"
else
  designer=/usr/lib/qt6/bin/designer
  [ -x "$designer" ] || fail "no $designer (designer-qt6)"
  QT_DEBUG_PLUGINS=1 QT_PLUGIN_PATH=$plugins_dir "$designer" >"$work/designer.log" 2>&1 &
  pids+=($!)
  loaded=""
  for _ in $(seq 1 100); do
    if grep -q "libquartzeldesigner.so\" loaded library" "$work/designer.log"; then loaded=yes; break; fi
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  kill "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
  unset 'pids[-1]'
  [ -n "$loaded" ] || { grep -i quartzel "$work/designer.log" >&2 || true; fail "designer did not load the plugin"; }
  if grep -iE "quartzel.*(cannot|error)" "$work/designer.log"; then fail "designer reported a problem with the plugin"; fi
  echo "ok   designer loaded $(grep -o '"[^"]*libquartzeldesigner.so" loaded library' "$work/designer.log")"
fi

# The README's example, as a reader copies it.
awk '/^```cpp$/ {inside = 1; next} /^```$/ {if (inside) exit} inside' "$source_root/README.md" >"$work/readme_example.cpp"
grep -q 'int main' "$work/readme_example.cpp" || fail "no example program in README.md"

# Built the way the installed library was: same compiler, and the sanitizer runtime when
# the library carries it.
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
san_flags=()
if grep -q '^BELVANE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  san_flags=(-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined)
  # Designer's libraries keep what they allocate until exit; libfaketime comes first.
  export ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
fi
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$here" -B "$work/checks" -G Ninja -DCMAKE_BUILD_TYPE=Debug ${cxx:+-DCMAKE_CXX_COMPILER="$cxx"} \
  "${san_flags[@]}" "${launcher[@]}" -DCMAKE_PREFIX_PATH="$prefix" -DQUARTZEL_QT_PLUGIN_PATH="$plugins_dir" \
  -DREADME_EXAMPLE="$work/readme_example.cpp" >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log" >&2; fail "configuring against the prefix failed"; }
found=$(sed -n 's/^QuartzelControl_DIR:PATH=//p' "$work/checks/CMakeCache.txt")
case "$found" in
  "$prefix"/*) echo "ok   find_package found ${found#"$prefix"/}" ;;
  *) fail "find_package found QuartzelControl at '$found'" ;;
esac
cmake --build "$work/checks" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; fail "building against the prefix failed"; }
for form in current-propertyeditor current-generalpage; do
  grep -q 'name="AlarmTime"' "$work/checks/forms/$form.ui" || fail "$form.ui has no alarm time"
  grep -q '<string notr="true">07:30:00 AM</string>' "$work/checks/forms/$form.ui" \
    || fail "$form.ui does not keep the alarm time as data (notr)"
done
echo "ok   forms saved through Designer with the installed plugin (alarm time typed, and through the General page)"

QT_PLUGIN_PATH=$plugins_dir "$work/checks/tst_installed" || fail "the forms do not run as saved"
echo "ok   forms of this version and of 1.0.0 tick, ring and chime through uic and QUiLoader"

if grep -q '^BELVANE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  # libfaketime does not get through its start under AddressSanitizer (it recurses into
  # clock_gettime and leaves the clock real), so here the example only has to run.
  set +e
  timeout -s INT 3 "$work/checks/readme_example" >"$work/example.out" 2>"$work/example.err"
  rc=$?
  set -e
  [ "$rc" = 124 ] || { cat "$work/example.err" >&2; fail "the README example ended with $rc"; }
  echo "ok   README example ran for 3 s (timed alarm and hour only in a build without sanitizers)"
else
  # libfaketime preloaded into the example itself: the faketime command leaves a semaphore
  # named by its PID behind when it is killed, which a later one with the same PID trips on.
  libfaketime=$(dpkg -L libfaketime | grep -m1 '/libfaketime\.so\.1$') || fail "no libfaketime (Debian package libfaketime)"
  # The clock starts a quarter of a minute before the alarm, many times the example's
  # start-up on a loaded machine (it only has the alarm in its one second); the example is
  # stopped once it has told the hour.
  timeout -s INT 120 env FAKETIME="@2026-03-02 07:59:45" LD_PRELOAD="$libfaketime" "$work/checks/readme_example" 7:59:59 \
    >"$work/example.out" 2>"$work/example.err" &
  example=$!
  pids+=($example)
  for ((i = 0; i < 2400; i++)); do
    grep -q '^Hour ' "$work/example.out" && break
    kill -0 "$example" 2>/dev/null || break
    sleep 0.05
  done
  kill -INT "$example" 2>/dev/null || true
  wait "$example" 2>/dev/null || true
  unset 'pids[-1]'
  alarms=$(grep -c '^AlarmTriggered 07:59:59 AM$' "$work/example.out" || true)
  hours=$(grep -c '^Hour 08:00:00 AM$' "$work/example.out" || true)
  if [ "$alarms" != 1 ] || [ "$hours" != 1 ] || [ "$(wc -l <"$work/example.out")" != 2 ]; then
    cat "$work/example.out" "$work/example.err" >&2
    fail "the README example printed $alarms alarms and $hours hours"
  fi
  echo "ok   README example: $(tr '\n' ';' <"$work/example.out")"
fi

# The QML module: its plugin finds the library relative to itself, and the example loads
# it from the prefix's QML folder by its import alone.
qml_dir=$(dirname "$(find "$prefix" -path '*/qt6/qml/QuartzelControl/qmldir' -print -quit)")
qml_plugin=$(find "$qml_dir" -name 'lib*.so' -print -quit)
runpath=$(readelf -d "$qml_plugin" | sed -n 's/.*R\(UN\)\?PATH.*\[\(.*\)\]/\2/p')
resolved=$(ldd "$qml_plugin" | awk '/libQuartzelControl/ {print $3}')
case "$runpath:$resolved" in
  '$ORIGIN/'*:"$prefix"/*) echo "ok   QML plugin RUNPATH $runpath finds ${resolved#"$prefix"/}" ;;
  *) fail "QML plugin RUNPATH '$runpath' resolves libQuartzelControl to '$resolved'" ;;
esac
example_env=()
if grep -q '^BELVANE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then example_env=(QUARTZEL_EXAMPLE_NO_FAKETIME=1); fi
env "${example_env[@]}" bash "$source_root/control/quick/tests/check-example.sh" "$work/qml-example" "$(dirname "$qml_dir")" \
  ${cxx:+-DCMAKE_CXX_COMPILER="$cxx"} "${san_flags[@]}" "${launcher[@]}"
echo "PASS"
