// Commentary variants. Each rule draws only as far as its branch goes, so a watched game
// uses more of the random sequence than an unwatched one: only recorded events get here.
// A rule's top draw can reach 20; it reads as the last phrase, 19.
#include "engine/commentary_variants.h"

#include "engine/game_driver.h"
#include "engine/playbooks.h"
#include "engine/scoreboard.h"
#include "league/game_record.h"
#include "league/random.h"

namespace {
int R(int n) { return Get_Random_Int(n); }

bool Present(int value) { return value != 0; }

bool Turnover_Bits(const GAME_STRUCTURE* game) {
    return (game->situation & (SITUATION_TURNOVER | SITUATION_TURNOVER_RESERVED)) != 0;
}

int Called_Play_Type(const GAME_STRUCTURE* game) {
    return Get_Offensive_Play_Type(game->offense, game->current_play.offensive_play);
}

int Snap_Down(const GAME_STRUCTURE* game) { return static_cast<int8_t>(game->current_play.result_word & 0xFF); }
int Snap_To_Go(const GAME_STRUCTURE* game) { return static_cast<int8_t>((game->current_play.result_word >> 8) & 0xFF); }
int Snap_To_Goal(const GAME_STRUCTURE* game) {
    return static_cast<int8_t>((game->current_play.result_word >> 16) & 0xFF);
}

int Down_And_Distance_Variant(const GAME_STRUCTURE* game) {
    int down = Get_Game_Down_Byte(game);
    if (down == CONVERSION_ATTEMPT)
        return 8;
    if (game->to_go == game->to_goal)
        return R(3) + 5;
    if (down == 0 && game->to_go == 10)
        return R(3);
    if (R(100) < 50)
        return R(4) + 1;
    if (game->to_go == 1)
        return R(2) + 13;
    if (down == 0 || down == 1)
        return R(5) + 15;
    if (game->to_go >= 6)
        return 9;
    return R(3) + 10;
}

int Punt_Or_Kickoff_Variant(const GAME_STRUCTURE* game, int result) {
    if (result < RESULT_PUNT_RETURNED || result > RESULT_PUNT_RETURN_FUMBLE)
        return R(10) + 10;
    int distance = game->current_play.yards1;
    if (distance < 35 && Snap_To_Goal(game) > distance + 20)
        return (R(8) + 7) % 10;  // a short punt with room to spare: a shanked one
    if (distance > 46)
        return R(7);
    return R(5);
}

int Field_Goal_Result_Variant(const GAME_STRUCTURE* game, int result, int default_variant) {
    int distance = game->current_play.yards1;
    if (distance > 57 && result == RESULT_FIELD_GOAL_MISSED)
        return R(2) + 18;
    if (distance > 48) {
        if (result == RESULT_FIELD_GOAL_GOOD)
            return R(8);
        if (result == RESULT_FIELD_GOAL_MISSED)
            return R(12) + 8;
        return default_variant;
    }
    if (result == RESULT_FIELD_GOAL_GOOD)
        return R(6);
    if (result == RESULT_FIELD_GOAL_MISSED)
        return R(10) + 8;
    return default_variant;
}

int Scaled_Draw(double draw, int n) {
    return static_cast<int>(draw * static_cast<double>(n));
}

bool Leader_Changed(const int before[2], const int after[2]) {
    if (before[0] >= before[1])
        return after[1] > after[0];
    return after[0] > after[1];
}
}  // namespace

double Draw_End_Of_Period_Rule(int period, const int board[2]) {
    switch (period) {
    case 1: case 3: case 4: return Get_Random_Real();
    // The half's draw is made as the scores on the board ask for it (none when they are
    // level), so that the draws stay where they were.
    case 2: return board[0] == board[1] ? -1.0 : Get_Random_Real();
    default: return -1.0;
    }
}

// Judged on the scores the period's last play leaves. A half that the last play leaves
// unlevel without a draw of its own takes its phrase from the event's drawn variant. An
// overtime period is told when it ends the game, or ends level: it takes an end-of-game
// phrase by the event's drawn variant, without a draw (a period that leaves a side ahead
// with play to come is not told at all).
int Pick_End_Of_Period_Variant(const GAME_STRUCTURE* game, int period, int default_variant, double draw,
                               const int before[2]) {
    int after[2];
    Get_Scores_After_Play(game, after);
    bool tied = after[0] == after[1];
    switch (period) {
    case 1: return Scaled_Draw(draw, 3);
    case 2: {
        int pick = draw < 0 ? default_variant % 6 : Scaled_Draw(draw, 6);
        return tied ? 9 : pick + 3;
    }
    case 3: return Scaled_Draw(draw, 3) + 10;
    case 4:
        if (tied)
            return Scaled_Draw(draw, 2) + 16;
        return Leader_Changed(before, after) ? Scaled_Draw(draw, 2) + 18 : Scaled_Draw(draw, 3) + 13;
    default:
        if (tied)
            return 17;
        return Leader_Changed(before, after) ? default_variant % 2 + 18 : default_variant % 3 + 13;
    }
}

namespace {
int End_Of_Period_Variant(const GAME_STRUCTURE* game, int default_variant) {
    int period = Get_Game_Period(game);
    int before[2];
    Get_Scores_Before_Play(game, before);
    return Pick_End_Of_Period_Variant(game, period, default_variant, Draw_End_Of_Period_Rule(period, game->score),
                                      before);
}

int Variant_By_Rule(GAME_STRUCTURE* game, int type, int x, int num1, int num2, int num3, int p1, int p2) {
    int result = Get_Current_Play_Result(game);
    switch (type) {
    case 0: return Down_And_Distance_Variant(game);
    case 1: return num2 == 1 ? (R(14) + 14) % 20 : R(14);
    case 3:
        if (result >= RESULT_PUNT_RETURNED && result <= RESULT_KICKOFF_RETURN_TOUCHDOWN)
            return Present(p2) ? R(10) : R(7);
        return Present(p2) ? x : (R(15) + 12) % 20;
    case 4: return Present(p1) ? x : R(13) + 7;
    case 8:
        if (num2 == 0)
            return R(15);
        if (num2 == 2)
            return (R(15) + 15) % 20;
        return Present(p2) ? x : R(19) + 1;
    case 9:
        if (Present(num2))
            return R(2) + 13;
        return Present(p1) ? R(13) : R(5) + 15;
    case 10:
    case 17: return Present(p2) ? x : R(17);
    case 11:
        if (num1 < 5)
            return R(13);
        if (num1 <= 20)
            return R(7);
        return (R(14) + 13) % 20;
    case 12: return Turnover_Bits(game) ? R(14) + 6 : R(26) % 20;
    case 19: return Present(p2) ? x : R(10) + 10;
    case 21:
        switch ((game->situation >> 10) & 3) {
        case 2: return R(5) + 15;  // stepped out in a hurry
        case 1:
        case 3: return R(7) + 12;  // pushed out
        default: return R(12);
        }
    case 23: return Called_Play_Type(game) == PLAY_TOSS ? R(8) + 12 : R(14);
    case 25: return Present(p1) ? x : R(9) + 11;
    case 28: {
        int down = Get_Game_Down_Byte(game);
        if (down == DOWN_KICKOFF || down == DOWN_FREE_KICK)
            return R(12) + 8;
        if (Turnover_Bits(game) || Called_Play_Type(game) == PLAY_PUNT)
            return R(14) + 6;
        return x;
    }
    case 31:
        if (Snap_Down(game) == DOWN_KICKOFF)
            return result == RESULT_ONSIDE_KICK_LOST ? R(4) + 16 : R(6) + 10;
        return Turnover_Bits(game) ? (R(10) + 10) % 15 : R(10);
    case 32: return R(12);
    case 34:
        if (Get_Game_Down_Byte(game) == CONVERSION_ATTEMPT)
            return R(5) + 15;
        if (game->to_goal >= 4 || result == RESULT_TOUCHDOWN_PASS)
            return R(10);
        return R(5) + 10;
    case 38: return Called_Play_Type(game) == PLAY_PUNT ? R(10) : R(10) + 10;
    case 39: return Punt_Or_Kickoff_Variant(game, result);
    case 40:
        if (result == RESULT_KICKOFF_TOUCHBACK || result == RESULT_PUNT_TOUCHBACK)
            return R(5) + 10;
        if (result == RESULT_PUNT_RETURNED && game->gain == 0)
            return R(5) + 15;
        return R(10);
    case 41: return Present(num3) ? R(10) : R(10) + 10;
    case 42: {
        int distance = game->current_play.yards1;
        if (distance < 30)
            return R(15);
        if (distance > 49)
            return (R(15) + 15) % 20;
        return R(10);
    }
    case 45: return Field_Goal_Result_Variant(game, result, x);
    case 50:
        if (Snap_To_Goal(game) < 6)
            return (R(20) % 16 + 16) % 20;
        if (Snap_To_Go(game) < 6)
            return 15 - R(20) % 16;
        return R(12);
    case 52: return End_Of_Period_Variant(game, x);
    default: return x;
    }
}
}  // namespace

int Choose_PBP_Variant(GAME_STRUCTURE* game, int type, int default_variant, int num1, int num2, int num3,
                       int player1, int player2) {
    int variant = Variant_By_Rule(game, type, default_variant, num1, num2, num3, player1, player2);
    if (variant >= PBP_VARIANTS)
        variant = PBP_VARIANTS - 1;
    if (variant < 0)
        variant = 0;
    return variant;
}

int Play_Points_Change_Leader(const GAME_STRUCTURE* game) {
    int before[2], after[2];
    Get_Scores_Before_Play(game, before);
    Get_Scores_After_Play(game, after);
    return Leader_Changed(before, after) ? 1 : 0;
}
