// Commentary variables. The values are read from the event (its players and numbers), the
// current play as it stood at the snap, and the game as it is now. The field position is
// told from where the event leaves the ball, seen from the side that holds it after a
// turnover or a kickoff; the wording is varied by a selector made from the event's first
// player and its phrase variant, so the same spot reads differently from event to event.
#include "engine/commentary_variables.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/commentary_events.h"
#include "engine/game_driver.h"
#include "engine/play_ball_carrier.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"
#include "engine/run_direction.h"
#include "engine/scoreboard.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/structure.h"
#include "league/text_utils.h"

namespace {
enum PBP_VARIABLE_INDEX {
    VAR_PLAYER0, VAR_PLAYER1, VAR_OFFENSIVETEAM, VAR_DEFENSIVETEAM, VAR_OFFENSIVECITY, VAR_DEFENSIVECITY,
    VAR_TEAM0, VAR_CITY0, VAR_TEAM1, VAR_CITY1, VAR_QUARTER, VAR_QB, VAR_RB, VAR_YARDLINE, VAR_LOCATION,
    VAR_DOWN, VAR_TOGO, VAR_YARDSTOGO, VAR_LONGRUN, VAR_FULLNAME0, VAR_WINNERTEAM, VAR_WINNERCITY,
    VAR_WINNERSCORE, VAR_DIFFERENCE
};

constexpr int MAX_TEXT_LENGTH = PBP_TEXT_SIZE - 1;
constexpr int FORMATION_SLOTS = 11;

const char* const RUN_DIRECTION_PHRASES[10][3] = {
    {"up the middle", "up the middle", "inside"},
    {"up the middle", "up the middle", "inside"},
    {"up the middle", "inside", "to the right side"},
    {"up the middle", "inside", "to the left side"},
    {"to the right", "to the right side", "off-tackle"},
    {"to the left", "to the left side", "off-tackle"},
    {"to the right", "outside", "outside"},
    {"to the left", "outside", "outside"},
    {"to the right", "outside", "around the right side"},
    {"to the left", "outside", "around the left side"},
};

// Pass spots by depth class (underneath .. deep, then the end zone), inside and outside.
const char* const PASS_LOCATION_PHRASES[5][2] = {
    {"underneath", "in the flat"},
    {"over the middle", "out wide"},
    {"downfield", "near the sideline"},
    {"deep downfield", "down the sideline"},
    {"in the end zone", "in the corner"},
};

int end_zone_phrases = 0;

// The values of the event that every variable may read.
struct EVENT_VIEW {
    const GAME_EVENT* event;
    int num1, num2, num3;
    int snap_down, snap_to_go, snap_to_goal;
    int y;  // where the event leaves the ball, yards from the goal of the side that holds it
    int r;  // the wording selector
};

EVENT_VIEW Make_Event_View(const GAME_STRUCTURE* game, int slot) {
    EVENT_VIEW v;
    v.event = &game->current_play.events[slot];
    uint32_t word = game->current_play.result_word;
    v.num1 = v.event->number1;
    v.num2 = static_cast<int8_t>(v.event->number2);
    v.num3 = v.event->number3;
    v.snap_down = static_cast<int8_t>(word & 0xFF);
    v.snap_to_go = static_cast<int8_t>((word >> 8) & 0xFF);
    v.snap_to_goal = static_cast<int8_t>((word >> 16) & 0xFF);
    v.y = v.snap_to_goal - v.num1;
    if ((game->situation & (SITUATION_TURNOVER | SITUATION_TURNOVER_RESERVED)) || v.snap_down == DOWN_KICKOFF)
        v.y = 100 - v.y;
    v.r = v.event->player1 % (v.event->variant + 10);
    return v;
}

bool Find_Event_Player(int player_id, TNUM* team, INDEX* slot) {
    uint16_t location;
    if (player_id <= 0 || !Find_Player_By_ID(&location, player_id))
        return false;
    *team = Get_Location_Team(location);
    *slot = Get_Location_Slot(location);
    return true;
}

void Copy_Last_Name(TNUM team, INDEX slot, char* out) {
    out[0] = '\0';
    if (slot == NO_PLAYER || !Get_Player_Record(team, slot))
        return;
    char name[FULL_NAME_SIZE];
    Get_Player_Last_Name(team, slot, name);
    safe_strncpy(out, name, PBP_TEXT_SIZE);
}

// The team an event names by its player, or by the team number it carries instead.
int Get_Event_Team(int player_id, int team_number) {
    TNUM team;
    INDEX slot;
    if (Find_Event_Player(player_id, &team, &slot))
        return team;
    return Is_Valid_Team(team_number) ? team_number : -1;
}

int Mod(int r, int k) { return r % k; }
bool Is_Near(int y) { return (y + 1) % 5 < 3; }
int Round_To_Five(int y) { return (y + 2) / 5 * 5; }

void Format_Yard_Line_Phrase(const GAME_STRUCTURE* game, const EVENT_VIEW& v, char* out) {
    int y = v.y;
    int r = v.r;
    bool even = Mod(r, 2) == 0;
    bool near = Is_Near(y);
    if (y == 50) {
        static const char* const MIDFIELD[3] = {"at midfield", "on the 50-yard line", "at the 50"};
        // A negative selector (no player) takes the first wording.
        int k = std::max(0, Mod(r, 3));
        safe_strncpy(out, MIDFIELD[k], PBP_TEXT_SIZE);
        return;
    }
    if (y <= 0) {
        safe_strncpy(out, "in the end zone", PBP_TEXT_SIZE);
        return;
    }
    if (y < 3 || (y < 20 && even)) {
        if (Mod(r, 7) == 5 && near) {
            if (y < 3)
                safe_strncpy(out, "near the end zone", PBP_TEXT_SIZE);
            else
                Format_String_Bounded(out, PBP_TEXT_SIZE, "near the %d-yard line", Round_To_Five(y));
        } else {
            Format_String_Bounded(out, PBP_TEXT_SIZE, Mod(r, 3) == 0 ? "on the %d-yard line" : "at the %d-yard line", y);
        }
        return;
    }
    if (y > 97 || (y > 80 && even)) {
        if (Mod(r, 5) == 0 && near) {
            if (y > 97)
                safe_strncpy(out, "near the end zone", PBP_TEXT_SIZE);
            else
                Format_String_Bounded(out, PBP_TEXT_SIZE, "near the %d-yard line", Round_To_Five(100 - y));
        } else {
            Format_String_Bounded(out, PBP_TEXT_SIZE, Mod(r, 3) == 0 ? "on the %d-yard line" : "at the %d-yard line",
                                  100 - y);
        }
        return;
    }
    if (y >= 48 && y <= 52 && Mod(r, 4) == 0) {
        safe_strncpy(out, "near midfield", PBP_TEXT_SIZE);
        return;
    }
    if (y < 50) {
        int defense = Get_Game_Defense_Team(game);
        char name[PBP_TEXT_SIZE];
        char city[PBP_TEXT_SIZE];
        Get_Team_Short_Name(defense, name);
        Get_Team_City_Name(city, defense);
        if (Get_Current_Play_Result(game) == RESULT_KICKOFF_RETURNED) {
            if (near)
                Format_String_Bounded(out, PBP_TEXT_SIZE, "near the %d-yard line", Round_To_Five(y));
            else
                Format_String_Bounded(out, PBP_TEXT_SIZE, "on the %d-yard line", y);
        } else if (Mod(r, 8) == 0 && near) {
            Format_String_Bounded(out, PBP_TEXT_SIZE, "near the %s %d-yard line", name, Round_To_Five(y));
        } else if (Mod(r, 5) == 0) {
            Format_String_Bounded(out, PBP_TEXT_SIZE, "on the %s %d-yard line", city, y);
        } else if (Mod(r, 3) == 0) {
            Format_String_Bounded(out, PBP_TEXT_SIZE, "at the %s %d-yard line", city, y);
        } else {
            Format_String_Bounded(out, PBP_TEXT_SIZE, even ? "on the %s %d-yard line" : "at the %s %d-yard line", name, y);
        }
        return;
    }
    if (near && (Mod(r, 8) == 0 || Mod(r, 7) == 0))
        Format_String_Bounded(out, PBP_TEXT_SIZE, "near the %d-yard line", Round_To_Five(100 - y));
    else if (Mod(r, 5) == 0)
        Format_String_Bounded(out, PBP_TEXT_SIZE, "on the %d-yard line", 100 - y);
    else if (Mod(r, 3) == 0 || !even)
        Format_String_Bounded(out, PBP_TEXT_SIZE, "at the %d-yard line", 100 - y);
    else
        Format_String_Bounded(out, PBP_TEXT_SIZE, "on the %d-yard line", 100 - y);
}

int Yard_Line_Number(int y) { return 50 - std::abs(y - 50); }

void Format_Long_Run(const EVENT_VIEW& v, char* out) {
    int length = std::abs(v.num2);
    int start = v.y / 5 * 5;
    int end = ((v.y - length) / 5 + 1) * 5;
    Format_String_Bounded(out, PBP_TEXT_SIZE, "to the %d", Yard_Line_Number(start));
    for (int mark = start - 5; mark >= end; mark -= 5)
        Append_Format(out, PBP_TEXT_SIZE, " ... %d", Yard_Line_Number(mark));
}

void Format_Location(GAME_STRUCTURE* game, const EVENT_VIEW& v, char* out) {
    int team = game->offense;
    int call = game->current_play.offensive_play;
    if (Is_Reverse_Play(team, call)) {
        safe_strncpy(out, "around the outside", PBP_TEXT_SIZE);
        return;
    }
    if (Is_Run_Play(team, call)) {
        Get_Run_Direction_Phrase(Get_Run_Direction(game), out, v.r);
        return;
    }
    if (Is_Pass_Play(team, call)) {
        TNUM player_team;
        INDEX slot;
        int route = -1;
        // Only a receiver of the offense runs a route of the called play.
        if (Find_Event_Player(v.event->player1, &player_team, &slot) && player_team == team)
            route = Get_Player_Pass_Route(game, slot);
        if (route < 0) {
            safe_strncpy(out, "downfield", PBP_TEXT_SIZE);
            return;
        }
        int depth = std::clamp(v.num1, Get_Route_Min_Depth(route), std::max(Get_Route_Min_Depth(route), Get_Route_Max_Depth(route)));
        Get_Pass_Location_Phrase(game, route, depth, out);
        return;
    }
    // Neither run nor pass (a kick): a direction chosen by the selector, the first hole
    // for a negative one.
    Get_Run_Direction_Phrase(std::max(0, Mod(v.r, 9)), out, Mod(v.r, 2));
}

// The leading side, -1 when the score is tied, by the scores the current play leaves: the
// score variables belong to the end-of-period line, said before the play's points reach the
// game's scores.
int Get_Leading_Side(const GAME_STRUCTURE* game) {
    int points[2];
    Get_Scores_After_Play(game, points);
    if (points[0] == points[1])
        return -1;
    return points[0] > points[1] ? 0 : 1;
}

void Get_Side_Last_Name(const GAME_STRUCTURE* game, int side, int formation_slot, char* out) {
    TNUM team = side == 0 ? game->visitor : game->home;
    Copy_Last_Name(team, game->on_field[side][formation_slot], out);
}
}  // namespace

const char* const PBP_VARIABLES[NUMBER_OF_PBP_VARIABLES] = {
    "$PLAYER0", "$PLAYER1", "$OFFENSIVETEAM", "$DEFENSIVETEAM", "$OFFENSIVECITY", "$DEFENSIVECITY",
    "$TEAM0",   "$CITY0",   "$TEAM1",         "$CITY1",         "$QUARTER",       "$QB",
    "$RB",      "$YARDLINE", "$LOCATION",     "$DOWN",          "$TOGO",          "$YARDSTOGO",
    "$LONGRUN", "$FULLNAME0", "$WINNERTEAM",  "$WINNERCITY",    "$WINNERSCORE",   "$DIFFERENCE",
};

int Find_PBP_Variable(const char* text, int* offset) {
    for (int n = 0; n < NUMBER_OF_PBP_VARIABLES; ++n) {
        const char* found = std::strstr(text, PBP_VARIABLES[n]);
        if (found) {
            if (offset)
                *offset = static_cast<int>(found - text);
            return n;
        }
    }
    return -1;
}

int Get_PBP_Variable_Text(GAME_STRUCTURE* game, int slot, int variable, char* out) {
    out[0] = '\0';
    EVENT_VIEW v = Make_Event_View(game, slot);
    TNUM team;
    INDEX player_slot;
    switch (variable) {
    case VAR_PLAYER0:
    case VAR_PLAYER1:
    case VAR_FULLNAME0: {
        int player_id = variable == VAR_PLAYER1 ? v.event->player2 : v.event->player1;
        if (!Find_Event_Player(player_id, &team, &player_slot))
            return 0;
        char name[FULL_NAME_SIZE];
        if (variable == VAR_FULLNAME0)
            Get_Player_Full_Name(team, player_slot, name);
        else
            Get_Player_Last_Name(team, player_slot, name);
        safe_strncpy(out, name, PBP_TEXT_SIZE);
        return 1;
    }
    case VAR_OFFENSIVETEAM:
    case VAR_DEFENSIVETEAM: {
        int named = variable == VAR_OFFENSIVETEAM ? game->offense : Get_Game_Defense_Team(game);
        if (Find_Event_Player(v.event->player1, &team, &player_slot))
            named = team;
        Get_Team_Short_Name(named, out);
        return 1;
    }
    case VAR_OFFENSIVECITY:
    case VAR_DEFENSIVECITY: {
        // A missed field goal hands the ball over before the kick's lines are written: they
        // speak of the side that kicked, not of the side now holding the ball. The field
        // goal's lines run from the unit coming on to the kick's result.
        bool kicked_away = v.event->type >= EVENT_FIELD_GOAL_UNIT && v.event->type <= EVENT_FIELD_GOAL_RESULT &&
                           Get_Current_Play_Result(game) == RESULT_FIELD_GOAL_MISSED;
        bool offense = (variable == VAR_OFFENSIVECITY) != kicked_away;
        Get_Team_City_Name(out, offense ? game->offense : Get_Game_Defense_Team(game));
        return 1;
    }
    case VAR_TEAM0:
    case VAR_CITY0:
    case VAR_TEAM1:
    case VAR_CITY1: {
        bool first = variable == VAR_TEAM0 || variable == VAR_CITY0;
        int named = first ? Get_Event_Team(v.event->player1, v.num2) : Get_Event_Team(v.event->player2, v.num3);
        if (named < 0)
            return 0;
        if (variable == VAR_TEAM0 || variable == VAR_TEAM1)
            Get_Team_Short_Name(named, out);
        else
            Get_Team_City_Name(out, named);
        return 1;
    }
    case VAR_QUARTER: Number_To_Ordinal_Words(out, Get_Game_Period(game)); return 1;
    case VAR_QB: Get_Side_Last_Name(game, Get_Offense_Side(game), 0, out); return 1;
    case VAR_RB: {
        int result = Get_Current_Play_Result(game);
        int offense = Get_Offense_Side(game);
        // After a kick the ball's new holder fields it: the returner stands in slot 0.
        if (result >= RESULT_KICKOFF_RETURNED && result <= RESULT_KICKOFF_RETURN_TOUCHDOWN)
            Get_Side_Last_Name(game, offense, 0, out);
        else if (result >= RESULT_PUNT_RETURNED && result <= RESULT_PUNT_RETURN_FUMBLE)
            Get_Side_Last_Name(game, 1 - offense, 0, out);
        else
            Copy_Last_Name(game->offense, Get_Play_Ball_Carrier_Player(game), out);
        return 1;
    }
    case VAR_YARDLINE: Format_Yard_Line_Phrase(game, v, out); return 1;
    case VAR_LOCATION: Format_Location(game, v, out); return 1;
    case VAR_DOWN: Number_To_Ordinal_Words(out, v.snap_down + 1); return 1;
    case VAR_TOGO: Number_To_Words(out, v.snap_to_go); return 1;
    case VAR_YARDSTOGO: {
        char words[PBP_TEXT_SIZE];
        Number_To_Words(words, v.snap_to_go);
        Format_String_Bounded(out, PBP_TEXT_SIZE, v.snap_to_go <= 1 ? "%s yard" : "%s yards", words);
        return 1;
    }
    case VAR_LONGRUN: Format_Long_Run(v, out); return 1;
    case VAR_WINNERTEAM:
    case VAR_WINNERCITY: {
        int side = Get_Leading_Side(game);
        if (side < 0)
            return 1;
        int leader = side == 0 ? game->visitor : game->home;
        if (variable == VAR_WINNERTEAM)
            Get_Team_Nickname(leader, out);
        else
            Get_Team_City_Name(out, leader);
        return 1;
    }
    case VAR_WINNERSCORE:
    case VAR_DIFFERENCE: {
        int points[2];
        Get_Scores_After_Play(game, points);
        Number_To_Words(out, variable == VAR_WINNERSCORE ? std::max(points[0], points[1])
                                                         : std::abs(points[0] - points[1]));
        return 1;
    }
    default: safe_strncpy(out, "<ERROR>", PBP_TEXT_SIZE); return 1;
    }
}

void Expand_PBP_Variables(GAME_STRUCTURE* game, int slot, char* text) {
    // Each variable of the template is filled where the template has it; a value put in
    // is never searched again, so a name that happens to read like a variable stays as
    // it is. The variables are filled in table order, each from its first place on, as
    // the location phrases count the end-zone passes in that order.
    struct FILLED {
        int at, length;
        std::string value;
    };
    // Kept between calls so that the values' storage is reused.
    static std::vector<FILLED> filled;
    int count = 0;
    char pattern[PBP_TEXT_SIZE];
    char value[PBP_TEXT_SIZE];
    safe_strncpy(pattern, text, PBP_TEXT_SIZE);
    for (int variable = 0; variable < NUMBER_OF_PBP_VARIABLES; ++variable) {
        const char* name = PBP_VARIABLES[variable];
        int length = static_cast<int>(std::strlen(name));
        for (const char* found = std::strstr(pattern, name); found; found = std::strstr(found + length, name)) {
            if (!Get_PBP_Variable_Text(game, slot, variable, value)) {
                int type = game->current_play.events[slot].type;
                safe_strncpy(text, type == EVENT_HIT ? "Hit hard." : "...", PBP_TEXT_SIZE);
                return;
            }
            if (static_cast<int>(filled.size()) <= count)
                filled.resize(static_cast<size_t>(count) + 1);
            FILLED& f = filled[static_cast<size_t>(count++)];
            f.at = static_cast<int>(found - pattern);
            f.length = length;
            f.value.assign(value);
        }
    }
    std::sort(filled.begin(), filled.begin() + count, [](const FILLED& a, const FILLED& b) { return a.at < b.at; });
    int out = 0;
    int from = 0;
    auto copy = [&](const char* source, int n) {
        n = std::min(n, MAX_TEXT_LENGTH - out);
        std::memcpy(text + out, source, static_cast<size_t>(n));
        out += n;
    };
    for (int n = 0; n < count; ++n) {
        const FILLED& f = filled[static_cast<size_t>(n)];
        copy(pattern + from, f.at - from);
        copy(f.value.c_str(), static_cast<int>(f.value.size()));
        from = f.at + f.length;
    }
    copy(pattern + from, static_cast<int>(std::strlen(pattern + from)));
    text[out] = '\0';
    if (text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
}

void Reset_End_Zone_Phrases() {
    end_zone_phrases = 0;
}

void Get_Pass_Location_Phrase(GAME_STRUCTURE* game, int route, int depth, char* out) {
    int depth_class = std::clamp((depth + 9) / 10, 0, 3);
    int outside = Is_Outside_Route(route);
    if (game->to_goal < depth) {
        // Only the first pass of the play into the end zone may find the corner.
        if (end_zone_phrases != 0)
            outside = 0;
        ++end_zone_phrases;
        depth_class = 4;
    }
    safe_strncpy(out, PASS_LOCATION_PHRASES[depth_class][outside ? 1 : 0], PBP_TEXT_SIZE);
}

void Get_Run_Direction_Phrase(int hole, char* out, int variant) {
    if (hole < 0 || hole > 9) {
        out[0] = '\0';
        return;
    }
    int v = variant % 3;
    if (v < 0)
        v = 0;
    safe_strncpy(out, RUN_DIRECTION_PHRASES[hole][v], PBP_TEXT_SIZE);
}

int Is_Outside_Route(int route) {
    for (int point = 3; point >= 0; --point) {
        FIELD_POINT p = Get_Route_Point(route, point);
        if (p.x == 0.0 && p.y == 0.0)
            continue;
        int group = Get_Route_Group(route);
        return p.x >= (group == 1 || group == 4 ? 3.0 : -1.5) ? 1 : 0;
    }
    return 0;
}

int Get_Player_Pass_Route(const GAME_STRUCTURE* game, int slot) {
    int side = Get_Offense_Side(game);
    for (int k = 1; k <= PLAY_RECEIVERS && k < FORMATION_SLOTS; ++k)
        if (game->on_field[side][k] == slot && slot != NO_PLAYER)
            return Get_Offensive_Play_Route(game->offense, game->current_play.offensive_play, k - 1);
    return -1;
}
