// Contract length and career value. A valuable player wants a long contract, one past
// his position's decline age a shorter one, and a free agent still unsigned in season
// takes what he can get. The career score weighs each group's statistics so that a
// score near 37 marks a player whose fame starts to raise his demands.
#include "players/yearly_step.h"

#include <cmath>
#include <cstdint>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "players/aging.h"
#include "players/player_value.h"

namespace {

constexpr int LAST_CALENDAR_MARK = 5;
constexpr int LONG_CAREER = 13;

int Career(TNUM team, INDEX slot, int code) {
    return Get_Player_Stat(team, slot, SEASON_CAREER, code);
}

int Round_Times(double factor, int x) {
    return static_cast<int>(std::lround(factor * static_cast<double>(x)));
}

int Skill_Career(TNUM team, INDEX slot, int position, int experience) {
    int r = Round_Times(2.2, Career(team, slot, SEASON_STAT_RUSHING_YARDS)) +
            3 * Career(team, slot, SEASON_STAT_RECEIVING_YARDS) +
            60 * Career(team, slot, SEASON_STAT_RUSHING_TOUCHDOWNS) +
            100 * Career(team, slot, SEASON_STAT_RECEIVING_TOUCHDOWNS);
    if (position == POS_QB) {
        r += Career(team, slot, SEASON_STAT_PASSING_YARDS) + 30 * Career(team, slot, SEASON_STAT_PASSING_TOUCHDOWNS);
        r = Round_Mul_Div(r, Career(team, slot, DERIVED_PASSER_RATING), 850);
    }
    if (Is_Returner_Position(team, slot))
        r += 60 * Career(team, slot, SEASON_STAT_KICK_RETURN_TOUCHDOWNS) +
             50 * Career(team, slot, SEASON_STAT_PUNT_RETURN_TOUCHDOWNS);
    if (experience >= LONG_CAREER)
        r = Round_Mul_Div(27, r, experience + 15);
    if (position == POS_TE)
        r = Round_Times(1.3, r);
    return r / 600;
}

int Lineman_Career(TNUM team, INDEX slot, int position, int experience) {
    int h = experience - Get_Season_Number();
    if (h < 0)
        h = 0;
    int64_t playing = int64_t{70} * Career(team, slot, SEASON_STAT_GAMES) +
                      int64_t{70} * Career(team, slot, SEASON_STAT_GAMES_STARTED);
    int64_t quality = int64_t{100} * h + Career(team, slot, DERIVED_YARDS_PER_RUSH) - 100;
    int64_t divisor = int64_t{100} * (h + 3);
    int64_t product = playing * quality;
    // Halves away from zero, as every rounded ratio of the game.
    int64_t m = (product < 0 ? -((-product + divisor / 2) / divisor) : (product + divisor / 2) / divisor);
    int o = static_cast<int>(m) - 400 * h - Career(team, slot, DERIVED_SACKS_ALLOWED);
    if (experience >= LONG_CAREER)
        o = Round_Mul_Div(27, o, experience + 15);
    if (position == POS_T || position == POS_G)
        o = Round_Times(0.9, o);
    return o / 360;
}

int Defender_Career(TNUM team, INDEX slot, int position, int experience) {
    static const int WEIGHTS[5] = {220, 200, 165, 210, 185};  // DE, DT, LB, CB, S
    int f = Get_Player_Stat_Worth(team, slot, SEASON_CAREER);
    bool back = position == POS_CB || position == POS_S;
    if (back)
        f += Get_Player_Return_Worth(team, slot, SEASON_CAREER);
    int h = Round_Mul_Div(f, WEIGHTS[position - POS_DE], 100);
    if (back)
        h += 60 * Career(team, slot, SEASON_STAT_KICK_RETURN_TOUCHDOWNS) +
             50 * Career(team, slot, SEASON_STAT_PUNT_RETURN_TOUCHDOWNS);
    if (experience >= LONG_CAREER)
        return Round_Mul_Div(22, h, experience + 10) / 920;
    return h / 920;
}

int Kicker_Career(TNUM team, INDEX slot, int experience) {
    int f = (Career(team, slot, DERIVED_FIELD_GOALS_MADE) + Career(team, slot, SEASON_STAT_FIELD_GOALS_MADE_BAND_1) +
             Career(team, slot, SEASON_STAT_FIELD_GOALS_MADE_BAND_2) +
             Career(team, slot, SEASON_STAT_FIELD_GOALS_MADE_BAND_4) -
             Career(team, slot, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1) -
             Career(team, slot, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2)) /
                3 +
            Career(team, slot, SEASON_STAT_PUNT_YARDS) / 35 - Career(team, slot, SEASON_STAT_PUNTS);
    if (experience >= LONG_CAREER)
        f = Round_Mul_Div(27, f, experience + 15);
    return f / 5;
}

}  // namespace

int Get_Contract_Length_Demand(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    if (nTeam >= FIRST_DRAFT_POOL_TEAM)
        return 4;
    int g = 5 * Signed_Round_Sqrt(Get_Player_Value(nTeam, nSlot)) + 300;
    int age = Get_Player_Age(nTeam, nSlot);
    int decline = Get_Position_Decline_Age(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION));
    if (age > decline)
        g = Round_Mul_Div(3, g, age - decline + 3);
    int floor = 2;
    int week = Get_Week_Index();
    if (nTeam == FREE_AGENT_TEAM && week <= Get_Season_Calendar_Value(LAST_CALENDAR_MARK)) {
        g = Round_Mul_Div(3, g, week + 6);
        floor = 1;
    }
    int years = g / 100;
    if (years > 7)
        years = 7;
    return years < floor ? floor : years;
}

int Get_Player_Career_Value(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    int experience = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
    switch (Get_Position_Category(position)) {
    case CATEGORY_SKILL:
        return Skill_Career(nTeam, nSlot, position, experience);
    case CATEGORY_LINEMAN:
        return Lineman_Career(nTeam, nSlot, position, experience);
    case CATEGORY_DEFENDER:
        return Defender_Career(nTeam, nSlot, position, experience);
    case CATEGORY_KICKER:
        return Kicker_Career(nTeam, nSlot, experience);
    default:
        return 0;
    }
}

void Retire_Player(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return;
    int age = Get_Player_Age(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_END_AGE, age - Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE));
    if (nTeam == Get_User_Preference(PREFERENCE_USER_TEAM) && Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) == 0) {
        char name[FULL_NAME_SIZE];
        Get_Player_Full_Name(nTeam, nSlot, name);
        Message_Box_Printf("Retiring Player", "%s is retiring from football at the age of %d.", name, age);
    }
    Remove_Player_And_Lines(nTeam, nSlot);
}
