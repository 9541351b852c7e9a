#!/usr/bin/env bash
# Builds the Debian package of the suite into build-package/ and checks it
# with lintian:   scripts/build_package.sh
# Debian 12 packages it needs: cmake g++ qt6-base-dev libgl-dev dpkg-dev
# (and lintian for the check). The compiler and linker flags are Debian's
# own (dpkg-buildflags): hardened, as Debian's packages are built.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-package"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}"
(cd "$BUILD" && cpack -G DEB)
package="$(ls "$BUILD"/rpg-content-tools_*.deb)"
echo "Package: $package"
if command -v lintian >/dev/null; then
    lintian --info "$package" || true
fi
