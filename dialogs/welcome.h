// The welcome dialog (110) shown at start-up over the start page: start a new game,
// resume a saved one, or leave.
#pragma once
#include "platform/window/dialog.h"

constexpr int WELCOME_NEW_GAME = 1031;
constexpr int WELCOME_RESUME = 1034;
constexpr int WELCOME_PICTURE = 1356;
constexpr int WELCOME_SOCIAL = 1459;
constexpr int WELCOME_UPDATE = 1222;

// The picture's size in pixels; its width also sets the dialog scale (1000 here).
constexpr int WELCOME_PICTURE_WIDTH = 512;
constexpr int WELCOME_PICTURE_HEIGHT = 288;

// 1 when a saved game (".brx") lies in the working directory.
int Saved_Games_Exist();
