// The champions page and the title levels. A page shown with no title to celebrate
// (a tool, a stale saved page) draws the league champion's picture.
#include "news/page_framework.h"

#include <cstdio>

#include "frontoffice/team_finance_model.h"
#include "league/preferences.h"
#include "league/standings.h"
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

int Get_Team_Title_Level(int team) {
    int outcome = Get_Team_Season_Outcome(team);
    if (outcome == 8 || outcome == 7)
        return outcome;
    return Get_Team_Division_Standing(team) == 0 ? 5 : 0;
}

int Get_Best_User_Team() {
    if (Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN))
        return NO_TEAM;
    int best = NO_TEAM, best_level = 0;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams && team < MAX_LEAGUE_TEAMS; ++team) {
        if (!Is_Active_Team(team) || !Is_Human_Team(team))
            continue;
        int level = Get_Team_Title_Level(team);
        if (level > best_level) {
            best_level = level;
            best = team;
        }
    }
    return best;
}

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
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    return Get_User_Preference(PREFERENCE_WEEK_INDEX) == OFF_SEASON_WEEK ? year - 1 : year;
}

void Draw_Champions_Page(DC_HANDLE dc) {
    int team = Get_Best_User_Team();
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
    Draw_News_Background(dc, picture);
    char text[16];
    std::snprintf(text, sizeof text, "%d", Get_Champions_Year());
    Draw_News_Text(dc, CHAMPIONS_YEAR_FONT, colour, CHAMPIONS_YEAR_RECT, text, DT_CENTER | DT_SINGLELINE);
}
