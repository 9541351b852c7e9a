#!/usr/bin/env bash
# The content folder run.sh starts a program in: a folder that does not
# exist, --create, and the sample's working copy outside the build tree.
# Runs without building anything.
set -uo pipefail
SCRIPTS="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# A repository root of its own for each case, with a two-file sample.
new_root() {
    ROOT="$scratch/$1"
    mkdir -p "$ROOT/sample"
    printf 'sword\n' >"$ROOT/sample/items_name_file.prf"
    printf '1\n' >"$ROOT/sample/items_file.prf"
    # shellcheck source=../content_folder.sh
    source "$SCRIPTS/content_folder.sh"
}

echo "run.sh names a folder that does not exist, hints at --create, builds nothing"
output="$("$SCRIPTS/../run.sh" item_editor "$scratch/absent" </dev/null 2>&1)"
status=$?
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
[[ "$output" == *"The folder $scratch/absent does not exist."* ]] || fail "message: $output"
[[ "$output" == *"./run.sh --create item_editor $scratch/absent"* ]] || fail "no --create hint: $output"
[[ "$output" != *"cd:"* ]] || fail "raw cd error: $output"
[ ! -e "$scratch/absent" ] || fail "the folder was created without --create"

echo "run.sh refuses an unknown option and a third argument"
"$SCRIPTS/../run.sh" --creat item_editor "$scratch" </dev/null >/dev/null 2>&1
[ $? -eq 2 ] || fail "--creat is not refused"
"$SCRIPTS/../run.sh" item_editor "$scratch" extra </dev/null >/dev/null 2>&1
[ $? -eq 2 ] || fail "a third argument is not refused"

echo "--create makes a missing folder, parents included"
new_root create
cd "$scratch" || exit 1
folder="$(content_folder_of "new game/maps" yes 2>/dev/null)" || fail "--create failed"
[ "$folder" = "$scratch/new game/maps" ] || fail "path: $folder"
[ -d "$scratch/new game/maps" ] || fail "not created"

echo "an existing folder is given as its absolute path, a file is refused"
folder="$(content_folder_of "new game" no 2>/dev/null)" || fail "existing folder refused"
[ "$folder" = "$scratch/new game" ] || fail "path: $folder"
touch "$scratch/plain_file"
message="$(content_folder_of "$scratch/plain_file" yes 2>&1 >/dev/null)" && fail "a file is taken as a folder"
[[ "$message" == *"is not a folder"* ]] || fail "message: $message"

# The question needs a terminal; `script` gives one where the machine lets
# it open a pseudo-terminal, which a container may not.
if command -v script >/dev/null \
    && script -qec 'test -t 0 && test -t 2' /dev/null </dev/null >/dev/null 2>&1; then
    echo "on a terminal the user is asked; yes creates the folder, anything else does not"
    # The answer comes after the question, as a user gives it.
    for answer in y n; do
        target="$scratch/asked_$answer"
        # script runs the command with $SHELL, which may be a shell without
        # "source"; the function under test is bash.
        transcript="$({ sleep 1; printf '%s\n' "$answer"; } | SHELL="$BASH" script -qec \
            "ROOT='$ROOT'; source '$SCRIPTS/content_folder.sh'; content_folder_of '$target' no" /dev/null 2>&1)"
        if [ "$answer" = y ]; then
            [ -d "$target" ] || fail "answer y did not create the folder: $transcript"
        else
            [ ! -e "$target" ] || fail "answer n created the folder: $transcript"
        fi
    done
else
    echo "no pseudo-terminal can be opened here: the question on a terminal is not tried"
fi

echo "the working copy of the sample lives outside the build tree and keeps edits"
new_root fill
fill_sample_work
[ "$SAMPLE_WORK" = "$ROOT/sample_work" ] || fail "working copy at $SAMPLE_WORK"
printf 'axe\n' >"$SAMPLE_WORK/items_name_file.prf"
printf 'new\n' >"$ROOT/sample/quest_name.prf"
fill_sample_work
[ "$(cat "$SAMPLE_WORK/items_name_file.prf")" = axe ] || fail "an edited file was overwritten"
[ -f "$SAMPLE_WORK/quest_name.prf" ] || fail "a new sample file was not added"
rm -rf "$ROOT/build"
[ -f "$SAMPLE_WORK/items_name_file.prf" ] || fail "removing build/ removed the working copy"

echo "an old working copy in build/ is moved once, never deleted"
new_root move
mkdir -p "$ROOT/build/sample_content"
printf 'axe\n' >"$ROOT/build/sample_content/items_name_file.prf"
move_old_sample_work 2>/dev/null
[ "$(cat "$SAMPLE_WORK/items_name_file.prf" 2>/dev/null)" = axe ] || fail "the old copy was not moved"
[ ! -e "$ROOT/build/sample_content" ] || fail "the old copy is still in build/"

echo "with copies in both places, both stay and the old one is named"
mkdir -p "$ROOT/build/sample_content"
printf 'bow\n' >"$ROOT/build/sample_content/items_name_file.prf"
message="$(move_old_sample_work 2>&1)"
[ "$(cat "$SAMPLE_WORK/items_name_file.prf")" = axe ] || fail "the working copy changed"
[ "$(cat "$ROOT/build/sample_content/items_name_file.prf")" = bow ] || fail "the old copy changed"
[[ "$message" == *"$ROOT/build/sample_content"* ]] || fail "the old copy is not named: $message"

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))
