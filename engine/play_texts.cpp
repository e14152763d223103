// Play texts. The summary sentence reads only the play record and the game's two teams,
// so the recap, the scoring table and the games page all tell a play the same way; a
// player who has since left the league is replaced by his own side's city.
#include "engine/play_texts.h"

#include <cctype>
#include <string_view>

#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/team.h"
#include "league/text_utils.h"

namespace {
const char* const PENALTY_NAMES[NUMBER_OF_PENALTY_KINDS] = {
    "Encroachment",          "Illegal Contact", "Defensive Holding",   "Roughing The Passer",
    "Roughing The Kicker",   "Unnecessary Roughness", "Pass Interference", "Offensive Offsides",
    "False Start",           "Illegal Motion",  "Offensive Pass Interference", "Offensive Holding",
    "Intentional Grounding", "Clipping",        "Block In The Back",   "Unnecessary Roughness",
};

// The city of a team as the sentence names it; the league average "team" -1 has a name
// of its own.
void Get_Sentence_Team_City(int team, char* out) {
    out[0] = '\0';
    if (team == -1) {
        safe_strncpy(out, "NFL Average", TEXT_BUFFER_SIZE);
        return;
    }
    if (team < 0 || team > FREE_AGENT_TEAM)
        return;
    Get_Team_String(out, team, TEAM_LOCATION);
}

// The side (0 visitor, 1 home) whose lineup of the game held the player; -1 for neither.
int Lineup_Side(const GAME_STRUCTURE* game, int player_id) {
    for (int side = 0; side < 2; ++side)
        for (int place = 0; place < GAME_ROSTER_PLACES; ++place)
            if (game->player_ids[side][place] == player_id)
                return side;
    return -1;
}

// A player by identifier gives his last name. One who has left the league since (retired,
// or his club erased after the final) is named by the city of his own side, the one whose
// lineup held him: a defender's or a returner's play stays with the defence or the returning
// side, and an erased club's city is empty. With no player in the field, or one no lineup
// holds, the city is the side's the sentence credits (the ball's side, the defending side
// for a safety).
void Get_Sentence_Name(const GAME_STRUCTURE* game, const GAME_PLAY* play, int player_id, char* out) {
    uint16_t location;
    if (player_id > 0 && Find_Player_By_ID(&location, player_id)) {
        Get_Player_Last_Name(Get_Location_Team(location), Get_Location_Slot(location), out);
        return;
    }
    int own_side = player_id > 0 ? Lineup_Side(game, player_id) : -1;
    if (own_side >= 0) {
        Get_Sentence_Team_City(own_side == 1 ? game->home : game->visitor, out);
        return;
    }
    int home_had_ball = Get_Play_Home_Bit(play);
    if (Get_Play_Result(play->result_word) == RESULT_SAFETY)
        home_had_ball = !home_had_ball;
    Get_Sentence_Team_City(home_had_ball ? game->home : game->visitor, out);
}

// A sentence of texts and numbers (printf's %s and %d), cut to a text buffer: one is told
// at every snap, so it is put together rather than formatted.
class Sentence : public Text_Builder {
public:
    explicit Sentence(char* out) : Text_Builder(out, TEXT_BUFFER_SIZE), out_(out) {}
    ~Sentence() {
        out_[Text().size()] = '\0';
    }

private:
    char* out_;
};

template <typename... Parts>
void Say(char* out, const Parts&... parts) {
    Sentence sentence(out);
    (sentence << ... << parts);
}

void Write_Run_Sentence(const char* name, int result, int yards, char* out) {
    const char* direction = result == RESULT_RUN_LEFT ? "left" : result == RESULT_RUN_MIDDLE ? "up the middle" : "right";
    if (yards > 1)
        Say(out, name, " rushes ", direction, " for ", yards, " yards");
    else if (yards == 1)
        Say(out, name, " rushes ", direction, " for 1 yard");
    else if (yards == 0)
        Say(out, name, " rushes ", direction, " for no gain");
    else
        Say(out, name, " rushes ", direction, " for a ", -yards, "-yard loss");
}
// printf's %d of a minimum width, padded with spaces before it or with zeros after its
// sign, written at p; returns the end. The clock, down and yard-line columns are written
// at every snap, so they are put together by hand rather than formatted.
char* Put_Int(char* p, int value, int width, bool zeros) {
    char digits[12];
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    int length = n + (value < 0 ? 1 : 0);
    if (!zeros)
        for (; length < width; ++length)
            *p++ = ' ';
    if (value < 0)
        *p++ = '-';
    for (; length < width; ++length)
        *p++ = '0';
    while (n)
        *p++ = digits[--n];
    return p;
}
}  // namespace

int Get_Play_Home_Bit(const GAME_PLAY* play) {
    return static_cast<int>((play->result_word >> 24) & 1u);
}

void Get_Penalty_Name(int kind, char* out) {
    if (kind < 0 || kind >= NUMBER_OF_PENALTY_KINDS) {
        out[0] = '\0';
        return;
    }
    safe_strncpy(out, PENALTY_NAMES[kind], TEXT_BUFFER_SIZE);
}

void Write_Play_Summary_Sentence(const GAME_STRUCTURE* game, const GAME_PLAY* play, char* out) {
    int result = Get_Play_Result(play->result_word);
    int y = play->yards1;
    int y2 = play->yards2;
    if ((y < -100 || y > 100) && result != RESULT_FIELD_GOAL_MISSED)
        Log_Error("Write_Play_Summary_Sentence: pPlay->nYard1 = %d", y);
    char n1[TEXT_BUFFER_SIZE];
    char n2[TEXT_BUFFER_SIZE];
    Get_Sentence_Name(game, play, play->player1, n1);
    Get_Sentence_Name(game, play, play->player2, n2);
    switch (result) {
    case RESULT_INCOMPLETE: Say(out, n2, " incomplete to ", n1); break;
    case RESULT_COMPLETE: Say(out, n2, " ", y, "-yard pass to ", n1); break;
    case RESULT_INTERCEPTED: Say(out, "Pass to ", n2, " intercepted by ", n1); break;
    case RESULT_SACKED: Say(out, n1, " sacked by ", n2, " for ", -y, "-yard loss"); break;
    case RESULT_KNOCKED_DOWN: Say(out, "Pass to ", n2, " knocked down by ", n1); break;
    case RESULT_SACK_FUMBLE_LOST:
    case RESULT_FUMBLE_LOST: Say(out, n2, " fumble recovered by ", n1); break;
    case RESULT_TOUCHDOWN_PASS: Say(out, n2, " ", y, "-yard TD pass to ", n1); break;
    case RESULT_INTERCEPTION_TOUCHDOWN: Say(out, n1, " returns interception for a TD!"); break;
    case RESULT_SAFETY: Say(out, n1, " tackled by ", n2, " for a safety"); break;
    case RESULT_RUN_LEFT:
    case RESULT_RUN_MIDDLE:
    case RESULT_RUN_RIGHT: Write_Run_Sentence(n1, result, y, out); break;
    case RESULT_TOUCHDOWN_RUN: Say(out, n1, " ", y, "-yard TD run!"); break;
    case RESULT_FUMBLE_TOUCHDOWN: Say(out, n2, " fumble recovered by ", n1, " for TD"); break;
    case RESULT_FIELD_GOAL_GOOD: Say(out, n1, " kicks ", y, "-yard FG"); break;
    case RESULT_FIELD_GOAL_MISSED: Say(out, n1, " misses ", y, "-yard FG"); break;
    case RESULT_PUNT_RETURNED:
        // A return of no yards is told as a fair catch, whatever happened on it.
        if (y2 != 0)
            Say(out, y, "-yard punt returned ", y2, " yards by ", n1);
        else
            Say(out, y, "-yard punt - Fair catch by ", n1);
        break;
    case RESULT_PUNT_TOUCHBACK: Say(out, "Punt went into endzone for a touchback"); break;
    case RESULT_PUNT_RETURN_TOUCHDOWN: Say(out, "Punt returned by ", n1, " for a TD!"); break;
    case RESULT_PUNT_RETURN_FUMBLE: Say(out, n1, " fumbles punt - ", n2, " recovers"); break;
    case RESULT_KICKOFF_RETURNED:
        // yards 2 is the yard line the return reached, counted from the kicking team's goal.
        if (y2 < 50)
            Say(out, n1, " returns kickoff to opponent's ", y2, "!");
        else
            Say(out, n1, " returns kickoff ", y, " yards to his ", 100 - y2);
        break;
    case RESULT_KICKOFF_TOUCHBACK: Say(out, "Kickoff downed in endzone for a touchback"); break;
    case RESULT_KICKOFF_RETURN_TOUCHDOWN: Say(out, n1, " returned kickoff for a TD!"); break;
    case RESULT_KICKOFF_RETURN_FUMBLE: Say(out, "Kickoff return fumbled by ", n1, " -- ", n2, " recovers"); break;
    case RESULT_ONSIDE_KICK_KEPT:
    case RESULT_ONSIDE_KICK_LOST: {
        // The team holding the ball now: the sentence is written right after the kick.
        char team[TEXT_BUFFER_SIZE];
        Get_Team_Short_Name(game->offense, team);
        Say(out, "Onside kick recovered by ", team, result == RESULT_ONSIDE_KICK_KEPT ? "!" : "");
        break;
    }
    case RESULT_EXTRA_POINT_GOOD: Say(out, n1, " kicked the extra point"); break;
    case RESULT_EXTRA_POINT_MISSED: Say(out, n1, " missed the extra point"); break;
    case RESULT_TWO_POINT_GOOD: Say(out, "2-pt conversion successful (", n1, ")"); break;
    case RESULT_TWO_POINT_FAILED: Say(out, "2-pt conversion failed (", n1, ")"); break;
    case RESULT_PENALTY: {
        char name[TEXT_BUFFER_SIZE];
        Get_Penalty_Name(y2, name);
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        Say(out, name, " (", n1, "): ", y, " yards");
        break;
    }
    default: Say(out, "UNHANDLED nResult (", result, ") in PLAY"); break;
    }
}

void Get_Game_Clock_String(const GAME_STRUCTURE* game, int extra_point, char* out) {
    int left = Get_Time_Left_In_Period(game);
    if (extra_point && left == Get_Period_Length(game))
        left = 0;
    Get_Clock_String(left, out);
}

void Get_Clock_String(int seconds_left, char* out) {
    char* p = Put_Int(out, seconds_left / 60, 0, false);
    *p++ = ':';
    *Put_Int(p, seconds_left % 60, 2, true) = '\0';
}

void Get_Down_Column(const GAME_STRUCTURE* game, char* out, int form) {
    int down = Get_Game_Down_Byte(game);
    const char* text = "----";
    if (down >= 0 && down <= 3) {
        char* p = Put_Int(out, down + 1, 0, false);
        *p++ = '-';
        if (game->to_go >= game->to_goal)
            *p++ = 'G';
        else
            p = Put_Int(p, game->to_go, 0, false);
        *p = '\0';
        return;
    }
    if (down == DOWN_KICKOFF)
        text = form == 0 ? "KICK" : "Kickoff";
    else if (down == DOWN_FREE_KICK)
        text = form == 0 ? "KICK" : "Free Kick";
    else if (down == CONVERSION_ATTEMPT)
        text = form == 0 ? "CONV" : "Conversion";
    safe_strncpy(out, text, TEXT_BUFFER_SIZE);
}

void Get_Yard_Line_Column(const GAME_STRUCTURE* game, char* out) {
    int to_goal = game->to_goal;
    if (to_goal == 50) {
        safe_strncpy(out, "(--  50)", TEXT_BUFFER_SIZE);
        return;
    }
    // The ball is named by the half it lies in: the defense's up to the 49, the
    // offense's own from the 51 back.
    char abbreviation[TEAM_STRING_SIZE] = "";
    int team = to_goal < 50 ? Get_Game_Defense_Team(game) : Get_Game_Offense_Team(game);
    if (team >= 0 && team < TOTAL_NUMBER_OF_TEAMS)
        Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
    // "(%-3s %2d)": the abbreviation is shorter than the buffer by far.
    char* p = out;
    *p++ = '(';
    int length = 0;
    for (const char* c = abbreviation; *c; ++c, ++length)
        *p++ = *c;
    for (; length < 3; ++length)
        *p++ = ' ';
    *p++ = ' ';
    p = Put_Int(p, to_goal < 50 ? to_goal : 100 - to_goal, 2, false);
    *p++ = ')';
    *p = '\0';
}
