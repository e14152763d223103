// The Game and Play menus. Headless there is no menu to build; the form the Play menu
// would take is kept.
#include "shell/menus.h"

#include "league/game_record.h"

namespace {
Play_Menu_Form play_menu_form = PLAY_MENU_SEASON_STEPS;
}

// Not built yet: the items of the game's menu in the main window (Finish Quarter, Finish
// Game, View Game Recap, View Box Score, Call Timeout while a game runs, else Stop).
void Build_Game_Menu(int flag) {
    if (flag != 0) {
        Build_Play_Menu();
        return;
    }
    play_menu_form = Get_Current_Game() ? PLAY_MENU_GAME_CONTROLS : PLAY_MENU_STOP;
}

// Not built yet: rebuilds the Play menu from the season state, offering only the spans that fit.
void Build_Play_Menu() {
    play_menu_form = PLAY_MENU_SEASON_STEPS;
}

Play_Menu_Form Get_Play_Menu_Form() {
    return play_menu_form;
}
