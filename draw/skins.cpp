// Skin names, skin paths and colours.
#include "draw/skins.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "engine/team_logo.h"
#include "league/preferences.h"
#include "league/text_utils.h"

namespace {
// Fetches the name on each call, so a skin change shows at the next query; letter case is ignored.
bool Skin_Is(const char* wanted) {
    char name[SKIN_NAME_SIZE];
    Get_Skin_Name(name);
    return !strcasecmp(name, wanted);
}

struct COLOUR_PAIR {
    COLORREF light;
    COLORREF dark;
};
// Indexed directly by PAGE_COLOUR, so the rows must stay in that enum's order: PAGE_TAN is 2 and
// takes the third pair.
constexpr COLOUR_PAIR PAGE_COLOURS[] = {
    {RGB(255, 249, 69), RGB(130, 30, 30)},  {RGB(255, 255, 255), RGB(0, 0, 0)},
    {RGB(210, 180, 110), RGB(160, 70, 70)}, {RGB(255, 170, 170), RGB(130, 30, 30)},
    {RGB(255, 170, 170), RGB(80, 80, 180)}, {RGB(170, 166, 46), RGB(160, 70, 70)},
    {RGB(170, 170, 170), RGB(85, 85, 85)},  {RGB(255, 215, 215), RGB(30, 30, 130)},
};
}  // namespace

bool Is_Earth_Skin() { return Skin_Is("earth"); }
bool Is_Fire_Skin() { return Skin_Is("fire"); }
bool Is_Ice_Or_Fire_Skin() { return Skin_Is("ice") || Skin_Is("fire"); }
bool Is_Robotic_Skin() { return Skin_Is("robotic"); }

void Get_Skin_Folder_Name(char* out, int size) {
    char name[SKIN_NAME_SIZE];
    Get_Skin_Name(name);
    safe_strncpy(out, Is_Plain_File_Name(name) ? name : "ice", size);
}

int Get_Skin_File_Path(char* name, int size) {
    if (!name || size <= 0)
        return 0;
    char skin[SKIN_NAME_SIZE];
    Get_Skin_Folder_Name(skin, (int)sizeof skin);
    // A separate buffer is needed because name is both the input to the format and the place the
    // result goes.
    char path[SKIN_NAME_SIZE + SKIN_PATH_SIZE];
    int n = std::snprintf(path, sizeof path, "skins\\%s\\%s", skin, name);
    // n leaves out the terminating zero, so n equal to size is already too long: "skins\ice\a.bmp"
    // has n = 15 and needs size 16. Any ".." in name is refused, even inside "a..b".
    if (std::strstr(name, "..") || n < 0 || n >= size) {
        name[0] = 0;
        return 0;
    }
    std::memcpy(name, path, (size_t)n + 1);
    return 1;
}

COLORREF Get_Skin_Background_Colour() {
    if (Skin_Is("earth"))
        return RGB(226, 200, 150);
    if (Skin_Is("fire"))
        return RGB(205, 170, 158);
    // Ice and any skin not tested above share this colour.
    return RGB(172, 196, 222);
}

COLORREF Get_Page_Colour(PAGE_COLOUR which) {
    const COLOUR_PAIR& pair = PAGE_COLOURS[which];
    return Get_User_Preference(PREFERENCE_DARK_TEXT) ? pair.dark : pair.light;
}
