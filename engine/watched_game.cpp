// Watched-game queries. The games page's files are named by the season the shown game
// belongs to, which in the off-season is the one just finished.
#include "engine/watched_game.h"

#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/text_utils.h"

namespace {
// The week index that marks the off-season, when the season index already points past the season
// of the shown game.
constexpr int OFFSEASON_WEEK = 100;

// The pattern must take two integers, the two-digit year and the record number. A year of 2000 in
// the off-season steps back to 1999 before the remainder is taken, giving 99; record 7 prints as
// 007.
void Format_Viewed_File_Name(const char* pattern, char* out) {
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    if (Get_User_Preference(PREFERENCE_WEEK_INDEX) == OFFSEASON_WEEK)
        --year;
    Format_String_Bounded(out, GAME_FILE_NAME_SIZE, pattern, year % 100, Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD));
}
}  // namespace

int Is_Fast_Forward() {
    return Get_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD) > 0;
}

int Get_Play_Call_State() {
    const GAME_STRUCTURE* game = Get_Current_Game();
    if (!game)
        return CALL_STATE_NO_GAME;
    const GAME_PLAY& play = game->current_play;
    // A play number of -1 means not called yet. The offense is tested first, so a defensive call
    // made early still reads as waiting for the offense.
    if (play.offensive_play == -1) {
        int down = Get_Game_Down_Byte(game);
        return down == DOWN_KICKOFF || down == DOWN_FREE_KICK ? CALL_STATE_WAITING_FOR_KICKOFF
                                                              : CALL_STATE_WAITING_FOR_OFFENSE;
    }
    return play.defensive_play == -1 ? CALL_STATE_WAITING_FOR_DEFENSE : CALL_STATE_CALLED;
}

// The argument matters only once both plays are called; before that either value returns the
// selection of the side being waited for. The called state implies a current game, so the pointer
// needs no test there.
int Get_Highlighted_Play(int defense) {
    switch (Get_Play_Call_State()) {
    case CALL_STATE_WAITING_FOR_OFFENSE:
    case CALL_STATE_WAITING_FOR_KICKOFF:
        return Get_User_Preference(PREFERENCE_OFFENSE_SELECTION);
    case CALL_STATE_WAITING_FOR_DEFENSE:
        return Get_User_Preference(PREFERENCE_DEFENSE_SELECTION);
    case CALL_STATE_CALLED: {
        const GAME_STRUCTURE* game = Get_Current_Game();
        return defense ? game->current_play.defensive_play : game->current_play.offensive_play;
    }
    default:
        return -1;
    }
}

int Is_Play_Highlighted(int play) {
    // The lower bound keeps -1 from matching the -1 returned when there is no game.
    return play >= 0 && (play == Get_Highlighted_Play(0) || play == Get_Highlighted_Play(1));
}

int Get_Overtime_Length(const GAME_STRUCTURE* game) {
    return Get_Overtime_Period_Length(game);
}

// The buffer must hold GAME_FILE_NAME_SIZE bytes, the bound used when the name is formatted.
void Get_Viewed_Box_Score_File_Name(char* out) {
    Format_Viewed_File_Name("Output\\Box-%02d-%03d.htm", out);
}

void Get_Viewed_Recap_File_Name(char* out) {
    Format_Viewed_File_Name("Output\\Recap-%02d-%03d.htm", out);
}
