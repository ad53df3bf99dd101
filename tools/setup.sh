#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the front ends need (only the missing ones),
# then configures and builds. Usage: tools/setup.sh [build|test]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make googletest libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev
  libncurses-dev libespeak-ng-dev espeak-ng-data console-data libpng-dev pkg-config tmux xvfb
  xdotool imagemagick clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q || true
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
mode=${1:-build}
if [ "$mode" = test ]; then
  # Optimised, so that the soak of many whole hands runs in a reasonable time under the sanitizers.
  cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIL_SANITIZE=ON >/dev/null
  cmake --build build/test -j "$jobs"
  # The libFuzzer targets, for the bounded fuzz runs of the test tree (skipped without clang).
  if command -v clang++ >/dev/null; then
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIL_FUZZ=ON \
      -DQUIL_TESTS=OFF >/dev/null
    cmake --build build/fuzz -j "$jobs" --target quil_fuzz
  fi
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$jobs"
fi
