#!/usr/bin/env bash
# Builds the Debian package of the suite into build-package/ and checks it
# with lintian:   scripts/build_package.sh      (JOBS=N: N compile jobs, default all processors)
# Debian 12 packages it needs: cmake g++ qt6-base-dev libgl-dev dpkg-dev
# (and lintian for the check). The compiler and linker flags are Debian's
# own (dpkg-buildflags): hardened, as Debian's packages are built. The build
# fails on any error or warning of lintian, informational tags shown.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-package"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}"
rm -f "$BUILD"/rpg-content-tools_*.deb
(cd "$BUILD" && cpack -G DEB)
package="$(ls "$BUILD"/rpg-content-tools_*.deb)"
echo "Package: $package"
if command -v lintian >/dev/null; then
    lintian -I -E --pedantic --fail-on error,warning "$package"
    echo "lintian: no errors, no warnings"
else
    echo "lintian is not installed (Debian package lintian): the package is not checked" >&2
fi
