#!/usr/bin/env bash
# Sets up (missing Debian packages, configure, build with the sanitizers) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
ctest --test-dir build/test --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
