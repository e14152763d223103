// The main window's menus: the Game menu and the Play menu, rebuilt from the season state
// so that they offer only what fits.
#pragma once

void Build_Game_Menu(int flag);
void Build_Play_Menu();
