// The player card (dialog 127): the one window that shows everything about one player.
// Every screen that lists players opens it through Show_Player_Card.
#pragma once
#include "league/universe.h"
#include "platform/window/gdi.h"
#include "platform/window/window.h"

constexpr int PLAYER_CARD_DIALOG_ID = 127;

struct LISTVIEW;

// Opens the card for (team, slot), or for the selected row of the owner list when one is
// given (nothing opens without a selected row: -1). The owner is disabled while the card
// is up. Returns what the card ended with.
LRESULT Show_Player_Card(WINDOW_HANDLE owner, int team, int slot, LISTVIEW* owner_list);

// The name the card's header shows (at least 64 bytes): the full name, or "%c. %s" of the
// first initial and the last name when the full name has 22 characters or more.
void Get_Player_Card_Name(TNUM nTeam, INDEX nSlot, char* out);
// The ratings note under the key ratings of linemen, defenders and kickers (out: at least
// 64 bytes): how far the shown ratings may be off. False (and empty) for the other
// positions.
bool Get_Player_Card_Note(TNUM nTeam, INDEX nSlot, char* out);
// 1 when the player will talk about a new contract: a holdout, a demand above his salary,
// or a league team's player with a year left once the season is over. His contract
// figures are as before afterwards.
int Can_Negotiate_Contract(TNUM nTeam, INDEX nSlot);
// The player Next (+1) or Previous (-1) goes to on a card opened without a list: the next
// slot of the team, wrapping; on a draft pool on to the next (or previous) pool that
// holds players. False and the player unchanged when there is nowhere to go.
bool Step_Card_Player(int direction, int* team, int* slot);

// What the action button says and whether it and Release are enabled for the player.
struct CARD_BUTTONS {
    const char* action;
    bool action_enabled;
    bool release_enabled;
};
CARD_BUTTONS Get_Player_Card_Buttons(TNUM nTeam, INDEX nSlot);

// Where the card's photo comes from: the first of the player's own picture (by database
// identifier, then by name without points, then with blanks as "_"), his team's
// downloaded logo of the season, or the stock picture of his position.
enum CARD_PHOTO_KIND { CARD_PHOTO_NONE, CARD_PHOTO_OWN, CARD_PHOTO_LOGO, CARD_PHOTO_STOCK };
struct CARD_PHOTO {
    CARD_PHOTO_KIND kind;
    char file[96];
};
constexpr int CARD_PHOTO_SOURCES = 5;
// Every source whose file is there, in that order (a name that fails Is_Plain_File_Name is
// skipped); returns how many. A file may be there and still not read: the card draws the
// first that does.
int List_Player_Photos(TNUM nTeam, INDEX nSlot, CARD_PHOTO out[CARD_PHOTO_SOURCES]);
// The first of them, or none.
CARD_PHOTO Choose_Player_Photo(TNUM nTeam, INDEX nSlot);
// What a click on the card's name opens (out: at least CARD_LINK_SIZE bytes): his page
// "/players/<first letter in upper case>/<identifier>.htm" on the statistics site named in
// the downloads' sites file; else his page of the exported encyclopedia when it exists;
// else our help page on how to get player pages. Returns the tier (1, 2, 3). An identifier
// that is empty or no plain file name gives no site address.
constexpr int CARD_LINK_SIZE = 1024;
constexpr const char* PLAYER_PAGES_HELP = "Help/playerpages.htm";
int Get_Player_Card_Link(TNUM nTeam, INDEX nSlot, char* out);
// The middle of the header (at least 64 bytes): "Free Agent", the team's nickname, or in
// a fantasy draft "UNDRAFTED" or the nickname of the drafting team; empty for a draft
// pool and past the hall of fame.
void Get_Player_Card_Team_Text(TNUM nTeam, INDEX nSlot, char* out, COLORREF* colour);

// The evaluation sentence as the card draws it at the selected font (text: a work buffer of
// TEXT_BUFFER_SIZE bytes): whole when it fits its rectangle (145,144)-(443,199), else
// shortened at a word with "..." until it does. True when it was whole.
bool Fit_Player_Evaluation(DC_HANDLE dc, char* text);
// The whole card as its window paints it, in the window's client pixels.
void Paint_Player_Card(WINDOW_HANDLE window, DC_HANDLE dc);
// The card's statistics table: the page hint, the headings, the season lines of the page
// shown (USER_PREFERENCE 6) and the career row.
void Draw_Player_Card_Stats(DC_HANDLE dc, TNUM nTeam, INDEX nSlot);
