#!/usr/bin/env bash
# Builds the suite and starts one program in a content folder.
#   ./run.sh PROGRAM [FOLDER]
# Without a folder the program opens a working copy of the bundled sample
# content (build/sample_content, filled from sample/ without overwriting).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

PROGRAMS="item_editor item_editor_basic loot_editor monster_editor quest_editor decor_editor spawn_editor stat_calculator"
program="${1:-}"
if [ -z "$program" ] || ! [[ " $PROGRAMS " == *" $program "* ]]; then
    echo "usage: ./run.sh PROGRAM [FOLDER]   (PROGRAM: ${PROGRAMS// /, })" >&2
    exit 2
fi

if [ $# -ge 2 ]; then
    folder="$(cd "$2" && pwd)"
else
    folder="$BUILD/sample_content"
fi

install_missing_packages
build_suite --target "$program"

if [ $# -lt 2 ]; then
    # Files the user changed stay as they are; files new in sample/ are added.
    mkdir -p "$folder"
    cp -n "$ROOT"/sample/* "$folder"/
fi

binary="$(find "$BUILD" -maxdepth 2 -type f -name "$program" -perm -u+x | head -n 1)"
cd "$folder"
echo "Starting $program in $folder"
exec "$binary"
