// Runs reviz-tool through the shell, as a developer would.
#include "tests/support/tool_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

std::string Get_Tool_Path() {
    // The running program's own link gives a path that holds even after a test changes the working
    // directory.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "tools" / "reviz-tool").string();
}

namespace {
Tool_Run_Result Run_Tool_Command(const std::string& command) {
    Tool_Run_Result result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[256];
    // Long lines arrive in pieces of at most 255 characters and are joined again here.
    while (std::fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
}  // namespace

Tool_Run_Result Run_Tool(const std::string& args) {
    return Run_Tool_Command(Get_Tool_Path() + " " + args + " 2>/dev/null");
}

Tool_Run_Result Run_Tool_For_Errors(const std::string& args) {
    // Order matters: standard error takes over the pipe before standard output is dropped;
    // swapped, both would be lost.
    return Run_Tool_Command(Get_Tool_Path() + " " + args + " 2>&1 >/dev/null");
}
