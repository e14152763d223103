// reviz-tool commands over the import services: how a team text of a statistics file
// resolves in a league.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "import/text_lines.h"
#include "league/log.h"
#include "league/savefile.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "tools/tool_commands.h"

namespace {

// A team number as the file's byte, with the team's abbreviation or "-" for the special
// answers (free agents, retired, not recognised, defunct).
void Print_Team(const char* key, int team) {
    int byte = static_cast<uint8_t>(team);
    char abbreviation[TEAM_STRING_SIZE] = "-";
    if (team >= 0 && team < MAX_LEAGUE_TEAMS)
        Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
    std::printf("%s: %d %s\n", key, byte, abbreviation);
}

int Run_Resolve_Team(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: reviz-tool resolve-team FILE TEXT\n");
        return 2;
    }
    if (!Load_Game(args[0].c_str())) {
        std::fprintf(stderr, "resolve-team: could not load %s\n", args[0].c_str());
        return 1;
    }
    const char* text = args[1].c_str();
    Print_Team("abbreviation", Get_Team_From_Abbreviation(text, 0));
    Print_Team("name", Get_Team_From_Name(text));
    char rewritten[TEXT_BUFFER_SIZE];
    safe_strncpy(rewritten, text, sizeof rewritten);
    Print_Team("historical", Get_Team_From_Historical_Name(rewritten, sizeof rewritten));
    std::printf("rewritten: %s\n", rewritten);
    std::printf("nickname: %d\n", Get_Team_From_Nickname(text));
    return 0;
}

const Tool_Command resolve_team_command("resolve-team", "FILE TEXT", Run_Resolve_Team);

}  // namespace
