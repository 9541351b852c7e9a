#!/usr/bin/env bash
# Builds the suite and runs every test, headless. Window grabs land in
# build/screenshots/ (build-clang/screenshots/ with Clang).
#   ./test.sh [--compiler gcc|clang]      (gcc: build/, clang: build-clang/)
# JOBS=N builds and tests with N jobs (default: all processors).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

compiler=gcc
while [ $# -gt 0 ]; do
    case "$1" in
        --compiler) compiler="${2:-}"; shift 2 || shift ;;
        --compiler=*) compiler="${1#*=}"; shift ;;
        *) echo "usage: ./test.sh [--compiler gcc|clang]" >&2; exit 2 ;;
    esac
done
use_compiler "$compiler"

install_missing_packages
build_suite
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS"
