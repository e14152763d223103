// The games page (command 40086): one game in detail (the shown game: the running game
// while it is watched, otherwise the game selected for viewing), the week's other games
// with each winner's star, tabs to step from week to week, the box-score and
// play-by-play buttons, and both sides' players with their game lines. While a game is
// watched the lower part is the play-calling view (news/play_calling.h).
#pragma once
#include "league/universe.h"
#include "platform/window/gdi.h"

constexpr int LINEUP_ROWS = 17;
constexpr int LINEUP_ENTRIES = 2 * LINEUP_ROWS;

void Draw_Games_Page(DC_HANDLE dc);
// x, y in page space; 1 when the click was used.
int Handle_Games_Page_Click(int x, int y);
void Select_Viewed_Week(int week);
// The viewed week's tab; a null dc only works it out.
int Draw_Week_Tabs(DC_HANDLE dc);
int Handle_Week_Tab_Click(int x, int y);
int Handle_Week_Game_Click(int act, int x, int y);
void Draw_Week_Games(DC_HANDLE dc);
void Draw_Game_Buttons_And_Tabs(DC_HANDLE dc);
void Draw_Game_Lineups(DC_HANDLE dc);
// out: TEXT_BUFFER_SIZE bytes. The side's best player of the game, "%s: %s" with his name
// (last name only with the flag) and his game line; empty when he has left the league.
void Format_Star_Player_Line(const GAME_STRUCTURE* game, int side, char* out, int last_name_only);
// out: 64 bytes; empty for no player.
void Format_Player_Game_Line(char* out, const GAME_STRUCTURE* game, int side, int slot);
// 1 when the game is the running game and it is watched: a finished game of a club that
// watches this week's games is not.
int Is_Shown_Game_Watched(const GAME_STRUCTURE* game);
// 1 when the lineup columns show the players on the field (the watched form): a watched
// game still going on. Once it is over, even before the engine lets it go, they show the
// game's own players with their lines, as for any finished game.
int Shows_Watched_Lineups(const GAME_STRUCTURE* game);
// out: TEXT_BUFFER_SIZE bytes. A player's name for a lineup row, whose name column runs
// from left to right in page space: the full name, or "F. Last" when it is longer than 24
// characters or (measured with dc, in the lineups' font, with a blank after it) wider than
// the column, where it ran into the rating beside it.
constexpr int LINEUP_FONT = 2;
void Format_Lineup_Name(char* out, DC_HANDLE dc, TNUM team, INDEX slot, int left, int right);
void Show_Lineup_Player_Card(int row);
int Is_Point_On_Player_Row(int row, int x, int y);
// out: SKIN_PATH_SIZE bytes: the page's background picture in the skin's folder.
void Get_Games_Page_Background_Name(char* out);
