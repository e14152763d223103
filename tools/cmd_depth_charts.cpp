// reviz-tool depth-lines FILE TEAM [--row R] [--game DIR]: every list row of the three
// depth-chart dialogs of a team, sorted by unit in memory, and what the dialogs judge.
// reviz-tool convert-position FILE TEAM SLOT --to POS [--out OUT]: one position change
// with each rating before and after.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/depth_charts.h"
#include "dialogs/position_change.h"
#include "frontoffice/depth_chart.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
constexpr const char* DEPTH_LINES_USAGE = "depth-lines FILE TEAM [--row R] [--game DIR]";
constexpr const char* CONVERT_USAGE = "convert-position FILE TEAM SLOT --to POS [--out OUT]";

int Usage(const char* usage) {
    std::fprintf(stderr, "usage: reviz-tool %s\n", usage);
    return 2;
}

// Holds the rules both commands share: options start with "--" and more than one plain argument is
// allowed.
bool Read_Args(const std::vector<std::string>& args, std::initializer_list<Tool_Option> known, Tool_Args* out) {
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    rules.one_plain = false;
    return Read_Tool_Args(args, known, rules, out);
}

// Callers must have checked that a FILE was given, since the first plain argument is read without
// a test. convert-position does not know --game, so for it the folder step does nothing.
bool Load(const char* command, const Tool_Args& a) {
    if (const Tool_Given_Option* folder = Find_Tool_Option(a, "--game")) {
        // The folder is entered before the file is opened, so a relative FILE is looked for inside
        // DIR.
        if (chdir(folder->text.c_str()) != 0) {
            std::fprintf(stderr, "%s: no game folder %s\n", command, folder->text.c_str());
            return false;
        }
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "%s: could not load %s\n", command, a.plain[0].c_str());
        return false;
    }
    return true;
}

// The line as a list shows it: the tab that ends the last column dropped, the others " | ".
std::string Shown(const char* line) {
    std::string text(line);
    // One tab at most is dropped: "A\tB\t" becomes "A | B", while an empty last column before it
    // still shows its separator.
    if (!text.empty() && text.back() == '\t')
        text.pop_back();
    std::string out;
    for (char c : text)
        out += c == '\t' ? std::string(" | ") : std::string(1, c);
    return out;
}

// slot_of gives the roster slot for a row, and a negative one after the last row, which is what
// ends the loop; an empty list prints nothing.
void Print_Rows(const char* key, int team, int (*slot_of)(int team, int row), bool defense) {
    char line[DEPTH_LINE_SIZE];
    for (int row = 0;; ++row) {
        int slot = slot_of(team, row);
        if (slot < 0)
            break;
        if (defense)
            Format_Defense_List_Line(team, slot, line);
        else
            Format_Depth_Chart_Line(team, slot, line);
        std::printf("%s.%d: %s\n", key, row, Shown(line).c_str());
    }
}

void Print_Returner(const char* key, int team, int kind) {
    // A negative slot means no returner is shown, and the key is still printed with "none" so that
    // it is present for every team.
    int slot = Get_Shown_Returner(team, kind);
    if (slot < 0) {
        std::printf("%s: none\n", key);
        return;
    }
    char line[DEPTH_LINE_SIZE];
    Format_Returner_Line(team, slot, line, kind);
    std::printf("%s: %d | %s\n", key, slot, line);
}

int Run_Depth_Lines(const std::vector<std::string>& args) {
    Tool_Args a;
    long team = 0, row = 0;
    if (!Read_Args(args, {{"--row", TOOL_NUMBER, 0, 3}, {"--game", TOOL_TEXT, 0, 0}}, &a) || a.plain.size() != 2 ||
        !Get_Plain_Number(a, 1, 0, MAX_LEAGUE_TEAMS - 1, &team))
        return Usage(DEPTH_LINES_USAGE);
    // row stays 0 when the option is absent.
    Get_Tool_Number(a, "--row", &row);
    if (!Load("depth-lines", a))
        return 1;
    int t = static_cast<int>(team);
    if (!Is_Active_Team(t)) {
        std::fprintf(stderr, "depth-lines: no team %ld in this league\n", team);
        return 1;
    }
    // Sorted before any slot is looked up, because a slot number taken earlier could point to
    // another player afterwards. The new order stays in memory; this command does not save.
    Sort_Roster_By_Unit(t);
    // --row reaches the dialogs' code through this preference, so it is set before the first row
    // is asked for.
    Set_User_Preference(PREFERENCE_STAT_PERIOD, static_cast<int>(row));
    // The middle argument picks the list, 0 for the first and 1 for the reserves. The lambdas
    // capture nothing, which is what lets them be passed as plain function pointers.
    Print_Rows("offense", t, [](int tm, int r) { return Get_Offense_Row_Slot(tm, 0, r); }, false);
    Print_Rows("offense-reserve", t, [](int tm, int r) { return Get_Offense_Row_Slot(tm, 1, r); }, false);
    Print_Rows("defense", t, [](int tm, int r) { return Get_Defense_Row_Slot(tm, 0, r); }, true);
    Print_Rows("defense-reserve", t, [](int tm, int r) { return Get_Defense_Row_Slot(tm, 1, r); }, true);
    Print_Rows("kicking", t, Get_Special_Teams_Row_Slot, false);
    char text[TEXT_BUFFER_SIZE];
    std::printf("personnel: %s\n", PERSONNEL_NAMES[Get_Depth_Offensive_Set(t)]);
    Get_Run_Pass_Balance_Text(Get_Depth_Run_Pass_Balance(t), text);
    std::printf("balance: %s\n", text);
    std::printf("scheme: %s\n", DEFENSIVE_FRONT_NAMES[Get_Depth_Defensive_Front(t)]);
    // The result is used as a position number and not as a roster slot: it goes straight to
    // Get_Position_Name, and a negative value means that no misfit was found.
    int misfit = Find_Misplaced_Player(t);
    if (misfit >= 0)
        Get_Position_Name(misfit, text);
    std::printf("offense-misfit: %s\n", misfit >= 0 ? text : "none");
    // The defense and kicking checks are printed as the bare numbers they return, unlike the
    // offense one, which is named.
    std::printf("defense-misfit: %d\n", Check_Defense_Unit(t));
    std::printf("kicking-misfit: %d\n", Check_Kicking_Unit(t));
    std::printf("eligible-returners: %d\n", Count_Eligible_Returners(t));
    Print_Returner("kick-returner", t, 0);
    Print_Returner("punt-returner", t, 1);
    std::printf("fitting-plays: %d\n", Count_Fitting_Defensive_Plays(t));
    return 0;
}

int Run_Convert_Position(const std::vector<std::string>& args) {
    Tool_Args a;
    long team = 0, slot = 0, to = 0;
    if (!Read_Args(args, {{"--to", TOOL_NUMBER, 0, 14}, {"--out", TOOL_TEXT, 0, 0}}, &a) || a.plain.size() != 3 ||
        !Get_Plain_Number(a, 1, 0, TOTAL_NUMBER_OF_TEAMS - 1, &team) ||
        !Get_Plain_Number(a, 2, 0, PLAYERS_PER_TEAM - 1, &slot) || !Get_Tool_Number(a, "--to", &to))
        return Usage(CONVERT_USAGE);
    if (!Load("convert-position", a))
        return 1;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    if (!Is_Valid_Player(t, s)) {
        std::fprintf(stderr, "convert-position: no player in team %ld slot %ld\n", team, slot);
        return 1;
    }
    // Read before the conversion, for the group test and for the "from" line.
    int from = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
    int group = Get_Conversion_Group(from);
    char from_name[TEXT_BUFFER_SIZE], to_name[TEXT_BUFFER_SIZE];
    Get_Position_Name(from, from_name);
    Get_Position_Name(static_cast<int>(to), to_name);
    // The negative group is tested first, so two positions that both belong to no group do not
    // pass as a match. A refusal gives exit code 2, as bad arguments do.
    if (group < 0 || Get_Conversion_Group(static_cast<int>(to)) != group) {
        std::fprintf(stderr, "convert-position: a %s cannot become a %s\n", from_name, to_name);
        return 2;
    }
    // The ratings are copied now because the conversion changes the player in place and the old
    // values could not be read afterwards.
    float before[NUMBER_OF_RATINGS];
    for (int r = 0; r < NUMBER_OF_RATINGS; ++r)
        before[r] = Get_Player_Rating(t, s, r);
    Convert_Player_Position(static_cast<int>(team), static_cast<int>(slot), static_cast<int>(to));
    char name[FULL_NAME_SIZE];
    Get_Player_Full_Name(t, s, name);
    std::printf("player: %s\nfrom: %s\nto: %s\ngroup: %d\n", name, from_name, to_name, group);
    for (int r = 0; r < NUMBER_OF_RATINGS; ++r)
        std::printf("rating.%d: %.3f -> %.3f\n", r, static_cast<double>(before[r]),
                    static_cast<double>(Universe.teams[t].players[s].ratings[r]));
    // Without --out the change is shown but kept in memory only, which makes the command a trial
    // run.
    if (Has_Tool_Option(a, "--out")) {
        std::string out = Get_Tool_Text(a, "--out");
        if (Save_Game(out.c_str(), nullptr) != 0) {
            std::fprintf(stderr, "convert-position: could not save %s\n", out.c_str());
            return 1;
        }
        std::printf("saved: %s\n", out.c_str());
    }
    return 0;
}
}  // namespace

// The offsets skip the name and its blank: 12 for "depth-lines " and 17 for "convert-position " on
// the next line.
const Tool_Command depth_lines_command("depth-lines", DEPTH_LINES_USAGE + 12, Run_Depth_Lines);
const Tool_Command convert_position_command("convert-position", CONVERT_USAGE + 17, Run_Convert_Position);
