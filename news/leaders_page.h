// The leaders page: top-ten lists of 30 statistic categories for a conference or the
// league, this season, last season or careers, and the all-time lists. The category
// values and their qualification rules also serve the all-time lists and the reports.
#pragma once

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
// The table caption of a category; empty outside 0..29.
void Get_Leader_Category_Caption(char* text, int category);

#include "platform/gdi.h"

constexpr int LEADER_LISTS = 4;
constexpr int LEADER_LIST_ENTRIES = 10;
constexpr int ALL_TIME_ENTRIES = 21;

struct LEADER_ENTRY {
    int team;   // NO_TEAM for an empty place
    int slot;
    int value;
};

// Rebuilds the four lists of the current view and scope; equal values keep the player met
// first (lower team, then lower slot) ahead, and 0 never enters.
void Compute_Leader_Lists();
const LEADER_ENTRY& Get_Leader_Entry(int list, int place);
// For the reports: categories 0..29 as Get_Leader_Stat_Value, 31 rushing plus receiving
// yards, 32 rushing plus receiving touchdowns; selector -2 is the best season of the
// player's lines before this season, its year in *year (no group or minimum applies).
int Get_Player_Leader_Value(int team, int slot, int category, int selector, int* year);
void Format_Leader_Value(int value, int category, char* text, int size);
struct ALL_TIME_LEADER_ENTRY;
// The team column of an all-time season or game entry: the club's abbreviation, or "-" for
// an entry the league holds no club for (a season older than the league's own records).
void Format_All_Time_Team(const ALL_TIME_LEADER_ENTRY& e, char* text, int size);
void Draw_Leaders_Page(DC_HANDLE dc);
// The page's hover code for a point, and its clicks (headings, players, views).
int Handle_Leaders_Page_Hover(int x, int y);
void Handle_Leaders_Page_Click(int x, int y);
