// Placing a 32-team template. Up to 2020 the slots come from tables written for the real
// league's teams in team-number order, whatever the league's divisions are; later years
// take each team's slot from its division and its place in the standings just rebuilt.
#include "season/schedule_templates.h"

#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "season/schedule_builder.h"
#include "season/schedule_slots_tables.h"
#include "season/schedule_templates_tables.h"

namespace {
constexpr int TEMPLATE_SLOTS = 32;
constexpr int TEMPLATE_CLASSES = 12;

// The year modulo 12, never negative.
int Get_Year_Class(int year) {
    int r = year % TEMPLATE_CLASSES;
    return r < 0 ? r + TEMPLATE_CLASSES : r;
}
}  // namespace

int Get_Schedule_Template_Number(int year) {
    if (year >= FIRST_OWN_TEMPLATE_YEAR && year <= LAST_OWN_TEMPLATE_YEAR)
        return FIRST_OWN_TEMPLATE + year - FIRST_OWN_TEMPLATE_YEAR;
    return Get_Year_Class(year);
}

int Get_Template_Slot(int team, int year) {
    if (year > LAST_SLOT_TABLE_YEAR)
        return 4 * Get_Team_Division(team) + Get_Team_Division_Standing(team);
    if (year >= FIRST_OWN_SLOT_TABLE_YEAR)
        return TEMPLATE_YEAR_SLOTS[year - FIRST_OWN_SLOT_TABLE_YEAR][team];
    return TEMPLATE_CLASS_SLOTS[Get_Year_Class(year)][team];
}

int Get_Schedule_Opponent(int week, int game, int side) {
    if (week < 0 || week >= TEMPLATE_WEEKS || game < 0 || game >= TEMPLATE_GAMES || side < 0 || side > 1)
        return SCHEDULE_NO_GAME;
    const Template_Game& row = SCHEDULE_TEMPLATES[Get_Schedule_Template_Number(Get_Schedule_Year())][week][game];
    return side == 0 ? row.away : row.home;
}

void Fill_Schedule() {
    int year = Get_Schedule_Year();
    int team_of_slot[TEMPLATE_SLOTS];
    for (int slot = 0; slot < TEMPLATE_SLOTS; ++slot)
        team_of_slot[slot] = NO_TEAM;
    for (int team = 0; team < TEMPLATE_SLOTS; ++team) {
        int slot = Get_Template_Slot(team, year);
        // A team missing from the standings has no place; its games are refused below.
        if (slot >= 0 && slot < TEMPLATE_SLOTS)
            team_of_slot[slot] = team;
    }
    for (int week = 0; week < TEMPLATE_WEEKS; ++week)
        for (int game = 0; game < TEMPLATE_GAMES; ++game) {
            int away = Get_Schedule_Opponent(week, game, 0);
            int home = Get_Schedule_Opponent(week, game, 1);
            if (away == SCHEDULE_NO_GAME || home == SCHEDULE_NO_GAME)
                continue;
            if (away < 0 || home < 0) {
                Message_Box_Printf("Assert Error", "Get_Schedule_Opponent() returned negative in Fill_Schedule()");
                continue;
            }
            Schedule_Game(team_of_slot[home], team_of_slot[away], week, game);
        }
}
