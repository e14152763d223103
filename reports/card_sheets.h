// Card sheets of a team for the tabletop card game: 22 player cards (the eleven offensive
// and eleven defensive starters), the 25 play cards of the deck, the team's five audible
// cards and two checklists, drawn as pictures into "Ridoziza/Output", and the CSV files of
// the players, plays and audibles. Nothing of the game's own menus reaches it; the
// developers' tool writes it.
#pragma once
#include <string>

#include "league/universe.h"
#include "platform/window/gdi.h"

constexpr int CARD_SHEET_CARDS = 54;
constexpr int CARD_PICTURE_WIDTH = 822;
constexpr int CARD_PICTURE_HEIGHT = 1122;
constexpr int TEAM_AUDIBLES = 5;
constexpr int AUDIBLE_LINES = 4;

enum SHEET_CARD_KIND { SHEET_PLAYER, SHEET_PLAY, SHEET_AUDIBLE, SHEET_ROSTER_CHECKLIST, SHEET_PLAYBOOK_CHECKLIST };

// Card 1..54 of a team: 1..11 the first offensive player of the roster and the ten slots
// after him, 12..22 the same for the defence, 23..47 the deck plays, 48..52 the audibles,
// 53 the roster checklist, 54 the playbook checklist.
struct SHEET_CARD {
    int kind = SHEET_PLAYER;
    int team = -1;
    INDEX slot = NO_PLAYER;  // player cards
    int play = -1;           // play cards: the play number (-1 when the deck is short)
    int audible = 0;         // audible cards: the audible number
    int printed_number = 0;  // the number printed on the card
};
SHEET_CARD Get_Sheet_Card(int team, int card);

// 855 + the card's index (0-based), play cards 503 + the index; team 21's are 22 and 25
// lower.
int Get_Player_Card_Number(int team, int index);
int Get_Play_Card_Number(int team, int index);

// The team's name on its cards: its home; "NFL Average" for team -1; the two New York
// clubs as "New York (AFC)" (the Jets) and "New York (NFC)". out: 64 bytes.
void Get_Card_Team_Name(int team, char* out);
// The team's index in the team tables (colours, helmets, audibles), held within 0..31; 0 for
// no team.
int Card_Team_Table_Index(int team);
// The team's colour (by its team-table index, held within 0..31).
COLORREF Get_Card_Team_Colour(int team);
COLORREF Get_Card_Team_Table_Colour(int table_index);
// The name a checklist prints for a play (a shorter one for a few long names).
std::string Get_Print_Play_Name(const std::string& name);

struct AUDIBLE_RECORD {
    const char* name[2];
    const char* lines[AUDIBLE_LINES];
    const char* code;     // its picture: "??", "+?", "?" or a picture name
    const char* picture;  // "<kind>/<play>" for a play diagram, else a picture of gridiron/plays
};
constexpr int NUMBER_OF_AUDIBLES = 20;
// Audible 1..20; null for another number.
const AUDIBLE_RECORD* Get_Audible(int number);
// The n-th (0..4) audible number of a team-table index (held within 0..31).
int Get_Team_Audible(int table_index, int n);

// "Ridoziza//Output//Team-%02d-Card-%02d.png", "...-Checklist-Front.png", "...-Back.png".
std::string Get_Card_Sheet_Path(int team, int card);
// Draws one card into the context (822 x 1122, the playbook checklist 1122 x 822).
void Draw_Sheet_Card(DC_HANDLE dc, const SHEET_CARD& card);

// Writes the context's top-left width x height pixels as a PNG file.
bool Save_DC_As_PNG(DC_HANDLE dc, int width, int height, const char* path);

// The whole export of a team: the three CSV files and the 54 pictures. Returns the
// pictures written.
int Export_Card_Sheets(int team);
