// The content checker: `content_check --help` lists its commands
// (commands.cpp).

#include "command_line.h"

int main(int argc, char** argv) { return content_check::run_command_line(argc, argv); }
