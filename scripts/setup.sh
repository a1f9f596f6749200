#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: installs the Debian packages a group
# needs when any are missing, then configures and builds into a build folder.
# Usage: scripts/setup.sh play|test BUILD_DIR [extra cmake arguments...]
#   play   what building and playing the game need; the tests are not built
#   test   that, and what building and running every test needs
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
group=$1
build_dir=$2
shift 2

# Building and playing.
play_packages=(
  cmake g++ make ninja-build lld pkg-config ccache
  qt6-base-dev qt6-svg-dev libgl-dev
  # the translations: lupdate and lrelease with their CMake support, and Qt's
  # own translations of its standard buttons and dialogs
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  # the design face and the one that stands in for it
  fonts-dejavu-core fonts-liberation
  # Qt's Wayland support, for a Wayland session without X
  qt6-wayland
  # the game's history: Qt's SQLite driver, and the charts of its review and
  # statistics (whose CMake files need Qt's OpenGL ones)
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
)
# The tests, on top of those.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # the menu entry, the metainfo and the manual page checked
  desktop-file-utils appstream man-db
  # the Debian package made and linted
  dpkg-dev file lintian
  # the screen reader test's private desktop session and accessibility bus
  xvfb dbus-daemon openbox at-spi2-core python3-pyatspi gir1.2-atspi-2.0 xdotool
  # a start in a Wayland session without X: a headless compositor
  weston
)

case $group in
  play) packages=("${play_packages[@]}"); tests=OFF ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}"); tests=ON ;;
  *) echo "setup.sh: the first argument is play or test, not '$group'" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  install_line="apt-get update && apt-get install -y ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    echo "Installing with sudo: ${missing[*]}"
    sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "  sudo sh -c '$install_line'" >&2
    exit 1
  fi
fi

jobs=$(nproc 2>/dev/null || echo 2)
# A new build folder is made for Ninja, which spends a fraction of make's
# time finding out what to build; a folder made earlier keeps the generator
# it was made with, as does one asked for in CMAKE_GENERATOR.
generator=()
if [ ! -f "$root/$build_dir/CMakeCache.txt" ] && [ -z "${CMAKE_GENERATOR:-}" ] &&
   command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$root/$build_dir" "${generator[@]}" -DQUINTOK_BUILD_TESTS=$tests "$@"
cmake --build "$root/$build_dir" --parallel "$jobs"
