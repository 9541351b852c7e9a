#!/usr/bin/env bash
# Installs the built suite into a staging folder and checks what it gives:
#   staged_install_test.sh BUILD_DIR STAGING_DIR SAMPLE_DIR EXPECTED_LIST...
# - the tree is exactly the files of the expected lists;
# - the menu entries and the AppStream metadata validate;
# - each installed program starts offscreen from the staging folder on a
#   copy of the installed sample (given as its argument, from another
#   folder), paints its window and ends cleanly, writing nothing;
# - the installed sample is the bundled one, unchanged.
set -euo pipefail

build=$1 staging=$2 sample=$3
shift 3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$staging"
cmake --install "$build" --prefix "$staging" >/dev/null

expected=$(cat "$@" | sort)
actual=$(cd "$staging" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
if [ "$expected" != "$actual" ]; then
    fail "the installed tree differs from the expected list (< expected, > installed):"
    diff <(echo "$expected") <(echo "$actual") >&2 || true
fi

missing_tools=()
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || missing_tools+=("$tool")
done
if [ ${#missing_tools[@]} -eq 0 ]; then
    for entry in "$staging"/share/applications/*.desktop; do
        output=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate $entry"
        [ -z "$output" ] || fail "desktop-file-validate $entry: $output"
    done
    for metadata in "$staging"/share/metainfo/*.xml; do
        appstreamcli validate --no-net --pedantic "$metadata" >/dev/null ||
            fail "appstreamcli validate $metadata: $(appstreamcli validate --no-net --pedantic "$metadata" 2>&1)"
    done
fi

diff -r "$sample" "$staging/share/rpg-content-tools/sample" >/dev/null || fail "the installed sample is not the bundled one"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/content" "$work/elsewhere"
cp "$staging"/share/rpg-content-tools/sample/* "$work/content/"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"
for program in "$staging"/bin/*; do
    name=$(basename "$program")
    [ "$name" = rpg-content-check ] && continue
    set +e
    (cd "$work/elsewhere" && timeout 60 "$program" --quit-after-start "$work/content") >"$work/out" 2>&1
    status=$?
    set -e
    if [ $status -eq 124 ]; then
        fail "$name did not end (a message box waiting?): $(cat "$work/out")"
    elif [ $status -ne 0 ]; then
        fail "$name ended with status $status: $(cat "$work/out")"
    fi
    usage=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$program" --help 2>&1) || fail "$name --help (without a display) ended with status $?"
    [[ "$usage" == *"$name [ПАПКА]"* ]] || fail "$name --help: $usage"
done
diff -r "$sample" "$work/content" >/dev/null || fail "starting the programs changed the content folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "a program wrote into the folder it was started in: $(ls -A "$work/elsewhere")"

if [ $failures -ne 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
if [ ${#missing_tools[@]} -ne 0 ]; then
    echo "SKIPPED the validation of menu entries and metadata: ${missing_tools[*]} missing (Debian packages desktop-file-utils, appstream)"
    exit 77
fi
echo "staged install: $(echo "$actual" | wc -l) files as expected, entries valid, every program started and ended"
