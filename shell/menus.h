// The main window's menus: the Game and Play menus, rebuilt from the season state so that
// they offer only what fits. The Play menu has three forms: the season's steps, the
// controls of a watched game while one runs, and only "Stop" while unwatched games are
// simulated; headless only the form is kept.
#pragma once

enum Play_Menu_Form { PLAY_MENU_SEASON_STEPS = 0, PLAY_MENU_GAME_CONTROLS = 1, PLAY_MENU_STOP = 2 };

// 0: the Play menu becomes the game's menu (the controls while a game runs, else "Stop");
// any other flag rebuilds the season's steps (Build_Play_Menu).
void Build_Game_Menu(int flag);
void Build_Play_Menu();
Play_Menu_Form Get_Play_Menu_Form();
