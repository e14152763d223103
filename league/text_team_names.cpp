// The texts that read the league's structure: team display names, week labels, the
// general manager's face picture, and the rank grade that depends on the league's size.
#include <cctype>
#include <cstdint>
#include <cstring>

#include "league/preferences.h"
#include "league/random.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "season/season_driver.h"

namespace {
constexpr int TEAM_STRING_SIZE = 32;
constexpr int CITY_STRING = 1;
constexpr int NICKNAME_STRING = 2;
constexpr int LEAGUE_AVERAGE_TEAM = 255;

void Copy_Team_String(int team, int kind, char* out) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, kind);
    safe_strncpy(out, text, TEXT_BUFFER_SIZE);
}

enum Week_Label_Style { SHORT_LABELS, LONG_LABELS };

// A round that no team of either conference needs to play is a bye for the whole
// league: k playoff teams per conference fill the rounds from the top down.
bool Is_Bye_Round(int a) {
    int k0 = Get_League_Playoff_Teams(0);
    int k1 = Get_League_Playoff_Teams(1);
    int k = k0 > k1 ? k0 : k1;
    return (a == Get_Season_Calendar_Value(3) && k <= 1) || (a == Get_Season_Calendar_Value(2) && k <= 2) ||
           (a == Get_Season_Calendar_Value(1) && k <= 4);
}

void Write_Week_Label(int week, char* out, Week_Label_Style style) {
    if (week == -1)
        week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    int a = week + 1;
    if (a < Get_Season_Calendar_Value(1)) {
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "Week %d", a);
        return;
    }
    const char* round = "Offseason";
    if (a == Get_Season_Calendar_Value(1))
        round = "Wild Card";
    else if (a == Get_Season_Calendar_Value(2))
        round = style == LONG_LABELS ? "Division Round" : "Division";
    else if (a == Get_Season_Calendar_Value(3))
        round = style == LONG_LABELS ? "Conference Championship" : "Conference";
    // In a season that ends with the conference title game the fourth playoff week holds
    // no final: it is the off-season's first week.
    else if (a == Get_Season_Calendar_Value(4) && Get_Champion_Slot() == CHAMPION_SLOT)
        round = "Super Bowl";
    // Before the merger the third round was the leagues' own title games.
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    if (year < 1970 && a == Get_Season_Calendar_Value(3))
        round = Get_Number_Of_Leagues() > 1 ? "Title Games" : "Title Game";
    if (style == SHORT_LABELS && Is_Bye_Round(a))
        round = "Bye Week";
    safe_strncpy(out, round, TEXT_BUFFER_SIZE);
}
}  // namespace

int Get_Rank_Grade(int rank) {
    return Get_Rank_Grade_Among(rank, Get_Number_Of_Teams());
}

void Get_Week_Name(int week, char* out) {
    Write_Week_Label(week, out, SHORT_LABELS);
}

void Get_Week_Long_Name(int week, char* out) {
    Write_Week_Label(week, out, LONG_LABELS);
}

// Team numbers are taken as a byte: NO_TEAM is 128 and the league average 255.
void Get_Team_City_Name(char* out, int team) {
    int t = team & 0xFF;
    if (t == LEAGUE_AVERAGE_TEAM)
        safe_strncpy(out, "NFL Average", TEXT_BUFFER_SIZE);
    else if (t >= HALL_OF_FAME_TEAM && t <= 128)
        out[0] = '\0';
    else
        Copy_Team_String(t, CITY_STRING, out);
}

void Get_Team_Nickname(int team, char* out) {
    int t = team & 0xFF;
    if (t <= HALL_OF_FAME_TEAM)
        Copy_Team_String(t, NICKNAME_STRING, out);
    else
        out[0] = '\0';
}

void Get_Team_Short_Name(int team, char* out) {
    Get_Team_Nickname(team, out);
    if (Find_Text_No_Case(out, "Football Team") == 0 && std::strlen(out) == std::strlen("Football Team"))
        Get_Team_City_Name(out, team);
}

void Get_Team_Full_Name(int team, char* out) {
    if (team == FREE_AGENT_TEAM) {
        safe_strncpy(out, "Free Agent", TEXT_BUFFER_SIZE);
    } else if (team == HALL_OF_FAME_TEAM) {
        safe_strncpy(out, "Hall Of Fame Inductee", TEXT_BUFFER_SIZE);
    } else if (team >= FIRST_DRAFT_POOL_TEAM && team < TOTAL_NUMBER_OF_TEAMS) {
        char round[TEXT_BUFFER_SIZE];
        Number_To_Ordinal_Words(round, Get_User_Preference(PREFERENCE_DRAFT_ROUND) + 1);
        for (char* c = round; *c; ++c)
            *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        round[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(round[0])));
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s Round Draft Pick", round);
    } else if (Is_Valid_Team(team)) {
        char city[TEXT_BUFFER_SIZE];
        char nickname[TEXT_BUFFER_SIZE];
        Get_Team_City_Name(city, team);
        Get_Team_Nickname(team, nickname);
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s %s", city, nickname);
    } else {
        out[0] = '\0';
    }
}

// Faces rotate with the seasons, so a long career sees new managers across the league.
void Get_GM_Face_Image_Path(int team, char* out) {
    int b = static_cast<int>(static_cast<int64_t>(team) * 11 % 36);
    if (Get_User_Preference(PREFERENCE_SEASON_INDEX) - 15 > b)
        b += 36;
    Format_String_Bounded(out, TEXT_BUFFER_SIZE, "dialogs/faces/gm%d.jpg", b % 45);
    Resolve_Skin_File_Path(out, TEXT_BUFFER_SIZE);
}
