// Writing the player ratings file. The columns are fixed: identifier, team, first and last
// name, position and expanded position, ratings 2..26 and then Durability. The header's
// labels of columns 3 to 6 are historical and do not describe the rows; readers go by
// column position. Nothing is quoted, so a comma or a line break inside a name is written
// as a blank: otherwise it would shift every later column of the row for the loader.
#include "reports/ratings_export.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/files.h"

namespace {
constexpr const char* RATINGS_FOLDER = "Output/Ratings";
constexpr int ROW_SIZE = 2048;
constexpr const char* HEADER_FORMAT =
    "PlayerID,%d_Team,Number,First,Last,Position,Accuracy,Distance,Control,Red Zone,Mobility,Speed,Power,Quickness,"
    "Vision,Receiving,Hands,Kick Returns,Punt Returns,Pass Blocking,Run Blocking,Discipline,Run Defense,Pass Rush,"
    "Coverage,Turnovers,Tackling,FG Accuracy,FG Power,Punt Accuracy,Punt Power,Durability";

// A text of the row with every separator it might hold made a blank.
void Append_Text_Column(char* row, const char* text) {
    char column[TEXT_BUFFER_SIZE];
    safe_strncpy(column, text, sizeof column);
    for (char* c = column; *c; ++c)
        if (*c == ',' || *c == '\n' || *c == '\r')
            *c = ' ';
    Append_Format(row, ROW_SIZE, "%s,", column);
}

// A rating as a whole number, truncated toward zero; a value beyond the int range is
// held at its end rather than converted blindly.
long long Whole_Rating(float value) {
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0f)
        return 2147483647LL;
    if (value <= -2147483648.0f)
        return -2147483648LL;
    return static_cast<long long>(std::trunc(value));
}

bool Exported_Team(int team) {
    if (team == FREE_AGENT_TEAM)
        return true;
    return team >= 0 && team < MAX_LEAGUE_TEAMS && Get_Team_Stat(team, TEAM_CONTROL) != CONTROL_FREE_SLOT;
}
// The export's walk: the league teams in use and the free agents in team order, each
// team's players in slot order, of the position asked for (every one with ALL_POSITIONS).
template <typename Visit>
void For_Each_Exported_Player(int position, Visit visit) {
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team) {
        if (!Exported_Team(team))
            continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (Get_Player_ID(t, s) == 0)
                continue;
            if (position != ALL_POSITIONS && Get_Player_Vital_Stat(t, s, VITAL_POSITION) != position)
                continue;
            visit(t, s);
        }
    }
}
}  // namespace

void Get_Player_Ratings_Export_Path(int year, char* out, int size) {
    Format_String_Bounded(out, size, "Output/Ratings/%d_Player_Ratings.csv", year);
}

int Write_Player_Ratings_Row(const char* path, TNUM team, INDEX slot) {
    char id[DATABASE_ID_SIZE + 1];
    Get_Player_Database_ID(team, slot, id);
    if (id[0] == '\0' && Get_User_Preference(PREFERENCE_SEASON_INDEX) == 0 &&
        Get_User_Preference(PREFERENCE_WEEK_INDEX) == 0)
        return 0;
    char row[ROW_SIZE] = "";
    Append_Text_Column(row, id);
    char text[TEXT_BUFFER_SIZE];
    Get_Team_String(text, team, TEAM_ABBREVIATION);
    Append_Text_Column(row, text);
    // The first name as displayed: the name getters' first-name fix, whose table is empty
    // (its one entry would be a real person's name).
    Get_Player_First_Name_Adjusted(team, slot, text);
    Append_Text_Column(row, text);
    Get_Player_Last_Name(team, slot, text);
    Append_Text_Column(row, text);
    Get_Player_Position_Name(text, team, slot);
    Append_Text_Column(row, text);
    text[0] = '\0';
    Get_Depth_Slot_Abbreviation(Get_Player_Attribute_Byte(team, slot, 2), text);
    Append_Text_Column(row, text);
    for (int rating = RATING_ACCURACY; rating < NUMBER_OF_RATINGS; ++rating)
        Append_Format(row, ROW_SIZE, "%lld,", Whole_Rating(Get_Player_Rating(team, slot, rating)));
    Append_Format(row, ROW_SIZE, "%lld", Whole_Rating(Get_Player_Rating(team, slot, RATING_DURABILITY)));
    return Append_Line_To_File(path, row);
}

int Export_Player_Ratings_File(int position, int year) {
    char path[128];
    Get_Player_Ratings_Export_Path(year, path, sizeof path);
    Create_Game_Folder(RATINGS_FOLDER);
    Delete_Game_File(path);
    Append_Formatted_Line(path, HEADER_FORMAT, year);
    int rows = 0;
    For_Each_Exported_Player(position, [&](TNUM t, INDEX s) { rows += Write_Player_Ratings_Row(path, t, s); });
    return rows;
}

int Count_Player_Ratings_Visits(int position) {
    int visits = 0;
    For_Each_Exported_Player(position, [&](TNUM, INDEX) { ++visits; });
    return visits;
}
