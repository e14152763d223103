// The score ticker: the last three finished games of the day, three text lines each (the
// visitor, the home team, the overtime mark) with their colours, shown by the news bar
// while a span runs. Memory only, never saved.
#pragma once
#include <cstdint>

#include "league/universe.h"

constexpr int TICKER_SLOTS = 9;
constexpr uint32_t TICKER_WHITE = 0xFFFFFF;
constexpr uint32_t TICKER_LEADER = 0x45F9FF;   // the side with more points
constexpr uint32_t TICKER_OVERTIME = 0x2EA6AA;

// Fills group n mod 3 with a finished game; n counts the games finished before it today.
void Set_Ticker_Game_Score(const GAME_STRUCTURE* game, int n);
void Clear_Ticker_Scores();
// A slot's text; an empty slot 1 reads "Simulating...".
const char* Get_Ticker_Text(int slot);
uint32_t Get_Ticker_Colour(int slot);
