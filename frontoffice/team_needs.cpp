// Team needs. A starter need grows with the gap between the position's last starter and a
// good one (a weak backup makes it no smaller than 1200 less a third of his value) and with
// the team's winning record: a contender wants to win now. A depth need falls with the
// value of the backups against what a full position would hold. A future need falls with
// the young players' present and potential value and rises with a losing record. Every
// player value is divided by the position's weight, so positions compare.
#include "frontoffice/team_needs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "frontoffice/depth_chart.h"
#include "frontoffice/trade_values.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "players/player_value.h"

const int POSITION_NEED_WEIGHT[15] = {1750, 1100, 500, 300, 1000, 900, 900, 900, 400, 200, 700, 800, 750, 300, 300};
const int POSITION_AGE_LIMIT[15] = {32, 27, 29, 29, 29, 28, 30, 29, 29, 30, 29, 28, 28, 35, 35};

namespace {
constexpr int MIN_NEED = 400;
constexpr int MAX_NEED = 2000;
constexpr int SHORT_FUTURE_NEED = 4000;

int Clamp_Need(int need) {
    return std::clamp(need, MIN_NEED, MAX_NEED);
}

int Win_Margin(TNUM team) {
    return Get_Team_Current_Yearly_Char(team, YEARLY_WINS) - Get_Team_Current_Yearly_Char(team, YEARLY_LOSSES);
}

int Average_Slot(int kind) {
    return kind == NEED_STARTER ? PREFERENCE_STARTER_NEED_AVERAGE
                                : kind == NEED_DEPTH ? PREFERENCE_DEPTH_NEED_AVERAGE : PREFERENCE_FUTURE_NEED_AVERAGE;
}

int Raw_Need(int kind, TNUM team, int position) {
    switch (kind) {
    case NEED_STARTER: return Get_Team_Starter_Need(team, position);
    case NEED_DEPTH: return Get_Team_Depth_Need(team, position);
    default: return Get_Team_Future_Need(team, position);
    }
}

// The values a needs table is made from. Making one asks for most players' values two or
// three times (as the last starter or first backup, among the backups, among the young),
// and nothing a value reads changes while the table is made but the player's own record
// (a rating regenerated, a birth date repaired). A value is kept for the table being made
// only (a new table starts empty), with the record it was worked out from, and answered
// again only while that record is unchanged; one whose working drew a number, wrote to
// the log or changed the record is not kept.
struct Value_Memo {
    unsigned table = 0;
    int value = 0;
    PLAYER_STRUCTURE record{};
};
unsigned needs_table = 0;  // the table being made; 0 while none is

std::vector<Value_Memo>& Value_Memos() {
    static std::vector<Value_Memo> memos(static_cast<size_t>(TOTAL_NUMBER_OF_TEAMS) * PLAYERS_PER_TEAM);
    return memos;
}

int Value_Of(TNUM team, INDEX slot) {
    if (needs_table == 0 || !Is_Valid_Player(team, slot))
        return Get_Player_Value(team, slot);
    const PLAYER_STRUCTURE* record = Get_Player_Record(team, slot);
    Value_Memo& memo = Value_Memos()[static_cast<size_t>(team) * PLAYERS_PER_TEAM + static_cast<size_t>(slot)];
    if (memo.table == needs_table && std::memcmp(&memo.record, record, sizeof(PLAYER_STRUCTURE)) == 0)
        return memo.value;
    std::memcpy(&memo.record, record, sizeof(PLAYER_STRUCTURE));
    Quiet_Check quiet;
    int value = Get_Player_Value(team, slot);
    bool kept = quiet.Quiet() && std::memcmp(&memo.record, record, sizeof(PLAYER_STRUCTURE)) == 0;
    memo.table = kept ? needs_table : 0;
    memo.value = value;
    return value;
}

// The slots of the team's players at a position in roster order, in one walk: slot k is
// the team's position player k, and the count is the team's count at the position.
int Position_Slots(TNUM team, int position, INDEX slots[PLAYERS_PER_TEAM]) {
    int n = 0;
    if (!Is_Valid_Player_Team(team))
        return 0;
    for (int s = 0; s < PLAYERS_PER_TEAM && Get_Player_ID(team, static_cast<INDEX>(s)) != 0; ++s)
        if (Get_Player_Vital_Stat(team, static_cast<INDEX>(s), VITAL_POSITION) == position)
            slots[n++] = static_cast<INDEX>(s);
    return n;
}

int Update_Need_Average(int kind, int position) {
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return 0;
    int teams = Get_Number_Of_Teams();
    int64_t sum = 0;
    for (int team = 0; team < teams; ++team)
        sum += Raw_Need(kind, static_cast<TNUM>(team), position);
    int average = teams > 0 ? static_cast<int>(sum / teams) : 0;
    Set_User_Preference(Average_Slot(kind) + position, average);
    return average;
}
}  // namespace

int Scale_Value_By_Need_Weight(int value, int position) {
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return 0;
    return std::max(0, Round_Mul_Div(value, 1000, POSITION_NEED_WEIGHT[position]));
}

int Get_Position_Age_Limit(int position) {
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return 0;
    int limit = POSITION_AGE_LIMIT[position];
    // Quarterbacks last longer in later eras: 35 from 2010 on.
    if (position == POS_QB)
        limit += std::max(0, (Get_Current_Year() - 1950) / 20);
    return limit;
}

int Get_Team_Starter_Need(TNUM team, int position) {
    INDEX last = Get_Last_Starter(team, position);
    if (!Is_Valid_Player(team, last))
        return MAX_NEED;
    int f = std::max(0, MAX_NEED - Scale_Value_By_Need_Weight(Value_Of(team, last), position));
    INDEX backup = Get_First_Backup(team, position);
    if (!Is_Valid_Player(team, backup))
        return 1200;
    int b = Scale_Value_By_Need_Weight(Value_Of(team, backup), position);
    int h = std::max(f, 1200 - b / 3);
    int m = (Win_Margin(team) + 20) * 50;
    return Clamp_Need(Round_Mul_Div(h, m, 1000));
}

int Get_Team_Depth_Need(TNUM team, int position) {
    INDEX slots[PLAYERS_PER_TEAM];
    int n = Position_Slots(team, position, slots);
    if (n < POSITION_MINIMUM_COUNT[position])
        return MAX_NEED;
    int w = (POSITION_FULL_COUNT[position] - POSITION_STARTERS[position]) * POSITION_NEED_WEIGHT[position];
    int64_t sum = 0;
    for (int k = POSITION_STARTERS[position]; k < n; ++k)
        sum += std::max(50, Value_Of(team, slots[k]));
    int s = static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
    int d = w > 0 ? Round_Mul_Div(s, 2000, w) : 0;
    return Clamp_Need(1700 - d);
}

int Get_Team_Future_Need(TNUM team, int position) {
    INDEX slots[PLAYERS_PER_TEAM];
    int n = Position_Slots(team, position, slots);
    if (n < POSITION_MINIMUM_COUNT[position])
        return SHORT_FUTURE_NEED;
    int w = (2 * POSITION_FULL_COUNT[position] - 1) * POSITION_NEED_WEIGHT[position];
    int r = -Win_Margin(team) * 50;
    int limit = Get_Position_Age_Limit(position);
    int64_t sum = 0;
    for (int k = 0; k < n; ++k) {
        INDEX slot = slots[k];
        int age = Get_Player_Age(team, slot);
        int worth;
        if (age >= limit) {
            worth = 100;
        } else {
            int value = Value_Of(team, slot);
            int potential = Get_Rating_Value(team, slot, Get_Player_Potential(team, slot));
            int x = (value + std::max(potential, 0)) / 2;
            worth = age <= 25 ? x + 600 : Round_Mul_Div(x + 500, limit - age, limit - 25) + 100;
        }
        sum += std::max(worth, 0);
    }
    int s = static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
    int u = Round_Mul_Div(s, 2500, w);
    return Clamp_Need(Round_Mul_Div(MAX_NEED - u, 1000 + r, 1000));
}

int Update_Starter_Need_Average(int position) {
    return Update_Need_Average(NEED_STARTER, position);
}

int Update_Depth_Need_Average(int position) {
    return Update_Need_Average(NEED_DEPTH, position);
}

int Update_Future_Need_Average(int position) {
    return Update_Need_Average(NEED_FUTURE, position);
}

int Squeeze_Team_Need(int ratio) {
    if (ratio < 800)
        return std::max(MIN_NEED, ratio / 2 + 400);
    if (ratio > 1400)
        return std::min(MAX_NEED, 1400 + (ratio - 1400) / 2);
    return ratio;
}

void Get_Team_Needs(TNUM team, int needs[NEED_TABLE_SIZE]) {
    static unsigned tables = 0;
    if (++tables == 0)
        tables = 1;
    needs_table = tables;
    int commissioner = Get_User_Preference(PREFERENCE_COMMISSIONER_MODE);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    for (int kind = 0; kind < NEED_KINDS; ++kind) {
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
            int raw = Raw_Need(kind, team, position);
            int average = Get_User_Preference(Average_Slot(kind) + position);
            if (average == 0)
                average = Update_Need_Average(kind, position);
            int ratio = average != 0 ? Round_Mul_Div(raw, 1000, average) : 0;
            needs[kind * NUMBER_OF_POSITIONS + position] = Squeeze_Team_Need(ratio);
        }
    }
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, commissioner);
    needs_table = 0;
}
