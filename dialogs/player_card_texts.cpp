// The player card's information block and statistics table texts.
#include "dialogs/player_card_texts.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>

#include "draw/skins.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "players/injuries.h"
#include "players/player_lines.h"

namespace {
constexpr int LAST_LEAGUE_TEAM = MAX_LEAGUE_TEAMS - 1;
constexpr int TEAM_TEXT_SIZE = 64;  // a team string is at most 32 bytes
constexpr int VITAL_INDUCTED = 19;       // a hall-of-famer's induction year
constexpr int VITAL_VOTES = 20;          // and his share of the votes
constexpr int DERIVED_OVERALL = 225;     // predicted overall and peak, projection row
constexpr int DERIVED_PEAK = 226;
constexpr int DERIVED_CAREER_RETURNS = 140;

int Vital(TNUM t, INDEX s, int code) { return Get_Player_Vital_Stat(t, s, code); }

bool Is_League_Team_Number(int team) { return team >= 0 && team <= LAST_LEAGUE_TEAM; }
// Team numbers above the hall of fame's are groups of players, not clubs.
bool Is_Pool(int team) { return team > HALL_OF_FAME_TEAM; }

// Cuts text to CARD_TEXT_SIZE, so a caller's buffer must be at least that large; smaller local
// buffers cannot be passed here.
void Put(char* out, const char* text) { safe_strncpy(out, text, CARD_TEXT_SIZE); }

// v in tenths or hundredths with its sign kept, "-0.5" for -5; width 2 pads the whole part.
void Put_Fixed(char* out, long long v, int scale, int whole_width = 0, int size = CARD_TEXT_SIZE) {
    // The sign is taken off before dividing, because -5 / 10 is 0 and would lose it. -5 at scale
    // 10 becomes "-", 0 and 5, giving "-0.5".
    bool negative = v < 0;
    long long a = negative ? -v : v;
    char whole[32];
    std::snprintf(whole, sizeof whole, "%s%lld", negative ? "-" : "", a / scale);
    // Scale 100 zero-pads the fraction to two digits, so 1205 gives "12.05" and not "12.5". Any
    // other scale prints it unpadded, which suits only 10.
    std::snprintf(out, size, scale == 100 ? "%*s.%02lld" : "%*s.%lld", whole_width, whole, a % scale);
}

// "$%d,000" or "$%d,%03d,000" of thousands.
void Put_Thousands(char* out, const char* label, int thousands) {
    // The amount is already in thousands: 850 gives "$850,000" and 12045 gives "$12,045,000", the
    // lower part padded to three digits.
    if (thousands < 1000)
        std::snprintf(out, CARD_TEXT_SIZE, "%s$%d,000", label, thousands);
    else
        std::snprintf(out, CARD_TEXT_SIZE, "%s$%d,%03d,000", label, thousands / 1000, thousands % 1000);
}

void Capitalise(char* text) {
    for (char* c = text; *c; ++c)
        *c = (char)(c == text ? std::toupper((unsigned char)*c) : std::tolower((unsigned char)*c));
}

int Weeks_Left() { return Get_Weeks_To_Calendar_Mark(); }

// Zero and the four values below it are class names, looked up by the negated value: 0 is
// "Rookie", -1 "Senior", -4 "Freshman". Other values outside the range leave out as the caller
// cleared it.
void Experience_Text(TNUM t, INDEX s, char* out) {
    static const char* const COLLEGE[5] = {"Rookie", "Senior", "Junior", "Sophomore", "Freshman"};
    int experience = Vital(t, s, VITAL_EXPERIENCE);
    if (experience <= 0 && experience >= -4) {
        Put(out, COLLEGE[-experience]);
        return;
    }
    if (experience < 0 || experience > 999998)
        return;
    char words[TEXT_BUFFER_SIZE];
    // A hall-of-famer's seasons are counted as they stand, while others are shown in the season
    // after those completed: an experience of 3 reads as the fourth season. The upper limit above
    // keeps the + 1 within six digits.
    if (t == HALL_OF_FAME_TEAM) {
        Number_To_Words(words, experience);
        Put(out, (std::string(words) + " seasons").c_str());
    } else {
        Number_To_Ordinal_Words(words, experience + 1);
        Put(out, (std::string(words) + " season").c_str());
    }
    // Only the first letter of the finished phrase stays upper case, whatever case the number
    // words came in.
    Capitalise(out);
}

void Draft_Record_Text(TNUM t, INDEX s, char* out) {
    // The record packs the team number plus one, times 10000, with the year: 52015 splits into 5
    // and 2015, which is team 4 in 2015. The added one lets a team part of 0 mean that no team is
    // recorded.
    int record = Vital(t, s, VITAL_DRAFT_RECORD);
    if (t > HALL_OF_FAME_TEAM || record <= 0)
        return;
    int team_part = record / 10000, year = record % 10000;
    if (team_part == 0) {
        if (year)
            std::snprintf(out, CARD_TEXT_SIZE, "Drafted %d", year);
        return;
    }
    // A team part beyond the league's teams stands for no club at all, so the year is not shown
    // either.
    if (!Is_League_Team_Number(team_part - 1)) {
        Put(out, "Undrafted");
        return;
    }
    char abbreviation[TEAM_TEXT_SIZE];
    Get_Team_String(abbreviation, team_part - 1, 0);
    // A draft slot of -1 marks a player who was not picked, so his club signed him;
    // Draft_Slot_Text reads the same mark.
    const char* how = Vital(t, s, VITAL_DRAFT_SLOT) == -1 ? "Signed" : "Drafted";
    if (year)
        std::snprintf(out, CARD_TEXT_SIZE, "%s by %s (%d)", how, abbreviation, year);
    else
        std::snprintf(out, CARD_TEXT_SIZE, "%s by %s", how, abbreviation);
}

// No slot recorded (0) or a value that is none: nothing.
void Draft_Slot_Text(TNUM t, INDEX s, char* out) {
    int slot = Vital(t, s, VITAL_DRAFT_SLOT);
    if (t > HALL_OF_FAME_TEAM)
        return;
    if (slot == -1) {
        Put(out, "Undrafted Free Agent");
        return;
    }
    if (slot <= 0)
        return;
    // The slot packs the round times 100000 with the pick in the last three digits: 300075 is
    // round 3, pick 75, while plain 12 has no round and reads "Pick #12". A pick of 0 leaves out
    // the bracketed number.
    int round = slot / 100000, pick = slot % 1000;
    if (round == 0) {
        std::snprintf(out, CARD_TEXT_SIZE, "Pick #%d", pick);
        return;
    }
    char ordinal[TEXT_BUFFER_SIZE];
    Format_Ordinal_Number(ordinal, round);
    std::string text = std::string(ordinal) + " Round";
    if (pick)
        text += " (#" + std::to_string(pick) + ")";
    Put(out, text.c_str());
}

// Column_One calls this only while the weeks out are above zero. A holdout is tested first, since
// it also uses that count but is no injury; for a team not run by a human the line stays blank.
void Injury_Line(TNUM t, INDEX s, char* out) {
    int weeks = Vital(t, s, VITAL_WEEKS_OUT);
    if (Is_Holding_Out(t, s)) {
        if (Is_Human_Team(t))
            Put(out, " (Click 'Negotiate' to end holdout)");
        return;
    }
    const char* unit = Is_Player_Suspended(t, s) ? "game" : "week";
    // Tested before the singular case, so a one-week absence with one week left reads "Out for
    // season". Suspensions are counted in games, other absences in weeks.
    if (weeks >= Weeks_Left())
        Put(out, " Out for season");
    else if (weeks == 1)
        std::snprintf(out, CARD_TEXT_SIZE, " Out for 1 %s", unit);
    else
        std::snprintf(out, CARD_TEXT_SIZE, " Out for %d %ss", weeks, unit);
}

// Rows that do not apply to the team or player return without writing, so the caller must have
// emptied out first. The injured flag steers rows 4 to 6: the injury takes the place of the
// signing bonus, the dash time and the rings.
void Column_One(int row, TNUM t, INDEX s, char* out) {
    bool injured = Vital(t, s, VITAL_WEEKS_OUT) > 0;
    switch (row) {
    case 0:
        std::snprintf(out, CARD_TEXT_SIZE, "Age: %d", Get_Player_Age(t, s));
        return;
    case 1:
        // Negative experience means still in college, so a prospect in a pool shows his scouting
        // score, kept in tenths, where a signed player shows his salary. The smaller local buffer
        // is why its size is passed to Put_Fixed.
        if (Vital(t, s, VITAL_EXPERIENCE) < 0 && Is_Pool(t)) {
            char grade[64];
            Put_Fixed(grade, Vital(t, s, VITAL_SCOUTING_SCORE), 10, 0, (int)sizeof grade);
            Put(out, (std::string("CSS: ") + grade).c_str());
        } else if (t == HALL_OF_FAME_TEAM) {
            std::snprintf(out, CARD_TEXT_SIZE, "Year Inducted: %d", Vital(t, s, VITAL_INDUCTED));
        } else if (t != FREE_AGENT_TEAM) {
            char salary[32];
            Format_Player_Salary(t, s, salary);
            std::snprintf(out, CARD_TEXT_SIZE, "Salary: %s", salary);
        }
        return;
    case 2:
        if (t == HALL_OF_FAME_TEAM) {
            std::snprintf(out, CARD_TEXT_SIZE, "Votes Received: %d%%", Vital(t, s, VITAL_VOTES));
        } else if (t != FREE_AGENT_TEAM && !Is_Pool(t)) {
            char end[32];
            // This buffer must be 32 bytes, the size Get_Contract_End_Text assumes when it writes.
            Get_Contract_End_Text(t, s, end);
            std::snprintf(out, CARD_TEXT_SIZE, "Signed Through: %s", end);
        }
        return;
    case 3:
        if (Is_League_Team_Number(t))
            Put_Thousands(out, "Cap Impact: ", Vital(t, s, VITAL_CAP_IMPACT));
        return;
    case 4:
        if (injured) {
            Get_Injury_Text(t, s, out);
            // The injury text is used as a whole line here, so its first letter is raised; on an
            // empty text this just rewrites the null.
            out[0] = (char)std::toupper((unsigned char)out[0]);
        } else if (Is_League_Team_Number(t) && Vital(t, s, VITAL_SIGNING_BONUS) > 0) {
            Put_Thousands(out, "Signing Bonus: ", Vital(t, s, VITAL_SIGNING_BONUS));
        }
        return;
    case 5: {
        int position = Vital(t, s, VITAL_POSITION);
        if (injured)
            Injury_Line(t, s, out);
        else if (position >= POS_QB && position < POS_K)
            std::snprintf(out, CARD_TEXT_SIZE, "40-Yard Dash: %.2f", Get_Forty_Yard_Dash(t, s));
        return;
    }
    case 6: {
        PLAYER_STRUCTURE* p = Get_Player_Record(t, s);
        // A missing record counts as no rings, which leaves the row blank.
        int rings = p ? p->titles : 0;
        if (!injured && rings > 0)
            std::snprintf(out, CARD_TEXT_SIZE, rings == 1 ? "%d Super Bowl Ring" : "%d Super Bowl Rings", rings);
        return;
    }
    }
}

// A code of zero or more is passed to Format_Player_Stat_Cell; the negative codes for label and
// team are handled by Get_Card_Stat_Cell_Text itself. The width is added up by
// Get_Card_Stat_Column_X to place the columns after it.
struct STAT_COLUMN {
    const char* heading;
    int width;
    int code;
};
// Must be at least the longest list below, the returning back's 19 columns.
constexpr int MAX_STAT_COLUMNS = 19;
constexpr int CELL_LABEL = -1, CELL_TEAM = -2;
// The two leading columns, then the kind's own.
const STAT_COLUMN STAT_COLUMNS[8][MAX_STAT_COLUMNS] = {
    {{"", 50, CELL_LABEL}, {"Team", 30, CELL_TEAM}, {"G", 24, 0}, {"GS", 24, 1}, {"Att", 33, 2}, {"Comp", 33, 3},
     {"Pct", 34, 4}, {"Yards", 34, 5}, {"Yds/Att", 40, 6}, {"TD", 23, 7}, {"Int", 23, 8}, {"Rating", 40, 9},
     {"Rush", 34, 10}, {"Yds", 34, 11}, {"TD", 24, 18}, {"Sacks", 40, 12}, {"SkYds", 38, 13}},
    {{"", 50, CELL_LABEL}, {"Team", 30, CELL_TEAM}, {"G", 24, 0}, {"GS", 24, 1}, {"Yds/Rush", 60, 14},
     {"Sacks Allowed", 84, 15}, {"Penalties", 66, 16}, {"Pen-Yds", 54, 17}, {"Snaps", 0, 61}},
    {{"", 50, CELL_LABEL}, {"Team", 30, CELL_TEAM}, {"G", 24, 0}, {"GS", 24, 1}, {"Rush", 36, 10}, {"Yards", 33, 11},
     {"Avg", 29, 14}, {"TD", 23, 18}, {"Fum", 29, 50}, {"Tgts", 28, 20}, {"Rec", 29, 21}, {"Yards", 34, 22},
     {"Avg", 29, 23}, {"YAC", 32, 51}, {"1st", 28, 52}, {"TD", 22, 24}},
    {{"", 50, CELL_LABEL}, {"Team", 30, CELL_TEAM}, {"G", 24, 0}, {"GS", 24, 1}, {"Rush", 36, 10}, {"Yards", 33, 11},
     {"Avg", 29, 14}, {"TD", 23, 18}, {"Fum", 29, 50}, {"Tgts", 28, 20}, {"Rec", 29, 21}, {"Yards", 34, 22},
     {"Avg", 29, 23}, {"YAC", 32, 51}, {"1st", 28, 52}, {"TD", 22, 24}, {"PRet", 31, 25}, {"KRet", 31, 26},
     {"TD", 20, 27}},
    {{"", 50, CELL_LABEL}, {"Team", 30, CELL_TEAM}, {"G", 24, 0}, {"GS", 24, 1}, {"Tackles", 46, 28}, {"Tk/G", 30, 29},
     {"Solo", 30, 30}, {"Asst", 30, 31}, {"Sacks", 34, 32}, {"FF", 24, 33}, {"PD", 24, 34}, {"Int", 24, 35},
     {"TD", 24, 36}},
    {{"", 50, CELL_LABEL}, {"Team", 30, CELL_TEAM}, {"G", 24, 0}, {"GS", 24, 1}, {"Tackles", 46, 28}, {"Tk/G", 30, 29},
     {"Solo", 30, 30}, {"Asst", 30, 31}, {"Sacks", 34, 32}, {"FF", 24, 33}, {"PD", 24, 34}, {"Int", 24, 35},
     {"TD", 24, 36}, {"PRet", 34, 25}, {"KRet", 34, 26}, {"TD", 25, 27}},
    {{"", 50, CELL_LABEL}, {"Team", 30, CELL_TEAM}, {"G", 24, 0}, {"Punts", 42, 37}, {"Yards", 42, 38},
     {"Avg", 42, 39}, {"LG", 30, 40}, {"TB", 34, 41}, {"(FG%)", 42, 42}},
    {{"", 50, CELL_LABEL}, {"Team", 30, CELL_TEAM}, {"G", 24, 0}, {"PAT", 48, 43}, {"FG<30", 48, 44},
     {"30-39", 48, 45}, {"40-49", 48, 46}, {"50+", 48, 47}, {"FG%", 34, 42}, {"LG", 30, 48}, {"Pts", 30, 49}},
};
// Must be kept in step with the lists above, in the same kind order. Shorter lists are filled out
// with zeros, meaning a null heading and code 0, and these counts are what keeps callers from
// reading such entries.
constexpr int STAT_COLUMN_COUNTS[8] = {17, 9, 16, 19, 13, 16, 9, 11};

// Turns a table row into an index of the stored season lines. The summary rows before
// SEASON_FIRST_LINE, and rows past the last possible line, give -1, so callers test for a negative
// result before using it.
int Line_Of_Row(TNUM t, INDEX s, int row) {
    if (row < SEASON_FIRST_LINE || row >= SEASON_FIRST_LINE + MAX_PLAYER_SEASON_LINES)
        return -1;
    return Get_Player_Season_Line(t, s, row - SEASON_FIRST_LINE);
}

// A line of a team byte above 35 is a college season, save one of a league level that
// names no club: a season of a club since erased.
bool Is_College_Line(int line) {
    if (line < 0)
        return false;
    TNUM team = Get_Season_Line_Team(line);
    if (team == NO_TEAM && Universe.season_lines[line].level >= 0)
        return false;
    // The cast makes a negative team number a high byte, for example -1 becomes 255, so it too
    // counts as above the last league team.
    return (uint8_t)team > LAST_LEAGUE_TEAM;
}
}  // namespace

COLORREF Get_Card_Plain_Colour() { return Get_Page_Colour(PAGE_PLAIN); }
COLORREF Get_Card_Heading_Colour() { return Get_Page_Colour(PAGE_HIGHLIGHT); }
COLORREF Get_Card_Accent_A_Colour() { return Get_Page_Colour(PAGE_PINK_BLUE); }
COLORREF Get_Card_Accent_B_Colour() { return Get_Page_Colour(PAGE_OLIVE); }
COLORREF Get_Card_Grey_Colour() { return Get_Page_Colour(PAGE_GREY); }
COLORREF Get_Card_Column_Heading_Colour() { return Get_Page_Colour(PAGE_ROSE); }

void Get_Contract_End_Text(TNUM nTeam, INDEX nSlot, char* out) {
    // The years left include the current season: with 1 left in 2020 the contract ends in 2020,
    // with 3 left in 2022. The sum is made in long long so that a huge stored value cannot
    // overflow an int.
    long long end = (long long)Get_Current_Year() + Vital(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT) - 1;
    std::snprintf(out, 32, "%lld", end);
}

// Empties out first, which the helpers rely on: they simply return when a row has nothing to show.
// Columns 0 and 1 are independent facts, while 2 and 3 are the name and value of the same rating,
// so both must pick their row in the same way.
void Get_Player_Card_Text(int column, int row, TNUM nTeam, INDEX nSlot, char* out) {
    out[0] = '\0';
    if (row < 0 || row >= CARD_INFO_ROWS)
        return;
    switch (column) {
    case 0:
        switch (row) {
        case 0: Experience_Text(nTeam, nSlot, out); return;
        case 1: Get_Player_College(nTeam, nSlot, out); return;
        case 2: {
            int height = Vital(nTeam, nSlot, VITAL_HEIGHT);
            // Height is stored in inches: 74 gives "6-2".
            std::snprintf(out, CARD_TEXT_SIZE, "Height: %d-%d", height / 12, height % 12);
            return;
        }
        case 3: std::snprintf(out, CARD_TEXT_SIZE, "Weight: %d", Vital(nTeam, nSlot, VITAL_WEIGHT)); return;
        case 4: Draft_Record_Text(nTeam, nSlot, out); return;
        case 5: Draft_Slot_Text(nTeam, nSlot, out); return;
        case 6: {
            PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
            if (p && p->uniform_number > 0)
                std::snprintf(out, CARD_TEXT_SIZE, "Uniform: #%d", p->uniform_number);
            return;
        }
        case 7:
            if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE))
                std::snprintf(out, CARD_TEXT_SIZE, "ID: %s (%d)", Get_Player_Database_ID_Pointer(nTeam, nSlot),
                              Get_Player_ID(nTeam, nSlot));
            return;
        }
        return;
    case 1:
        Column_One(row, nTeam, nSlot, out);
        return;
    case 2:
    case 3: {
        if (nTeam == HALL_OF_FAME_TEAM)
            return;
        if (row < 2) {
            if (column == 2)
                Put(out, row == 0 ? "Overall" : "Peak");
            else
                std::snprintf(out, CARD_TEXT_SIZE, "%d",
                              Get_Player_Stat(nTeam, nSlot, SEASON_PROJECTION, row == 0 ? DERIVED_OVERALL : DERIVED_PEAK));
            return;
        }
        // Rows 0 and 1 are taken by the overall and peak figures, so row 2 asks for key rating 0.
        // A negative answer means the position has no rating for that row, and both columns stay
        // blank.
        int rating = Get_Position_Key_Rating(Vital(nTeam, nSlot, VITAL_POSITION), row - 2);
        if (rating < 0)
            return;
        if (column == 2)
            Get_Player_Rating_Name(rating, out);
        else
            std::snprintf(out, CARD_TEXT_SIZE, "%d", (int)Get_Player_Rating(nTeam, nSlot, rating));
        return;
    }
    }
}

// The career and projection rows take the current year. A row without a season line gives 0, which
// compares as earlier than any real year in Format_Player_Stat_Cell.
int Get_Stat_Row_Year(TNUM nTeam, INDEX nSlot, int row) {
    switch (row) {
    case SEASON_PREVIOUS: return Get_Current_Year() - 1;
    case SEASON_CURRENT:
    case SEASON_CAREER:
    case SEASON_PROJECTION: return Get_Current_Year();
    }
    int line = Line_Of_Row(nTeam, nSlot, row);
    return line >= 0 ? Get_Season_Line_Year(line) : 0;
}

// The kind depends on position and career totals, not on a single season, so that all rows of the
// table share one set of columns. Any career returns at all switch backs and defenders to the
// wider layout.
int Get_Card_Stat_Kind(TNUM nTeam, INDEX nSlot) {
    int position = Vital(nTeam, nSlot, VITAL_POSITION);
    switch (position) {
    case POS_QB: return STAT_KIND_PASSER;
    case POS_P: return STAT_KIND_PUNTER;
    case POS_K: return STAT_KIND_KICKER;
    case POS_T: case POS_G: case POS_C: return STAT_KIND_LINEMAN;
    case POS_RB: case POS_FB: case POS_TE: case POS_WR: {
        bool returns = Get_Player_Stat(nTeam, nSlot, SEASON_CAREER, DERIVED_CAREER_RETURNS) != 0;
        return returns ? STAT_KIND_BACK_RETURNER : STAT_KIND_BACK;
    }
    case POS_DE: case POS_DT: case POS_LB: case POS_CB: case POS_S: {
        bool returns = Get_Player_Stat(nTeam, nSlot, SEASON_CAREER, DERIVED_CAREER_RETURNS) != 0;
        return returns ? STAT_KIND_DEFENDER_RETURNER : STAT_KIND_DEFENDER;
    }
    }
    // A position not listed above falls back to the lineman's columns.
    return STAT_KIND_LINEMAN;
}

int Get_Card_Stat_Column_Count(int kind) { return kind >= 0 && kind < 8 ? STAT_COLUMN_COUNTS[kind] : 0; }

// Adds the widths of the columns to the left: the passer's column 2 starts at 50 + 30 = 80.
// Passing the column count, or more, gives the full table width, and an unknown kind gives 0.
int Get_Card_Stat_Column_X(int kind, int column) {
    int count = Get_Card_Stat_Column_Count(kind), x = 0;
    for (int c = 0; c < column && c < count; ++c)
        x += STAT_COLUMNS[kind][c].width;
    return x;
}

void Get_Card_Stat_Heading(int kind, int column, char* out) {
    out[0] = '\0';
    if (column >= 0 && column < Get_Card_Stat_Column_Count(kind))
        Put(out, STAT_COLUMNS[kind][column].heading);
}

void Get_Card_Stat_Cell_Text(TNUM nTeam, INDEX nSlot, int kind, int column, int row, char* out) {
    out[0] = '\0';
    if (column < 0 || column >= Get_Card_Stat_Column_Count(kind) || row < 0 ||
        row >= SEASON_FIRST_LINE + MAX_PLAYER_SEASON_LINES)
        return;
    int code = STAT_COLUMNS[kind][column].code;
    // Real statistics are the same lookup for summary rows and season lines; only label and team
    // need the split below.
    if (code >= 0) {
        Format_Player_Stat_Cell(nTeam, nSlot, row, code, out);
        return;
    }
    // Indexed directly by row, so the order must match the season constants below
    // SEASON_FIRST_LINE. The team column of these rows stays blank.
    static const char* const ROW_LABELS[4] = {"This Season", "Last Season", "Career", "Predicted"};
    if (row < SEASON_FIRST_LINE) {
        if (code == CELL_LABEL)
            Put(out, ROW_LABELS[row]);
        return;
    }
    int line = Line_Of_Row(nTeam, nSlot, row);
    if (line < 0)
        return;
    if (code == CELL_LABEL) {
        std::snprintf(out, CARD_TEXT_SIZE, "%d", Get_Season_Line_Year(line));
    } else if (Is_College_Line(line)) {
        static const char* const CLASSES[4] = {"FR", "SO", "JR", "SR"};
        int level = Universe.season_lines[line].level;
        if (level >= -4 && level <= -1)
            Put(out, CLASSES[level + 4]);
    } else if (Is_League_Team_Number(Get_Season_Line_Team(line))) {
        Get_Team_String(out, Get_Season_Line_Team(line), 0);
    }
}

// Summary rows have fixed colours; only season lines differ by skin and by whether Is_College_Line
// holds. A row without a line gets the plain colour.
COLORREF Get_Card_Stat_Row_Color(TNUM nTeam, INDEX nSlot, int row) {
    switch (row) {
    case SEASON_CURRENT:
    case SEASON_PREVIOUS: return Get_Card_Plain_Colour();
    case SEASON_CAREER: return Get_Card_Heading_Colour();
    case SEASON_PROJECTION: return Get_Card_Accent_B_Colour();
    }
    int line = Line_Of_Row(nTeam, nSlot, row);
    if (line < 0)
        return Get_Card_Plain_Colour();
    bool college = Is_College_Line(line);
    if (Is_Ice_Or_Fire_Skin())
        return college ? Get_Card_Accent_B_Colour() : RGB(0, 0, 0);
    return college ? Get_Card_Accent_A_Colour() : Get_Card_Accent_B_Colour();
}

// The code is a column code from STAT_COLUMNS, while s() takes the player's own statistic numbers,
// which differ in meaning by position: s(2) feeds "Att", "Solo", "Punts" and "Fum". The column
// kind must therefore fit the player's position, as Get_Card_Stat_Kind arranges.
void Format_Player_Stat_Cell(TNUM nTeam, INDEX nSlot, int row, int code, char* out) {
    out[0] = '\0';
    if (row < 0 || row >= SEASON_FIRST_LINE + MAX_PLAYER_SEASON_LINES)
        return;
    auto s = [&](int k) { return Get_Player_Stat(nTeam, nSlot, row, k); };
    auto number = [&](int v) { std::snprintf(out, CARD_TEXT_SIZE, "%d", v); };
    auto dash = [&]() { Put(out, "-"); };
    // Zero is shown as "0" if the player has games in that row and as a dash if he has none.
    auto stat_or_dash = [&](int v) {
        if (v == 0 && s(0) == 0)
            dash();
        else
            number(v);
    };
    auto pair = [&](int a, int b) { std::snprintf(out, CARD_TEXT_SIZE, "%d/%d", a, b); };
    // A line of a season before the league's first keeps none of the lineman's figures.
    auto before_league = [&]() {
        // Summary rows never count as before the league. Cells held back by this test stay empty
        // rather than showing a dash.
        return row >= SEASON_FIRST_LINE &&
               Get_Stat_Row_Year(nTeam, nSlot, row) < Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    };
    switch (code) {
    case 0: case 1: number(s(code)); return;
    case 2: stat_or_dash(s(2)); return;
    // Guarded by attempts, not by completions, so 0 completions from 10 attempts shows "0"; yards
    // and touchdowns are guarded by completions and show a dash then.
    case 3: s(2) == 0 ? dash() : number(s(3)); return;
    case 4: s(2) == 0 ? dash() : Put_Fixed(out, s(101), 10); return;
    case 5: s(3) != 0 ? number(s(5)) : dash(); return;
    case 6: s(2) == 0 ? dash() : Put_Fixed(out, s(103), 100); return;
    case 7: s(3) != 0 ? number(s(6)) : dash(); return;
    case 8: s(2) != 0 ? number(s(4)) : dash(); return;
    case 9: s(2) != 0 ? Put_Fixed(out, s(100), 10) : dash(); return;
    case 10: case 35: stat_or_dash(s(7)); return;
    case 11: s(7) != 0 ? number(s(8)) : dash(); return;
    case 12: stat_or_dash(s(14)); return;
    case 13: s(14) != 0 ? number(s(15)) : dash(); return;
    case 14: {
        int position = Vital(nTeam, nSlot, VITAL_POSITION);
        // Code 14 serves both linemen and ball carriers, so the category test limits the
        // early-season blank to the one position group.
        if (Get_Position_Category(position) == 1 && before_league())
            return;
        if (s(7) < 1) {
            dash();
            return;
        }
        Put_Fixed(out, s(112), 100);
        size_t length = std::strlen(out);
        // Drops a final zero only when the text is five characters long: 1250 gives "12.50" and
        // then "12.5", while 450 stays "4.50".
        if (length == 5 && out[4] == '0')
            out[4] = '\0';
        return;
    }
    case 15:
        if (before_league())
            return;
        (s(144) == 0 && s(0) == 0) ? dash() : Put_Fixed(out, s(144), 100);
        return;
    case 16:
        if (!before_league())
            stat_or_dash(s(10));
        return;
    case 17:
        if (!before_league())
            s(10) == 0 ? dash() : number(s(11));
        return;
    case 18: s(7) != 0 ? number(s(9)) : dash(); return;
    case 19: stat_or_dash(s(13)); return;
    // Fewer targets than receptions cannot be a real count, so 0 targets beside 12 receptions
    // shows a dash instead of a misleading zero.
    case 20: ((s(4) != 0 || s(0) != 0) && s(4) >= s(10)) ? number(s(4)) : dash(); return;
    case 21: stat_or_dash(s(10)); return;
    case 22: s(10) != 0 ? number(s(11)) : dash(); return;
    case 23: s(10) != 0 ? Put_Fixed(out, s(113), 10) : dash(); return;
    case 24: s(10) != 0 ? number(s(12)) : dash(); return;
    // The return columns are left blank, not dashed, for a row without returns. The touchdown cell
    // appears if either kind of return has a count.
    case 25: if (s(17) != 0) Put_Fixed(out, s(119), 10); return;
    case 26: if (s(14) != 0) Put_Fixed(out, s(118), 10); return;
    case 27: if (s(14) != 0 || s(17) != 0) number(s(142)); return;
    case 28: stat_or_dash(s(147)); return;
    case 29: s(147) != 0 ? Put_Fixed(out, s(146), 10) : dash(); return;
    case 30: case 37: case 50: stat_or_dash(s(2)); return;
    case 31: stat_or_dash(s(3)); return;
    case 32: (s(143) == 0 && s(0) == 0) ? dash() : Put_Fixed(out, s(143), 10); return;
    case 33: stat_or_dash(s(5)); return;
    case 34: stat_or_dash(s(6)); return;
    case 36: stat_or_dash(s(132)); return;
    case 38: s(2) != 0 ? number(s(3)) : dash(); return;
    case 39: s(2) != 0 ? Put_Fixed(out, s(115), 10, 2) : dash(); return;
    case 40: s(2) != 0 ? number(s(5)) : dash(); return;
    case 41: s(2) != 0 ? number(s(6)) : dash(); return;
    case 42:
        if (s(122) > 0)
            std::snprintf(out, CARD_TEXT_SIZE, "%d%%", s(123) / 10);
        else
            dash();
        return;
    case 43: (s(8) != 0 || s(0) != 0) ? pair(s(9), s(8)) : dash(); return;
    case 44: case 45: case 46: case 47: {
        // The four distance bands lie in pairs, attempts first: code 44 reads 11 made and 10
        // tried, code 47 reads 17 and 16. They print as made/tried.
        int made = 11 + 2 * (code - 44);
        s(0) != 0 ? pair(s(made), s(made - 1)) : dash();
        return;
    }
    case 48: s(121) != 0 ? number(s(18)) : dash(); return;
    case 49: s(0) != 0 ? number(s(139)) : dash(); return;
    case 51: s(6) != 0 ? Put_Fixed(out, s(114), 10, 2) : dash(); return;
    case 52:
        // First downs from years before the preference's start year show a dash even if a figure
        // is stored.
        if (s(5) != 0 &&
            Get_Stat_Row_Year(nTeam, nSlot, row) >= Get_User_Preference(PREFERENCE_RECEIVING_RECORDS_START))
            number(s(5));
        else
            dash();
        return;
    case 53: case 54: return;
    case 55: s(2) != 0 ? pair(s(6), s(4)) : dash(); return;
    case 56: {
        int height = Vital(nTeam, nSlot, VITAL_HEIGHT);
        // A height below 60 inches is replaced by one from 75 to 77 worked out from the stored
        // value, so the same player gets the same height each time: 0 gives 76, shown as 6'4".
        if (height < 60)
            height = 75 + (height + 1) % 3;
        std::snprintf(out, CARD_TEXT_SIZE, "%d'%d\"", height / 12, height % 12);
        return;
    }
    case 57: std::snprintf(out, CARD_TEXT_SIZE, "%d lbs", Vital(nTeam, nSlot, VITAL_WEIGHT)); return;
    case 58: std::snprintf(out, CARD_TEXT_SIZE, "%d years old", Get_Player_Age(nTeam, nSlot)); return;
    case 59: {
        int experience = Vital(nTeam, nSlot, VITAL_EXPERIENCE);
        if (experience == 0) {
            Put(out, "Rookie");
            return;
        }
        char ordinal[TEXT_BUFFER_SIZE];
        // The season under way is one past those completed; from 999999 on the value is used as it
        // is.
        Format_Ordinal_Number(ordinal, experience < 999999 ? experience + 1 : experience);
        Put(out, (std::string(ordinal) + " season").c_str());
        return;
    }
    case 60: Get_Player_College_Display_Name(nTeam, nSlot, out); return;
    // Code 61 belongs to the lineman's "Snaps" column, which has a width of 0.
    case 61: dash(); return;
    }
}

// Lists season lines from the highest index down, skipping page_offset of them: 20 lines with an
// offset of 5 start at index 14. An offset at or past the line count leaves no rows.
void Get_Card_Stat_Layout(TNUM nTeam, INDEX nSlot, int page_offset, CARD_STAT_LAYOUT* layout) {
    *layout = CARD_STAT_LAYOUT{};
    int lines = Count_Player_Card_Season_Lines(nTeam, nSlot);
    // The hint is set only when the lines do not all fit: 2 with no offset, 1 once the table has
    // been moved on.
    if (lines > CARD_STAT_ROWS)
        layout->hint = page_offset ? 1 : 2;
    char label[CARD_TEXT_SIZE];
    int kind = Get_Card_Stat_Kind(nTeam, nSlot);
    for (int k = lines - page_offset - 1; k >= 0 && layout->row_count < CARD_STAT_ROWS; --k) {
        Get_Card_Stat_Cell_Text(nTeam, nSlot, kind, 0, SEASON_FIRST_LINE + k, label);
        // A row with an empty label has no season line behind it and takes no place in the layout.
        if (label[0])
            layout->rows[layout->row_count++] = SEASON_FIRST_LINE + k;
    }
    // The career row follows directly below the last season listed, so it moves up to the first
    // row's place when there are none.
    layout->career_y = CARD_STAT_FIRST_ROW_Y + CARD_STAT_ROW_STEP * layout->row_count;
}
