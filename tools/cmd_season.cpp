// The season subcommands of reviz-tool:
//   make-schedule FILE --year Y --seed S          builds and prints the regular season of year Y
//   play-season FILE --seed S --out OUT [--weather] plays from the current week to the champion
//   play-weeks FILE --weeks N --seed S --out OUT  plays one span, as the Play menu would
// The play commands take --answer yes|no (repeatable): the answers of the questions the
// span asks, in order ("Begin College Draft?" after the champion); unanswered questions
// take their default button. A play-weeks refused because the league's last season is over
// (no season can follow it) prints "last-season: <the sentence of the Last Season box>",
// still saves OUT (the play closed the season: its reports and yearly records) and exits
// with 3.
// The league is loaded from FILE (any saved game or fixture); make-schedule saves nothing.
// The play commands write every game's box score and recap into "Output" of the working
// folder, as the game does; --reload-ratings turns on the reload of a new season's
// ratings file, a switch of the run that is off unless given. play-season --weather also
// counts the finished games' weather by the home stadium's kind (open, domed, convertible):
// the games played indoors (wind -1), those outdoors below 55 degrees, the title games
// indoors in an open stadium, and the games of flurries, sleet and snow.
// A play command whose span left a scheduled game unplayed for want of a game record, or
// that leaves the season's calendar run out without a champion, prints "stopped: ...",
// saves OUT all the same and exits with 4: the league cannot go on.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/game_files.h"
#include "engine/game_weather.h"
#include "league/game_date.h"
#include "league/text_utils.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "season/new_season.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"
#include "season/season_rules.h"
#include "season/week_games.h"
#include "tools/play_endings.h"
#include "tools/seeded_load.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {

struct Season_Options {
    std::string file;
    long year = -1;
    long seed = -1;
    long weeks = -100;
    std::string out;
    bool reload_ratings = false;
    bool keep_control = false;
    bool weather = false;
    std::vector<int> answers;
    bool bad_answer = false;
};

// Options of the form --name VALUE and one file name; false (with a message) on anything
// else, an option the command does not take (one not in `takes`) among them.
bool Parse_Options(const char* command, const std::vector<std::string>& args, std::initializer_list<const char*> takes,
                   Season_Options* options) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.empty_is_plain = false;
    if (!Read_Tool_Args(args,
                        {{"--year", TOOL_NUMBER, 1900, 2200},
                         {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl},
                         {"--weeks", TOOL_NUMBER, 1, 200},
                         {"--out", TOOL_TEXT, 0, 0},
                         {"--reload-ratings", TOOL_SWITCH, 0, 0},
                         {"--keep-control", TOOL_SWITCH, 0, 0},
                         {"--weather", TOOL_SWITCH, 0, 0},
                         {"--answer", TOOL_TEXT, 0, 0}},
                        rules, &a)) {
        Print_Tool_Args_Fault(command, a, "bad argument");
        return false;
    }
    for (const Tool_Given_Option& given : a.given) {
        bool taken = false;
        for (const char* name : takes)
            taken = taken || given.name == name;
        if (!taken) {
            std::fprintf(stderr, "%s: bad argument %s\n", command, given.name.c_str());
            return false;
        }
    }
    options->file = a.plain.empty() ? "" : a.plain[0];
    Get_Tool_Number(a, "--year", &options->year);
    Get_Tool_Number(a, "--seed", &options->seed);
    Get_Tool_Number(a, "--weeks", &options->weeks);
    options->out = Get_Tool_Text(a, "--out");
    options->reload_ratings = Has_Tool_Option(a, "--reload-ratings");
    options->keep_control = Has_Tool_Option(a, "--keep-control");
    options->weather = Has_Tool_Option(a, "--weather");
    for (const Tool_Given_Option& given : a.given) {
        if (given.name != "--answer")
            continue;
        if (given.text == "yes")
            options->answers.push_back(IDYES);
        else if (given.text == "no")
            options->answers.push_back(IDNO);
        else
            options->bad_answer = true;
    }
    return true;
}

void Print_Schedule() {
    int teams = Get_Number_Of_Teams();
    int first_playoff_week = Get_Season_Calendar_Value(0);
    for (int week = 0; week < first_playoff_week; ++week) {
        std::string line;
        for (int team = 0; team < teams; ++team) {
            int code = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
            if (code > 0)
                line += " " + std::to_string(code - 1) + "@" + std::to_string(team);
        }
        std::printf("week %d:%s\n", week, line.c_str());
    }
    for (int team = 0; team < teams; ++team) {
        char abbreviation[TEAM_STRING_SIZE];
        Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
        int home = Count_Team_Home_Games(team);
        int away = Count_Team_Away_Games(team);
        std::string byes;
        for (int week = 0; week < first_playoff_week; ++week)
            if (Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) == 0)
                byes += (byes.empty() ? "" : ",") + std::to_string(week);
        std::printf("team %d: %s games %d home %d away %d byes %s\n", team, abbreviation, home + away, home, away,
                    byes.empty() ? "-" : byes.c_str());
    }
}

int Run_Make_Schedule(const std::vector<std::string>& args) {
    Season_Options options;
    if (!Parse_Options("make-schedule", args, {"--year", "--seed"}, &options) || options.file.empty() || options.year < 0 ||
        options.seed < 0) {
        std::fprintf(stderr, "usage: reviz-tool make-schedule FILE --year Y --seed S\n");
        return 2;
    }
    if (!Load_Seeded_Game(options.file.c_str(), static_cast<uint32_t>(options.seed))) {
        std::fprintf(stderr, "make-schedule: could not load %s\n", options.file.c_str());
        return 1;
    }
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, static_cast<int>(options.year) - Get_Season_Number());
    Set_Season_Games_For_Year();
    Seed_Random_Number(static_cast<uint32_t>(options.seed));
    int last_week = Make_Season_Schedule();
    std::printf("year: %ld\nteams: %d\ngames per season: %d\n", options.year, Get_Number_Of_Teams(),
                Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON));
    if (last_week == 0) {
        std::printf("schedule: none\n");
        return 1;
    }
    std::printf("first playoff week: %d\n", Get_Season_Calendar_Value(0));
    Print_Schedule();
    return 0;
}

// Loads the league and seeds the generator; false (with a message) when it cannot play.
// Every league team plays computer-run, with nobody left to act as commissioner, unless
    // the file's control is kept.
bool Prepare_Play(const char* command, const Season_Options& options) {
    if (!Load_Seeded_Game(options.file.c_str(), static_cast<uint32_t>(options.seed))) {
        std::fprintf(stderr, "%s: could not load %s\n", command, options.file.c_str());
        return false;
    }
    if (!options.keep_control) {
        Set_All_Teams_Control(CONTROL_COMPUTER);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    }
    if (Get_Game_Engine().play_game == nullptr) {
        std::fprintf(stderr, "%s: no game engine is installed\n", command);
        return false;
    }
    Seed_Random_Number(static_cast<uint32_t>(options.seed));
    for (int answer : options.answers)
        Queue_Message_Box_Answer(answer);
    Set_Game_Files_Written(1);
    Set_Season_Ratings_Reload(options.reload_ratings);
    return true;
}

// Saves OUT; games left without a record since `games_before`, or a season ended without a
// champion, make the run one that could not go on.
int Save_Result(const char* command, const std::string& out, int games_before) {
    int unplayed = Count_Games_Without_Record() - games_before;
    if (unplayed > 0)
        std::printf("stopped: %d scheduled game%s found no game record\n", unplayed, unplayed > 1 ? "s" : "");
    bool no_champion = Season_Ended_Without_Champion();
    if (no_champion)
        Print_No_Champion_Line();
    if (Save_Game(out.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "%s: could not save %s\n", command, out.c_str());
        return 1;
    }
    std::printf("saved: %s\n", out.c_str());
    return unplayed > 0 || no_champion ? STOPPED_EXIT : 0;
}

void Print_Standings() {
    int teams = Get_Number_Of_Teams();
    for (int division = 0; division < NUMBER_OF_DIVISIONS; ++division) {
        if (Count_Division_Teams(division) == 0)
            continue;
        char name[TEXT_BUFFER_SIZE];
        Get_Division_Name(division, name);
        std::printf("division %s:\n", name);
        for (int place = 0; place < DIVISION_PLACES; ++place)
            for (int team = 0; team < teams; ++team)
                if (Get_Team_Division(team) == division && Get_Team_Division_Standing(team) == place) {
                    char full[TEXT_BUFFER_SIZE];
                    Get_Team_Full_Name(team, full);
                    std::printf("  %s %d-%d-%d\n", full, Get_Team_Current_Wins(team), Get_Team_Current_Losses(team),
                                Get_Team_Current_Ties(team));
                }
    }
}

void Print_Playoffs() {
    const int rounds[][2] = {{0, 8}, {16, 4}, {24, 2}, {28, 1}};
    for (int r = 0; r < 4; ++r) {
        std::string line;
        for (int k = 0; k < rounds[r][1]; ++k) {
            int a = rounds[r][0] + 2 * k;
            int first = Get_Playoff_Team(a), second = Get_Playoff_Team(a + 1);
            if (first == NO_TEAM || second == NO_TEAM)
                continue;
            char x[TEXT_BUFFER_SIZE], y[TEXT_BUFFER_SIZE];
            Get_Team_Full_Name(first, x);
            Get_Team_Full_Name(second, y);
            line += std::string(line.empty() ? "" : "; ") + x + " " + std::to_string(Get_Playoff_Score(a)) + " - " +
                    y + " " + std::to_string(Get_Playoff_Score(a + 1));
        }
        if (!line.empty())
            std::printf("round %d: %s\n", r + 1, line.c_str());
    }
    char champion[TEXT_BUFFER_SIZE] = "none";
    int slot = Get_Champion_Slot();
    if (Get_Playoff_Team(slot) != NO_TEAM)
        Get_Team_Full_Name(Get_Playoff_Team(slot), champion);
    std::printf("champion: %s\n", champion);
}

// The weather of every finished game, counted by the engine's own play_game wrapped; the
// count reads the record only, so the games draw as they would without it.
// The season calendar's value of the title game's week (one past its index).
constexpr int CALENDAR_TITLE_GAME = 4;

struct Weather_Counts {
    long games[3] = {0, 0, 0}, indoors[3] = {0, 0, 0}, outdoors_below_55[3] = {0, 0, 0};
    long title_indoors_open = 0, flurries = 0, sleet = 0, snow = 0;
};
Weather_Counts weather_counts;
Game_Engine counted_engine;

int Play_Counted_Game(int home, int visitor, int week, GAME_STRUCTURE* game) {
    int finished = counted_engine.play_game(home, visitor, week, game);
    if (!finished)
        return finished;
    int kind = std::clamp(Get_Team_Stadium_Stat(home, STADIUM_STRUCTURE), 0, 2);
    bool indoors = game->wind_speed < 0;
    ++weather_counts.games[kind];
    if (indoors) {
        ++weather_counts.indoors[kind];
        if (kind == 0 && week + 1 == Get_Season_Calendar_Value(CALENDAR_TITLE_GAME))
            ++weather_counts.title_indoors_open;
    } else if (game->temperature < 55) {
        ++weather_counts.outdoors_below_55[kind];
    }
    switch (Get_Weather_Type(game)) {
    case WEATHER_FLURRIES: ++weather_counts.flurries; break;
    case WEATHER_SLEET: ++weather_counts.sleet; break;
    case WEATHER_SNOW: ++weather_counts.snow; break;
    default: break;
    }
    return finished;
}

void Print_Weather_Counts() {
    const char* kinds[3] = {"open", "domed", "convertible"};
    for (int kind = 0; kind < 3; ++kind) {
        std::printf("weather-%s-games: %ld\n", kinds[kind], weather_counts.games[kind]);
        std::printf("weather-%s-indoors: %ld\n", kinds[kind], weather_counts.indoors[kind]);
        std::printf("weather-%s-outdoors-below-55: %ld\n", kinds[kind], weather_counts.outdoors_below_55[kind]);
    }
    std::printf("weather-open-indoors-title-game: %ld\n", weather_counts.title_indoors_open);
    std::printf("weather-flurries: %ld\nweather-sleet: %ld\nweather-snow: %ld\n", weather_counts.flurries,
                weather_counts.sleet, weather_counts.snow);
}

int Run_Play_Season(const std::vector<std::string>& args) {
    Season_Options options;
    if (!Parse_Options("play-season", args, {"--seed", "--out", "--reload-ratings", "--keep-control", "--answer", "--weather"},
                       &options) ||
        options.file.empty() || options.seed < 0 || options.out.empty() || options.bad_answer) {
        std::fprintf(stderr,
                     "usage: reviz-tool play-season FILE --seed S --out OUT [--reload-ratings] [--keep-control] "
                     "[--answer yes|no] [--weather]\n");
        return 2;
    }
    if (!Prepare_Play("play-season", options))
        return 1;
    int games_without_record = Count_Games_Without_Record();
    if (options.weather) {
        counted_engine = Get_Game_Engine();
        Game_Engine counting = counted_engine;
        counting.play_game = Play_Counted_Game;
        Install_Game_Engine(counting);
    }
    // Spans of the Play menu's "rest of season" until the champion is known; a span that
    // moves nothing (no schedule, the off-season) ends the run.
    while (!Season_Is_Over()) {
        int week = Get_Week_Index();
        Play_Weeks(22);
        if (Get_Week_Index() == week)
            break;
    }
    std::printf("week: %d\n", Get_Week_Index());
    Print_Standings();
    Print_Playoffs();
    if (options.weather) {
        Install_Game_Engine(counted_engine);
        Print_Weather_Counts();
    }
    return Save_Result("play-season", options.out, games_without_record);
}

int Run_Play_Weeks(const std::vector<std::string>& args) {
    Season_Options options;
    if (!Parse_Options("play-weeks", args, {"--weeks", "--seed", "--out", "--reload-ratings", "--keep-control", "--answer"},
                       &options) ||
        options.file.empty() || options.seed < 0 || options.out.empty() || options.weeks == -100 ||
        options.bad_answer) {
        std::fprintf(stderr, "usage: reviz-tool play-weeks FILE --weeks N --seed S --out OUT [--reload-ratings] "
                             "[--keep-control] [--answer yes|no]\n");
        return 2;
    }
    if (!Prepare_Play("play-weeks", options))
        return 1;
    size_t shown = Get_Headless_Messages().size();
    int games_without_record = Count_Games_Without_Record();
    Play_Weeks(static_cast<int>(options.weeks));
    std::printf("week: %d\nseason over: %d\n", Get_Week_Index(), Season_Is_Over());
    bool refused = Is_Last_Season_Refusal(shown);
    if (refused)
        Print_Last_Season_Line();
    int saved = Save_Result("play-weeks", options.out, games_without_record);
    return saved == 0 && refused ? LAST_SEASON_EXIT : saved;
}

const Tool_Command play_season_command("play-season",
                                       "FILE --seed S --out OUT [--reload-ratings] [--keep-control] [--answer yes|no] "
                                       "[--weather]",
                                       Run_Play_Season);
const Tool_Command play_weeks_command(
    "play-weeks", "FILE --weeks N --seed S --out OUT [--reload-ratings] [--keep-control] [--answer yes|no]",
    Run_Play_Weeks);
const Tool_Command make_schedule_command("make-schedule", "FILE --year Y --seed S", Run_Make_Schedule);
}  // namespace
