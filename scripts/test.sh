#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test with CTest.
# No display is needed: the tests use Qt's offscreen platform.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-packages.sh"
# a warning is an error here: the tree builds without any
bash "$root/scripts/build.sh" -DDORNIKA_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 900
