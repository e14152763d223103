// Template variables of recorded games, their plays, players and the leaders record. A
// GAME outside the 300 records, a PLAY outside the game's recorded plays or a side other
// than 0 and 1 reads as a missing game; a COUNT outside 0..9 as a cleared leaders entry.
#include <cstring>

#include "engine/commentary_events.h"
#include "engine/game_driver.h"
#include "engine/play_texts.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "players/player_lines.h"
#include "reports/template_tables.h"
#include "reports/template_var_parts.h"
#include "reports/template_vars.h"

namespace {
// Compared with the formation that Offensive_Call reads from the play record. On a conversion try
// it tells a kick from a try run out of another formation.
constexpr int FIELD_GOAL_FORMATION = 42;
constexpr int PUNT_PLAY_TYPE = 16;
constexpr int FIELD_GOAL_PLAY_TYPE = 17;
constexpr int PERIOD_SECONDS = 900;
// Four periods of PERIOD_SECONDS. Var_Play_TD counts a play at exactly 3600 as regulation, because
// the try after a touchdown on the last snap carries that clock.
constexpr int REGULATION_END = 3600;
// The size of the array Var_Quarter_Begin hands to Period_Starts, which stops there. The two must
// stay equal.
constexpr int MAX_PERIODS = 10;
// How many places of each side Leader_Stat_Of searches in the game's player_ids, whose index also
// selects the matching row of player_lines.
constexpr int LEADER_LINE_PLACES = 51;

// The running score of "PlayTD": visitor, home.
int running_score[2];

// A key missing from the tag yields ABSENT_TAG_VALUE (-100). The range tests on games, plays and
// sides below reject any negative number, so a missing key needs no test of its own there.
int Key(const TEMPLATE_PARAMS& p, int key) {
    return Get_Tag_Parameter(p, key);
}

// All lookups of a game go through this test, so an absent GAME or a failed schedule search that
// gives an index out of range ends as null instead of indexing the records.
const GAME_STRUCTURE* Game_Of(int game) {
    return game >= 0 && game < NUMBER_OF_GAME_RECORDS ? &Universe.games[game] : nullptr;
}

// The count comes from the record and is clamped to 0..MAX_RECORDED_PLAYS. Play_Of and
// Period_Starts rely on this to stay within the plays array.
int Recorded_Plays(const GAME_STRUCTURE* game) {
    int n = game->play_count;
    return n < 0 ? 0 : n > MAX_RECORDED_PLAYS ? MAX_RECORDED_PLAYS : n;
}

// Finds the play named by GAME and PLAY. The game is passed back only on success, so callers must
// test the returned play before they use the game pointer.
const GAME_PLAY* Play_Of(const TEMPLATE_PARAMS& p, const GAME_STRUCTURE** game_out) {
    const GAME_STRUCTURE* game = Game_Of(Key(p, KEY_GAME));
    int play = Key(p, KEY_PLAY);
    // The null test has to come first, since Recorded_Plays reads the record.
    if (game == nullptr || play < 0 || play >= Recorded_Plays(game))
        return nullptr;
    *game_out = game;
    return &game->plays[play];
}

// Any side other than 0 reads as home, so the caller must have checked the side already. Is_Side
// does that for tag values, and Possession_Side can give nothing but 0 or 1.
int Side_Team(const GAME_STRUCTURE* game, int side) {
    return side == 0 ? game->visitor : game->home;
}

bool Is_Side(int side) {
    return side == 0 || side == 1;
}

// The game a variable names and the side it asks for (0 visitor, 1 home); null when
// either is out of range.
const GAME_STRUCTURE* Game_Side_Of(const TEMPLATE_PARAMS& p, int* side) {
    const GAME_STRUCTURE* game = Game_Of(Key(p, KEY_GAME));
    *side = Key(p, KEY_TYPE);
    return game != nullptr && Is_Side(*side) ? game : nullptr;
}

// The name comes back as plain text. Code that builds markup around it, such as Var_Game and
// Var_Play_TD, passes it through Html_Text first.
std::string Full_Team_Name(int team) {
    char name[TEXT_BUFFER_SIZE] = "";
    Get_Team_Full_Name(team, name);
    return name;
}

std::string Abbreviation(int team) {
    char text[TEAM_STRING_SIZE] = "";
    Get_Team_String(text, team, TEAM_ABBREVIATION);
    return text;
}

// result_word packs the state before the snap: bits 0-7 the situation, 8-15 the yards to go, 16-23
// the yards to the goal, bit 24 the side in possession. For example 0x014B0A00 reads as situation
// 0, 10 to go, 75 from the goal, home ball. Get_Play_Result reads the play's outcome from the same
// word.
int Situation(const GAME_PLAY* play) {
    return static_cast<int>(play->result_word & 0xFF);
}
int To_Go(const GAME_PLAY* play) {
    return static_cast<int>((play->result_word >> 8) & 0xFF);
}
int To_Goal(const GAME_PLAY* play) {
    return static_cast<int>((play->result_word >> 16) & 0xFF);
}
// Masked to a single bit, so the result can index the score arrays and be flipped with 1 - side
// without a further check.
int Possession_Side(const GAME_PLAY* play) {
    return static_cast<int>((play->result_word >> 24) & 1);
}

// The player a game's top-player search names, found by identifier.
bool Top_Player(const GAME_STRUCTURE* game, const TEMPLATE_PARAMS& p, int side, int* id, TNUM* team, INDEX* slot) {
    if (game == nullptr || !Is_Side(side))
        return false;
    *id = Get_Game_Top_Player(game, Key(p, KEY_STAT), Key(p, KEY_POS), side);
    // An identifier of zero or less means the search named nobody, and the three outputs are then
    // of no use to the caller.
    if (*id <= 0)
        return false;
    uint16_t location = 0;
    // A player who can no longer be found still counts as a success, with NO_TEAM and NO_PLAYER as
    // his place. Leader_Stat_Of needs nothing but the identifier, so his figure can still be
    // shown, while the name and link callers test the place with Is_Valid_Player.
    if (!Find_Player_By_ID(&location, *id)) {
        *team = NO_TEAM;
        *slot = NO_PLAYER;
        return true;
    }
    *team = Get_Location_Team(location);
    *slot = Get_Location_Slot(location);
    return true;
}

// The team's game in a week and its side there.
const GAME_STRUCTURE* Schedule_Game(const TEMPLATE_PARAMS& p, int* side) {
    // The side is worked out from the record: 0 if TEAM is the visitor, otherwise 1. It is left
    // untouched when there is no game, so callers set it beforehand and test the returned pointer.
    int team = Key(p, KEY_TEAM);
    const GAME_STRUCTURE* game = Game_Of(Get_Team_Game_Index_In_Week(Key(p, KEY_WEEK), team));
    if (game != nullptr)
        *side = game->visitor == team ? 0 : 1;
    return game;
}

// Writes the link for a top player who still has a valid place, and otherwise leaves the text as
// it was. The result is true either way.
bool Leader_Ref_Of(const GAME_STRUCTURE* game, const TEMPLATE_PARAMS& p, int side, std::string* v) {
    int id = 0;
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
    if (Top_Player(game, p, side, &id, &team, &slot) && Is_Valid_Player(team, slot))
        *v = Get_Player_Ref_Link(team, slot, 1);
    return true;
}

bool Leader_Name_Of(const GAME_STRUCTURE* game, const TEMPLATE_PARAMS& p, int side, std::string* v) {
    int id = 0;
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
    // Every failure ends in the same word: no game, a side out of range, no top player, or an
    // identifier that no longer leads to a valid place.
    if (!Top_Player(game, p, side, &id, &team, &slot) || !Is_Valid_Player(team, slot)) {
        *v = "Retired";
        return true;
    }
    char first[FIRST_NAME_SIZE] = "";
    char last[LAST_NAME_SIZE] = "";
    Get_Player_First_Name_Adjusted(team, slot, first);
    Get_Player_Last_Name(team, slot, last);
    *v = std::string(first) + " " + last;
    return true;
}

bool Leader_Stat_Of(const GAME_STRUCTURE* game, const TEMPLATE_PARAMS& p, int side, std::string* v) {
    int stat = Key(p, KEY_STAT);
    int id = 0;
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
    // STAT indexes the counters of a player's line directly further down, so it must be inside
    // GAME_LINE_COUNTERS before the search starts.
    if (stat < 0 || stat >= GAME_LINE_COUNTERS || !Top_Player(game, p, side, &id, &team, &slot))
        return true;
    // Looks for the identifier among the places of both sides, the visitor's first, and takes the
    // first match. The false at the end is reached when a top player was named but stands in
    // neither list.
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < LEADER_LINE_PLACES; ++i)
            if (game->player_ids[s][i] == id) {
                Append_Printf(v, "%d Yards", game->player_lines[s][i][stat]);
                return true;
            }
    return false;
}

// The team of the player's season row: the team of season line SEASON - 4 when it is set,
// else team 0; *line receives the line (-1 none).
int Season_Row_Team(TNUM team, INDEX slot, int season, int* line) {
    *line = -1;
    // SEASON values from SEASON_FIRST_LINE on count the player's season lines, so with a first
    // line of 4 a SEASON of 6 asks for line index 2. Values outside that span leave the line at
    // -1.
    if (season >= SEASON_FIRST_LINE && season < SEASON_FIRST_LINE + MAX_PLAYER_SEASON_LINES)
        *line = Get_Player_Season_Line(team, slot, season - SEASON_FIRST_LINE);
    // The -1 test must come before the year is read, as there is no line to read from. A line with
    // year 0 counts as unset and is turned into -1 too, so callers have one value to test.
    if (*line == -1 || Get_Season_Line_Year(*line) == 0) {
        *line = -1;
        return 0;
    }
    // This can lie outside the league's range of teams. Var_Player_Team then shows a class year
    // taken from the same line, and Var_Player_Team_Ref writes no link.
    return Get_Season_Line_Team(*line);
}

// The first play of each period, by the rule of the play-by-play page. A conversion try
// never starts a period: a touchdown on the last snap of a period leaves the try starting
// on the period's boundary (at 3,600 s with no play after it when regulation ends), and
// the period begins with the kickoff that follows, if any.
int Period_Starts(const GAME_STRUCTURE* game, int* starts) {
    int n = Recorded_Plays(game);
    int periods = 0;
    // Stopping at MAX_PERIODS keeps the writes inside the caller's array however many plays stand
    // on a boundary.
    for (int k = 0; k < n && periods < MAX_PERIODS; ++k) {
        // A period starts on a multiple of 900 seconds: 0, 900, 1800, 2700, then 3600 for
        // overtime.
        if (game->plays[k].clock % PERIOD_SECONDS != 0 || Situation(&game->plays[k]) == CONVERSION_ATTEMPT)
            continue;
        // Two neighbouring plays with the same boundary clock make one start, and the later of the
        // two is recorded. With plays 0 and 1 both at clock 0, the first entry is 1. Stepping k
        // also keeps the second play from being counted as another period.
        if (k + 1 < n && game->plays[k + 1].clock == game->plays[k].clock)
            ++k;
        starts[periods++] = k;
    }
    return periods;
}

// A play's offensive call: its formation and type (type -1 past the built-in calls).
void Offensive_Call(const GAME_STRUCTURE* game, const GAME_PLAY* play, int* formation, int* type) {
    // Both outputs are set to -1 before the range test. Past the built-in calls they match neither
    // the field goal formation nor the punt and field goal types, so such a play is treated as an
    // ordinary one.
    int number = play->offensive_play;
    int team = Side_Team(game, Possession_Side(play));
    *formation = -1;
    *type = -1;
    if (number < 0 || number >= OFFENSIVE_PLAYS)
        return;
    const OFFENSIVE_PLAY* call = Get_Offensive_Play_Record(team, number);
    *formation = call->formation;
    *type = call->type;
}
}  // namespace

// Builds the opening anchor tag alone, so the closing one must come from whoever uses the link.
// The file name joins the player's name, made fit for a file name and then escaped for HTML, with
// his identifier, which keeps players of the same name apart.
std::string Get_Player_Ref_Link(TNUM team, INDEX slot, int type) {
    char name[FULL_NAME_SIZE] = "";
    Get_Player_Name_Last_First(team, slot, name);
    std::string link =
        std::string("<a href=\"") + Get_Template_Up(type) + "\\players\\" + Html_Text(Make_Html_Name_Safe(name));
    Append_Printf(&link, " %d.htm\">", Get_Player_ID(team, slot));
    return link;
}

// The page name takes two digits of the year and three of the game: game 7 of 2004 gives
// G-04-007.htm. As with the player link, the anchor is left open; Var_Game closes it itself.
std::string Get_Game_Detail_Link(int game, int type) {
    std::string link;
    Append_Printf(&link, "<a href=\"%sGameDetails\\G-%02d-%03d.htm\">", Get_Template_Up(type),
                  Get_Template_Current_Year() % 100, game);
    return link;
}

// ---- links ----

bool Var_Player_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    TNUM team;
    INDEX slot;
    if (Get_Template_Player(p, &team, &slot) && Is_Valid_Player(team, slot))
        *v = Get_Player_Ref_Link(team, slot, Key(p, KEY_TYPE));
    return true;
}

// Only the league's and the free agents' players have pages: a member of the hall of fame
// and a player who has left the league are named without a link.
bool Var_Leader_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    TEMPLATE_LEADER entry = Get_Template_Leader(Key(p, KEY_COUNT));
    if (entry.team >= 0 && entry.team <= FREE_AGENT_TEAM)
        *v = Get_Player_Ref_Link(static_cast<TNUM>(entry.team), static_cast<INDEX>(entry.slot), Key(p, KEY_TYPE));
    return true;
}

// A figure of no club (a free agent's, a hall member's career, a player who has left) has
// no club page to link to: like a player's row of no club, the link is left out.
bool Var_Leader_Team_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    // The club is the one the figure belongs to and is kept apart from the team and slot that
    // locate the player, so the two links of one entry are decided independently.
    TEMPLATE_LEADER entry = Get_Template_Leader(Key(p, KEY_COUNT));
    if (entry.club >= 0 && entry.club < Get_Number_Of_Teams())
        *v = Get_Team_Ref_Link(entry.club, -1, Key(p, KEY_TYPE));
    return true;
}

// A career row covers no single team and gets no link. For a season row the team comes from that
// season's line and not from the player's present place.
bool Var_Player_Team_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    TNUM player_team;
    INDEX slot;
    int season = Key(p, KEY_SEASON);
    if (season == SEASON_CAREER || !Get_Template_Player(p, &player_team, &slot))
        return true;
    int line;
    int team = Season_Row_Team(player_team, slot, season, &line);
    if (team >= 0 && team < Get_Number_Of_Teams())
        *v = Get_Team_Ref_Link(team, -1, 1);
    return true;
}

bool Var_Game_Leader_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    return Leader_Ref_Of(Game_Of(Key(p, KEY_GAME)), p, Key(p, KEY_TYPE), v);
}

// Same output as Var_Game_Leader_Ref, but the game is found from TEAM and WEEK, and the side
// follows from the schedule, so TYPE is not consulted.
bool Var_Schedule_Leader_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    int side = 0;
    const GAME_STRUCTURE* game = Schedule_Game(p, &side);
    return game == nullptr ? true : Leader_Ref_Of(game, p, side, v);
}

bool Var_Game_Detail_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    *v = Get_Game_Detail_Link(Key(p, KEY_GAME), Key(p, KEY_TYPE));
    return true;
}

// A club erased since the season's final has no page to link to: the link is left out.
bool Var_Game_Team_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    int side = 0;
    const GAME_STRUCTURE* game = Game_Side_Of(p, &side);
    if (game != nullptr && Side_Team(game, side) != ERASED_TEAM)
        *v = Get_Team_Ref_Link(Side_Team(game, side), 0, 1);
    return true;
}

// ---- games ----

bool Var_Game(const TEMPLATE_PARAMS& p, std::string* v) {
    int index = Key(p, KEY_GAME);
    const GAME_STRUCTURE* game = Game_Of(index);
    if (game == nullptr)
        return true;
    std::string visitor = Html_Text(Full_Team_Name(game->visitor));
    std::string home = Html_Text(Full_Team_Name(game->home));
    *v = Get_Game_Detail_Link(index, 1);
    // Bold marks the winner. A 20 to 17 visitor win puts the visitor's half in bold; when the
    // visitor is not ahead, the home half gets it.
    if (game->score[1] < game->score[0]) {
        Append_Printf(v, "<b>%s %d, </b>%s %d", visitor.c_str(), game->score[0], home.c_str(), game->score[1]);
    } else {
        Append_Printf(v, "%s %d, <b>%s %d</b>", visitor.c_str(), game->score[0], home.c_str(), game->score[1]);
    }
    *v += "</a>";
    return true;
}

bool Var_Game_Team(const TEMPLATE_PARAMS& p, std::string* v) {
    int side = 0;
    if (const GAME_STRUCTURE* game = Game_Side_Of(p, &side))
        *v = Full_Team_Name(Side_Team(game, side));
    return true;
}

bool Var_Game_Team_Logo(const TEMPLATE_PARAMS& p, std::string* v) {
    int side = 0;
    if (const GAME_STRUCTURE* game = Game_Side_Of(p, &side))
        *v = Get_Team_Logo_Image(Side_Team(game, side));
    return true;
}

bool Var_Game_Points(const TEMPLATE_PARAMS& p, std::string* v) {
    int side = 0;
    if (const GAME_STRUCTURE* game = Game_Side_Of(p, &side))
        Append_Printf(v, "%d", game->score[side]);
    return true;
}

bool Var_Game_Leader_Name(const TEMPLATE_PARAMS& p, std::string* v) {
    return Leader_Name_Of(Game_Of(Key(p, KEY_GAME)), p, Key(p, KEY_TYPE), v);
}

bool Var_Game_Leader_Stat(const TEMPLATE_PARAMS& p, std::string* v) {
    return Leader_Stat_Of(Game_Of(Key(p, KEY_GAME)), p, Key(p, KEY_TYPE), v);
}

bool Var_Schedule_Leader_Name(const TEMPLATE_PARAMS& p, std::string* v) {
    int side = 0;
    const GAME_STRUCTURE* game = Schedule_Game(p, &side);
    return game == nullptr ? true : Leader_Name_Of(game, p, side, v);
}

bool Var_Schedule_Leader_Stat(const TEMPLATE_PARAMS& p, std::string* v) {
    int side = 0;
    const GAME_STRUCTURE* game = Schedule_Game(p, &side);
    return game == nullptr ? true : Leader_Stat_Of(game, p, side, v);
}

// ---- plays ----

bool Var_Quarter_Begin(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = nullptr;
    if (Play_Of(p, &game) == nullptr)
        return true;
    int starts[MAX_PERIODS];
    int periods = Period_Starts(game, starts);
    int play = Key(p, KEY_PLAY);
    static const char* const NAMES[4] = {"First quarter", "Second quarter", "Third quarter", "Fourth quarter"};
    // Matches PLAY against the recorded starts, and the position in that list names the period.
    // Entry 3 gives the fourth quarter and entry 4 or later gives overtime. A play that starts no
    // period leaves the text unchanged.
    for (int i = periods - 1; i >= 0; --i)
        if (starts[i] == play) {
            *v = i < 4 ? NAMES[i] : "Overtime";
            break;
        }
    return true;
}

bool Var_Play_Time(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = nullptr;
    const GAME_PLAY* play = Play_Of(p, &game);
    if (play == nullptr)
        return true;
    // The clock as the play began: the record read at the play's start time.
    static GAME_STRUCTURE at_snap;
    // Get_Game_Clock_String reads the time from a game record, so the play's time is put into a
    // copy and the league's own record stays untouched. The copy is static and shared by all
    // calls, so it has to be refilled in full each time.
    std::memcpy(&at_snap, game, sizeof at_snap);
    at_snap.elapsed = play->clock;
    // Replaces the low byte alone and keeps the other bits of the copied situation.
    at_snap.situation = (at_snap.situation & ~0xFF) | Situation(play);
    char text[TEXT_BUFFER_SIZE] = "";
    Get_Game_Clock_String(&at_snap, Situation(play) == CONVERSION_ATTEMPT, text);
    *v = text;
    return true;
}

bool Var_Play_Offensive_Team(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = nullptr;
    const GAME_PLAY* play = Play_Of(p, &game);
    if (play != nullptr)
        *v = Abbreviation(Side_Team(game, Possession_Side(play)));
    return true;
}

bool Var_Play_Down(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = nullptr;
    const GAME_PLAY* play = Play_Of(p, &game);
    if (play == nullptr)
        return true;
    int situation = Situation(play);
    // Situations 0..3 are first to fourth down, hence the + 1 in the output.
    if (situation >= 0 && situation <= 3) {
        // When the line to gain is not short of the goal line, the distance is written as G.
        // Second down with 7 to go and 30 to the goal gives 2-7, while first down with 8 to go and
        // 8 to the goal gives 1-G.
        if (To_Go(play) < To_Goal(play))
            Append_Printf(v, "%d-%d", situation + 1, To_Go(play));
        else
            Append_Printf(v, "%d-G", situation + 1);
    } else if (situation == DOWN_KICKOFF) {
        *v = "KICK";
    } else if (situation == CONVERSION_ATTEMPT) {
        *v = "CONV";
    } else {
        *v = "----";
    }
    return true;
}

bool Var_Play_Yardline(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = nullptr;
    const GAME_PLAY* play = Play_Of(p, &game);
    if (play == nullptr)
        return true;
    // The distance runs from 100 at the offense's own goal down to 0 at the other. A value of 75
    // is the offense's own 25, shown with its abbreviation; a value of 30 is the opponent's 30.
    // The padding keeps all three forms equally wide for abbreviations of up to three letters.
    int to_goal = To_Goal(play);
    int side = Possession_Side(play);
    if (to_goal == 50)
        *v = "(--  50)";
    else if (to_goal > 50)
        Append_Printf(v, "(%-3s %2d)", Abbreviation(Side_Team(game, side)).c_str(), 100 - to_goal);
    else
        Append_Printf(v, "(%-3s %2d)", Abbreviation(Side_Team(game, 1 - side)).c_str(), to_goal);
    return true;
}

bool Var_Play_Offensive_Play(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = nullptr;
    const GAME_PLAY* play = Play_Of(p, &game);
    if (play == nullptr)
        return true;
    int formation, type;
    Offensive_Call(game, play, &formation, &type);
    int situation = Situation(play);
    // This must be settled before the play name is looked up, as a kicked try is shown under a
    // fixed name. A try from another formation falls through and is shown by the name of its call.
    if (situation == CONVERSION_ATTEMPT && formation == FIELD_GOAL_FORMATION) {
        *v = "Extra Point";
        return true;
    }
    // Kickoffs and free kicks show no offensive call.
    if (situation == DOWN_KICKOFF || situation == DOWN_FREE_KICK)
        return true;
    char name[TEXT_BUFFER_SIZE] = "";
    Get_Offensive_Play_Name(Side_Team(game, Possession_Side(play)), play->offensive_play, name);
    *v = name;
    return true;
}

bool Var_Play_Defensive_Play(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = nullptr;
    const GAME_PLAY* play = Play_Of(p, &game);
    if (play == nullptr)
        return true;
    int formation, type;
    Offensive_Call(game, play, &formation, &type);
    int situation = Situation(play);
    // The defense's call is left blank on plays that are kicks by situation, formation or type.
    // That covers kicked tries, kickoffs, free kicks, punts and field goals.
    if ((situation == CONVERSION_ATTEMPT && formation == FIELD_GOAL_FORMATION) || situation == DOWN_KICKOFF ||
        situation == DOWN_FREE_KICK || type == PUNT_PLAY_TYPE || type == FIELD_GOAL_PLAY_TYPE)
        return true;
    char name[TEXT_BUFFER_SIZE] = "";
    // The defense is the side without the ball, so its playbook is found with 1 - possession.
    Get_Defensive_Play_Name(Side_Team(game, 1 - Possession_Side(play)), play->defensive_play, name);
    *v = name;
    return true;
}

bool Var_Play_Result(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = nullptr;
    const GAME_PLAY* play = Play_Of(p, &game);
    if (play == nullptr)
        return true;
    char text[TEXT_BUFFER_SIZE] = "";
    Write_Play_Summary_Sentence(game, play, text);
    *v = text;
    return true;
}

// Writes a score row after a scoring play and keeps the running score between calls. The total is
// right only if the plays of one game are evaluated in ascending order from play 0, each exactly
// once, with no other game in between.
bool Var_Play_TD(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = nullptr;
    const GAME_PLAY* play = Play_Of(p, &game);
    if (play == nullptr)
        return true;
    // Play 0 clears what the previous game left behind.
    if (Key(p, KEY_PLAY) == 0)
        running_score[0] = running_score[1] = 0;
    int result = Get_Play_Result(play->result_word);
    int side = Possession_Side(play);
    // A try that ended in anything but a good kick or a good two-point play counts as failed, so
    // the touchdown before it still earns its 6 points below.
    if (Situation(play) == CONVERSION_ATTEMPT && result != RESULT_EXTRA_POINT_GOOD && result != RESULT_TWO_POINT_GOOD)
        result = RESULT_TWO_POINT_FAILED;
    int points = 0, to = side;
    // In regulation a touchdown scores nothing on its own play; its 6 points are added with the
    // try that follows, giving 7, 6 or 8 in one step. A home touchdown and good kick from 0 - 0 is
    // thus shown once, as 0 - 7. Past 3600 seconds the touchdown itself brings the 6 points at
    // once, and tries add nothing.
    if (play->clock <= REGULATION_END) {
        switch (result) {
        case RESULT_SAFETY: points = 2; to = 1 - side; break;
        case RESULT_FIELD_GOAL_GOOD: points = 3; break;
        case RESULT_EXTRA_POINT_GOOD: points = 7; break;
        case RESULT_EXTRA_POINT_MISSED:
        case RESULT_TWO_POINT_FAILED: points = 6; break;
        case RESULT_TWO_POINT_GOOD: points = 8; break;
        default: break;
        }
    } else {
        switch (result) {
        case RESULT_TOUCHDOWN_PASS:
        case RESULT_TOUCHDOWN_RUN: points = 6; break;
        // A kick is recorded with the kicking side in possession: its return scores for
        // the other side, as an interception or fumble return does.
        case RESULT_PUNT_RETURN_TOUCHDOWN:
        case RESULT_KICKOFF_RETURN_TOUCHDOWN:
        case RESULT_INTERCEPTION_TOUCHDOWN:
        case RESULT_FUMBLE_TOUCHDOWN: points = 6; to = 1 - side; break;
        case RESULT_SAFETY: points = 2; to = 1 - side; break;
        case RESULT_FIELD_GOAL_GOOD: points = 3; break;
        default: break;
        }
    }
    // Plays without points leave both the text and the running score as they are.
    if (points == 0)
        return true;
    running_score[to] += points;
    Append_Printf(v, "<tr><td align=\"center\" colspan=\"7\"><font size=\"+1\"><b><<< %s  %d - %d  %s >>></b></font></td></tr>",
                  Html_Text(Full_Team_Name(game->visitor)).c_str(), running_score[0], running_score[1],
                  Html_Text(Full_Team_Name(game->home)).c_str());
    return true;
}

bool Var_Play_Injury(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = nullptr;
    const GAME_PLAY* play = Play_Of(p, &game);
    if (play == nullptr)
        return true;
    // The last event slot of a play is where a player leaving the game is looked for. The event
    // type is tested before the lookup because player1 is taken as a player's identifier only for
    // that type.
    const GAME_EVENT& event = play->events[PBP_EVENT_SLOTS - 1];
    uint16_t location = 0;
    if (event.type != EVENT_LEAVES || !Find_Player_By_ID(&location, event.player1))
        return true;
    TNUM team = Get_Location_Team(location);
    INDEX slot = Get_Location_Slot(location);
    if (!Is_Valid_Player(team, slot))
        return true;
    char nickname[TEAM_STRING_SIZE] = "";
    // The nickname belongs to the team where the player is found now, not to one stored with the
    // play. Outside the range of named teams it stays empty and the sentence is written without
    // it.
    if (team >= 0 && team <= HALL_OF_FAME_TEAM)
        Get_Team_String(nickname, team, TEAM_NICKNAME);
    char position[TEXT_BUFFER_SIZE] = "";
    Get_Position_Name(Get_Player_Vital_Stat(team, slot, VITAL_POSITION), position);
    char name[FULL_NAME_SIZE] = "";
    Get_Player_Full_Name(team, slot, name);
    Append_Printf(v, "<tr> <td align=\"left\" colspan=\"7\"><b><< %s %s %s was injured on the play >></b></td></tr>",
                  Html_Text(nickname).c_str(), Html_Text(position).c_str(), Html_Text(name).c_str());
    return true;
}

// ---- players ----

bool Var_Player_Name(const TEMPLATE_PARAMS& p, std::string* v) {
    TNUM team;
    INDEX slot;
    if (!Get_Template_Player(p, &team, &slot) || !Is_Valid_Player(team, slot))
        return true;
    char name[FULL_NAME_SIZE] = "";
    Get_Player_Full_Name(team, slot, name);
    *v = name;
    return true;
}

bool Var_Player_Stat(const TEMPLATE_PARAMS& p, std::string* v) {
    TNUM team;
    INDEX slot;
    if (!Get_Template_Player(p, &team, &slot) || !Is_Valid_Player(team, slot))
        return true;
    int stat = Key(p, KEY_STAT);
    // Var_Table_Stat_Caption filters its headings with the same Position_Shows_Stat_Column test.
    // The two must keep agreeing, or the cells of a row would no longer stand under their
    // captions.
    int column = Get_Stat_Column(Key(p, KEY_TYPE), stat);
    if (!Position_Shows_Stat_Column(Get_Player_Vital_Stat(team, slot, VITAL_POSITION), column))
        return true;
    int value = Get_Player_Stat(team, slot, Key(p, KEY_SEASON), stat);
    *v = "<td align=\"center\">";
    double divisor = 0;
    // These stats are held as whole numbers scaled by 10 or 100 and are divided back for display;
    // the others print as they are.
    if (stat == 101 || stat == 113 || stat == 115 || stat == 120 || stat == 123 || stat == 143)
        divisor = 10;
    else if (stat == 103 || stat == 112)
        divisor = 100;
    if (divisor != 0) {
        double quotient = value / divisor;
        // One decimal is shown below 100 and none from there on. A stored 987 with divisor 10
        // prints 98.7, 1234 prints 123, and 456 with divisor 100 prints 4.6.
        Append_Printf(v, quotient >= 100 ? "%.0f" : "%.1f", quotient);
    } else {
        Append_Printf(v, "%d", value);
    }
    *v += "</td>";
    return true;
}

bool Var_Player_Vital_Stat(const TEMPLATE_PARAMS& p, std::string* v) {
    TNUM team;
    INDEX slot;
    if (!Get_Template_Player(p, &team, &slot) || !Is_Valid_Player(team, slot))
        return true;
    int stat = Key(p, KEY_STAT);
    if (stat == VITAL_POSITION) {
        char name[TEXT_BUFFER_SIZE] = "";
        Get_Position_Name(Get_Player_Vital_Stat(team, slot, VITAL_POSITION), name);
        *v = name;
    } else if (stat == VITAL_HEIGHT) {
        // Height is held in inches, so 74 prints as 6-2.
        int inches = Get_Player_Vital_Stat(team, slot, VITAL_HEIGHT);
        Append_Printf(v, "%d-%d", inches / 12, inches % 12);
    } else if (stat == VITAL_FORTY_TIME) {
        Append_Printf(v, "%2.2f", Get_Forty_Yard_Dash(team, slot));
    } else if (stat == VITAL_BIRTH_DATE) {
        // The date is one number with the year first, then two digits each for month and day.
        // 19780305 prints as 3/5/1978.
        int date = Get_Player_Vital_Stat(team, slot, VITAL_BIRTH_DATE);
        Append_Printf(v, "%d/%d/%d", date / 100 % 100, date % 100, date / 10000);
    } else {
        Append_Printf(v, "%d", Get_Player_Vital_Stat(team, slot, stat));
    }
    return true;
}

bool Var_Player_College(const TEMPLATE_PARAMS& p, std::string* v) {
    TNUM team;
    INDEX slot;
    if (!Get_Template_Player(p, &team, &slot) || !Is_Valid_Player(team, slot))
        return true;
    char college[COLLEGE_SIZE + 1] = "";
    Get_Player_College(team, slot, college);
    *v = college;
    return true;
}

bool Var_Player_Team(const TEMPLATE_PARAMS& p, std::string* v) {
    TNUM player_team;
    INDEX slot;
    int season = Key(p, KEY_SEASON);
    if (season == SEASON_CAREER || !Get_Template_Player(p, &player_team, &slot))
        return true;
    int line;
    int team = Season_Row_Team(player_team, slot, season, &line);
    // A team inside the league's range is shown by its abbreviation. Any other value falls through
    // to the class year.
    if (team >= 0 && team < MAX_LEAGUE_TEAMS) {
        *v = Abbreviation(team);
        return true;
    }
    static const char* const CLASSES[4] = {"FR", "SO", "JR", "SR"};
    // Levels -4..-1 map to FR, SO, JR and SR, so -2 picks index 2, JR. A missing line reads as
    // level 0, which lies outside that range and writes nothing.
    int level = line == -1 ? 0 : Universe.season_lines[line].level;
    if (level >= -4 && level <= -1)
        *v = CLASSES[level + 4];
    return true;
}

bool Var_Season_Year(const TEMPLATE_PARAMS& p, std::string* v) {
    int season = Key(p, KEY_SEASON);
    if (season == SEASON_CAREER) {
        *v = "Career";
        return true;
    }
    TNUM team;
    INDEX slot;
    // Starts at -1 because Season_Row_Team is not called for a player who is missing or invalid.
    // The year is then printed as 0, as it is for an unset season line.
    int line = -1;
    if (Get_Template_Player(p, &team, &slot) && Is_Valid_Player(team, slot))
        Season_Row_Team(team, slot, season, &line);
    Append_Printf(v, "%d", line == -1 ? 0 : Get_Season_Line_Year(line));
    return true;
}

bool Var_Table_Stat_Caption(const TEMPLATE_PARAMS& p, std::string* v) {
    int position = Key(p, KEY_POS);
    int team = Key(p, KEY_TEAM);
    int slot = Key(p, KEY_PLAYER);
    // When the tag names both a team and a player, the player's own position replaces POS, and it
    // becomes -1 if he can't be found. Without them, as in a table by position, POS decides which
    // captions are shown.
    if (team >= 0 && slot >= 0) {
        TNUM t;
        INDEX s;
        position = Get_Template_Player(p, &t, &s) ? Get_Player_Vital_Stat(t, s, VITAL_POSITION) : -1;
    }
    for (int column = 0; column < STAT_COLUMN_COUNT; ++column)
        if (Position_Shows_Stat_Column(position, column))
            *v += std::string("<td align=\"center\">") + Html_Text(Get_Stat_Column_Caption(column)) + "</td>";
    return true;
}

bool Var_Position_Name(const TEMPLATE_PARAMS& p, std::string* v) {
    int position = Key(p, KEY_POS);
    // Single positions are shown as a plural by adding an s to their name. 16 and 17 stand for
    // whole lines with fixed titles, and any other number returns false with the text untouched.
    if ((position >= 0 && position <= 4) || position == 13 || position == 14) {
        char name[TEXT_BUFFER_SIZE] = "";
        Get_Position_Name(position, name);
        *v = std::string(name) + "s";
        return true;
    }
    if (position == 16 || position == 17) {
        *v = position == 16 ? "Defensive Line" : "Offensive Line";
        return true;
    }
    return false;
}

// ---- leaders ----

bool Var_Leader_Name(const TEMPLATE_PARAMS& p, std::string* v) {
    TEMPLATE_LEADER entry = Get_Template_Leader(Key(p, KEY_COUNT));
    // A value of 0 marks a cleared entry, so the unused rows of a short leaders list stay blank
    // here and in the team, stat and year variables.
    if (entry.value == 0)
        return true;
    // An entry with a book record takes its name from there and not from team and slot. The length
    // is bounded by the size of the field, since a name that fills it completely may have no
    // terminator.
    if (entry.book != nullptr) {
        *v = std::string(entry.book->last_name, strnlen(entry.book->last_name, sizeof entry.book->last_name)) + ", " +
             std::string(entry.book->first_name, strnlen(entry.book->first_name, sizeof entry.book->first_name));
        return true;
    }
    char name[FULL_NAME_SIZE] = "";
    Get_Player_Name_Last_First(static_cast<TNUM>(entry.team), static_cast<INDEX>(entry.slot), name);
    *v = name;
    return true;
}

bool Var_Leader_Team(const TEMPLATE_PARAMS& p, std::string* v) {
    TEMPLATE_LEADER entry = Get_Template_Leader(Key(p, KEY_COUNT));
    // The bound here is TOTAL_NUMBER_OF_TEAMS, while Var_Leader_Team_Ref stops at the current
    // number of teams, so an abbreviation does not imply that a link was written.
    if (entry.value != 0 && entry.club >= 0 && entry.club < TOTAL_NUMBER_OF_TEAMS)
        *v = Abbreviation(entry.club);
    return true;
}

bool Var_Leader_Stat(const TEMPLATE_PARAMS& p, std::string* v) {
    TEMPLATE_LEADER entry = Get_Template_Leader(Key(p, KEY_COUNT));
    if (entry.value != 0)
        Append_Printf(v, "%d", entry.value);
    return true;
}

bool Var_Leader_Stat_Year(const TEMPLATE_PARAMS& p, std::string* v) {
    TEMPLATE_LEADER entry = Get_Template_Leader(Key(p, KEY_COUNT));
    // An entry without a year, marked by 0, shows no brackets at all.
    if (entry.value != 0 && entry.year != 0)
        Append_Printf(v, "(%d)", entry.year);
    return true;
}
