# Shared by run.sh and test.sh: installs what the build needs on Debian 12
# and builds the suite into build/.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
PACKAGES=(cmake make g++ qt6-base-dev libgl-dev libgtest-dev fonts-liberation fonts-urw-base35 desktop-file-utils appstream)

install_missing_packages() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then
            as_root=(sudo)
        else
            echo "These Debian packages are missing and neither root nor sudo is at hand: ${missing[*]}" >&2
            exit 1
        fi
    fi
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
}

# The test command builds with warnings as errors (WERROR=ON), run.sh
# without.
build_suite() {
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCONTENT_TOOLS_WERROR="${WERROR:-OFF}" >/dev/null
    cmake --build "$BUILD" -j "$(nproc)" "$@"
}
