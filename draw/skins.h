// Skins: the folder of page art ("skins\<name>\...") and the colours that go with it.
// The skin name travels with the saved league; a name that could lead a path out of the
// skins folder is drawn as "ice" (the stored name is kept).
#pragma once
#include "platform/window/gdi.h"

constexpr int SKIN_PATH_SIZE = 260;

// The mid tone of each shipped skin's tables, which its art draws with it; the games page
// lays it over its empty score boxes.
constexpr COLORREF SKIN_TABLE_TONE_ICE = RGB(99, 141, 193);
constexpr COLORREF SKIN_TABLE_TONE_EARTH = RGB(140, 140, 110);
constexpr COLORREF SKIN_TABLE_TONE_FIRE = RGB(147, 137, 131);

bool Is_Earth_Skin();
bool Is_Fire_Skin();
bool Is_Ice_Or_Fire_Skin();
// A skin the game does not ship; its art leaves some captions for the pages to draw.
bool Is_Robotic_Skin();
// The skin folder name used for paths: the stored name, or "ice" when it is empty or
// holds a separator or "..".
void Get_Skin_Folder_Name(char* out, int size);
// Rewrites name in place to "skins\<skin>\<name>"; 0 (name emptied) when the result
// does not fit in size bytes or name itself climbs out with "..".
int Get_Skin_File_Path(char* name, int size);
COLORREF Get_Skin_Background_Colour();

// Page colour pairs: light text on dark art, or dark text with the dark-text preference.
enum PAGE_COLOUR {
    PAGE_HIGHLIGHT,
    PAGE_PLAIN,
    PAGE_TAN,
    PAGE_PINK,
    PAGE_PINK_BLUE,
    PAGE_OLIVE,
    PAGE_GREY,
    PAGE_ROSE,
};
COLORREF Get_Page_Colour(PAGE_COLOUR which);
