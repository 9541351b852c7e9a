#!/usr/bin/env bash
# Builds the suite and runs every test, headless. Window grabs land in
# build/screenshots/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

install_missing_packages
WERROR=ON build_suite
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
