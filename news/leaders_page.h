// The leaders page: top-ten lists of 30 statistic categories for a conference or the
// league, this season, last season or careers, and the all-time lists.
#pragma once

#include "platform/window/gdi.h"
#include "season/leader_categories.h"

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
void Format_Leader_Value(int value, int category, char* text, int size);
struct ALL_TIME_LEADER_ENTRY;
// The team column of an all-time season or game entry: the club's abbreviation, or "-" for
// an entry the league holds no club for (a season older than the league's own records).
void Format_All_Time_Team(const ALL_TIME_LEADER_ENTRY& e, char* text, int size);
void Draw_Leaders_Page(DC_HANDLE dc);
// The page's hover code for a point, and its clicks (headings, players, views).
int Handle_Leaders_Page_Hover(int x, int y);
void Handle_Leaders_Page_Click(int x, int y);
