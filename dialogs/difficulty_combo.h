// The difficulty combo (control 1008) of the Options and New Game dialogs.
#pragma once
#include "platform/window/window.h"

constexpr int DIFFICULTY_COMBO = 1008;

// "Fan", "Coach", "Head Coach", "Brixo", selecting USER_PREFERENCE 25.
void Fill_Difficulty_Combo(WINDOW_HANDLE dialog);
