// The champions page. A page shown with no title to celebrate
// (a tool, a stale saved page) draws the league champion's picture.
#include "news/page_framework.h"

#include <cstdio>

#include "league/preferences.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/universe.h"
#include "news/page_drawing.h"
#include "shell/sound_effects.h"

namespace {
constexpr int CHAMPIONS_YEAR_FONT = 11;
constexpr RECT CHAMPIONS_YEAR_RECT = {190, 95, 570, 155};
constexpr int OFF_SEASON_WEEK = 100;
}  // namespace

// Levels other than 5, 7 and 8 play nothing, as does having no user team.
void Play_Champions_Sound() {
    int team = Get_Best_User_Team();
    if (team == NO_TEAM)
        return;
    switch (Get_Team_Title_Level(team)) {
    case 5: Play_Sound("celeb1.wav"); break;
    case 7: Play_Sound("celeb2.wav"); break;
    case 8: Play_Sound("celeb3.wav"); break;
    }
}

int Get_Champions_Year() {
    // Start year 2000 with season index 4 gives 2004; in week 100 the index has already moved on,
    // so 2003 is returned.
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    return Get_User_Preference(PREFERENCE_WEEK_INDEX) == OFF_SEASON_WEEK ? year - 1 : year;
}

void Draw_Champions_Page(DC_HANDLE dc) {
    int team = Get_Best_User_Team();
    // Having no user team counts as level 8, which keeps the default picture and colour below. A
    // level other than 5 or 7 keeps them too.
    int level = team == NO_TEAM ? 8 : Get_Team_Title_Level(team);
    const char* picture = "news\\champs.jpg";
    COLORREF colour = RGB(0, 0, 128);
    if (level == 5) {
        picture = "news\\divchamp.jpg";
        colour = RGB(0, 0, 0);
    } else if (level == 7) {
        picture = "news\\conferen.jpg";
        colour = RGB(128, 0, 0);
    }
    // The background comes first because it covers the page; the year is then drawn transparently
    // over the picture.
    Draw_News_Background(dc, picture);
    char text[16];
    std::snprintf(text, sizeof text, "%d", Get_Champions_Year());
    Draw_News_Text(dc, CHAMPIONS_YEAR_FONT, colour, CHAMPIONS_YEAR_RECT, text, DT_CENTER | DT_SINGLELINE);
}
