// reviz-tool playbook FILE --team T --side 0|1 [--load NAME] [--save NAME] [--play N]
// [--out OUT] [--game DIR]: one team's offensive (0) or defensive (1) playbook as the
// playbook editor and its file dialogs see it. In the game folder (or --game), --load reads
// "playbooks/NAME" of the side into the team and --save names the playbook and writes it
// there; then the playbook's name, a CRC-32 of its image and how many plays hold results,
// and with --play one play's fields and result texts. --out saves the league.
#include <unistd.h>

#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/playbook_editor.h"
#include "dialogs/playbook_files.h"
#include "engine/default_playbooks.h"
#include "engine/playbook_files.h"
#include "engine/playbooks.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
constexpr const char* USAGE =
    "playbook FILE --team T --side 0|1 [--load NAME] [--save NAME] [--play N] [--out OUT] [--game DIR]";

int Usage() {
    std::fprintf(stderr, "usage: reviz-tool %s\n", USAGE);
    return 2;
}

// The text with each line break written " / ".
std::string One_Line(const char* text) {
    std::string line;
    for (const char* c = text; *c; ++c)
        line += *c == '\n' ? std::string(" / ") : std::string(1, *c);
    return line;
}

void Print_Play(int team, int side, int play) {
    char text[1024];
    if (side == PLAYBOOK_SIDE_DEFENSE) {
        const DEFENSIVE_PLAY& record = Get_Defensive_Playbook(team)->plays[play];
        std::printf("play: %.*s\n", PLAY_NAME_SIZE, record.name);
        std::printf("formation: %d\n", record.formation);
        for (int k = 0; k < 11; ++k)
            std::printf("role.%d: %d\n", k, record.roles[k]);
    } else {
        const OFFENSIVE_PLAY& record = Get_Offensive_Playbook(team)->plays[play];
        std::printf("play: %.*s\n", PLAY_NAME_SIZE, record.name);
        std::printf("formation: %d\n", record.formation);
        std::printf("type: %d\n", record.type);
        std::printf("carrier: %d\n", record.carrier);
        std::printf("hole: %d\n", record.hole);
        std::printf("action-hole: %d\n", record.alternate_hole);
        for (int k = 0; k < PLAY_RECEIVERS; ++k)
            std::printf("route.%d: %d\n", k, record.routes[k]);
    }
    for (int k = 0; k < EDITOR_RESULT_TEXTS; ++k) {
        Format_Play_Result_Text(text, sizeof text, team, side, play, k);
        std::printf("result.%d: %s\n", k, One_Line(text).c_str());
    }
}

int Run_Playbook(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    if (!Read_Tool_Args(args,
                        {{"--team", TOOL_NUMBER, 0, MAX_LEAGUE_TEAMS - 1},
                         {"--side", TOOL_NUMBER, 0, 1},
                         {"--load", TOOL_TEXT, 0, 0},
                         {"--save", TOOL_TEXT, 0, 0},
                         {"--play", TOOL_NUMBER, 0, STORED_OFFENSIVE_PLAYS - 1},
                         {"--out", TOOL_TEXT, 0, 0},
                         {"--game", TOOL_TEXT, 0, 0}},
                        rules, &a) ||
        a.plain.size() != 1 || !Has_Tool_Option(a, "--team") || !Has_Tool_Option(a, "--side"))
        return Usage();
    long team = 0, side = 0, play = -1;
    Get_Tool_Number(a, "--team", &team);
    Get_Tool_Number(a, "--side", &side);
    if (Has_Tool_Option(a, "--play")) {
        Get_Tool_Number(a, "--play", &play);
        if (side == PLAYBOOK_SIDE_DEFENSE && play >= DEFENSIVE_PLAYS)
            return Usage();
    }
    if (Has_Tool_Option(a, "--game") && chdir(Get_Tool_Text(a, "--game").c_str()) != 0) {
        std::fprintf(stderr, "playbook: no game folder %s\n", Get_Tool_Text(a, "--game").c_str());
        return 1;
    }
    if (!Load_Game(a.plain[0].c_str()) || !Is_Active_Team(static_cast<int>(team))) {
        std::fprintf(stderr, "playbook: could not load %s with team %ld\n", a.plain[0].c_str(), team);
        return 1;
    }
    int t = static_cast<int>(team), s = static_cast<int>(side);
    // The file operations work on the viewed team and the editor's side.
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, t);
    Set_User_Preference(PLAYBOOK_SIDE_PREFERENCE, s);
    if (Has_Tool_Option(a, "--load"))
        std::printf("load: %d\n", Load_Playbook_File(t, s, Get_Tool_Text(a, "--load").c_str()));
    if (Has_Tool_Option(a, "--save")) {
        std::string name = Get_Tool_Text(a, "--save");
        Set_Playbook_Name(name.c_str());
        std::string path = std::string(PLAYBOOK_FOLDER) + name + Get_Playbook_Extension(s);
        int result = Is_Acceptable_Playbook_Name(name.c_str()) ? Write_Playbook_File(path.c_str(), nullptr) : 1;
        std::printf("save: %d\n", result);
    }
    size_t size = 0;
    const uint8_t* image = Get_Playbook_Image(t, s, &size);
    const char* name = s == PLAYBOOK_SIDE_DEFENSE ? Get_Defensive_Playbook(t)->name : Get_Offensive_Playbook(t)->name;
    std::printf("name: %.*s\n", PLAYBOOK_NAME_SIZE, name);
    std::printf("region-crc32: %08lx\n", crc32(0L, image, static_cast<uInt>(size)));
    int plays = s == PLAYBOOK_SIDE_DEFENSE ? DEFENSIVE_PLAYS : STORED_OFFENSIVE_PLAYS;
    int with_results = 0;
    for (int n = 0; n < plays; ++n)
        with_results += Play_Has_Result_Data(t, s, n);
    std::printf("plays-with-results: %d\n", with_results);
    if (play >= 0)
        Print_Play(t, s, static_cast<int>(play));
    if (Has_Tool_Option(a, "--out") && Save_Game(Get_Tool_Text(a, "--out").c_str(), nullptr) != 0) {
        std::fprintf(stderr, "playbook: could not save %s\n", Get_Tool_Text(a, "--out").c_str());
        return 1;
    }
    return 0;
}
}  // namespace

const Tool_Command playbook_command("playbook", USAGE + 9, Run_Playbook);
