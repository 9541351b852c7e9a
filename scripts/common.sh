# Shared by run.sh, test.sh and fuzz/run_targets.sh: installs what the build
# needs on Debian 12 and builds the suite.
#
# run.sh and test.sh share one configuration of build/ (GCC, warnings as
# errors), so neither rebuilds what the other built. Clang builds into
# build-clang/ (use_compiler clang), the fuzz targets into build-fuzz/.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
PACKAGES=(cmake make g++ qt6-base-dev libgl-dev libgtest-dev fonts-liberation fonts-urw-base35 desktop-file-utils appstream)
# Clang 14 and its run-time libraries (sanitizers, libFuzzer).
CLANG_PACKAGES=(clang libclang-rt-14-dev)
CONFIGURE_OPTIONS=()
JOBS="${JOBS:-$(nproc)}"

# use_compiler gcc|clang: the build folder, compiler and packages of it.
use_compiler() {
    case "$1" in
        gcc) ;;
        clang)
            BUILD="$ROOT/build-clang"
            CONFIGURE_OPTIONS=(-DCMAKE_CXX_COMPILER=clang++)
            PACKAGES+=("${CLANG_PACKAGES[@]}")
            ;;
        *)
            echo "unknown compiler '$1' (gcc or clang)" >&2
            exit 2
            ;;
    esac
}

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

# build_suite [cmake --build options]: configures $BUILD (once; later runs
# with the same options change nothing) and builds.
build_suite() {
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCONTENT_TOOLS_WERROR=ON \
        "${CONFIGURE_OPTIONS[@]}" >/dev/null
    cmake --build "$BUILD" -j "$JOBS" "$@"
}
