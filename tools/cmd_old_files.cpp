// reviz-tool commands on files of older releases: load any file and tell what the load
// did (its version, layout, upgrade steps and range repairs), and, for the tests only,
// write a league in one of the older layouts.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "league/after_load.h"
#include "league/player.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/upgrade_steps.h"
#include "tools/old_layout_images.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {

// Shared by both commands. With one_plain off the number of plain arguments is left to the
// callers, which test a.plain.size() themselves: load wants one file, write-old two.
bool Read_Args(const std::vector<std::string>& args, std::initializer_list<Tool_Option> known, Tool_Args* out) {
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    rules.one_plain = false;
    return Read_Tool_Args(args, known, rules, out);
}

// Anything but the two older sizes is reported as "current", so a size added later needs its own
// test here.
const char* Layout_Name(size_t layout_size) {
    if (layout_size == SLOTS_80_LAYOUT_SIZE)
        return "80-slot";
    if (layout_size == SMALL_LAYOUT_SIZE)
        return "small";
    return "current";
}

// Goes through TOTAL_NUMBER_OF_TEAMS teams, not the Get_Number_Of_Teams() that load prints just
// before, so the two printed figures need not cover the same teams.
int Count_Players() {
    int players = 0;
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            players += Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    return players;
}

int Run_Load(const std::vector<std::string>& args) {
    Tool_Args a;
    if (!Read_Args(args, {{"--out", TOOL_TEXT, 0, 0}}, &a) || a.plain.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool load FILE [--out OUT]\n");
        return 2;
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "load: could not load %s\n", a.plain[0].c_str());
        return 1;
    }
    // The facts, the upgrade steps and the repair count all describe the latest load, so they are
    // read before anything else is loaded.
    const Game_File_Facts& facts = Get_Last_Game_File_Facts();
    std::printf("version: %d\n", facts.version);
    std::printf("layout: %s\n", Layout_Name(facts.layout_size));
    for (const Upgrade_Step_Run& step : Get_Last_Upgrade_Steps()) {
        // A threshold of 0 marks a step shown as "always"; a step with threshold 4101 would print
        // "step: 4101" and its name.
        if (step.threshold == 0)
            std::printf("step: always %s\n", step.name);
        else
            std::printf("step: %d %s\n", step.threshold, step.name);
    }
    std::printf("range-repairs: %d\n", Get_Last_Range_Repairs());
    std::printf("teams: %d\n", Get_Number_Of_Teams());
    std::printf("players: %d\n", Count_Players());
    // Saving comes last, so a failed save still leaves the full report on stdout and shows in the
    // exit code 1. Save_Game returns 0 on success, the reverse of Load_Game.
    if (Has_Tool_Option(a, "--out")) {
        std::string out = Get_Tool_Text(a, "--out");
        if (Save_Game(out.c_str(), nullptr) != 0) {
            std::fprintf(stderr, "load: could not save %s\n", out.c_str());
            return 1;
        }
    }
    return 0;
}

// Test support only: the game never writes an older layout.
int Run_Write_Old(const std::vector<std::string>& args) {
    Tool_Args a;
    long version = 0;
    bool good = Read_Args(args, {{"--layout", TOOL_TEXT, 0, 0}, {"--version", TOOL_NUMBER, 0, 9999}}, &a) &&
                a.plain.size() == 2 && Get_Tool_Number(a, "--version", &version);
    std::string layout_name = Get_Tool_Text(a, "--layout");
    // Any name but "small" gives Slots_80 for the moment: "tiny" does too, but the name test below
    // then clears good, and the command ends with the usage text before layout is used.
    Old_Layout layout = layout_name == "small" ? Old_Layout::Small : Old_Layout::Slots_80;
    good = good && (layout_name == "80" || layout_name == "small") &&
           Is_Old_Layout_Version(layout, static_cast<int>(version));
    if (!good) {
        std::fprintf(stderr, "usage: reviz-tool write-old IN OUT --layout 80|small --version V "
                             "(small 2180..4100, 80 4102..7799)\n");
        return 2;
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "write-old: could not load %s\n", a.plain[0].c_str());
        return 1;
    }
    // Slots 0 to 79 fit the older layouts. A player in slot 80 or above would have no place, so
    // the command stops here, before the output is written.
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int slot = 80; slot < PLAYERS_PER_TEAM; ++slot)
            if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)) != 0) {
                std::fprintf(stderr, "write-old: team %d holds a player in slot %d; the old layouts have 80\n",
                             team, slot);
                return 1;
            }
    if (!Write_Old_Layout_File(Universe, layout, static_cast<int>(version), a.plain[1].c_str())) {
        std::fprintf(stderr, "write-old: could not write %s\n", a.plain[1].c_str());
        return 1;
    }
    std::printf("version: %ld\n", version);
    std::printf("layout: %s\n", layout == Old_Layout::Small ? "small" : "80-slot");
    return 0;
}

// These argument texts are kept apart from the usage lines printed by the Run_ functions, so a
// changed option must be edited in both.
const Tool_Command load_command("load", "FILE [--out OUT]", Run_Load);
const Tool_Command write_old_command("write-old", "IN OUT --layout 80|small --version V", Run_Write_Old);

}  // namespace
