// The kickoff calendar: the weekday and kickoff time of every regular-season game by week
// and game number, read from the day and kickoff columns of the class-1 schedule template.
// Whatever placed a game, Schedule_Game takes its day and time from here.
#pragma once
#include <cstdint>

constexpr int TEMPLATE_WEEKS = 17;
constexpr int TEMPLATE_GAMES = 16;

// Template fields.
constexpr int TEMPLATE_AWAY_SLOT = 0;
constexpr int TEMPLATE_HOME_SLOT = 1;
constexpr int TEMPLATE_DAY = 2;
constexpr int TEMPLATE_KICKOFF = 3;
constexpr int TEMPLATE_CODE = 4;

// A slot field of a template row that holds no game.
constexpr int8_t SCHEDULE_NO_GAME = -128;

// The class-1 template's value; 0 outside weeks 0..16, games 0..15 and fields 0..4.
int Get_Schedule_Template_Value_Cycle1(int week, int game, int field);
// 0 Monday .. 6 Sunday; 6 for a day of 0 or less.
int Get_Weekday_From_Day(int day);
