// The fixed schedules of the other league sizes. In a table's own season the teams take
// the slots the real league had; in any other year they follow the division order, and
// some builders exchange whole divisions at random so that the pairings change from year
// to year. The number of draws is fixed per builder, so a seeded season repeats.
#include "season/fixed_schedules.h"

#include <cstdint>

#include "league/random.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "season/fixed_schedules_tables.h"
#include "season/schedule_builder.h"
#include "season/schedule_slots_tables.h"

namespace {
constexpr int MAX_SLOTS = 32;

struct Fixed_Table {
    const Fixed_Game* games;  // weeks x rows
    int weeks;
    int rows;
};

// The dimensions are taken from the array's type, so the bounds used by Look_Up follow the table
// when it changes size.
template <int W, int R>
Fixed_Table Table_Of(const Fixed_Game (&table)[W][R]) {
    return {&table[0][0], W, R};
}

int Look_Up(const Fixed_Table& table, int week, int game, int side) {
    if (week < 0 || week >= table.weeks || game < 0 || game >= table.rows || side < 0 || side > 1)
        return SCHEDULE_NO_GAME;
    // Weeks lie one after another: with 14 rows a week, week 2, game 3 is element 31.
    const Fixed_Game& row = table.games[week * table.rows + game];
    return side == 0 ? row.away : row.home;
}

// Maps a slot to the team that holds it, the reverse of the own_slots tables, which map a team to
// its slot.
struct Slot_Array {
    int team[MAX_SLOTS];
    int count;
};

// In the table's own season the fixed table, otherwise the division order.
Slot_Array Make_Slot_Array(int own_year, const int8_t* own_slots) {
    Slot_Array slots;
    slots.count = Get_Number_Of_Teams();
    if (slots.count > MAX_SLOTS)
        slots.count = MAX_SLOTS;
    // Every slot starts without a team, so one that no team claims below holds NO_TEAM instead of
    // an undefined number.
    for (int slot = 0; slot < MAX_SLOTS; ++slot)
        slots.team[slot] = NO_TEAM;
    bool own = Get_Schedule_Year() == own_year;
    for (int team = 0; team < slots.count; ++team) {
        // own_slots is indexed by team number and needs an entry for each team counted.
        int slot = own ? own_slots[team] : Get_Division_Order_Slot(team);
        if (slot >= 0 && slot < slots.count)
            slots.team[slot] = team;
    }
    return slots;
}

bool Is_Own_Season(int own_year) {
    return Get_Schedule_Year() == own_year;
}

// Swaps the teams of two equal slot ranges slot by slot.
void Exchange_Slots(Slot_Array& slots, int first, int second, int length) {
    for (int k = 0; k < length; ++k) {
        int a = first + k;
        int b = second + k;
        if (a >= MAX_SLOTS || b >= MAX_SLOTS)
            continue;
        int t = slots.team[a];
        slots.team[a] = slots.team[b];
        slots.team[b] = t;
    }
}

// A division block of a conference, 0..2; the top draw of 3 counts as the last block.
int Draw_Block() {
    int block = Get_Random_Int(3);
    return block > 2 ? 2 : block;
}

bool Draw_Half() {
    return Get_Random_Int(2) == 0;
}

// Compares four divisions in a row, starting at first_division; a size of 0 demands that the
// division be empty.
bool Divisions_Hold(int first_division, const int (&sizes)[4]) {
    for (int k = 0; k < 4; ++k)
        if (Count_Division_Teams(first_division + k) != sizes[k])
            return false;
    return true;
}

void Place_Table(const Slot_Array& slots, int (*opponent)(int, int, int), int weeks, int rows,
                 const char* assert_text) {
    for (int week = 0; week < weeks; ++week)
        for (int game = 0; game < rows; ++game) {
            int away = opponent(week, game, 0);
            int home = opponent(week, game, 1);
            // Tested before the negative check, so that an empty row or a position outside the
            // table is passed over without a message.
            if (home == SCHEDULE_NO_GAME)
                continue;
            if (away < 0 || home < 0) {
                if (assert_text != nullptr)
                    Message_Box_Printf("Assert Error", "%s", assert_text);
                continue;
            }
            // Table entries are slots, not teams. A game naming a slot beyond the league's team
            // count is left out.
            if (away >= slots.count || home >= slots.count)
                continue;
            // Schedule_Game takes the home team first, while side 0 of the table is the away team.
            Schedule_Game(slots.team[home], slots.team[away], week, game);
        }
}
}  // namespace

// This and the lookups below return a slot number, with side 0 for away and 1 for home. They share
// one signature so that Place_Table can take any of them as its opponent argument.
int Get_12_Team_Schedule_Opponent(int week, int game, int side) {
    return Look_Up(Table_Of(SCHEDULE_12_TEAM), week, game, side);
}
int Get_26_Team_Schedule_Opponent(int week, int game, int side) {
    return Look_Up(Table_Of(SCHEDULE_26_TEAM), week, game, side);
}
int Get_28_Team_14_Game_Schedule_Opponent(int week, int game, int side) {
    return Look_Up(Table_Of(SCHEDULE_28_TEAM_14_GAME), week, game, side);
}
int Get_28_Team_16_Game_Schedule_Opponent(int week, int game, int side) {
    return Look_Up(Table_Of(SCHEDULE_28_TEAM_16_GAME), week, game, side);
}
int Get_28_Team_17_Week_Schedule_Opponent(int week, int game, int side) {
    return Look_Up(Table_Of(SCHEDULE_28_TEAM_17_WEEK), week, game, side);
}
int Get_30_Team_Schedule_Opponent(int week, int game, int side) {
    return Look_Up(Table_Of(SCHEDULE_30_TEAM), week, game, side);
}
int Get_2001_NFL_Schedule_Opponent(int week, int game, int side) {
    return Look_Up(Table_Of(SCHEDULE_2001_NFL), week, game, side);
}

int Get_Division_Order_Slot(int team) {
    int division = Get_Team_Division(team);
    int before = 0;
    for (int d = 0; d < division; ++d)
        before += Count_Division_Teams(d);
    // With divisions of 5, 4 and 5 teams, a team of division 2 whose standing is 1 gets slot 5 + 4
    // + 1 = 10.
    return Get_Team_Division_Standing(team) + before;
}

int Has_Eight_Divisions_Of_Four() {
    for (int division = 0; division < 8; ++division)
        if (Count_Division_Teams(division) != 4)
            return 0;
    return 1;
}

void Fill_12_Team_Schedule() {
    // The table's own season keeps its listed slots and takes no draw; in other years one draw
    // decides whether slots 0 to 5 and 6 to 11 change places.
    Slot_Array slots = Make_Slot_Array(1959, SLOTS_1959);
    if (!Is_Own_Season(1959) && Draw_Half())
        Exchange_Slots(slots, 0, 6, 6);
    Place_Table(slots, Get_12_Team_Schedule_Opponent, 12, 6, nullptr);
}

void Fill_26_Team_Schedule() {
    Slot_Array slots = Make_Slot_Array(1972, SLOTS_1972);
    if (!Is_Own_Season(1972)) {
        // The exchanges go by slot number alone. Slots 5 to 8 and 9 to 12, then 18 to 21 and 22 to
        // 25, are whole divisions when the sizes run 5, 4, 4, 5, 4, 4.
        if (Draw_Half())
            Exchange_Slots(slots, 5, 9, 4);
        if (Draw_Half())
            Exchange_Slots(slots, 18, 22, 4);
    }
    Place_Table(slots, Get_26_Team_Schedule_Opponent, 14, 13, nullptr);
}

void Fill_28_Team_14_Game_Schedule() {
    Slot_Array slots = Make_Slot_Array(1976, SLOTS_1976);
    if (Get_Schedule_Year() == 1977) {
        // The 1977 league lists a four-team division before a five-team one at its end.
        Slot_Array moved = slots;
        for (int k = 0; k < 4; ++k)
            moved.team[24 + k] = slots.team[19 + k];
        for (int k = 0; k < 5; ++k)
            moved.team[19 + k] = slots.team[23 + k];
        slots = moved;
    }
    Place_Table(slots, Get_28_Team_14_Game_Schedule_Opponent, 14, 14, nullptr);
}

void Fill_28_Team_16_Game_Schedule() {
    // No divisions are exchanged here, so this builder takes no draws in any year.
    Slot_Array slots = Make_Slot_Array(1986, SLOTS_1986);
    Place_Table(slots, Get_28_Team_16_Game_Schedule_Opponent, 16, 14, nullptr);
}

void Fill_28_Team_17_Week_Schedule() {
    Slot_Array slots = Make_Slot_Array(1990, SLOTS_1990);
    if (!Is_Own_Season(1990)) {
        // The draw stands before the size test so that it is taken whether or not the divisions
        // fit. Sizes 5, 4, 5 put the first and third divisions at slots 0 to 4 and 9 to 13; other
        // sizes would make the exchange cut through a division.
        if (Draw_Half() && Divisions_Hold(0, {5, 4, 5, 0}))
            Exchange_Slots(slots, 0, 9, 5);
        if (Draw_Half() && Divisions_Hold(4, {5, 5, 4, 0}))
            Exchange_Slots(slots, 14, 19, 5);
    }
    Place_Table(slots, Get_28_Team_17_Week_Schedule_Opponent, 17, 14, nullptr);
}

void Fill_30_Team_Schedule() {
    Slot_Array slots = Make_Slot_Array(1998, SLOTS_1998);
    if (!Is_Own_Season(1998))
        for (int conference = 0; conference < 2; ++conference) {
            // A conference spans four division numbers but only three slot blocks, as its fourth
            // division must be empty; hence the factor 4 here and 3 below. A conference of another
            // shape is left as it is and takes no draws.
            if (!Divisions_Hold(4 * conference, {5, 5, 5, 0}))
                continue;
            for (int exchange = 0; exchange < 3; ++exchange) {
                // For conference 1, blocks 1 and 2 give a = 4 and b = 5, which exchanges slots 20
                // to 24 with 25 to 29.
                int a = 3 * conference + Draw_Block();
                int b = 3 * conference + Draw_Block();
                Exchange_Slots(slots, 5 * a, 5 * b, 5);
            }
        }
    Place_Table(slots, Get_30_Team_Schedule_Opponent, 17, 15, nullptr);
}

void Fill_NFL_Schedule() {
    Slot_Array slots = Make_Slot_Array(2001, SLOTS_2001);
    if (!Is_Own_Season(2001)) {
        for (int exchange = 0; exchange < 3; ++exchange) {
            // Only the blocks at slots 0 to 4 and 11 to 15 can change places; slots 5 to 10, six
            // in number, stay put. Draws of 2 and 3 exchange the two blocks, while two even or two
            // odd draws change nothing.
            int a = Get_Random_Int(6) % 2 == 0 ? 0 : 11;
            int b = Get_Random_Int(6) % 2 == 0 ? 0 : 11;
            Exchange_Slots(slots, a, b, 5);
        }
        for (int exchange = 0; exchange < 3; ++exchange) {
            // The blocks start at slots 16, 21 and 26. Draws of 4 and 5 give 21 and 26. Together
            // with the loop above, a season other than 2001 takes twelve draws.
            int a = 16 + 5 * (Get_Random_Int(6) % 3);
            int b = 16 + 5 * (Get_Random_Int(6) % 3);
            Exchange_Slots(slots, a, b, 5);
        }
    }
    // The one builder that passes a message text: a row with a home slot but a negative away slot
    // is reported and then skipped.
    Place_Table(slots, Get_2001_NFL_Schedule_Opponent, 17, 15,
                "Get_2001_NFL_Schedule_Opponent() returned negative in Fill_NFL_Schedule()");
}
