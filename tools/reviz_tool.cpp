// reviz-tool: dispatches to the registered subcommands.
#include "tools/tool_commands.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "shell/game_services.h"

namespace {
struct Entry {
    const char* usage;
    Tool_Handler handler;
};
// The table is built on the first call, so a Tool_Command constructed during static initialization
// can register whatever the order of the source files. The map keeps the usage list sorted by
// name.
std::map<std::string, Entry>& Command_Table() {
    static std::map<std::string, Entry> table;
    return table;
}
}  // namespace

Tool_Command::Tool_Command(const char* name, const char* usage, Tool_Handler handler) {
    // Registering a name again replaces the earlier entry. The usage pointer is stored as it is,
    // so its text must outlive the table.
    Command_Table()[name] = Entry{usage, handler};
}

void Tool_Print_Usage() {
    std::fprintf(stderr, "usage: reviz-tool COMMAND [ARGS]\n");
    for (const auto& [name, entry] : Command_Table())
        std::fprintf(stderr, "  %s %s\n", name.c_str(), entry.usage);
}

int main(int argc, char** argv) {
    // Asking for help exits with 0, a missing command with 2; argc is tested first, so argv[1] is
    // read only when present.
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "help")) {
        Tool_Print_Usage();
        return argc < 2 ? 2 : 0;
    }
    auto it = Command_Table().find(argv[1]);
    if (it == Command_Table().end()) {
        std::fprintf(stderr, "reviz-tool: unknown command '%s'\n", argv[1]);
        Tool_Print_Usage();
        return 2;
    }
    Install_Game_Services();
    std::vector<std::string> args(argv + 2, argv + argc);
    // No command takes an empty argument: an empty file name or value is a slip of a script.
    for (const std::string& arg : args)
        if (arg.empty()) {
            std::fprintf(stderr, "%s: empty argument\n", argv[1]);
            return 2;
        }
    return it->second.handler(args);
}
