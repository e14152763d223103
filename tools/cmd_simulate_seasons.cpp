// reviz-tool simulate-seasons FILE --seasons N --seed S [--stop-after K:W]
// runs the season simulator on the league in FILE from the working folder, as the menu
// command does after its dialog, and prints the seasons counted in "Simulator.dat" before
// and after, the progress window's total and whether the whole league block came back as
// it was. --stop-after gives the stop command during week W (from 1) of simulated season K
// (from 1), between two of its games.
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "import/season_simulator.h"
#include "league/game_date.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/universe.h"
#include "season/season_driver.h"
#include "tools/seeded_load.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
int stop_season = -1;  // from 0
int stop_week = -1;    // week index
bool stop_given = false;

void Stop_When_Due() {
    if (stop_given || Get_Simulated_Season_Index() != stop_season || Get_Week_Index() < stop_week)
        return;
    stop_given = true;
    Stop_Simulation_After_This_Week();
}

int Seasons_In_File() {
    SIMULATOR_DAT record;
    Read_Simulator_Data(&record);
    return record.seasons;
}

int Run_Simulate_Seasons(const std::vector<std::string>& args) {
    const char* usage = "usage: reviz-tool simulate-seasons FILE --seasons N --seed S [--stop-after K:W]\n";
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.empty_is_plain = false;
    if (!Read_Tool_Args(args,
                        {{"--seasons", TOOL_NUMBER, 1, MAX_SIMULATED_SEASONS},
                         {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl},
                         {"--stop-after", TOOL_TEXT, 0, 0}},
                        rules, &a)) {
        Print_Tool_Args_Fault("simulate-seasons", a, "bad argument", {{"--seasons", "number of seasons"}});
        std::fputs(usage, stderr);
        return 2;
    }
    long seasons = 0, seed = 0;
    if (a.plain.empty() || !Get_Tool_Number(a, "--seasons", &seasons) || !Get_Tool_Number(a, "--seed", &seed)) {
        std::fputs(usage, stderr);
        return 2;
    }
    stop_season = stop_week = -1;
    stop_given = false;
    if (Has_Tool_Option(a, "--stop-after")) {
        int after[2];
        if (!Read_Tool_Numbers(Get_Tool_Text(a, "--stop-after"), ':', {{1, INT_MAX}, {1, INT_MAX}}, after)) {
            std::fprintf(stderr, "simulate-seasons: --stop-after takes SEASON:WEEK, both from 1\n");
            return 2;
        }
        stop_season = after[0] - 1;
        stop_week = after[1] - 1;
        Shell_Services services;
        services.pump_messages = Stop_When_Due;
        Install_Shell_Services(services);
    }
    if (!Load_Seeded_Game(a.plain[0].c_str(), static_cast<uint32_t>(seed))) {
        std::fprintf(stderr, "simulate-seasons: could not load %s\n", a.plain[0].c_str());
        return 2;
    }
    std::printf("seasons-before: %d\n", Seasons_In_File());
    auto before = std::make_unique<UNIVERSE_DATA>(Universe);
    Seed_Random_Number(static_cast<uint32_t>(seed));
    Run_Season_Simulator(static_cast<int>(seasons));
    std::printf("seasons-after: %d\n", Seasons_In_File());
    std::printf("progress-total: %d\n", Get_Headless_Progress().total);
    bool same = std::memcmp(before.get(), &Universe, sizeof(UNIVERSE_DATA)) == 0;
    std::printf("league-unchanged: %d\n", same ? 1 : 0);
    return 0;
}
}  // namespace

const Tool_Command simulate_seasons_command("simulate-seasons", "FILE --seasons N --seed S [--stop-after K:W]",
                                            Run_Simulate_Seasons);
