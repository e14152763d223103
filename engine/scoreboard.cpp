// Scoreboard arithmetic. Quarter scores are summed from the recorded plays by the clock at
// each snap; a try snapped on the very second a quarter ended belongs to the quarter of
// its touchdown.
#include "engine/scoreboard.h"

#include <algorithm>
#include <cstring>

#include "engine/game_driver.h"
#include "league/game_record.h"
#include "league/structure.h"
#include "league/text_utils.h"

namespace {
int Get_Result(uint32_t result_word) { return static_cast<int>((result_word >> 25) & 0x7F); }
int Get_Home_Bit(uint32_t result_word) { return static_cast<int>((result_word >> 24) & 1u); }
}  // namespace

void Add_Play_Result_Points(int home_had_ball, int result, int points[2]) {
    int with_ball = home_had_ball ? 1 : 0;
    int other = 1 - with_ball;
    switch (result) {
    case 6: case 12: points[with_ball] += 6; break;            // touchdown pass or run
    case 7: case 14: case 19: case 23: points[other] += 6; break;  // return touchdowns
    case 8: points[other] += 2; break;                         // safety
    case 29: points[with_ball] += 2; break;                    // two-point conversion
    case 15: points[with_ball] += 3; break;                    // field goal
    case 27: points[with_ball] += 1; break;                    // extra point
    default: break;
    }
}

namespace {
// A kick puts its points on the board as the ball goes through (a field goal, a kicked try).
// A two-point try's go up when the situation update judges the try after the play's lines,
// which also ends the try (the next snap is a kickoff): until then the play's result 29 is
// only the play's own word for it. A touchdown's or a safety's points wait for the same
// update.
bool Play_Points_On_Board(const GAME_STRUCTURE* game, int result) {
    if (result == 15 || result == 27)
        return true;
    return result == 29 && Get_Game_Down_Byte(game) != CONVERSION_ATTEMPT;
}

// A try that has been run or thrown but not yet judged, whatever result the play recorded
// for it: the situation update gives it two points when the side with the ball ends it in
// the end zone.
bool Try_Awaits_Judging(const GAME_STRUCTURE* game, int result) {
    return Get_Game_Down_Byte(game) == CONVERSION_ATTEMPT && result != 27 && result != 28;
}
}  // namespace

void Get_Scores_After_Play(const GAME_STRUCTURE* game, int points[2]) {
    points[0] = game->score[0];
    points[1] = game->score[1];
    uint32_t word = game->current_play.result_word;
    int result = Get_Result(word);
    if (Try_Awaits_Judging(game, result)) {
        if (game->to_goal - game->gain <= 0)
            points[Get_Offense_Side(game)] += 2;
        return;
    }
    if (Get_Game_Down_Byte(game) == CONVERSION_ATTEMPT || Play_Points_On_Board(game, result))
        return;
    Add_Play_Result_Points(Get_Home_Bit(word), result, points);
}

void Get_Scores_Before_Play(const GAME_STRUCTURE* game, int points[2]) {
    points[0] = game->score[0];
    points[1] = game->score[1];
    uint32_t word = game->current_play.result_word;
    int result = Get_Result(word);
    if (!Play_Points_On_Board(game, result))
        return;
    int scored[2] = {0, 0};
    Add_Play_Result_Points(Get_Home_Bit(word), result, scored);
    points[0] -= scored[0];
    points[1] -= scored[1];
}

int Get_Quarter_Score(const GAME_STRUCTURE* game, int period, int side) {
    if (side < 0 || side > 1)
        return 0;
    int last = game->elapsed > 3600 ? 4 : 3;
    int points[2] = {0, 0};
    for (const GAME_PLAY& play : game->plays) {
        int result = Get_Result(play.result_word);
        int t = play.clock;
        if (result == 27 || result == 29)
            --t;
        if (std::clamp(t / 900, 0, last) == period)
            Add_Play_Result_Points(Get_Home_Bit(play.result_word), result, points);
    }
    return points[side];
}

void Get_Game_Title(const GAME_STRUCTURE* game, char* out) {
    Get_Week_Long_Name(game->week, out);
    if (std::strcmp(out, "Conference Championship") != 0)
        return;
    // Both clubs are of the conference; a home club erased since the final names none.
    int club = game->home == ERASED_TEAM ? game->visitor : game->home;
    int conference = club >= 0 && club < MAX_LEAGUE_TEAMS ? Get_Team_Division(club) / 4 : -1;
    char name[TEXT_BUFFER_SIZE] = "";
    Get_League_Name(conference, name);
    Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s Title Game", name);
}
