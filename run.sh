#!/usr/bin/env bash
# Builds the suite and starts one program in a content folder.
#   ./run.sh [--create] PROGRAM [FOLDER]      (JOBS=N: N compile jobs, default all processors)
# Without a folder the program opens the sample's working copy
# (sample_work/, filled from sample/ without overwriting). A FOLDER that
# does not exist is created with --create, or when the user says so on a
# terminal.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
source "$ROOT/scripts/content_folder.sh"

PROGRAMS="item_editor item_editor_basic loot_editor monster_editor quest_editor decor_editor spawn_editor stat_calculator"
usage() {
    echo "usage: ./run.sh [--create] PROGRAM [FOLDER]   (PROGRAM: ${PROGRAMS// /, })" >&2
    exit 2
}

create=no
arguments=()
while [ $# -gt 0 ]; do
    case "$1" in
        --create) create=yes ;;
        --) shift; arguments+=("$@"); break ;;
        -*) usage ;;
        *) arguments+=("$1") ;;
    esac
    shift
done
[ ${#arguments[@]} -ge 1 ] && [ ${#arguments[@]} -le 2 ] || usage
program="${arguments[0]}"
[[ " $PROGRAMS " == *" $program "* ]] || usage

if [ ${#arguments[@]} -eq 2 ]; then
    folder="$(content_folder_of "${arguments[1]}" "$create" "$program")"
else
    move_old_sample_work
    folder="$SAMPLE_WORK"
fi

install_missing_packages
[ -f "$BUILD/CMakeCache.txt" ] ||
    echo "Building in $BUILD for the first time: the window appears in a minute or two." >&2
build_suite --target "$program"

[ ${#arguments[@]} -eq 2 ] || fill_sample_work

binary="$(find "$BUILD" -maxdepth 2 -type f -name "$program" -perm -u+x | head -n 1)"
cd "$folder"
echo "Starting $program in $folder"
exec "$binary"
