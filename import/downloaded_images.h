// Downloaded player photos and team logos, copied into the game's picture folders.
#pragma once

void Copy_Downloaded_Player_Photos();
void Copy_Downloaded_Team_Logos();
