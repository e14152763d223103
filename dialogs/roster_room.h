// What the user's club has room for: its cap room and roster count in the side panels of
// the player lists, and the warning of a full roster.
#pragma once
#include <cstddef>

#include "platform/window/window.h"

constexpr int ROSTER_COUNT_ID = 1384;
constexpr int SALARY_CAP_ROOM_ID = 1386;
constexpr int MAX_ROSTER_SIZE = 100;

// Control 1386: the user's club's room under the cap (or, without a cap, its budget text).
void Show_Salary_Cap_Room(WINDOW_HANDLE dialog);
void Format_Salary_Cap_Room(char* out, size_t size);
// Control 1384: "The %s have %d roster players, out of a maximum of 100."
void Show_Roster_Count(WINDOW_HANDLE dialog);
void Format_Roster_Count(char* out, size_t size);
// "Your team is currently full..." ("Too Many Players").
void Warn_Team_Full(int team, int slot);
