// The Options dialog (147): the modes, auto-save, sound, the news ticker, text and play-
// calling settings, the difficulty, general manager or owner mode, the reversion to the
// mean and replay mode, the skin and the automatic text reports. Everything is written
// back on "Done" only, except the skin, which changes at once.
#pragma once
#include "platform/window/window.h"

constexpr int OPTIONS_DIALOG_ID = 147;

constexpr int OPTIONS_DONE = 1;
constexpr int OPTIONS_HELP = 9;
constexpr int OPTIONS_SPECIAL_TOOL = 10;
constexpr int OPTIONS_FINANCIAL_MODE = 1010;
constexpr int OPTIONS_REVERSION = 1011;
constexpr int OPTIONS_SKIN = 1009;
constexpr int OPTIONS_FINANCIAL_TEXT = 1463;
constexpr int OPTIONS_REPLAY_MODE = 1322;
constexpr int OPTIONS_REPLAY_TEXT = 1464;
constexpr int OPTIONS_NEWS_TICKER = 1030;
constexpr int OPTIONS_TEXT_SPEED = 1434;
constexpr int OPTIONS_OFFENSIVE_PLAYS = 1435;
constexpr int OPTIONS_DEFENSIVE_PLAYS = 1436;

// The skin combo keeps at most this many folders, each name in 2,048 bytes; the league's
// skin name takes at most 1,023 characters of it.
constexpr int OPTIONS_MAX_SKINS = 100;
constexpr int OPTIONS_SKIN_NAME_SIZE = 2048;

// The check boxes and the values they stand for.
struct OPTIONS_CHECK_BOX {
    int control;
    int preference;
};
extern const OPTIONS_CHECK_BOX OPTIONS_CHECK_BOXES[11];

void Init_Options_Dialog(WINDOW_HANDLE dialog);
void Apply_Options_Dialog(WINDOW_HANDLE dialog);
// "Skin: <folder>" for every folder of "Skins", item data 100 + its place; the league's
// skin selected.
void Fill_Skin_Combo(WINDOW_HANDLE combo);
// A new choice in the skin combo becomes the league's skin at once.
void Apply_Skin_Choice(WINDOW_HANDLE dialog);
// The explanations of the chosen financial mode and of replay mode.
void Show_Options_Mode_Texts(WINDOW_HANDLE dialog);
// "-100%" .. "+100%" and the league's reversion to the mean selected.
void Fill_Reversion_Combo(WINDOW_HANDLE dialog);
// Control 10 stays (enabled and shown) only in a test build; otherwise it is removed.
void Show_Test_Build_Button(WINDOW_HANDLE dialog);
// A build tag of "BETA", "TEST" or "TOOL" in any case makes a test build.
bool Is_Test_Build_Tag(const char* tag);
// The skin folder name kept for item data of the skin combo ("" when there is none).
const char* Get_Options_Skin_Folder(int item_data);
