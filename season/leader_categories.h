// The leader categories (0..29): what a player's value in each is, who can lead it and the
// minimum that qualifies him; for the reports also two sums and a player's best season.
#pragma once
#include <functional>

#include "league/season_lines.h"

constexpr int LEADER_CATEGORY_COUNT = 30;
constexpr int LEADER_CATEGORY_CAP_IMPACT = 29;

// The player's value in a category (0..29) for a season selector (0 this season, 1 last
// season, 2 career), 0 when he cannot lead it: a pseudo-team other than 36..40 or an
// inactive team, no player, a position group the category does not take, or below the
// category's qualification minimum.
int Get_Leader_Stat_Value(int team, int slot, int category, int selector);
// True for a category without a minimum, else when the player's qualification statistic
// reaches the full-season minimum scaled to the league's games (and, this season, to the
// share of the regular season played).
bool Meets_Leader_Minimum(int team, int slot, int selector, int category);
// For the reports: categories 0..29 as Get_Leader_Stat_Value, 31 rushing plus receiving
// yards, 32 rushing plus receiving touchdowns; selector -2 is the best season of the
// player's lines before this season, its year in *year (no group or minimum applies).
int Get_Player_Leader_Value(int team, int slot, int category, int selector, int* year);
// Its best season (selector -2) among the years `counts` takes (every year when empty).
int Get_Player_Best_Season_Value(int team, int slot, int category, const std::function<bool(int year)>& counts,
                                 int* year);
// The link numbers of the player's league season lines (college seasons left out) of one
// year, in link order: one, or one a club for a season split between clubs. Returns how many.
int Get_Player_Year_Lines(int team, int slot, int year, int links[MAX_PLAYER_SEASON_LINES]);
// The team of the later of the player's league lines of one year; NO_TEAM without one.
int Get_Player_Year_Club(int team, int slot, int year);
// The player's value in a category (as Get_Player_Leader_Value's) over his league lines of
// one year read as one season: one line as its row reads; the lines of a split season with
// their counts added, the qualification minimum and a rate taken from the sums. 0 without a
// line of that year. *club: the team of the later line, NO_TEAM without one.
int Get_Player_Leader_Year_Value(int team, int slot, int category, int year, int* club);
// The table caption of a category; empty outside 0..29.
void Get_Leader_Category_Caption(char* text, int category);
