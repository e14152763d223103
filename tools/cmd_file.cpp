// reviz-tool commands on the league file: make an empty league, describe a file, and check
// that a file's block survives a save and a read unchanged.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/universe.h"
#include "tools/tool_commands.h"

namespace {
// Players on the league teams' rosters (free agents, hall of fame and draft pool apart).
int Count_League_Players() {
    int players = 0;
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        players += Get_Number_Of_Players(static_cast<TNUM>(t));
    return players;
}

std::unique_ptr<UNIVERSE_DATA> New_Block() {
    return std::unique_ptr<UNIVERSE_DATA>(new (std::nothrow) UNIVERSE_DATA);
}

int New_Empty(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        Tool_Print_Usage();
        return 2;
    }
    Clear_Universe_Data();
    int result = Save_Game(args[0].c_str(), nullptr);
    if (result != 0) {
        std::fprintf(stderr, "reviz-tool: could not save %s (%d)\n", args[0].c_str(), result);
        return 1;
    }
    return 0;
}

int Info(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        Tool_Print_Usage();
        return 2;
    }
    int loaded = Load_Game(args[0].c_str());
    const Game_File_Facts& facts = Get_Last_Game_File_Facts();
    if (!loaded) {
        if (facts.header_read)
            std::printf("version: %d\n", facts.version);
        std::fprintf(stderr, "reviz-tool: could not load %s\n", args[0].c_str());
        return 1;
    }
    std::printf("version: %d\n", facts.version);
    std::printf("streams: %d\n", facts.streams);
    std::printf("teams: %d\n", Get_Number_Of_Teams());
    std::printf("players: %d\n", Count_League_Players());
    std::printf("checksum: %d\n", Get_User_Preference(PREFERENCE_TEAMS_CHECKSUM));
    // The teams as the file holds them: the load's own steps (team order, ratings) may
    // change the league after it was read.
    std::printf("checksum-now: %d\n", facts.teams_checksum);
    return 0;
}

int Roundtrip(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        Tool_Print_Usage();
        return 2;
    }
    auto block = New_Block();
    auto back = New_Block();
    Game_File_Facts facts;
    if (!block || !back || !Read_Game_File_Block(args[0].c_str(), block.get(), &facts)) {
        std::fprintf(stderr, "reviz-tool: could not read %s\n", args[0].c_str());
        return 1;
    }
    if (facts.layout_size != CURRENT_LAYOUT_SIZE) {
        std::fprintf(stderr, "reviz-tool: %s is of an older layout (version %d)\n", args[0].c_str(), facts.version);
        return 1;
    }
    std::memcpy(&Universe, block.get(), sizeof(UNIVERSE_DATA));
    int saved = Save_Game(args[1].c_str(), nullptr);
    if (saved != 0) {
        std::fprintf(stderr, "reviz-tool: could not save %s (%d)\n", args[1].c_str(), saved);
        return 1;
    }
    Game_File_Facts facts_back;
    bool same = Read_Game_File_Block(args[1].c_str(), back.get(), &facts_back) &&
                std::memcmp(back.get(), &Universe, sizeof(UNIVERSE_DATA)) == 0;
    std::printf("identical: %s\n", same ? "yes" : "no");
    return same ? 0 : 1;
}

Tool_Command new_empty_command("new-empty", "OUT", New_Empty);
Tool_Command info_command("info", "FILE", Info);
Tool_Command roundtrip_command("roundtrip", "IN OUT", Roundtrip);
}  // namespace
