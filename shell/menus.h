// The main window's menu bar and accelerator table, and the parts of the menu that follow
// the league: the Play menu (season steps, the game menu while a watched game runs, Stop
// while unwatched games are simulated), the fantasy-draft texts and the page help item.
#pragma once
#include "platform/window/menu.h"

constexpr int PLAY_MENU_POSITION = 5;
constexpr int MAX_MENU_ITEMS = 16;

struct MENU_ITEM_TEXT {
    int id;             // 0 for a separator
    const char* text;
};

// Menu bar 101 and accelerator table 101.
MENU_HANDLE Create_Main_Menu();
ACCEL_HANDLE Create_Main_Accelerators();
const ACCELERATOR* Get_Main_Accelerators(int* count);

// The items of the Play menu for the season's state now; returns how many.
int Get_Play_Menu_Items(MENU_ITEM_TEXT* items, int max_items);
// Whether the Play menu shows the season step now (its key may come when it does not).
int Play_Menu_Offers(int command);
// The game menu (a game running) or the Stop menu.
int Get_Game_Menu_Items(MENU_ITEM_TEXT* items, int max_items);

enum Play_Menu_Form { PLAY_MENU_SEASON_STEPS = 0, PLAY_MENU_GAME_CONTROLS = 1, PLAY_MENU_STOP = 2 };

void Build_Play_Menu();
// Nonzero: Build_Play_Menu; 0: the game menu or the Stop menu.
void Build_Game_Menu(int back_to_play);
// The form the Play menu has taken last (kept without a window too).
Play_Menu_Form Get_Play_Menu_Form();
// The texts of the fantasy-draft item (40088) and the draft item (40085).
void Set_Fantasy_Draft_Menu_Texts(int in_progress);
void Set_Page_Help_Menu(int page);
// 1 enables, 0 greys every top-level item; the bar is redrawn.
void Enable_All_Menus(int enable);
