# Used by run.sh: the content folder a program starts in. Needs ROOT, the
# repository's root.
#
# Without a folder, a program works on the sample's working copy, a copy of
# sample/ outside every build folder (git ignores it), so that removing a
# build never removes a designer's edits.
SAMPLE_WORK="$ROOT/sample_work"
# Where the working copy was kept before it moved out of the build tree.
OLD_SAMPLE_WORK="$ROOT/build/sample_content"

# Moves the working copy from its old place in the build tree to its own,
# once; it is never deleted. With copies in both places the new one is used
# and the old one is named, left for the user to look at.
move_old_sample_work() {
    [ -d "$OLD_SAMPLE_WORK" ] || return 0
    if [ -e "$SAMPLE_WORK" ]; then
        echo "Note: $OLD_SAMPLE_WORK is an older working copy of the sample; $SAMPLE_WORK is used." >&2
        return 0
    fi
    mv -- "$OLD_SAMPLE_WORK" "$SAMPLE_WORK"
    echo "Moved the sample's working copy from $OLD_SAMPLE_WORK to $SAMPLE_WORK" >&2
}

# Makes the working copy: files the user changed stay as they are, files
# new in sample/ are added.
fill_sample_work() {
    mkdir -p -- "$SAMPLE_WORK"
    cp -n -- "$ROOT"/sample/* "$SAMPLE_WORK"/
}

# True when the user, asked on a terminal, wants FOLDER created.
user_wants_folder_created() {
    [ -t 0 ] && [ -t 2 ] || return 1
    local answer
    read -r -p "The folder $1 does not exist. Create it? [y/N] " answer >&2 || return 1
    [[ "$answer" =~ ^([yY]|[yY][eE][sS])$ ]]
}

# content_folder_of FOLDER CREATE PROGRAM
# Prints the absolute path of the content folder FOLDER; with CREATE "yes"
# (run.sh --create) a folder that does not exist is created. Otherwise a
# missing folder is created only when the user says so on a terminal, and
# is named with a hint to --create. Fails with a message on stderr.
content_folder_of() {
    local folder="$1" create="$2" program="${3:-PROGRAM}"
    if [ ! -e "$folder" ] && [ ! -L "$folder" ]; then
        if [ "$create" = yes ] || user_wants_folder_created "$folder"; then
            mkdir -p -- "$folder" || { echo "The folder $folder cannot be created." >&2; return 1; }
            echo "Created the folder $folder" >&2
        else
            echo "The folder $folder does not exist." >&2
            echo "To create it, start with --create: ./run.sh --create $program $(printf %q "$folder")" >&2
            return 1
        fi
    fi
    if [ ! -d "$folder" ]; then
        echo "$folder is not a folder." >&2
        return 1
    fi
    (cd -- "$folder" 2>/dev/null && pwd) || { echo "The folder $folder cannot be opened (no permission)." >&2; return 1; }
}
