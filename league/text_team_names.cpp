// The texts that read the league's structure: team display names, week labels, the
// general manager's face picture, and the rank grade that depends on the league's size.
// The team strings, team counts and season calendar are read straight from the block
// here until the team-record and league-structure accessors take over.
#include <cctype>
#include <cstdint>
#include <cstring>

#include "league/preferences.h"
#include "league/random.h"
#include "league/text_utils.h"
#include "league/universe.h"

namespace {
constexpr int TEAM_STRING_SIZE = 32;
constexpr int CONTROL_STAT = 2;
constexpr int DIVISION_STAT = 0;
constexpr int LEAGUE_AVERAGE_TEAM = 255;
constexpr int PREFERENCE_SEASON_INDEX = 22;
constexpr int PREFERENCE_WEEK_INDEX = 23;
constexpr int PREFERENCE_DRAFT_ROUND = 36;
constexpr int STAT_WILD_CARD_TEAMS = 1;
constexpr int STAT_START_YEAR = 3;

bool Is_Active_League_Team(int team) {
    return team >= 0 && team < MAX_LEAGUE_TEAMS && Universe.teams[team].team_stats[CONTROL_STAT] != -1;
}

int Count_Active_Teams() {
    int count = 0;
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
        count += Is_Active_League_Team(team);
    return count;
}

// The pseudo-teams carry no strings of their own; their names are the team-record
// table's, which takes this over.
void Copy_Team_String(int team, int kind, char* out) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS) {
        safe_strncpy(out, "OUTOFRANGE", TEXT_BUFFER_SIZE);
        return;
    }
    char text[TEAM_STRING_SIZE + 1];
    std::memcpy(text, Universe.teams[team].strings[kind], TEAM_STRING_SIZE);
    text[TEAM_STRING_SIZE] = '\0';
    safe_strncpy(out, text, TEXT_BUFFER_SIZE);
}

// Conferences are division / 4; a division counts when a team plays in it.
int Count_Populated_Divisions(int conference) {
    bool used[8] = {};
    int teams = Count_Active_Teams();
    for (int team = 0; team < teams; ++team) {
        int division = Universe.teams[team].team_stats[DIVISION_STAT];
        if (division >= 0 && division < 8)
            used[division] = true;
    }
    int count = 0;
    for (int division = conference * 4; division < conference * 4 + 4; ++division)
        count += used[division];
    return count;
}

int Count_Conferences_With_Teams() {
    return (Count_Populated_Divisions(0) > 0) + (Count_Populated_Divisions(1) > 0);
}

int Get_Season_Calendar_Value(int k) {
    return Universe.season_calendar[k];
}

void Get_Skin_Path(char* path) {
    char skin[sizeof Universe.header.skin_name + 1];
    std::memcpy(skin, Universe.header.skin_name, sizeof Universe.header.skin_name);
    skin[sizeof Universe.header.skin_name] = '\0';
    char name[TEXT_BUFFER_SIZE];
    safe_strncpy(name, path, TEXT_BUFFER_SIZE);
    Format_String_Bounded(path, TEXT_BUFFER_SIZE, "skins\\%s\\%s", skin, name);
}

enum Week_Label_Style { SHORT_LABELS, LONG_LABELS };

void Write_Week_Label(int week, char* out, Week_Label_Style style) {
    if (week == -1)
        week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    int a = week + 1;
    const char* round = nullptr;
    if (a < Get_Season_Calendar_Value(1)) {
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "Week %d", a);
        return;
    }
    if (a == Get_Season_Calendar_Value(1))
        round = "Wild Card";
    else if (a == Get_Season_Calendar_Value(2))
        round = style == LONG_LABELS ? "Division Round" : "Division";
    else if (a == Get_Season_Calendar_Value(3))
        round = style == LONG_LABELS ? "Conference Championship" : "Conference";
    else if (a == Get_Season_Calendar_Value(4))
        round = "Super Bowl";
    else
        round = "Offseason";
    int year = Universe.header.universe_stats[STAT_START_YEAR] + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    if (year < 1970 && a == Get_Season_Calendar_Value(3))
        round = Count_Conferences_With_Teams() > 1 ? "Title Games" : "Title Game";
    if (style == SHORT_LABELS) {
        // A round that no team of a conference needs to play is that conference's bye.
        int wild_cards = Universe.header.universe_stats[STAT_WILD_CARD_TEAMS];
        int k0 = Count_Populated_Divisions(0) + wild_cards;
        int k1 = Count_Populated_Divisions(1) + wild_cards;
        int k = k0 > k1 ? k0 : k1;
        if ((a == Get_Season_Calendar_Value(3) && k <= 1) || (a == Get_Season_Calendar_Value(2) && k <= 2) ||
            (a == Get_Season_Calendar_Value(1) && k <= 4))
            round = "Bye Week";
    }
    safe_strncpy(out, round, TEXT_BUFFER_SIZE);
}
}  // namespace

int Get_Rank_Grade(int rank) {
    return Get_Rank_Grade_Among(rank, Count_Active_Teams());
}

void Get_Week_Name(int week, char* out) {
    Write_Week_Label(week, out, SHORT_LABELS);
}

void Get_Week_Long_Name(int week, char* out) {
    Write_Week_Label(week, out, LONG_LABELS);
}

void Get_Team_City_Name(char* out, int team) {
    int t = team & 0xFF;
    if (t == LEAGUE_AVERAGE_TEAM)
        safe_strncpy(out, "NFL Average", TEXT_BUFFER_SIZE);
    else if (t >= 37 && t <= 128)
        out[0] = '\0';
    else
        Copy_Team_String(t, 1, out);
}

void Get_Team_Nickname(int team, char* out) {
    int t = team & 0xFF;
    if (t <= HALL_OF_FAME_TEAM)
        Copy_Team_String(t, 2, out);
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
    } else if (Is_Active_League_Team(team)) {
        char city[TEXT_BUFFER_SIZE];
        char nickname[TEXT_BUFFER_SIZE];
        Get_Team_City_Name(city, team);
        Get_Team_Nickname(team, nickname);
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s %s", city, nickname);
    } else {
        out[0] = '\0';
    }
}

void Get_GM_Face_Image_Path(int team, char* out) {
    int b = static_cast<int>(static_cast<int64_t>(team) * 11 % 36);
    if (Get_User_Preference(PREFERENCE_SEASON_INDEX) - 15 > b)
        b += 36;
    Format_String_Bounded(out, TEXT_BUFFER_SIZE, "dialogs/faces/gm%d.jpg", b % 45);
    Get_Skin_Path(out);
}
