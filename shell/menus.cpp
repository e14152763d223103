// The Game and Play menus. Headless there is no menu to build.
#include "shell/menus.h"

// Not built yet: rebuilds the Game menu (flag 0 while a span of weeks runs).
void Build_Game_Menu(int flag) {}
// Not built yet: rebuilds the Play menu from the season state, offering only the spans that fit.
void Build_Play_Menu() {}
