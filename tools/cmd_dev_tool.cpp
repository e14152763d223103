// reviz-tool dev-tool ROUTINE [FILE] runs one of the developers' batch tools in the working
// folder: FILE, when given, is loaded first (for the routines over the loaded league).
// Prints "routine: <name>", "loaded: <year>" or "skipped: <year>" for each season database
// tried, "file: <path>" for each file written and "message: <text>" for each message box.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "import/developer_tools.h"
#include "league/savefile.h"
#include "league/services.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// One row of the table below. A routine takes no arguments and returns nothing, so what it did is
// learned only through the observer and the message boxes. needs_league makes FILE compulsory on
// the command line.
struct Routine {
    const char* name;
    void (*run)();
    bool needs_league;
};

// The table serves both the name lookup and the list in the usage text, so a new row shows up in
// both.
const Routine ROUTINES[] = {
    {"export-every-season-ratings", Export_Every_Season_Player_Ratings, false},
    {"calibrate-every-season", Calibrate_Every_Season_Database, false},
    {"calibrate-ratings", Calibrate_Player_Ratings, true},
    {"estimate-games-started", Estimate_Games_Started, true},
    {"average-line-projections", Set_Average_Line_Projections, true},
    {"adjust-line-projections", Adjust_Line_Projections, true},
    {"randomize-names", Randomize_Player_Names, true},
    {"export-replay-ratings", Export_Replay_Mode_Player_Ratings, false},
    {"fractions", Write_Fractions_Table, false},
    {"card-salaries", Write_Card_Salaries, true},
    {"long-play-names", Write_Long_Play_Names, true},
};

void Print_Usage() {
    std::fputs("usage: reviz-tool dev-tool ROUTINE [FILE] [--out OUT]\nroutines:", stderr);
    for (const Routine& r : ROUTINES)
        std::fprintf(stderr, " %s", r.name);
    std::fputs("\n", stderr);
}

int Run_Dev_Tool(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.one_plain = false;
    rules.empty_is_plain = false;
    if (!Read_Tool_Args(args, {{"--out", TOOL_TEXT, 0, 0}}, rules, &a) || a.plain.empty() || a.plain.size() > 2) {
        Print_Usage();
        return 2;
    }
    // Stays null when no row has exactly this name, which the next test relies on.
    const Routine* routine = nullptr;
    for (const Routine& r : ROUTINES)
        if (a.plain[0] == r.name)
            routine = &r;
    // The null test must come first, as needs_league is read through the pointer.
    // "calibrate-ratings" alone ends here with exit code 2, while "fractions" alone goes on.
    if (!routine || (routine->needs_league && a.plain.size() < 2)) {
        Print_Usage();
        return 2;
    }
    // A given FILE is loaded even for a routine whose row does not need it.
    if (a.plain.size() == 2 && !Load_Game(a.plain[1].c_str())) {
        std::fprintf(stderr, "dev-tool: could not load %s\n", a.plain[1].c_str());
        return 2;
    }
    std::printf("routine: %s\n", routine->name);
    // The observer must be set before the run; its lines are then printed as the routine reports
    // each step.
    Developer_Tool_Observer observer;
    observer.database = [](int year, bool loaded) { std::printf("%s: %d\n", loaded ? "loaded" : "skipped", year); };
    observer.file_written = [](const char* path) { std::printf("file: %s\n", path); };
    Set_Developer_Tool_Observer(observer);
    // Drops boxes left from loading, so that those printed below come from the routine.
    Clear_Headless_Messages();
    routine->run();
    // An empty observer replaces the printing one, so nothing after the run reports through it.
    Set_Developer_Tool_Observer(Developer_Tool_Observer{});
    // Boxes are printed together after the run, so their place among the "file:" lines is not
    // kept.
    for (const Headless_Message& m : Get_Headless_Messages())
        std::printf("message: %s\n", m.text.c_str());
    // Saving is optional and comes last, so OUT holds the league as the routine left it. A failed
    // save gives exit code 1, while bad arguments and a failed load give 2.
    std::string out = Get_Tool_Text(a, "--out");
    if (!out.empty()) {
        if (Save_Game(out.c_str(), nullptr) != 0) {
            std::fprintf(stderr, "dev-tool: could not write %s\n", out.c_str());
            return 1;
        }
        std::printf("file: %s\n", out.c_str());
    }
    return 0;
}
}  // namespace

const Tool_Command dev_tool_command("dev-tool", "ROUTINE [FILE] [--out OUT]", Run_Dev_Tool);
