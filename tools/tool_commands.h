// The subcommand table of reviz-tool. Each cmd_*.cpp registers its commands with a
// static Tool_Command object; output is "key: value" lines on standard output.
#pragma once
#include <string>
#include <vector>

using Tool_Handler = int (*)(const std::vector<std::string>& args);

struct Tool_Command {
    Tool_Command(const char* name, const char* usage, Tool_Handler handler);
};

void Tool_Print_Usage();
