// reviz-tool commands on players: make a draft class in a fixture league, show a team's
// depth chart, and describe one player. Commands that create players store the name
// files' line counts first, as the database builder does, so names come from the whole
// lists. Run them in the game folder, or name it with --game.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontoffice/depth_chart.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "players/draft_class.h"
#include "players/name_pools.h"
#include "players/player_value.h"
#include "tools/fixture_league.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {

// Options "--name value" and the plain arguments in order; a number is read when asked for,
// an option given twice counts by its first value. False (with the message) on a bad option.
bool Split_Arguments(const char* command, const std::vector<std::string>& args,
                     std::initializer_list<Tool_Option> known, Tool_Args* out) {
    // With bad_number_stops off, a malformed number passes this step. It surfaces when the command
    // asks for the value with Get_Tool_Number, and the command then prints its own usage text.
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    rules.one_plain = false;
    rules.bad_number_stops = false;
    rules.first_value_wins = true;
    if (Read_Tool_Args(args, known, rules, out))
        return true;
    Print_Tool_Args_Fault(command, *out, "unknown option");
    return false;
}

// Changes the working directory of the whole process, so the relative paths used after it start
// there, the league FILE of Load_League included. Without --game the directory stays as it is and
// the call succeeds.
bool Enter_Game_Folder(const char* command, const Tool_Args& a) {
    const Tool_Given_Option* folder = Find_Tool_Option(a, "--game");
    if (folder != nullptr && chdir(folder->text.c_str()) != 0) {
        std::fprintf(stderr, "%s: no game folder %s\n", command, folder->text.c_str());
        return false;
    }
    return true;
}

// Counts the files through the working directory, so Enter_Game_Folder has to come first.
// Run_Make_Class calls this after the league is built and before the class is created, since the
// new names are drawn by these counts.
void Store_Name_File_Counts() {
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, Count_File_Lines(FIRST_NAME_FILE));
    Set_User_Preference(PREFERENCE_LAST_NAME_LINES, Count_File_Lines(LAST_NAME_FILE));
}

void Print_Prospect(TNUM team, INDEX slot) {
    char position[8];
    Get_Player_Position_Name(position, team, slot);
    char name[FULL_NAME_SIZE];
    Get_Player_Full_Name(team, slot, name);
    // The overall is read in a statement of its own, ahead of the potential, because reading it
    // can draw new ratings for a player below 25. As arguments of one printf the two reads would
    // have no fixed order. The casts drop the fraction: 67.9 prints as 67.
    int overall = static_cast<int>(Get_Player_Overall_Rating(team, slot));
    int potential = static_cast<int>(Get_Player_Potential(team, slot));
    std::printf("%-2s %-31s %2d %2d %3d %2d %2d\n", position, name, Get_Player_Age(team, slot),
                Get_Player_Vital_Stat(team, slot, VITAL_HEIGHT), Get_Player_Vital_Stat(team, slot, VITAL_WEIGHT),
                overall, potential);
}

int Run_Make_Class(const std::vector<std::string>& args) {
    Tool_Args a;
    if (!Split_Arguments("make-class", args,
                         {{"--year", TOOL_NUMBER, 1920, 2100},
                          {"--teams", TOOL_NUMBER, 2, 36},
                          {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl},
                          {"--game", TOOL_TEXT, 0, 0}},
                         &a))
        return 2;
    long year = 0, teams = 0, seed = 0;
    // The three numbers are required although the parser treats them as options: Get_Tool_Number
    // is false for one that is absent, and that leads to the usage text. Plain arguments are
    // refused too.
    if (!a.plain.empty() || !Get_Tool_Number(a, "--year", &year) || !Get_Tool_Number(a, "--teams", &teams) ||
        !Get_Tool_Number(a, "--seed", &seed)) {
        std::fprintf(stderr, "usage: reviz-tool make-class --year Y --teams N --seed S [--game DIR]\n");
        return 2;
    }
    // Exit code 2 stands for wrong arguments, 1 for work that failed after they were accepted.
    if (!Enter_Game_Folder("make-class", a))
        return 1;
    Fixture_Options options;
    options.teams = static_cast<int>(teams);
    options.seed = static_cast<uint32_t>(seed);
    options.start_year = static_cast<int>(year);
    if (!Build_Fixture_League(options)) {
        std::fprintf(stderr, "make-class: could not build the league\n");
        return 1;
    }
    Store_Name_File_Counts();
    // The seed already went into the fixture's options. Setting it again here starts the draws for
    // the class at the seed itself, however many numbers building the league used up.
    Seed_Random_Number(static_cast<uint32_t>(seed));
    Clear_Name_Pools();
    // A class of its own: the fixture's prospects leave the pool first.
    Clear_Draft_Pool();
    Create_Draft_Class();
    Rank_Draft_Class();
    // Read after the class is created and ranked, so the loop prints the new prospects in the
    // pool's order and none of the fixture's.
    int size = Get_Draft_Pool_Size();
    for (int n = 0; n < size; ++n) {
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        Get_Draft_Pool_Player(n, &team, &slot);
        Print_Prospect(team, slot);
    }
    return 0;
}

bool Load_League(const char* command, const std::string& path) {
    if (!Load_Game(path.c_str())) {
        std::fprintf(stderr, "%s: could not load %s\n", command, path.c_str());
        return false;
    }
    return true;
}

// "Kick Returns" becomes "kick_returns".
std::string Rating_Key(int rating) {
    char name[TEXT_BUFFER_SIZE];
    Get_Player_Rating_Name(rating, name);
    // Letters A to Z are shifted by the distance between the cases, without the locale: 'K' is 75,
    // and 75 - 65 + 97 = 107 is 'k'. Digits and signs pass through unchanged.
    std::string key;
    for (const char* c = name; *c; ++c)
        key += *c == ' ' ? '_' : static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    return key;
}

int Run_Player(const std::vector<std::string>& args) {
    Tool_Args a;
    long team = 0, slot = 0;
    // The count is tested before the numbers, so plain arguments 1 and 2 exist when they are read.
    // TEAM may be any stored team here, while Run_Depth_Chart stops at MAX_LEAGUE_TEAMS - 1.
    if (!Split_Arguments("player", args, {{"--game", TOOL_TEXT, 0, 0}}, &a) || a.plain.size() != 3 ||
        !Get_Plain_Number(a, 1, 0, TOTAL_NUMBER_OF_TEAMS - 1, &team) ||
        !Get_Plain_Number(a, 2, 0, PLAYERS_PER_TEAM - 1, &slot)) {
        std::fprintf(stderr, "usage: reviz-tool player FILE TEAM SLOT [--game DIR]\n");
        return 2;
    }
    if (!Enter_Game_Folder("player", a) || !Load_League("player", a.plain[0]))
        return 1;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    if (!Is_Valid_Player(t, s)) {
        std::fprintf(stderr, "player: no player in team %ld slot %ld\n", team, slot);
        return 1;
    }
    char name[FULL_NAME_SIZE];
    Get_Player_Full_Name(t, s, name);
    char position[8];
    Get_Player_Position_Name(position, t, s);
    std::printf("name: %s\n", name);
    std::printf("position: %s\n", position);
    std::printf("age: %d\n", Get_Player_Age(t, s));
    // The value reads the overall first, which draws new ratings for a player below 25.
    int value = Get_Player_Value(t, s);
    std::printf("overall: %d\n", static_cast<int>(Get_Player_Overall_Rating(t, s)));
    std::printf("potential: %d\n", static_cast<int>(Get_Player_Potential(t, s)));
    std::printf("value: %d\n", value);
    std::printf("salary: %d\n", Get_Player_Vital_Stat(t, s, VITAL_SALARY));
    std::printf("bonus: %d\n", Get_Player_Vital_Stat(t, s, VITAL_SIGNING_BONUS));
    std::printf("years: %d\n", Get_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT));
    // Printed last, so these are the ratings as the reads above left them; for a player below 25
    // they can differ from those in the file.
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        std::printf("rating.%s: %.1f\n", Rating_Key(n).c_str(), static_cast<double>(Get_Player_Rating(t, s, n)));
    return 0;
}

// The roster in depth-chart order; a starter's line ends with the position his slot needs.
int Run_Depth_Chart(const std::vector<std::string>& args) {
    Tool_Args a;
    long team = 0;
    if (!Split_Arguments("depth-chart", args, {{"--game", TOOL_TEXT, 0, 0}}, &a) || a.plain.size() != 2 ||
        !Get_Plain_Number(a, 1, 0, MAX_LEAGUE_TEAMS - 1, &team)) {
        std::fprintf(stderr, "usage: reviz-tool depth-chart FILE TEAM [--game DIR]\n");
        return 2;
    }
    if (!Enter_Game_Folder("depth-chart", a) || !Load_League("depth-chart", a.plain[0]))
        return 1;
    if (!Is_Active_Team(static_cast<int>(team))) {
        std::fprintf(stderr, "depth-chart: no team %ld in this league\n", team);
        return 1;
    }
    TNUM t = static_cast<TNUM>(team);
    // Reorders the roster in memory, which is why the loop below can take slot numbers as chart
    // order. This command does not save the league.
    Auto_Set_Team_Depth_Chart(t);
    int players = Get_Number_Of_Players(t);
    // Per unit, one counter runs down the starters still to come while the other runs up the
    // starting slots. Were a unit to have 11 starters, its first player would take slot 0 and
    // leave 10, its eleventh slot 10 and leave 0, and its twelfth would print as a reserve. The
    // constants are copied because the counters change.
    int starters_left[3] = {UNIT_STARTERS[0], UNIT_STARTERS[1], UNIT_STARTERS[2]};
    int unit_slot[3] = {0, 0, 0};
    for (int s = 0; s < players; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        char position[8];
        Get_Player_Position_Name(position, t, slot);
        char name[FULL_NAME_SIZE];
        Get_Player_Full_Name(t, slot, name);
        int unit = Get_Position_Unit(t, slot);
        // The range test comes first because the unit indexes both counter arrays; a player of
        // another unit prints without a needed position.
        if (unit >= 0 && unit <= 2 && starters_left[unit] > 0) {
            // String-table entries 59..73 are the position abbreviations.
            std::printf("%2d %-2s %-31s %s\n", s, position, name,
                        Get_String_Table_Text(59 + Get_Unit_Slot_Position(t, unit, unit_slot[unit])));
            --starters_left[unit];
            ++unit_slot[unit];
        } else {
            std::printf("%2d %-2s %s\n", s, position, name);
        }
    }
    std::printf("kick returner: %d\npunt returner: %d\n", Get_Team_Returner(t, 0), Get_Team_Returner(t, 1));
    return 0;
}

const Tool_Command make_class_command("make-class", "--year Y --teams N --seed S [--game DIR]", Run_Make_Class);
const Tool_Command depth_chart_command("depth-chart", "FILE TEAM [--game DIR]", Run_Depth_Chart);
const Tool_Command player_command("player", "FILE TEAM SLOT [--game DIR]", Run_Player);

}  // namespace
