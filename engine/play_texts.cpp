// Play texts. The summary sentence reads only the play record and the game's two teams,
// so the recap, the scoring table and the games page all tell a play the same way; a
// player who has since left the league is replaced by his side's city.
#include "engine/play_texts.h"

#include <cctype>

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
    char city[TEAM_STRING_SIZE];
    Get_Team_String(city, team, TEAM_LOCATION);
    safe_strncpy(out, city, TEXT_BUFFER_SIZE);
}

// A player by identifier gives his last name; anyone else the city of the side the
// sentence credits (the ball's side, the defending side for a safety).
void Get_Sentence_Name(const GAME_STRUCTURE* game, const GAME_PLAY* play, int player_id, char* out) {
    uint16_t location;
    if (player_id > 0 && Find_Player_By_ID(&location, player_id)) {
        char name[FULL_NAME_SIZE];
        Get_Player_Last_Name(Get_Location_Team(location), Get_Location_Slot(location), name);
        safe_strncpy(out, name, TEXT_BUFFER_SIZE);
        return;
    }
    int home_had_ball = Get_Play_Home_Bit(play);
    if (Get_Play_Result(play->result_word) == RESULT_SAFETY)
        home_had_ball = !home_had_ball;
    Get_Sentence_Team_City(home_had_ball ? game->home : game->visitor, out);
}

void Write_Run_Sentence(const char* name, int result, int yards, char* out) {
    const char* direction = result == RESULT_RUN_LEFT ? "left" : result == RESULT_RUN_MIDDLE ? "up the middle" : "right";
    if (yards > 1)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s rushes %s for %d yards", name, direction, yards);
    else if (yards == 1)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s rushes %s for 1 yard", name, direction);
    else if (yards == 0)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s rushes %s for no gain", name, direction);
    else
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s rushes %s for a %d-yard loss", name, direction, -yards);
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
    const int size = TEXT_BUFFER_SIZE;
    switch (result) {
    case RESULT_INCOMPLETE: Format_String_Bounded(out, size, "%s incomplete to %s", n2, n1); break;
    case RESULT_COMPLETE: Format_String_Bounded(out, size, "%s %d-yard pass to %s", n2, y, n1); break;
    case RESULT_INTERCEPTED: Format_String_Bounded(out, size, "Pass to %s intercepted by %s", n2, n1); break;
    case RESULT_SACKED: Format_String_Bounded(out, size, "%s sacked by %s for %d-yard loss", n1, n2, -y); break;
    case RESULT_KNOCKED_DOWN: Format_String_Bounded(out, size, "Pass to %s knocked down by %s", n2, n1); break;
    case RESULT_SACK_FUMBLE_LOST:
    case RESULT_FUMBLE_LOST: Format_String_Bounded(out, size, "%s fumble recovered by %s", n2, n1); break;
    case RESULT_TOUCHDOWN_PASS: Format_String_Bounded(out, size, "%s %d-yard TD pass to %s", n2, y, n1); break;
    case RESULT_INTERCEPTION_TOUCHDOWN: Format_String_Bounded(out, size, "%s returns interception for a TD!", n1); break;
    case RESULT_SAFETY: Format_String_Bounded(out, size, "%s tackled by %s for a safety", n1, n2); break;
    case RESULT_RUN_LEFT:
    case RESULT_RUN_MIDDLE:
    case RESULT_RUN_RIGHT: Write_Run_Sentence(n1, result, y, out); break;
    case RESULT_TOUCHDOWN_RUN: Format_String_Bounded(out, size, "%s %d-yard TD run!", n1, y); break;
    case RESULT_FUMBLE_TOUCHDOWN: Format_String_Bounded(out, size, "%s fumble recovered by %s for TD", n2, n1); break;
    case RESULT_FIELD_GOAL_GOOD: Format_String_Bounded(out, size, "%s kicks %d-yard FG", n1, y); break;
    case RESULT_FIELD_GOAL_MISSED: Format_String_Bounded(out, size, "%s misses %d-yard FG", n1, y); break;
    case RESULT_PUNT_RETURNED:
        // A return of no yards is told as a fair catch, whatever happened on it.
        if (y2 != 0)
            Format_String_Bounded(out, size, "%d-yard punt returned %d yards by %s", y, y2, n1);
        else
            Format_String_Bounded(out, size, "%d-yard punt - Fair catch by %s", y, n1);
        break;
    case RESULT_PUNT_TOUCHBACK: Format_String_Bounded(out, size, "Punt went into endzone for a touchback"); break;
    case RESULT_PUNT_RETURN_TOUCHDOWN: Format_String_Bounded(out, size, "Punt returned by %s for a TD!", n1); break;
    case RESULT_PUNT_RETURN_FUMBLE: Format_String_Bounded(out, size, "%s fumbles punt - %s recovers", n1, n2); break;
    case RESULT_KICKOFF_RETURNED:
        // yards 2 is the yard line the return reached, counted from the kicking team's goal.
        if (y2 < 50)
            Format_String_Bounded(out, size, "%s returns kickoff to opponent's %d!", n1, y2);
        else
            Format_String_Bounded(out, size, "%s returns kickoff %d yards to his %d", n1, y, 100 - y2);
        break;
    case RESULT_KICKOFF_TOUCHBACK: Format_String_Bounded(out, size, "Kickoff downed in endzone for a touchback"); break;
    case RESULT_KICKOFF_RETURN_TOUCHDOWN: Format_String_Bounded(out, size, "%s returned kickoff for a TD!", n1); break;
    case RESULT_KICKOFF_RETURN_FUMBLE:
        Format_String_Bounded(out, size, "Kickoff return fumbled by %s -- %s recovers", n1, n2);
        break;
    case RESULT_ONSIDE_KICK_KEPT:
    case RESULT_ONSIDE_KICK_LOST: {
        // The team holding the ball now: the sentence is written right after the kick.
        char team[TEXT_BUFFER_SIZE];
        Get_Team_Short_Name(game->offense, team);
        Format_String_Bounded(out, size, result == RESULT_ONSIDE_KICK_KEPT ? "Onside kick recovered by %s!"
                                                                            : "Onside kick recovered by %s",
                              team);
        break;
    }
    case RESULT_EXTRA_POINT_GOOD: Format_String_Bounded(out, size, "%s kicked the extra point", n1); break;
    case RESULT_EXTRA_POINT_MISSED: Format_String_Bounded(out, size, "%s missed the extra point", n1); break;
    case RESULT_TWO_POINT_GOOD: Format_String_Bounded(out, size, "2-pt conversion successful (%s)", n1); break;
    case RESULT_TWO_POINT_FAILED: Format_String_Bounded(out, size, "2-pt conversion failed (%s)", n1); break;
    case RESULT_PENALTY: {
        char name[TEXT_BUFFER_SIZE];
        Get_Penalty_Name(y2, name);
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        Format_String_Bounded(out, size, "%s (%s): %d yards", name, n1, y);
        break;
    }
    default: Format_String_Bounded(out, size, "UNHANDLED nResult (%d) in PLAY", result); break;
    }
}

void Get_Game_Clock_String(const GAME_STRUCTURE* game, int extra_point, char* out) {
    int left = Get_Time_Left_In_Period(game);
    if (extra_point && left == Get_Period_Length(game))
        left = 0;
    char* p = Put_Int(out, left / 60, 0, false);
    *p++ = ':';
    *Put_Int(p, left % 60, 2, true) = '\0';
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
