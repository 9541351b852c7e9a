// The table of the checker's commands: a command is a file that makes its
// row, and one line here.

#include "command_line.h"

namespace content_check {

TCommand check_command();
TCommand new_map_command();
TCommand map_png_command();
TCommand refs_command();
TCommand insert_command();
TCommand delete_command();
TCommand replace_tile_command();
TCommand show_command();
TCommand merge_command();
TCommand git_setup_command();

const std::vector<TCommand>& commands() {
    static const std::vector<TCommand> all{
        check_command(),  // first: it runs when the command line names none
        new_map_command(),
        map_png_command(),
        refs_command(),
        insert_command(),
        delete_command(),
        replace_tile_command(),
        show_command(),
        merge_command(),
        git_setup_command(),
    };
    return all;
}

}  // namespace content_check
