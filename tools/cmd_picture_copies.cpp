// reviz-tool picture-copies FILE copies the downloaded portraits and logos of the league in
// FILE into the picture folders of the working folder, as a new game does, and prints the
// number of each copied, then for every league team its franchise, its logo's game name
// and whether that logo is there.
#include <cstdio>
#include <string>
#include <vector>

#include "import/downloaded_images.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
int Run_Picture_Copies(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.empty_is_plain = false;
    if (!Read_Tool_Args(args, {}, rules, &a) || a.plain.empty()) {
        if (a.fault != TOOL_ARGS_FINE)
            Print_Tool_Args_Fault("picture-copies", a, "bad argument");
        std::fputs("usage: reviz-tool picture-copies FILE\n", stderr);
        return 2;
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "picture-copies: could not load %s\n", a.plain[0].c_str());
        return 2;
    }
    std::printf("photos: %d\n", Copy_Downloaded_Player_Photos());
    std::printf("logos: %d\n", Copy_Downloaded_Team_Logos());
    for (int team = 0; team < Get_Number_Of_Teams(); ++team) {
        char abbreviation[TEXT_BUFFER_SIZE] = "";
        Get_Team_String(abbreviation, team, 0);
        char path[DOWNLOADED_PATH_SIZE];
        int there = Get_Downloaded_Logo_Path(team, path);
        std::printf("logo.%s: %d %s %d\n", abbreviation, Get_Franchise_Index(team, Get_Logo_Year()),
                    path[0] ? path : "-", there);
    }
    return 0;
}
}  // namespace

const Tool_Command picture_copies_command("picture-copies", "FILE", Run_Picture_Copies);
