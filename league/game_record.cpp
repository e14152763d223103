// The game records of the season. They are filled in play order, so a week's regular-season
// games lie together and the playoff games follow the last regular week; the week queries
// below rely on that order. An index outside 0..299 would address the preferences and
// the standings behind the records, so every lookup goes through Get_Game_Record.
#include "league/game_record.h"

#include <cstring>
#include <utility>

#include "engine/game_over.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/schedule.h"
#include "league/structure.h"

namespace {
constexpr int LAST_LINE_PLACE = 50;
constexpr int NO_WEEK_GAMES = 301;
constexpr int QUARTER_SECONDS = 900;
constexpr int HALF_SECONDS = 1800;
constexpr int RESULT_SHIFT = 25;
constexpr uint32_t NO_PLAY_RESULT = 32;
constexpr int LAST_SCRIMMAGE_RESULT = 14;

GAME_STRUCTURE* current_game = nullptr;

bool Is_League_Team_Number(int team) {
    return team >= 0 && team < MAX_LEAGUE_TEAMS;
}

// Whether a player of this position counts for a box-score category.
bool Position_Fits_Category(int position, int category) {
    if (category == 0)
        return position == 0;
    if (category >= 1 && category <= 4)
        return position >= 1 && position <= 4;
    if (category >= 8 && category <= 12)
        return position >= 8 && position <= 12;
    if (category == 13)
        return position == 13;
    return true;
}

// A place of the record stands for the player whose identifier it stores, wherever he is
// now: after the game the depth chart is sorted again, players are traded, released and
// retired, and another player (a quarterback in a runner's slot, or nobody) holds the slot
// he played from. Only a player found on no club, among no free agents and not in the hall
// (retired out of the league, no identifier stored; a draft prospect who carries the
// identifier is not he) is judged by whoever holds the slot now.
int Place_Position(const GAME_STRUCTURE* game, int side, int place) {
    int id = game->player_ids[side][place];
    uint16_t location = 0;
    if (Find_Player_By_ID(&location, id) && Get_Location_Team(location) <= HALL_OF_FAME_TEAM)
        return Get_Player_Vital_Stat(Get_Location_Team(location), Get_Location_Slot(location), VITAL_POSITION);
    TNUM team = side == 0 ? game->visitor : game->home;
    return Get_Player_Vital_Stat(team, static_cast<INDEX>(place), VITAL_POSITION);
}

// The side whose place stands for a team's roster slot; -1 when the team does not play the
// game or the slot lies past the places.
int Place_Side(const GAME_STRUCTURE* game, int team, int slot) {
    if (slot < 0 || slot >= GAME_ROSTER_PLACES)
        return -1;
    if (team == game->visitor)
        return 0;
    if (team == game->home)
        return 1;
    return -1;
}
}  // namespace

GAME_STRUCTURE* Get_Game_Record(int n) {
    if (n == NO_GAME_RECORD)
        return nullptr;
    if (n < 0 || n >= NUMBER_OF_GAME_RECORDS) {
        Log_Error("Invalid nGame in Get_Game_Record(%d)", n);
        return nullptr;
    }
    return &Universe.games[n];
}

int Get_Game_Record_Index(const GAME_STRUCTURE* game) {
    if (!game || game < Universe.games || game >= Universe.games + NUMBER_OF_GAME_RECORDS)
        return NO_GAME_RECORD;
    return static_cast<int>(game - Universe.games);
}

int Count_Played_Games() {
    int n = 0;
    while (n < NUMBER_OF_GAME_RECORDS && Is_Game_Over(&Universe.games[n]))
        ++n;
    return n;
}

int Is_Game_Played(const GAME_STRUCTURE* game) {
    return game && Is_Game_Over(game);
}

int Is_Game_Index_Played(int n) {
    return n >= 0 && Is_Game_Played(Get_Game_Record(n));
}

int Clear_Game_Record(GAME_STRUCTURE* game) {
    if (!game)
        return 0;
    std::memset(game, 0, sizeof *game);
    return 1;
}

void Clear_All_Game_Records() {
    std::memset(Universe.games, 0, sizeof Universe.games);
}

TNUM Get_Game_Winner(const GAME_STRUCTURE* game) {
    if (!game)
        return NO_TEAM;
    if (game->score[0] > game->score[1])
        return game->visitor;
    if (game->score[1] > game->score[0])
        return game->home;
    return Is_Game_Over(game) ? NO_TEAM : game->home;
}

TNUM Get_Game_Loser(const GAME_STRUCTURE* game) {
    if (!game)
        return NO_TEAM;
    if (game->score[0] > game->score[1])
        return game->home;
    if (game->score[1] > game->score[0])
        return game->visitor;
    return Is_Game_Over(game) ? NO_TEAM : game->visitor;
}

TNUM Get_Game_Result_Team(const GAME_STRUCTURE* game, int winner) {
    return winner ? Get_Game_Winner(game) : Get_Game_Loser(game);
}

int Get_Away_Team_Won(const GAME_STRUCTURE* game) {
    return game && game->score[0] > game->score[1];
}

int Get_Home_Team_Won(const GAME_STRUCTURE* game) {
    return game && game->score[1] > game->score[0];
}

int Get_Game_Team_Side(const GAME_STRUCTURE* game, int team) {
    if (game && team == game->visitor)
        return 0;
    if (game && team == game->home)
        return 1;
    return NO_TEAM;
}

int Is_Game_Between_League_Teams(const GAME_STRUCTURE* game) {
    return game && Is_League_Team_Number(game->visitor) && Is_League_Team_Number(game->home) &&
           game->visitor != game->home;
}

TNUM Get_Game_Offense_Team(const GAME_STRUCTURE* game) {
    return game ? game->offense : 0;
}

TNUM Get_Game_Defense_Team(const GAME_STRUCTURE* game) {
    if (!game)
        return 0;
    return game->offense == game->home ? game->visitor : game->home;
}

int Game_Marked_Team_Is_First(const GAME_STRUCTURE* game) {
    return game && game->offense != game->home;
}

int Game_Marked_Team_Is_Second(const GAME_STRUCTURE* game) {
    return game && game->offense == game->home;
}

int Get_Game_Down_Byte(const GAME_STRUCTURE* game) {
    return static_cast<int8_t>(game->situation & 0xFF);
}

int Is_Conversion_Pending(const GAME_STRUCTURE* game) {
    return Get_Game_Down_Byte(game) == CONVERSION_ATTEMPT;
}

// At exactly half time and the end of regulation the next period already counts, unless
// the try after a touchdown scored on the last play is still to come.
int Get_Game_Period(const GAME_STRUCTURE* game) {
    int t = game->elapsed;
    if (t <= REGULATION_SECONDS) {
        if ((t == HALF_SECONDS || t == REGULATION_SECONDS) && Is_Conversion_Pending(game))
            return t / QUARTER_SECONDS;
        return t / QUARTER_SECONDS + 1;
    }
    int length = Get_Overtime_Period_Length(game);
    if (length <= 0)
        return 5;  // a league without an overtime length plays one open period
    return 5 + (t - REGULATION_SECONDS) / length;
}

bool Is_League_Club_Side(const GAME_STRUCTURE* game, int side) {
    if (game == nullptr || side < 0 || side > 1)
        return false;
    TNUM own = side == 0 ? game->visitor : game->home;
    TNUM other = side == 0 ? game->home : game->visitor;
    return Is_Game_Between_League_Teams(game) || (Is_League_Team_Number(own) && other == ERASED_TEAM);
}

int Get_Game_Player_Line_Stat(const GAME_STRUCTURE* game, int side, int place, int statistic) {
    if (!Is_League_Club_Side(game, side) || statistic < 0 || statistic >= GAME_LINE_COUNTERS || place < 0 ||
        place > LAST_LINE_PLACE)
        return 0;
    return game->player_lines[side][place][statistic];
}

void Swap_Game_Places(GAME_STRUCTURE* game, int team_a, int slot_a, int team_b, int slot_b) {
    if (!game)
        return;
    int side_a = Place_Side(game, team_a, slot_a);
    int side_b = Place_Side(game, team_b, slot_b);
    if (side_a >= 0 && side_b >= 0) {
        std::swap(game->player_ids[side_a][slot_a], game->player_ids[side_b][slot_b]);
        std::swap(game->player_lines[side_a][slot_a], game->player_lines[side_b][slot_b]);
    } else if (side_a >= 0) {
        Seat_Game_Place(game, team_a, slot_a);
    } else if (side_b >= 0) {
        Seat_Game_Place(game, team_b, slot_b);
    }
}

void Seat_Game_Place(GAME_STRUCTURE* game, int team, int slot) {
    if (!game)
        return;
    int side = Place_Side(game, team, slot);
    if (side < 0)
        return;
    int id = Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    // The same player (a record put back as it was) keeps what he has done.
    if (game->player_ids[side][slot] == id)
        return;
    game->player_ids[side][slot] = id;
    std::memset(game->player_lines[side][slot], 0, sizeof game->player_lines[side][slot]);
}

int Get_Game_Top_Player(const GAME_STRUCTURE* game, int statistic, int category, int side) {
    if (category == 5 || category == 6 || category == 7 || category == 14)
        return -1;
    if (!Is_League_Club_Side(game, side))
        return -1;
    int best_place = -1;
    int best_value = 0;
    for (int place = 0; place <= LAST_LINE_PLACE; ++place) {
        int value = Get_Game_Player_Line_Stat(game, side, place, statistic);
        if (value > best_value && Position_Fits_Category(Place_Position(game, side, place), category)) {
            best_value = value;
            best_place = place;
        }
    }
    if (best_place < 0 || game->player_ids[side][best_place] == 0)
        return -1;
    return game->player_ids[side][best_place];
}

// A week's games, playoff weeks as well: the teams whose schedule entry of the week names a
// game record, halved. A playoff round has as many games as the seeding gives it (none to
// six in the first round), so no fixed count holds in every era.
int Get_Number_Of_Games_In_Week(int week) {
    int teams = Get_Number_Of_Teams();
    int scheduled = 0;
    for (int team = 0; team < teams; ++team) {
        int record = Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD);
        if (week >= 0 && week < WEEKS_PER_SCHEDULE && record != NO_GAME_RECORD)
            ++scheduled;
    }
    return scheduled / 2;
}

// The lowest game record the week's schedule entries name: a week's games take records in
// a row as they are played.
int Get_First_Game_Of_Week(int week) {
    if (week == 0)
        return 0;
    int teams = Get_Number_Of_Teams();
    int first = NO_WEEK_GAMES;
    bool valid_week = week >= 0 && week < WEEKS_PER_SCHEDULE;
    for (int team = 0; team < teams; ++team) {
        int record = Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD);
        if (valid_week && record >= 0 && record < first)
            first = record;
    }
    return valid_week ? first : 0;
}

GAME_STRUCTURE* Find_Team_Game_In_Week(int week, int team) {
    int index = Get_Team_Game_Index_In_Week(week, team);
    return index < 0 ? nullptr : Get_Game_Record(index);
}

namespace {
// A game of the team against another league club, or against a club erased since the final.
bool Is_Game_Of_Team(const GAME_STRUCTURE* game, int team) {
    return game != nullptr && ((game->visitor == team && Is_League_Club_Side(game, 0)) ||
                               (game->home == team && Is_League_Club_Side(game, 1)));
}
}  // namespace

int Get_Team_Game_Index_In_Week(int week, int team) {
    // The record the team's schedule entry names is its game of the week; the week's range of
    // records is the fallback.
    if (week >= 0 && week < WEEKS_PER_SCHEDULE && Is_League_Team_Number(team)) {
        int record = Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD);
        const GAME_STRUCTURE* game =
            record >= 0 && record < NUMBER_OF_GAME_RECORDS ? Get_Game_Record(record) : nullptr;
        if (Is_Game_Of_Team(game, team) && game->week == week)
            return record;
    }
    int first = Get_First_Game_Of_Week(week);
    int count = Get_Number_Of_Games_In_Week(week);
    for (int n = first; n < first + count && n < NUMBER_OF_GAME_RECORDS; ++n)
        if (Is_Game_Of_Team(Get_Game_Record(n), team))
            return n;
    return NO_GAME_RECORD;
}

GAME_STRUCTURE* Get_Current_Game() {
    return current_game;
}

void Set_Current_Game(GAME_STRUCTURE* game) {
    current_game = game;
}

int Is_Play_From_Scrimmage(uint32_t result_word) {
    uint32_t result = result_word >> RESULT_SHIFT;
    if (result >= NO_PLAY_RESULT) {
        Log_Error("Unhandled PLAY_RESULT in Is_Play_From_Scrimmage()");
        return 0;
    }
    return result <= LAST_SCRIMMAGE_RESULT;
}
