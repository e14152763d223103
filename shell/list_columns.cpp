// The columns of the player lists: the fixed table, the text and sort value of every
// column for any player, the row order, the statistics refresh and the copy to the
// clipboard.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "frontoffice/free_agents.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/team.h"
#include "platform/window/clipboard.h"
#include "platform/window/messages.h"
#include "players/player_lines.h"
#include "shell/app_cursors.h"
#include "shell/listview.h"

namespace {
// Which players a column applies to and where its value comes from.
enum Column_Class {
    // The classes from NAME to VITAL_NOT_POOL, and STAT_LINE and RATING, have their own branch in
    // Get_Player_Column_Value. ALL and the classes from PASSER to KICKER fall to its default
    // branch, which first asks Applies whether the player has such a figure. A new class without a
    // branch falls there too, and Applies lets it through for everyone.
    NAME, TEAM, POSITION, AGE, PROJECTED, DEPTH, VITAL, HEIGHT, DRAFT_YEAR, DRAFT_TEAM, DRAFT_ROUND,
    DRAFT_PICK, COLLEGE, SCOUTING, FORTY, RECORD_BYTE, DATABASE_ID, MONEY, VITAL_NOT_POOL, ALL, STAT_LINE,
    PASSER, OFFENSE, SKILL, RETURNER, LINE, LINE_DEFENCE, DEFENCE, KICKER, RATING
};
enum Number_Format { INTEGER, TENTHS, HUNDREDTHS, TENTHS_PERCENT, TENTHS_BLANK_ZERO };

// One list expanded twice, into LISTVIEW_COLUMN_TABLE and KIND_ROWS, so row i of both describes
// the same column. The identifiers are not in row order, but they must cover 0 to
// LISTVIEW_COLUMN_IDS - 1 once each, since they index the arrays in Id_Index; a new row needs that
// constant raised with it. The code field is read by class, as a vital stat, a record byte, a
// statistic or a rating number. HEIGHT, DEPTH and some others name their source in their branch
// and ignore it.
#define LISTVIEW_COLUMNS \
    X(0, "Name", "Player Name", 0, LVCFMT_LEFT, 0, NAME, INTEGER) \
    X(1, "Team", "Current Team", 0, LVCFMT_CENTER, 0, TEAM, INTEGER) \
    X(2, "Pos", "Position Abbreviation", 0, LVCFMT_CENTER, 1, POSITION, INTEGER) \
    X(15, "Age", "Player Age", 0, LVCFMT_CENTER, 5, AGE, INTEGER) \
    X(3, "Overall", "Overall Rating", 1, LVCFMT_CENTER, 225, PROJECTED, INTEGER) \
    X(4, "Peak", "Projected Peak Rating", 1, LVCFMT_CENTER, 226, PROJECTED, INTEGER) \
    X(92, "Depth", "Depth Chart Level", 1, LVCFMT_CENTER, 304, DEPTH, INTEGER) \
    X(93, "Injured", "Injury Weeks", 1, LVCFMT_CENTER, 15, VITAL, INTEGER) \
    X(12, "Height", "Player Height ", 0, LVCFMT_CENTER, 2, HEIGHT, INTEGER) \
    X(13, "Weight", "Player Weight", 0, LVCFMT_CENTER, 3, VITAL, INTEGER) \
    X(109, "Year", "Draft Year", 0, LVCFMT_CENTER, 13, DRAFT_YEAR, INTEGER) \
    X(110, "Team", "Team Drafted By", 0, LVCFMT_CENTER, 13, DRAFT_TEAM, INTEGER) \
    X(111, "Round", "Draft Round", 0, LVCFMT_CENTER, 16, DRAFT_ROUND, INTEGER) \
    X(112, "Pick", "Overall Pick Number", 0, LVCFMT_CENTER, 16, DRAFT_PICK, INTEGER) \
    X(98, "College", "Player College", 0, LVCFMT_LEFT, 0, COLLEGE, INTEGER) \
    X(97, "CSS", "Combined Scouting Score", 1, LVCFMT_CENTER, 28, SCOUTING, INTEGER) \
    X(7, "40-Yard", "40-Yard Dash Time (seconds)", 0, LVCFMT_CENTER, 4, FORTY, INTEGER) \
    X(105, "Uniform", "Uniform Number", 0, LVCFMT_CENTER, 0, RECORD_BYTE, INTEGER) \
    X(107, "ID String", "Database ID", 0, LVCFMT_LEFT, 0, DATABASE_ID, INTEGER) \
    X(5, "Salary", "Current Salary ", 0, LVCFMT_CENTER, 11, MONEY, INTEGER) \
    X(8, "Bonus", "Signing Bonus", 0, LVCFMT_CENTER, 10, MONEY, INTEGER) \
    X(11, "Cap Impact", "Salary Cap Impact", 0, LVCFMT_CENTER, 100, MONEY, INTEGER) \
    X(91, "Years", "Contract Years Remaining", 0, LVCFMT_CENTER, 12, VITAL_NOT_POOL, INTEGER) \
    X(6, "Career", "Years of NFL Experience", 0, LVCFMT_CENTER, 8, VITAL_NOT_POOL, INTEGER) \
    X(9, "  G  ", "Games Played ", 1, LVCFMT_CENTER, 0, ALL, INTEGER) \
    X(10, " GS ", "Games Started", 1, LVCFMT_CENTER, 1, ALL, INTEGER) \
    X(96, "Stat Line", "Player Stat Line", 1, LVCFMT_LEFT, 0, STAT_LINE, INTEGER) \
    X(14, "Titles", "Super Bowl Rings", 0, LVCFMT_CENTER, 1, RECORD_BYTE, INTEGER) \
    X(16, " Att ", "Pass Attempts ", 1, LVCFMT_CENTER, 2, PASSER, INTEGER) \
    X(17, "Comp", "Pass Completions", 1, LVCFMT_CENTER, 3, PASSER, INTEGER) \
    X(68, "Comp%", "Completions Percentage", 1, LVCFMT_CENTER, 101, PASSER, TENTHS) \
    X(19, "Pass Yds", "Passing Yards", 1, LVCFMT_CENTER, 5, PASSER, INTEGER) \
    X(21, "Yds/Att", "Yards / Pass Attempt", 1, LVCFMT_CENTER, 103, PASSER, HUNDREDTHS) \
    X(99, "Yds/Comp", "Yards / Completion", 1, LVCFMT_CENTER, 109, PASSER, HUNDREDTHS) \
    X(20, "Pass TDs", "Passing Touchdowns", 1, LVCFMT_CENTER, 6, PASSER, INTEGER) \
    X(18, "Pass Int", "Interceptions Thrown", 1, LVCFMT_CENTER, 4, PASSER, INTEGER) \
    X(22, "QBR", "Passer Rating", 1, LVCFMT_CENTER, 100, PASSER, TENTHS) \
    X(23, "Sacked", "Times Sacked", 1, LVCFMT_CENTER, 14, PASSER, INTEGER) \
    X(24, "Sk Yds", "Yards Lost when Sacked", 1, LVCFMT_CENTER, 15, PASSER, INTEGER) \
    X(25, "Rushes", "Rushing Attempts ", 1, LVCFMT_CENTER, 7, OFFENSE, INTEGER) \
    X(26, "Rush Yds", "Rushing Yards", 1, LVCFMT_CENTER, 8, OFFENSE, INTEGER) \
    X(27, "Yds/Rush", "Yards / Rushing Attempt", 1, LVCFMT_CENTER, 112, OFFENSE, HUNDREDTHS) \
    X(28, "Rush TDs", "Rushing Touchdowns", 1, LVCFMT_CENTER, 9, OFFENSE, INTEGER) \
    X(29, "Fum", "Fumbles", 1, LVCFMT_CENTER, 2, SKILL, INTEGER) \
    X(108, "Fum Lost", "Fumbles Lost", 1, LVCFMT_CENTER, 13, OFFENSE, INTEGER) \
    X(30, "Receptions", "Receptions", 1, LVCFMT_CENTER, 10, OFFENSE, INTEGER) \
    X(31, "Rec Yds", "Receiving Yards", 1, LVCFMT_CENTER, 11, OFFENSE, INTEGER) \
    X(32, "Yds/Rec", "Yards / Reception", 1, LVCFMT_CENTER, 113, OFFENSE, TENTHS) \
    X(33, "Rec TDs", "Receiving Touchdowns", 1, LVCFMT_CENTER, 12, OFFENSE, INTEGER) \
    X(100, "YAC", "Yards After Catch", 1, LVCFMT_CENTER, 114, SKILL, TENTHS_BLANK_ZERO) \
    X(34, "Punt Ret", "Punt Returns ", 1, LVCFMT_CENTER, 17, RETURNER, INTEGER) \
    X(35, "PR Yds", "Punt Return Yards", 1, LVCFMT_CENTER, 18, RETURNER, INTEGER) \
    X(36, "PR Avg", "Punt Return Average", 1, LVCFMT_CENTER, 119, RETURNER, TENTHS) \
    X(37, "PR TDs", "Punt Return Touchdowns", 1, LVCFMT_CENTER, 19, RETURNER, INTEGER) \
    X(38, "Kick Ret", "Kick Returns", 1, LVCFMT_CENTER, 14, RETURNER, INTEGER) \
    X(39, "KR Yds", "Kick Return Yards", 1, LVCFMT_CENTER, 15, RETURNER, INTEGER) \
    X(40, "KR Avg", "Kick Return Average", 1, LVCFMT_CENTER, 118, RETURNER, TENTHS) \
    X(41, "KR TDs", "Kick Return Touchdowns", 1, LVCFMT_CENTER, 16, RETURNER, INTEGER) \
    X(42, "Yds/Rush", "Yards/Rush (OL only) ", 1, LVCFMT_CENTER, 112, LINE, TENTHS) \
    X(43, "Sk Allowed", "Sacks Allowed (OL only)", 1, LVCFMT_CENTER, 144, LINE, INTEGER) \
    X(44, "Penalties", "Penalties Incurred (OL only)", 1, LVCFMT_CENTER, 10, LINE_DEFENCE, INTEGER) \
    X(45, "Pen. Yds", "Penalty Yards (OL only)", 1, LVCFMT_CENTER, 11, LINE_DEFENCE, INTEGER) \
    X(46, "Tackles", "Tackles (Solo + Asst) ", 1, LVCFMT_CENTER, 147, DEFENCE, INTEGER) \
    X(47, "Tk/G", "Tackles per Game", 1, LVCFMT_CENTER, 146, DEFENCE, TENTHS) \
    X(103, "Tackle %", "Tackle Percent", 1, LVCFMT_CENTER, 161, DEFENCE, TENTHS_PERCENT) \
    X(48, "Asst", "Tackle Assists", 1, LVCFMT_CENTER, 3, DEFENCE, INTEGER) \
    X(49, "Sacks", "Sacks", 1, LVCFMT_CENTER, 143, DEFENCE, TENTHS) \
    X(50, "FF", "Fumbles Forced", 1, LVCFMT_CENTER, 5, DEFENCE, INTEGER) \
    X(51, "PD", "Passed Defensed", 1, LVCFMT_CENTER, 6, DEFENCE, INTEGER) \
    X(52, "Int", "Interceptions Caught", 1, LVCFMT_CENTER, 7, DEFENCE, INTEGER) \
    X(53, "Def TDs", "Defensive Return TDs", 1, LVCFMT_CENTER, 9, DEFENCE, INTEGER) \
    X(54, "FR", "Fumbles Recovered", 1, LVCFMT_CENTER, 8, DEFENCE, INTEGER) \
    X(55, "Coverage", "Coverage Completion Rate", 1, LVCFMT_CENTER, 153, PASSER, INTEGER) \
    X(56, "Punts", "Punts ", 1, LVCFMT_CENTER, 2, KICKER, INTEGER) \
    X(57, "Punt Yds", "Total Punt Yards", 1, LVCFMT_CENTER, 3, KICKER, INTEGER) \
    X(58, "Punt Avg", "Average Yards / Punt", 1, LVCFMT_CENTER, 115, KICKER, TENTHS) \
    X(59, "TB", "Touchbacks (Punts)", 1, LVCFMT_CENTER, 6, KICKER, INTEGER) \
    X(60, "Lg Punt", "Longest Punt", 1, LVCFMT_CENTER, 5, KICKER, INTEGER) \
    X(61, "PAT", "Point After Touchdown", 1, LVCFMT_CENTER, 9, KICKER, INTEGER) \
    X(62, "PAT Att", "PAT Attempts", 1, LVCFMT_CENTER, 8, KICKER, INTEGER) \
    X(63, "PAT %", "PAT Success Rate", 1, LVCFMT_CENTER, 120, KICKER, TENTHS) \
    X(101, "FG", "Field Goals", 1, LVCFMT_CENTER, 121, KICKER, INTEGER) \
    X(102, "FGA", "Field Goal Attempts", 1, LVCFMT_CENTER, 122, KICKER, INTEGER) \
    X(64, "FG%", "Field Goal Success", 1, LVCFMT_CENTER, 123, KICKER, TENTHS) \
    X(65, "Long FG", "Longest Field Goal", 1, LVCFMT_CENTER, 18, KICKER, INTEGER) \
    X(66, "FG <40", "FG Success Inside 40 Yards", 1, LVCFMT_CENTER, 128, KICKER, TENTHS) \
    X(67, "FG 40+", "FG Success At 40+ Yards", 1, LVCFMT_CENTER, 129, KICKER, TENTHS) \
    X(69, "Accuracy", "QB Accuracy Grade ", 1, LVCFMT_CENTER, 2, RATING, INTEGER) \
    X(70, "Distance", "QB Distance Grade", 1, LVCFMT_CENTER, 3, RATING, INTEGER) \
    X(71, "Control", "QB Control Grade", 1, LVCFMT_CENTER, 4, RATING, INTEGER) \
    X(72, "Red Zone", "QB Red Zone Grade", 1, LVCFMT_CENTER, 5, RATING, INTEGER) \
    X(73, "Mobility", "QB Mobility Grade", 1, LVCFMT_CENTER, 6, RATING, INTEGER) \
    X(74, "Speed", "Speed Rating ", 1, LVCFMT_CENTER, 7, RATING, INTEGER) \
    X(75, "Power", "Power Rating", 1, LVCFMT_CENTER, 8, RATING, INTEGER) \
    X(76, "Quickness", "Quickness Rating", 1, LVCFMT_CENTER, 9, RATING, INTEGER) \
    X(77, "Vision", "Vision Rating", 1, LVCFMT_CENTER, 10, RATING, INTEGER) \
    X(78, "Receiving", "Receiving Rating", 1, LVCFMT_CENTER, 11, RATING, INTEGER) \
    X(79, "Hands", "Hands Rating", 1, LVCFMT_CENTER, 12, RATING, INTEGER) \
    X(106, "Durability", "Durability Rating", 1, LVCFMT_CENTER, 1, RATING, INTEGER) \
    X(94, "Punt Ret.", "Punt Return Rating", 1, LVCFMT_CENTER, 14, RATING, INTEGER) \
    X(95, "Kick Ret.", "Kick Return Rating", 1, LVCFMT_CENTER, 13, RATING, INTEGER) \
    X(80, "Pass-Blk", "Pass Blocking Rating ", 1, LVCFMT_CENTER, 15, RATING, INTEGER) \
    X(81, "Rush-Blk", "Rush Blocking Rating", 1, LVCFMT_CENTER, 16, RATING, INTEGER) \
    X(82, "Discipline", "Discipline Rating", 1, LVCFMT_CENTER, 17, RATING, INTEGER) \
    X(83, "Run-Def", "Run Stopping Rating ", 1, LVCFMT_CENTER, 18, RATING, INTEGER) \
    X(84, "Pass Rush", "Pass Rushing Rating", 1, LVCFMT_CENTER, 19, RATING, INTEGER) \
    X(85, "Pass Cvr", "Pass Coverage Rating", 1, LVCFMT_CENTER, 20, RATING, INTEGER) \
    X(86, "Turnovers", "Creating Turnovers Rating", 1, LVCFMT_CENTER, 21, RATING, INTEGER) \
    X(104, "Tackling", "Tackling Rating", 1, LVCFMT_CENTER, 22, RATING, INTEGER) \
    X(87, "FG Acc", "Field Goal Accuracy ", 1, LVCFMT_CENTER, 23, RATING, INTEGER) \
    X(88, "FG Dist.", "Field Goal Distance", 1, LVCFMT_CENTER, 24, RATING, INTEGER) \
    X(89, "Punt Acc.", "Punting Accuracy", 1, LVCFMT_CENTER, 25, RATING, INTEGER) \
    X(90, "Punt Dist.", "Punting Distance", 1, LVCFMT_CENTER, 26, RATING, INTEGER)

struct Column_Kind {
    Column_Class column_class;
    Number_Format number_format;
};

struct Kind_Row {
    int id;
    Column_Kind kind;
};
#define X(id, heading, name, refresh, format, code, column_class, number_format) Kind_Row{id, {column_class, number_format}},
constexpr Kind_Row KIND_ROWS[] = {LISTVIEW_COLUMNS};
#undef X
}  // namespace

const LISTVIEW_COLUMN_ENTRY LISTVIEW_COLUMN_TABLE[LISTVIEW_COLUMN_IDS] = {
#define X(id, heading, name, refresh, format, code, column_class, number_format) \
    {id, heading, name, refresh, format, code},
    LISTVIEW_COLUMNS
#undef X
};

namespace {
// Turns the row order into a lookup by identifier. Age, for example, has identifier 15 and stands
// fourth in the list, so row_of[15] is 3 and kinds[15] holds AGE and INTEGER.
struct Id_Index {
    int row_of[LISTVIEW_COLUMN_IDS] = {};
    Column_Kind kinds[LISTVIEW_COLUMN_IDS] = {};
    Id_Index() {
        for (int i = 0; i < LISTVIEW_COLUMN_IDS; ++i) {
            row_of[LISTVIEW_COLUMN_TABLE[i].id] = i;
            kinds[KIND_ROWS[i].id] = KIND_ROWS[i].kind;
        }
    }
};
const Id_Index& Index() {
    static const Id_Index index;
    return index;
}

// Marks a figure that does not apply to the player, such as the salary of one in the pool.
// NO_VALUE is different: it is what a cell keeps when its branch returns without writing.
constexpr char DASH[] = "\x96";
constexpr char NO_VALUE[] = " ... ";
// Team numbers from here to TOTAL_NUMBER_OF_TEAMS - 1 count as the pool for contract years, career
// years and scouting scores. The money columns use their own lower bound, 37.
constexpr int POOL_FIRST_TEAM = 38;

// Prints the sign apart from the digits, because division would lose it: -5 in tenths has 0 before
// the point, yet must read -0.5. HUNDREDTHS pads to two digits, so 705 reads 7.05. The buffer must
// hold LISTVIEW_TEXT_SIZE bytes.
void Write_Number(char* text, int value, Number_Format format) {
    int magnitude = value < 0 ? -value : value;
    const char* sign = value < 0 ? "-" : "";
    switch (format) {
    case INTEGER: snprintf(text, LISTVIEW_TEXT_SIZE, "%d", value); break;
    case TENTHS:
    case TENTHS_BLANK_ZERO: snprintf(text, LISTVIEW_TEXT_SIZE, "%s%d.%01d", sign, magnitude / 10, magnitude % 10); break;
    case TENTHS_PERCENT: snprintf(text, LISTVIEW_TEXT_SIZE, "%s%d.%01d%%", sign, magnitude / 10, magnitude % 10); break;
    case HUNDREDTHS: snprintf(text, LISTVIEW_TEXT_SIZE, "%s%d.%02d", sign, magnitude / 100, magnitude % 100); break;
    }
}

// Decides whether a statistic is shown for this player. OFFENSE, LINE and DEFENCE look at the
// category of the listed position, while SKILL asks for the player's own category and KICKER for
// his unit. Classes not named here, ALL among them, apply to everyone.
bool Applies(Column_Class column_class, TNUM team, INDEX slot) {
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    int category = Get_Position_Category(position);
    switch (column_class) {
    case PASSER: return position == POS_QB;
    case OFFENSE: return category == CATEGORY_SKILL;
    case SKILL: return Get_Player_Category(team, slot) == CATEGORY_SKILL;
    case RETURNER: return position != POS_QB && category != CATEGORY_LINEMAN && category != CATEGORY_KICKER;
    case LINE: return category == CATEGORY_LINEMAN;
    case LINE_DEFENCE: return category == CATEGORY_LINEMAN || category == CATEGORY_DEFENDER;
    case DEFENCE: return category == CATEGORY_DEFENDER;
    case KICKER: return Get_Position_Unit(team, slot) == UNIT_SPECIAL_TEAMS;
    default: return true;
    }
}

void Team_Abbreviation(char* text, int team) {
    char name[32] = "";
    Get_Team_String(name, team, 0);
    snprintf(text, LISTVIEW_TEXT_SIZE, "%s", name);
}
}  // namespace

const LISTVIEW_COLUMN_ENTRY* Find_Listview_Column_Entry(int id) {
    // Tested before Index() is used, since row_of has no slot for such a number. Callers rely on
    // the null: the statistics refresh passes -1 when no sort column is set.
    if (id < 0 || id >= LISTVIEW_COLUMN_IDS)
        return nullptr;
    return &LISTVIEW_COLUMN_TABLE[Index().row_of[id]];
}

// Writes the cell's text and returns the number the row is sorted by. The two can differ, since
// some branches choose the number only to give a useful order. A null text asks for the number
// alone, and the text then goes to a local buffer; any other buffer must hold LISTVIEW_TEXT_SIZE
// bytes. An unknown column returns -1.
int Get_Player_Column_Value(char* text, int column_id, int team, int slot) {
    char local[LISTVIEW_TEXT_SIZE];
    if (!text)
        text = local;
    strcpy(text, NO_VALUE);
    // Identifiers outside the table give the empty cell; none indexes past it.
    const LISTVIEW_COLUMN_ENTRY* entry = Find_Listview_Column_Entry(column_id);
    if (!entry)
        return -1;
    Column_Kind kind = Index().kinds[column_id];
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    int code = entry->code;
    // The statistics and the stat line follow this choice of the user's; ratings and projections
    // do not.
    int season = Get_User_Preference(PREFERENCE_STAT_PERIOD);
    bool pool = team >= POOL_FIRST_TEAM && team < TOTAL_NUMBER_OF_TEAMS;
    switch (kind.column_class) {
    case NAME: {
        char name[FULL_NAME_SIZE + 8] = "";
        Get_Player_Name_Last_First(t, s, name);
        if (Contract_Expires_Now(team, slot))
            snprintf(text, LISTVIEW_TEXT_SIZE, "(%s)", name);
        else
            snprintf(text, LISTVIEW_TEXT_SIZE, "%s", name);
        Append_Player_Status_Marker(text, t, s);
        return -1;
    }
    case TEAM:
        // While this stat is 1 or more, the column shows the player's destination team in place of
        // the team whose list he is in. A destination of -128 means none and shows the dash. It is
        // returned unchanged, so those rows come before the clubs in ascending order.
        if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1) {
            int club = Get_Player_Vital_Stat(t, s, VITAL_DESTINATION_TEAM);
            if (club == -128)
                strcpy(text, DASH);
            else
                Team_Abbreviation(text, club);
            return club;
        }
        Team_Abbreviation(text, team);
        return team;
    case POSITION: {
        char name[8] = "";
        int position = Get_Player_Position_Name(name, t, s);
        snprintf(text, LISTVIEW_TEXT_SIZE, "%s", name);
        return position;
    }
    case AGE: {
        int age = Get_Player_Age(t, s);
        Write_Number(text, age, INTEGER);
        return age;
    }
    case VITAL: {
        int value = Get_Player_Vital_Stat(t, s, code);
        Write_Number(text, value, INTEGER);
        return value;
    }
    case RECORD_BYTE: {
        int value = Get_Player_Attribute_Byte(t, s, code);
        Write_Number(text, value, INTEGER);
        return value;
    }
    case VITAL_NOT_POOL: {
        // Pool players return -1. The clamp below makes 0 the lowest value for anyone else, so the
        // pool groups together at one end of the sort.
        if (pool) {
            strcpy(text, DASH);
            return -1;
        }
        int value = std::max(0, Get_Player_Vital_Stat(t, s, code));
        Write_Number(text, value, INTEGER);
        return value;
    }
    case FORTY: {
        // A stored time in range is read as stored, in hundredths: t x 100 in floating
        // point could lose one.
        int stored = Get_Player_Vital_Stat(t, s, VITAL_FORTY_TIME);
        int hundredths =
            stored >= 390 && stored <= 700 ? stored : static_cast<int>(Get_Forty_Yard_Dash(t, s) * 100.0);
        snprintf(text, LISTVIEW_TEXT_SIZE, "%d.%02d", hundredths / 100, hundredths % 100);
        // Negated because this column sorts from high to low by default: a time of 4.38 becomes
        // -438, which is above -452, so the faster player comes first.
        return -hundredths;
    }
    case HEIGHT: {
        int inches = Get_Player_Vital_Stat(t, s, VITAL_HEIGHT);
        snprintf(text, LISTVIEW_TEXT_SIZE, "%d-%d", inches / 12, inches % 12);
        return inches;
    }
    case SCOUTING: {
        if (!pool) {
            strcpy(text, DASH);
            return -1;
        }
        int value = Get_Player_Vital_Stat(t, s, VITAL_SCOUTING_SCORE);
        // A score under 20 is taken as not worked out yet. It is computed here and stored in the
        // player's record, so even a call made only for sorting can change the record. A score of
        // 65 reads 6.5.
        if (value < 20) {
            value = Get_Player_Stat(t, s, SEASON_PROJECTION, 299);
            Set_Player_Vital_Stat(t, s, VITAL_SCOUTING_SCORE, value);
        }
        snprintf(text, LISTVIEW_TEXT_SIZE, "%d.%d", value / 10, value % 10);
        return value;
    }
    case DRAFT_YEAR: {
        // The record packs club and year as (club + 1) x 10000 + year: 32021 gives year 2021 and
        // club 2. Without a year the cell stays empty and 10000 is returned, one more than the
        // highest year this remainder can give.
        int year = Get_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD) % 10000;
        if (year <= 0)
            return 10000;
        Write_Number(text, year, INTEGER);
        return year;
    }
    case DRAFT_TEAM: {
        int record = Get_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD);
        // With nothing above the year's four digits there is no club. The 1 added in packing keeps
        // club 0 apart from none: 12021 gives club 0, while 2021 gives the empty cell.
        if (record <= 10000)
            return 1000;
        int club = record / 10000 - 1;
        Team_Abbreviation(text, club);
        return club;
    }
    case DRAFT_ROUND:
    case DRAFT_PICK: {
        // Round and overall pick share one number: 300078 gives round 3 from the division by
        // 100000 and pick 78 from the remainder by 1000. A 0 keeps the empty cell.
        int draft = Get_Player_Vital_Stat(t, s, VITAL_DRAFT_SLOT);
        if (draft == 0)
            return 0;
        int value = kind.column_class == DRAFT_ROUND ? draft / 100000 : draft % 1000;
        Write_Number(text, value, INTEGER);
        return value;
    }
    case MONEY: {
        if (team >= 37 && team < TOTAL_NUMBER_OF_TEAMS) {
            strcpy(text, DASH);
            return -1;
        }
        int value = Get_Player_Vital_Stat(t, s, code);
        // Amounts are in thousands: 12345 reads $12.34M, cut and not rounded, 750 reads $750K, and
        // zero or less reads $0. The full amount is returned, so 12345 and 12349 sort apart though
        // they look alike.
        if (value >= 1000)
            snprintf(text, LISTVIEW_TEXT_SIZE, "$%d.%02dM", value / 1000, value % 1000 / 10);
        else if (value > 0)
            snprintf(text, LISTVIEW_TEXT_SIZE, "$%dK", value);
        else
            strcpy(text, "$0");
        return value;
    }
    case PROJECTED: {
        int value = Get_Player_Stat(t, s, SEASON_PROJECTION, code);
        Write_Number(text, value, INTEGER);
        return value;
    }
    case DEPTH: {
        int level = Get_Player_Stat(t, s, SEASON_PROJECTION, 304);
        if (level <= 0) {
            strcpy(text, DASH);
            return level;
        }
        Write_Number(text, level, INTEGER);
        // Turned round so that level 1 gives 99 and level 2 gives 98. Sorting from high to low
        // then lists level 1 first, and the dash rows, at 0 or less, after them.
        return 100 - level;
    }
    case RATING: {
        int value = static_cast<int>(Get_Player_Rating(t, s, code));
        Write_Number(text, value, INTEGER);
        return value;
    }
    case STAT_LINE: return Get_Player_Stat_Summary(t, s, season, text);
    case COLLEGE: {
        char college[COLLEGE_SIZE + 8] = {};
        Get_Player_College(t, s, college);
        snprintf(text, LISTVIEW_TEXT_SIZE, "%s", college);
        // Characters past the end of a short name read as 0.
        auto c = [&](int i) { return static_cast<uint32_t>(static_cast<int>(static_cast<int8_t>(college[i]))); };
        // Packs the first, second, third and tenth characters into one number, the first weighing
        // most, so the numbers roughly follow the spelling. Yale gives 89, 97, 108 and 0, or
        // 1499556864. Colleges alike in all four tie and go to the secondary sort. The sum is
        // unsigned, so overflow wraps instead of being undefined.
        return static_cast<int>(c(0) * 16777216u + c(1) * 65536u + c(2) * 256u + c(9));
    }
    case DATABASE_ID: {
        char id[DATABASE_ID_SIZE + 8] = {};
        Get_Player_Database_ID(t, s, id);
        snprintf(text, LISTVIEW_TEXT_SIZE, "%s", id);
        return -1;
    }
    default: {  // the statistics columns
        // A player without this kind of figure keeps the empty cell and counts as -1, just below a
        // true zero.
        if (!Applies(kind.column_class, t, s))
            return -1;
        int value = Get_Player_Stat(t, s, season, code);
        if (kind.number_format == TENTHS_BLANK_ZERO && value == 0)
            return value;
        Write_Number(text, value, kind.number_format);
        return value;
    }
    }
}

// Refills primary_values for the players in the list, which ends at the first negative key. A key
// is team x 100 + slot, so 1205 is team 12, slot 5. Values are filed by key and not by row, so
// they stay right while a sort moves the rows. The secondary values are not touched.
void Compute_Listview_Sort_Keys(LISTVIEW* list) {
    // primary_sort holds the column identifier plus 1, with a minus sign for the reversed order,
    // so identifier 0 can carry a sign too. A 0 falls back to the name column.
    int column = std::abs(list->primary_sort) - 1;
    if (column < 0)
        column = 0;
    for (int i = 0; i < LISTVIEW_ROW_KEYS && list->players[i] >= 0; ++i) {
        int key = list->players[i];
        if (key >= LISTVIEW_ROW_KEYS)
            continue;
        list->primary_values[key] =
            column == COLUMN_NAME ? 0 : Get_Player_Column_Value(nullptr, column, key / 100, key % 100);
    }
}

namespace {
// Copies the two stored name fields as terminated strings. A key out of range or without a record
// leaves both empty, so such rows come first in an A to Z order. A player with no last name is
// placed by his first name among the last names.
void Name_Parts(int key, char* last, char* first) {
    last[0] = first[0] = '\0';
    if (key < 0 || key >= LISTVIEW_ROW_KEYS)
        return;
    // The stored fields, read as they are: the name getters would make up a missing
    // last name, and a sort must not draw.
    const PLAYER_STRUCTURE* p = Get_Player_Record(static_cast<TNUM>(key / 100), static_cast<INDEX>(key % 100));
    if (!p)
        return;
    // The field's size caps the length, so a name that fills its field without a terminator is
    // still read correctly.
    size_t last_length = strnlen(p->last_name, LAST_NAME_SIZE);
    memcpy(last, p->last_name, last_length);
    last[last_length] = '\0';
    size_t first_length = strnlen(p->first_name, FIRST_NAME_SIZE);
    memcpy(first, p->first_name, first_length);
    first[first_length] = '\0';
    if (!last[0])
        strcpy(last, first);
}

// Folds only A to Z, whatever the locale, and returns -1, 0 or 1. A name that begins another comes
// first: for Lee against Leeds, the final 0 is compared with d.
int Compare_Without_Case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        int x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        if (x != y || !x)
            return (x > y) - (x < y);
    }
}

int Stored_Value(const int* values, int key) {
    return key >= 0 && key < LISTVIEW_ROW_KEYS ? values[key] : 0;
}
}  // namespace

int Compare_Listview_Keys(int which, int key1, int key2, const LISTVIEW* list) {
    int sort = which == 1 ? list->primary_sort : list->secondary_sort;
    int column = std::abs(sort);
    // column is the identifier plus 1, so a plain sort on names (1) runs upward, while one on
    // identifier 3 (column 4) runs from high to low. A negative sort turns either round. A result
    // below 0 puts key1 first.
    int direction = column == 1 || column == 2 || column == 3 || column == 5 ? 1 : -1;
    if (sort < 0)
        direction = -direction;
    if (column == 1) {
        char last1[FULL_NAME_SIZE], first1[FULL_NAME_SIZE], last2[FULL_NAME_SIZE], first2[FULL_NAME_SIZE];
        Name_Parts(key1, last1, first1);
        Name_Parts(key2, last2, first2);
        int result = Compare_Without_Case(last1, last2);
        if (result == 0)
            result = Compare_Without_Case(first1, first2);
        return result * direction;
    }
    const int* values = which == 1 ? list->primary_values : list->secondary_values;
    int v1 = Stored_Value(values, key1), v2 = Stored_Value(values, key2);
    if (v1 < v2)
        return -direction;
    if (v1 > v2)
        return direction;
    // A tie on the primary sort returns 0 so that the secondary is asked. On the secondary,
    // different keys fall back to the key itself, which gives equal rows a fixed order: with
    // direction 1, key 1205 comes before 1301.
    if (which == 1 || key1 == key2)
        return 0;
    return key1 < key2 ? direction : -direction;
}

// Has the shape of a list view sort callback: two row keys, then the LISTVIEW pointer cast to
// LPARAM, which must stay valid during the sort.
int Compare_Listview_Rows(LPARAM key1, LPARAM key2, LPARAM list) {
    const auto* record = reinterpret_cast<const LISTVIEW*>(list);
    int result = Compare_Listview_Keys(1, static_cast<int>(key1), static_cast<int>(key2), record);
    if (result == 0)
        result = Compare_Listview_Keys(2, static_cast<int>(key1), static_cast<int>(key2), record);
    return result;
}

// Writes a short amount out in full, in place. For $12.34M the M becomes 0, 000 is appended and
// the point goes, leaving $12340000; $750K becomes $750000. This counts on two decimals before B
// or M and none before K. The text can grow by 6 characters, room the caller must provide. Text
// without these letters, such as $0, is unchanged.
void Expand_Money_Abbreviation(char* text) {
    auto replace_all = [&](char from) {
        for (char* p = text; *p; ++p)
            if (*p == from)
                *p = '0';
    };
    auto remove_points = [&]() {
        char* out = text;
        for (char* p = text; *p; ++p)
            if (*p != '.')
                *out++ = *p;
        *out = '\0';
    };
    if (strchr(text, 'B')) {
        replace_all('B');
        strcat(text, "000000");
        remove_points();
    } else if (strchr(text, 'M')) {
        replace_all('M');
        strcat(text, "000");
        remove_points();
    } else if (strchr(text, 'K')) {
        replace_all('K');
        strcat(text, "00");
    }
}

// Builds a line of headings and one for each row, with tabs between cells. The cells are read back
// from the control, so the text holds what the list shows, with the columns in the order fetched
// from it. An empty list gives an empty string without headings.
std::string Get_Listview_Clipboard_Text(const LISTVIEW* list) {
    WINDOW_HANDLE control = list->control;
    int rows = static_cast<int>(Send_Message(control, LVM_GETITEMCOUNT, 0, 0));
    if (rows <= 0)
        return {};
    int order[LISTVIEW_COLUMN_IDS];
    int columns = Get_Listview_Column_Order(control, order, LISTVIEW_COLUMN_IDS);
    // The text is sized for what it holds; a line is still cut at 2,047 characters.
    constexpr size_t LINE_LIMIT = 2047;
    std::string result;
    std::string line;
    auto end_line = [&]() {
        if (line.size() > LINE_LIMIT) {
            line.resize(LINE_LIMIT);
            Log_Error("Buffer filled in safe_strncat.  Str len %d", static_cast<int>(LINE_LIMIT));
        }
        result += line;
        result += "\r\n";
        line.clear();
    };
    // The 16 extra bytes leave room for the zeros that Expand_Money_Abbreviation appends, while
    // the control is told the smaller size.
    char cell[LISTVIEW_TEXT_SIZE + 16];
    for (int c = 0; c < columns; ++c) {
        LIST_VIEW_COLUMN column{};
        column.mask = LVCF_TEXT;
        column.text = cell;
        column.text_max = LISTVIEW_TEXT_SIZE;
        cell[0] = '\0';
        Send_Message(control, LVM_GETCOLUMN, static_cast<WPARAM>(order[c]), reinterpret_cast<LPARAM>(&column));
        if (c)
            line += '\t';
        line += cell;
    }
    end_line();
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columns; ++c) {
            LIST_VIEW_ITEM item{};
            item.sub_item = order[c];
            item.text = cell;
            item.text_max = LISTVIEW_TEXT_SIZE;
            // Cleared before each request, so one that is not answered gives an empty cell and not
            // the text of the cell before.
            cell[0] = '\0';
            Send_Message(control, LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            // The test keeps the expansion to amounts; a name holding a B, M or K would otherwise
            // be rewritten.
            if (cell[0] == '$')
                Expand_Money_Abbreviation(cell);
            if (c)
                line += '\t';
            line += cell;
        }
        end_line();
    }
    return result;
}

void Copy_Listview_To_Clipboard(LISTVIEW* list) {
    if (Send_Message(list->control, LVM_GETITEMCOUNT, 0, 0) <= 0)
        return;
    Set_Mouse_Cursor(4);
    Set_Clipboard_Text(Get_Listview_Clipboard_Text(list).c_str());
    Set_Mouse_Cursor(0);
}

// Rewrites the cells of the columns flagged refresh and leaves the others, such as height and
// college, as they are. Rows are matched to players by the key stored in each item, so it works in
// whatever order the list is sorted.
void Refresh_Listview_Stat_Columns(LISTVIEW* list) {
    WINDOW_HANDLE control = list->control;
    int rows = static_cast<int>(Send_Message(control, LVM_GETITEMCOUNT, 0, 0));
    // The test at the end must stay the same as this one, or the cursor would not be put back.
    if (rows > 100)
        Set_Mouse_Cursor(4);
    int order[LISTVIEW_COLUMN_IDS];
    int count = Get_Listview_Column_Order(control, order, LISTVIEW_COLUMN_IDS);
    char text[LISTVIEW_TEXT_SIZE];
    for (int row = 0; row < rows; ++row) {
        LIST_VIEW_ITEM item{};
        item.mask = LVIF_PARAM;
        item.item = row;
        Send_Message(control, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
        int key = static_cast<int>(item.param);
        if (key < 0 || key >= LISTVIEW_ROW_KEYS)
            continue;
        for (int position = 0; position < count; ++position) {
            LIST_VIEW_COLUMN column{};
            // The heading's sub_item carries the column identifier, whereas the cell further down
            // is addressed by position. The two numbers must not be swapped.
            column.mask = LVCF_SUBITEM;
            Send_Message(control, LVM_GETCOLUMN, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&column));
            const LISTVIEW_COLUMN_ENTRY* entry = Find_Listview_Column_Entry(column.sub_item);
            if (!entry || !entry->refresh)
                continue;
            Get_Player_Column_Value(text, column.sub_item, key / 100, key % 100);
            LIST_VIEW_ITEM cell{};
            cell.sub_item = position;
            cell.text = text;
            Send_Message(control, LVM_SETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        }
    }
    const LISTVIEW_COLUMN_ENTRY* sort_entry = Find_Listview_Column_Entry(std::abs(list->primary_sort) - 1);
    if (sort_entry && sort_entry->refresh) {
        // The values are computed before the sort because the comparison reads them and not the
        // cells. With primary_sort 0 the lookup gets -1 and finds no column, so the rows stay put.
        Compute_Listview_Sort_Keys(list);
        Sort_Listview(list);
    }
    if (rows > 100)
        Set_Mouse_Cursor(0);
}
