// Offensive play calling. The special snaps are settled first (kickoff kind, the try,
// kicks at the end of a half or of an overtime possession, kneeling, fourth down); any
// other snap draws a run or a pass among the playbook's plays of that category that fit
// the situation. The weighing by ratings, tendencies and repetition comes with the plays.
#include "engine/offensive_play_calling.h"

#include <algorithm>
#include <cstring>

#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/playbooks.h"
#include "engine/situational_decisions.h"
#include "league/game_record.h"
#include "league/random.h"
#include "league/text_utils.h"
#include "reports/team_table.h"

namespace {
constexpr int SIDES = 2;
constexpr int PASS_SHARE_PER_MILLE = 550;

int offensive_calls[SIDES][OFFENSIVE_PLAYS];
int defensive_calls[SIDES][DEFENSIVE_PLAYS];
int last_offensive_call = -1;
int last_defensive_call = -1;

bool Is_Allowed_Kicking_Formation(const GAME_STRUCTURE* game, int formation) {
    if (formation == 41)
        return Should_Punt(game) != 0;
    if (formation == 42)
        return Should_Kick_Field_Goal(game) != 0;
    return true;
}
}  // namespace

int Get_Play_Call_Category(int team, int play) {
    int type = Get_Offensive_Play_Type(team, play);
    switch (type) {
    case PLAY_RUSH: case PLAY_TOSS: case PLAY_SWEEP: case PLAY_TRAP: case PLAY_COUNTER: case PLAY_DOUBLE_REVERSE:
    case PLAY_REVERSE:
        return CATEGORY_RUN;
    case PLAY_ROLLOUT: case PLAY_BOOTLEG: case PLAY_SCREEN: case PLAY_FLEA_FLICKER: case PLAY_HALFBACK_PASS:
    case PLAY_RECEIVER_PASS: case PLAY_FAKE_REVERSE:
        return CATEGORY_PASS;
    default:
        return type;
    }
}

int Call_Offensive_Play(GAME_STRUCTURE* game) {
    int down = Get_Game_Down_Byte(game);
    int to_goal = game->to_goal;
    if (down == CONVERSION_ATTEMPT) {
        if (!Choose_Two_Point_Conversion(game))
            return HARD_CODED_FIELD_GOAL_PLAY;
        return Find_Offensive_Play(game, CATEGORY_RUN, 2);
    }
    if (down == DOWN_KICKOFF) {
        if (Should_Kick_Onside(game))
            return ONSIDE_KICK_PLAY;
        return Should_Squib_Kick(game) ? SQUIB_KICK_PLAY : NORMAL_KICKOFF_PLAY;
    }
    if (down == DOWN_FREE_KICK)
        return NORMAL_KICKOFF_PLAY;
    bool scrimmage_down = down >= 0 && down <= 3;
    if (scrimmage_down && Is_Overtime_Possession_Done(game) && to_goal <= Get_Field_Goal_Range(game) - 10)
        return HARD_CODED_FIELD_GOAL_PLAY;
    if (scrimmage_down && Is_Last_Play_Of_Half(game)) {
        int behind = game->score[Get_Defense_Side(game)] - game->score[Get_Offense_Side(game)];
        if ((behind <= 3 || game->elapsed < HALF_LENGTH) && to_goal <= Get_Field_Goal_Range(game) + 12)
            return HARD_CODED_FIELD_GOAL_PLAY;
    }
    if (Should_Kneel(game))
        return KNEEL_DOWN_PLAY;
    if (down == 3) {
        if (Should_Kick_Field_Goal(game))
            return HARD_CODED_FIELD_GOAL_PLAY;
        if (Should_Punt(game))
            return HARD_CODED_PUNT_PLAY;
    }
    int category = Get_Random_Int(1000) < PASS_SHARE_PER_MILLE ? CATEGORY_PASS : CATEGORY_RUN;
    return Find_Offensive_Play(game, category, std::min<int>(game->to_go, to_goal + 5) - 1);
}

int Find_Offensive_Play(GAME_STRUCTURE* game, int category, int yards_needed) {
    int offense = game->offense;
    int candidates[OFFENSIVE_PLAYS];
    int count = 0;
    for (int play = 0; play < OFFENSIVE_PLAYS; ++play) {
        if (play == KNEEL_DOWN_PLAY || play == HARD_CODED_PUNT_PLAY || play == HARD_CODED_FIELD_GOAL_PLAY)
            continue;
        if (!Is_Valid_Offensive_Play(offense, play) || Get_Play_Call_Category(offense, play) != category)
            continue;
        if (!Is_Allowed_Kicking_Formation(game, Get_Offensive_Play_Formation(offense, play)))
            continue;
        if (play == last_offensive_call)
            continue;
        candidates[count++] = play;
    }
    if (count == 0)
        return 0;
    return candidates[std::min(Get_Random_Int(count), count - 1)];
}

int Get_Default_Offensive_System(int team) {
    char model[TEAM_SCHEME_MODEL_SIZE];
    Get_Team_Scheme_Model(team, model);
    static const struct {
        const char* nickname;
        int set;
    } SETS[] = {{"49ers", 3}, {"Colts", 1}, {"Patriots", 2}, {"Saints", 3}};
    for (const auto& s : SETS)
        if (Find_Text_No_Case(model, s.nickname) == 0 && std::strlen(model) == std::strlen(s.nickname))
            return s.set;
    return 0;
}

void Update_Play_Usage_Stats(GAME_STRUCTURE* game) {}

void Count_Offensive_Play_Call(GAME_STRUCTURE* game, int play) {
    last_offensive_call = play;
    if (play >= 0 && play < OFFENSIVE_PLAYS)
        ++offensive_calls[Get_Offense_Side(game)][play];
}

void Count_Defensive_Play_Call(GAME_STRUCTURE* game, int play) {
    last_defensive_call = play;
    if (play >= 0 && play < DEFENSIVE_PLAYS)
        ++defensive_calls[Get_Defense_Side(game)][play];
}

void Clear_Play_Call_Counts() {
    std::memset(offensive_calls, 0, sizeof offensive_calls);
    std::memset(defensive_calls, 0, sizeof defensive_calls);
    last_offensive_call = -1;
    last_defensive_call = -1;
}

int Get_Offensive_Play_Call_Count(int side, int play) {
    if (side < 0 || side >= SIDES || play < 0 || play >= OFFENSIVE_PLAYS)
        return 0;
    return offensive_calls[side][play];
}

int Get_Defensive_Play_Call_Count(int side, int play) {
    if (side < 0 || side >= SIDES || play < 0 || play >= DEFENSIVE_PLAYS)
        return 0;
    return defensive_calls[side][play];
}

int Get_Last_Offensive_Call() {
    return last_offensive_call;
}

int Get_Last_Defensive_Call() {
    return last_defensive_call;
}
