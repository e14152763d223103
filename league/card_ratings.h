// Card ratings of players: eleven card attributes from the ratings, a card value from the
// attributes of the player's position group and a card salary grade from the value. The
// statistics reader serves them as codes 400..412.
#pragma once
#include "league/universe.h"

enum CARD_STAT_CODE : int {
    CARD_PASS_BLOCKING = 400,
    CARD_RUN_BLOCKING = 401,
    CARD_RUSHING = 402,
    CARD_GOAL_LINE = 403,
    CARD_RECEIVING = 404,
    CARD_PASSING = 405,
    CARD_RED_ZONE = 406,
    CARD_RUN_DEFENSE = 407,
    CARD_PASS_RUSH = 408,
    CARD_COVERAGE = 409,
    CARD_TACKLING = 410,
    CARD_SALARY = 411,
    CARD_VALUE = 412,
};
constexpr int FIRST_CARD_STAT = CARD_PASS_BLOCKING;
constexpr int LAST_CARD_STAT = CARD_VALUE;
constexpr int CARD_ATTRIBUTES = 11;

// "Pass Blocking" .. "Value", and the short forms of the card pictures ("pb" .. "tack",
// "--" for salary and value); "" for other codes.
const char* Get_Card_Stat_Name(int code);
const char* Get_Card_Stat_Short_Name(int code);

// Codes 400..410; other codes give 0.
int Get_Player_Card_Attribute(TNUM team, INDEX slot, int code);
// Code 412.
int Get_Player_Card_Value(TNUM team, INDEX slot);
// Code 411: the card salary in millions, 0..20.
int Get_Player_Card_Grade(TNUM team, INDEX slot);
// Codes 400..412 as above; 0 for any other.
int Get_Player_Card_Stat(TNUM team, INDEX slot, int code);
