#!/usr/bin/env bash
# Installs the built suite into a staging folder and checks what it gives:
#   staged_install_test.sh BUILD_DIR STAGING_DIR SAMPLE_DIR EXPECTED_LIST...
# - the tree is exactly the files of the expected lists;
# - the menu entries and the AppStream metadata validate;
# - each installed program starts offscreen from the staging folder on a
#   copy of the installed sample (given as its argument, from another
#   folder), paints its window and ends cleanly, writing nothing; in an
#   empty folder it tells what it misses on the standard error and ends;
# - without a display, --help, a wrong option and a missing folder are
#   answered on the standard error with their exit status;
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
mkdir "$work/content" "$work/elsewhere" "$work/empty"
cp "$staging"/share/rpg-content-tools/sample/* "$work/content/"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"

# run OUTPUT COMMAND...: its exit status in $status, what it printed in
# OUTPUT; a program that does not end within a minute is stopped (124).
run() {
    local output=$1
    shift
    set +e
    timeout 60 "$@" >"$output" 2>&1
    status=$?
    set -e
}
# Without a display: no X server, no Wayland, no platform chosen.
without_display=(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY)

for program in "$staging"/bin/*; do
    name=$(basename "$program")
    [ "$name" = rpg-content-check ] && continue
    folder_argument=("$work/content")
    usage_form="$name [ПАПКА]"
    if [ "$name" = rpg-stat-calculator ]; then
        folder_argument=()  # it reads and writes no files
        usage_form="$name   окно программы"
    fi

    run "$work/out" env -C "$work/elsewhere" "$program" --quit-after-start "${folder_argument[@]}"
    if [ $status -eq 124 ]; then
        fail "$name did not end (a message box waiting?): $(cat "$work/out")"
    elif [ $status -ne 0 ]; then
        fail "$name ended with status $status: $(cat "$work/out")"
    fi

    # In an empty folder what it would show at start goes to the standard
    # error, and it ends all the same.
    run "$work/out" env -C "$work/empty" "$program" --quit-after-start
    [ $status -eq 0 ] || fail "$name --quit-after-start in an empty folder ended with status $status: $(cat "$work/out")"

    usage=$("${without_display[@]}" "$program" --help 2>&1) || fail "$name --help (without a display) ended with status $?"
    [[ "$usage" == *"$usage_form"* ]] || fail "$name --help: $usage"

    # What the command line gets wrong is told without a display too, with
    # the documented exit status.
    run "$work/out" "${without_display[@]}" "$program" --no-such-option
    [ $status -eq 2 ] || fail "$name --no-such-option without a display ended with status $status: $(cat "$work/out")"
    grep -q "Неизвестный параметр «--no-such-option»" "$work/out" || fail "$name --no-such-option: $(cat "$work/out")"
    if [ ${#folder_argument[@]} -ne 0 ]; then
        run "$work/out" "${without_display[@]}" "$program" "$work/missing"
        [ $status -eq 1 ] || fail "$name with a missing folder, without a display, ended with status $status: $(cat "$work/out")"
        grep -q "Папка «$work/missing» не найдена." "$work/out" || fail "$name with a missing folder: $(cat "$work/out")"
    fi
done
for name in rpg-loot-editor rpg-decor-editor; do
    run "$work/out" env -C "$work/empty" "$staging/bin/$name" --quit-after-start
    grep -q "File not found" "$work/out" || fail "$name --quit-after-start in an empty folder told nothing: $(cat "$work/out")"
done
diff -r "$sample" "$work/content" >/dev/null || fail "starting the programs changed the content folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "a program wrote into the folder it was started in: $(ls -A "$work/elsewhere")"
[ -z "$(ls -A "$work/empty")" ] || fail "a program wrote into an empty folder: $(ls -A "$work/empty")"

if [ $failures -ne 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
if [ ${#missing_tools[@]} -ne 0 ]; then
    echo "SKIPPED the validation of menu entries and metadata: ${missing_tools[*]} missing (Debian packages desktop-file-utils, appstream)"
    exit 77
fi
echo "staged install: $(echo "$actual" | wc -l) files as expected, entries valid, every program started and ended"
