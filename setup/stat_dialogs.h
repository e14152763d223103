// The small dialogs the pages open: Choose Stat (143 standings, 144 leaders, 145
// finances, 163 calendar), which stores the chosen statistic in the preference named by
// PREFERENCE_CHOSEN_COLUMN, and Other Team (131), which changes the viewed team.
#pragma once
#include "platform/window/window.h"

constexpr int FIRST_STAT_BUTTON = 1242;
constexpr int LAST_STAT_BUTTON = 1292;

// The stat buttons 1242..1292 that the dialog has take the dialog font.
void Set_Stat_Button_Fonts(WINDOW_HANDLE dialog);
// The caption of button k of a Choose Stat dialog; null when it has no such button.
const char* Get_Stat_Button_Text(int dialog_id, int k);
