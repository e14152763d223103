// reviz-tool play-game FILE --home T --visitor T --seed S [--week W] [--record OUT]
// [--files] [--watch [--pbp]]: loads a league, sets up a span of play as the season driver
// would for week W (the league's current week by default), plays one game between the two
// teams (a number or an abbreviation) and reports the final score, the snaps run, the
// overtime periods, each side's team totals and the players' game lines.
// --record writes the finished game record's bytes; --files the box score and the recap.
// --watch plays the game as a watched one, the computer calling both sides' plays, and
// --pbp prints its commentary line by line as the game goes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/commentary_text.h"
#include "engine/default_playbooks.h"
#include "engine/game_driver.h"
#include "engine/game_files.h"
#include "engine/game_over.h"
#include "engine/game_view.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "tools/game_totals.h"
#include "tools/seeded_load.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// The league's running averages the engine calibrates against, at their values before any
// game of a season is played.
constexpr int CALIBRATION_DEFAULTS[4] = {420, 625, 1120, 2350};

// The team an option names: a number or an abbreviation.
int Find_Team(const Tool_Args& a, const char* option) {
    std::string text = Get_Tool_Text(a, option);
    long number;
    if (Get_Tool_Text_Number(a, option, 0, MAX_LEAGUE_TEAMS - 1, &number))
        return Is_Active_Team(static_cast<int>(number)) ? static_cast<int>(number) : -1;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < MAX_LEAGUE_TEAMS && teams > 0; ++team) {
        if (!Is_Active_Team(team))
            continue;
        char abbreviation[TEAM_STRING_SIZE];
        Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
        if (abbreviation[0] && Find_Text_No_Case(abbreviation, text.c_str()) == 0 && text.size() == std::strlen(abbreviation))
            return team;
    }
    return -1;
}

int Find_Free_Game_Record() {
    for (int n = 0; n < NUMBER_OF_GAME_RECORDS; ++n)
        if (!Is_Game_Index_Played(n))
            return n;
    return -1;
}

// A league made without playbooks (a test fixture) plays from the default playbook.
void Give_Playbook_If_Empty(int team) {
    for (int play = 0; play < STORED_OFFENSIVE_PLAYS; ++play)
        if (Get_Offensive_Play_Record(team, play)->name[0])
            return;
    Reset_Team_Playbooks(team);
}

int Count_Overtime_Periods(const GAME_STRUCTURE* game) {
    int beyond = game->elapsed - REGULATION_SECONDS;
    if (beyond <= 0)
        return 0;
    int length = Get_Overtime_Period_Length(game);
    return (beyond + length - 1) / length;
}

std::string Abbreviation(int team) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, TEAM_ABBREVIATION);
    return text;
}

// The games page of a watched game, as a tool has it: a page that draws nothing. Shown,
// it is the page the game asks for; a wait for the continue click is answered at once.
// Both sides' calls come from the computer, so no wait for a call ever starts.
void Show_Headless_Page(int page) {
    Set_User_Preference(PREFERENCE_NEWS_PAGE, page);
}

void Answer_Headless_Waits() {
    if (Get_User_Preference(PREFERENCE_WAITING_FOR_CLICK))
        Set_User_Preference(PREFERENCE_WAITING_FOR_CLICK, 0);
}

// A play's commentary lines, printed when the next play begins (its first line) and after
// the game, each play after a blank line: a line that gives way to a score's call or the end
// of a period is not printed. A line told for a slot replaces the lines from that slot on.
std::vector<std::string> play_lines;

void Print_Play_Lines() {
    if (play_lines.empty())
        return;
    std::putchar('\n');
    for (const std::string& line : play_lines)
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    play_lines.clear();
}

void Print_Commentary_Line(int slot, const char* text) {
    if (slot == 0)
        Print_Play_Lines();
    play_lines.resize(std::min<std::size_t>(play_lines.size(), static_cast<std::size_t>(slot)));
    play_lines.emplace_back(text);
}

// Flags the game's week for play-by-play and lets the computer call both sides; false
// when neither team has a game that week to carry the flag.
bool Set_Up_Watched_Game(int home, int visitor, int week) {
    Set_Calendar_PBP_Flag(home, week, 1);
    Set_Calendar_PBP_Flag(visitor, week, 1);
    GAME_STRUCTURE probe{};
    probe.home = static_cast<TNUM>(home);
    probe.visitor = static_cast<TNUM>(visitor);
    if (!Is_Watched_Game(&probe))
        return false;
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE, 1);
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE, 1);
    Shell_Services page;
    page.show_news_page = Show_Headless_Page;
    page.pump_messages = Answer_Headless_Waits;
    Install_Shell_Services(page);
    return true;
}

int Run_Play_Game(const std::vector<std::string>& args) {
    Tool_Args a;
    if (!Read_Tool_Args(args,
                        {{"--home", TOOL_TEXT, 0, 0},
                         {"--visitor", TOOL_TEXT, 0, 0},
                         {"--record", TOOL_TEXT, 0, 0},
                         {"--files", TOOL_SWITCH, 0, 0},
                         {"--watch", TOOL_SWITCH, 0, 0},
                         {"--pbp", TOOL_SWITCH, 0, 0},
                         {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl},
                         {"--week", TOOL_NUMBER, 0, WEEKS_PER_SCHEDULE - 1}},
                        Tool_Args_Rules(), &a)) {
        Print_Tool_Args_Fault("play-game", a, "unknown argument", {{"--seed", "seed"}, {"--week", "week"}});
        return 2;
    }
    std::string file = a.plain.empty() ? "" : a.plain[0];
    std::string home_text = Get_Tool_Text(a, "--home"), visitor_text = Get_Tool_Text(a, "--visitor");
    std::string record_path = Get_Tool_Text(a, "--record");
    bool write_files = Has_Tool_Option(a, "--files"), watch = Has_Tool_Option(a, "--watch");
    bool print_commentary = Has_Tool_Option(a, "--pbp");
    long seed = -1, week = -1;
    Get_Tool_Number(a, "--seed", &seed);
    Get_Tool_Number(a, "--week", &week);
    if (file.empty() || home_text.empty() || visitor_text.empty() || seed < 0 || (print_commentary && !watch)) {
        std::fprintf(stderr, "usage: reviz-tool play-game FILE --home T --visitor T --seed S [--week W] [--record OUT] "
                             "[--files] [--watch [--pbp]]\n");
        return 2;
    }
    // The box score and recap go to Output/ only when asked for.
    Set_Game_Files_Written(write_files ? 1 : 0);
    if (!Load_Seeded_Game(file.c_str(), static_cast<uint32_t>(seed))) {
        std::fprintf(stderr, "play-game: could not load %s\n", file.c_str());
        return 1;
    }
    int home = Find_Team(a, "--home");
    int visitor = Find_Team(a, "--visitor");
    if (home < 0 || visitor < 0 || home == visitor) {
        std::fprintf(stderr, "play-game: no such pair of teams: %s at %s\n", visitor_text.c_str(), home_text.c_str());
        return 2;
    }
    if (week < 0)
        week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    if (week >= Get_Season_Calendar_Value(0)) {
        std::fprintf(stderr, "play-game: week %ld is not a regular-season week\n", week);
        return 2;
    }
    int record = Find_Free_Game_Record();
    if (record < 0) {
        std::fprintf(stderr, "play-game: every game record holds a finished game\n");
        return 1;
    }
    Give_Playbook_If_Empty(home);
    Give_Playbook_If_Empty(visitor);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, static_cast<int>(week));
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_User_Preference(PREFERENCE_CURRENT_GAME_RECORD, record);
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, static_cast<int>(week) + 1);
    if (watch && !Set_Up_Watched_Game(home, visitor, static_cast<int>(week))) {
        std::fprintf(stderr, "play-game: neither team has a game in week %ld to watch\n", week);
        return 2;
    }
    for (int n = 0; n < 4; ++n)
        if (Get_Universe_Short(n) == 0)
            Set_Universe_Short(n, CALIBRATION_DEFAULTS[n]);
    Seed_Random_Number(static_cast<uint32_t>(seed));
    GAME_STRUCTURE* game = Get_Game_Record(record);
    if (print_commentary)
        Set_PBP_Line_Listener(Print_Commentary_Line);
    if (Play_Game(home, visitor, static_cast<int>(week), game))
        Finish_Game(game, static_cast<int>(week));
    Set_PBP_Line_Listener(nullptr);
    Print_Play_Lines();
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
    if (!Is_Game_Over(game)) {
        std::fprintf(stderr, "play-game: the game did not finish\n");
        return 1;
    }
    if (!record_path.empty()) {
        FILE* out = std::fopen(record_path.c_str(), "wb");
        if (!out || std::fwrite(game, sizeof *game, 1, out) != 1) {
            std::fprintf(stderr, "play-game: could not write %s\n", record_path.c_str());
            if (out)
                std::fclose(out);
            return 1;
        }
        std::fclose(out);
    }
    if (print_commentary)
        std::putchar('\n');
    std::printf("final: %s %d %s %d\n", Abbreviation(visitor).c_str(), game->score[0], Abbreviation(home).c_str(),
                game->score[1]);
    std::printf("snaps: %d\n", Get_Snaps_Run());
    std::printf("overtime-periods: %d\n", Count_Overtime_Periods(game));
    Print_Game_Side_Totals("visitor", Get_Game_Side_Totals(game, 0));
    Print_Game_Side_Totals("home", Get_Game_Side_Totals(game, 1));
    Print_Game_Player_Lines(game);
    return 0;
}

const Tool_Command play_game_command("play-game",
                                     "FILE --home T --visitor T --seed S [--week W] [--record OUT] [--files] [--watch [--pbp]]",
                                     Run_Play_Game);
}  // namespace
