// Playing a week's games. A game whose record is already finished is never played again,
// so a second call in the same week (or a resumed save) plays only what is left, the
// interrupted game first in its own record. A game without a usable record is left open,
// logged and told in a box once a span: an index of 300 or worse would otherwise be stored
// in both schedules and read back as a game record, and the season cannot go on.
#include "season/week_games.h"

#include "engine/defensive_play_calling.h"
#include "engine/game_driver.h"
#include "engine/game_view.h"
#include "engine/offensive_play_calling.h"
#include "frontoffice/game_settlement.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_totals.h"
#include "league/text_utils.h"
#include "league/player.h"
#include "season/playoffs.h"
#include "season/score_ticker.h"

namespace {
constexpr int SHORT_TARGET_WEEK = 8;
constexpr int CALENDAR_PAGE = 40036;
constexpr int CATEGORY_RUSHING = 0;
constexpr int CATEGORY_PASSING = 3;

// The real engine unless a test puts a quicker one in its place.
Game_Engine game_engine = {Play_Game, Finish_Game, Draw_Game_Scoreboard, Call_Offensive_Play, Find_Defensive_Play};

int Play_One_Game(int home, int visitor, int week, GAME_STRUCTURE* game) {
    if (game_engine.play_game == nullptr) {
        Log_Message("Play_Todays_Games(): no game engine; %d at %d in week %d left open", visitor, home, week);
        return 0;
    }
    if (Get_Calendar_PBP_Flag(visitor, week) != 0 || Get_Calendar_PBP_Flag(home, week) != 0)
        return game_engine.play_game(home, visitor, week, game);
    // An unwatched game asks the standings on late-season snaps (is the game decided?);
    // nothing but this game's own record changes while it is played.
    Finished_Results_Scope results;
    return game_engine.play_game(home, visitor, week, game);
}

// The record a week's game is played in, or -1 when there is none to use.
int Choose_Game_Record() {
    int record = Get_User_Preference(PREFERENCE_WEEK_UNDER_WAY) != 0 ? Get_User_Preference(PREFERENCE_CURRENT_GAME_RECORD)
                                                                    : Count_Played_Games();
    return record >= 0 && record < NUMBER_OF_GAME_RECORDS ? record : NO_GAME_RECORD;
}

// The visitor of the home team's game of the week when it is still to be played, else
// NO_TEAM.
int Open_Game_Visitor(int home, int week) {
    int code = week < WEEKS_PER_SCHEDULE ? Get_Team_Schedule_Stat(home, week, SCHEDULE_OPPONENT) : 0;
    if (code <= 0)
        return NO_TEAM;
    int stored = Get_Team_Schedule_Stat(home, week, SCHEDULE_GAME_RECORD);
    bool finished = stored >= 0 && stored < NUMBER_OF_GAME_RECORDS && Is_Game_Index_Played(stored);
    return finished ? NO_TEAM : code - 1;
}

int games_without_record = 0;
bool record_box_shown = false;

void Tell_Game_Without_Record(int home, int visitor, int week) {
    char home_name[TEXT_BUFFER_SIZE], visitor_name[TEXT_BUFFER_SIZE], week_name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(home, home_name);
    Get_Team_Full_Name(visitor, visitor_name);
    Log_Message("Play_Todays_Games(): no game record left for %s at %s in week %d; the game is not played",
                visitor_name, home_name, week);
    ++games_without_record;
    if (record_box_shown)
        return;
    record_box_shown = true;
    Get_Week_Long_Name(week, week_name);
    Show_Notice_Box("No Game Record",
                    "There is no game record left for %s at %s (%s).\n\nA season keeps %d game records and this "
                    "one has used them all, so the game cannot be played and the season cannot go on.",
                    visitor_name, home_name, week_name, NUMBER_OF_GAME_RECORDS);
}

// After a finished game: result, bracket, money, standings, ticker and screen.
void Close_Game(GAME_STRUCTURE* game, int week, int games_today) {
    if (game_engine.finish_game != nullptr)
        game_engine.finish_game(game, week);
    if (week >= Get_Playoff_Base_Week())
        Record_Playoff_Result(game);
    Settle_Game_Finances(game);
    Rebuild_Division_Standings();
    if (Get_Week_Index() < Get_Playoff_Base_Week())
        Seed_Playoffs();
    Set_Ticker_Game_Score(game, games_today);
    Window_Redraw();
    if (game_engine.draw_scoreboard != nullptr)
        game_engine.draw_scoreboard(game);
    Pump_Messages();
}

bool Span_Stopped() {
    return Get_User_Preference(PREFERENCE_SPAN_RUNNING) == 0 ||
           Get_Week_Index() >= Get_Universe_Short(SHORT_TARGET_WEEK);
}

bool Is_Watched(const GAME_STRUCTURE* game, int week) {
    return Get_Calendar_PBP_Flag(game->visitor, week) != 0 || Get_Calendar_PBP_Flag(game->home, week) != 0;
}
}  // namespace

void Install_Game_Engine(const Game_Engine& engine) {
    game_engine = engine;
}

const Game_Engine& Get_Game_Engine() {
    return game_engine;
}

void Update_League_Play_Averages() {
    Set_Universe_Short(0, 420);
    Set_Universe_Short(1, 625);
    Set_Universe_Short(2, 1120);
    Set_Universe_Short(3, 2350);
    if (Count_League_Games_Played() == 0)
        return;
    auto total = [](int category, int statistic) { return Get_League_Totals_Stat(category, 0, statistic); };
    Set_Universe_Short(0, Round_Mul_Div(total(CATEGORY_RUSHING, SEASON_STAT_RUSHING_YARDS), 100,
                                            total(CATEGORY_RUSHING, SEASON_STAT_RUSHES)));
    Set_Universe_Short(1, total(CATEGORY_PASSING, DERIVED_COMPLETION_PERCENTAGE));
    Set_Universe_Short(2, Round_Mul_Div(total(CATEGORY_PASSING, SEASON_STAT_PASSING_YARDS), 100,
                                            total(CATEGORY_PASSING, SEASON_STAT_COMPLETIONS)));
    Set_Universe_Short(3, Round_Mul_Div(total(CATEGORY_PASSING, SEASON_STAT_PASSING_YARDS), 1000,
                                        total(CATEGORY_RUSHING, SEASON_STAT_RUSHING_YARDS) +
                                            total(CATEGORY_PASSING, SEASON_STAT_RUSHING_YARDS)));
}

void Play_Todays_Games() {
    int teams = Get_Number_Of_Teams();
    int week = Get_Week_Index();
    int games_today = 0;
    Clear_Ticker_Scores();
    Enable_Derived_Stat_Caches();
    Update_League_Play_Averages();
    for (int home = 0; home < teams; ++home) {
        int visitor = Open_Game_Visitor(home, week);
        if (visitor != NO_TEAM) {
            int record = Choose_Game_Record();
            if (record == NO_GAME_RECORD) {
                Tell_Game_Without_Record(home, visitor, week);
            } else {
                Set_Team_Schedule_Stat(home, week, SCHEDULE_GAME_RECORD, record);
                Set_Team_Schedule_Stat(visitor, week, SCHEDULE_GAME_RECORD, record);
                Set_User_Preference(PREFERENCE_CURRENT_GAME_RECORD, record);
                GAME_STRUCTURE* game = Get_Game_Record(record);
                if (Play_One_Game(home, visitor, week, game))
                    Close_Game(game, week, games_today++);
            }
        }
        if (Span_Stopped())
            break;
    }
    // The games page follows the newest games: a game picked there to look at is let go
    // once more are played, and the page takes the user's latest.
    if (games_today > 0)
        Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, NO_GAME_RECORD);
    Disable_Derived_Stat_Caches();
    Sanity_Check_Player_IDs();
}

int Count_Games_Without_Record() {
    return games_without_record;
}

void Start_Game_Record_Notices() {
    record_box_shown = false;
}

void Tell_Open_Games_Without_Record() {
    if (Choose_Game_Record() != NO_GAME_RECORD)
        return;
    int teams = Get_Number_Of_Teams();
    for (int week = 0; week < WEEKS_PER_SCHEDULE; ++week)
        for (int home = 0; home < teams; ++home) {
            int visitor = Open_Game_Visitor(home, week);
            if (visitor != NO_TEAM)
                Tell_Game_Without_Record(home, visitor, week);
        }
}

void Leave_Play_By_Play() {
    int week = Get_Week_Index();
    bool running = Get_User_Preference(PREFERENCE_SPAN_RUNNING) != 0;
    GAME_STRUCTURE* game = Get_Current_Game();
    if (!(running && game != nullptr && Is_Watched(game, week))) {
        int shown = Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD);
        game = shown == NO_GAME_RECORD ? nullptr : Get_Game_Record(shown);
    }
    Set_User_Preference(PREFERENCE_WAITING_FOR_CLICK, 0);
    if (!running || game == nullptr || !Is_Watched(game, week))
        return;
    Set_Calendar_PBP_Flag(game->home, week, 0);
    if (game_engine.call_offensive_play != nullptr)
        game->current_play.offensive_play = static_cast<int8_t>(game_engine.call_offensive_play(game));
    if (game_engine.find_defensive_play != nullptr)
        game->current_play.defensive_play = static_cast<int8_t>(game_engine.find_defensive_play(game));
    Show_News_Page(CALENDAR_PAGE);
}
