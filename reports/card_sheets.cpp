// Card sheets: which card is which, the numbers printed on them, the team's name and
// colour, our audibles and print names, the CSV files and the export of the 54 pictures.
#include "reports/card_sheets.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/playbooks.h"
#include "engine/team_logo.h"
#include "league/card_ratings.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/files.h"
#include "reports/play_cards.h"

namespace {
// The sheet runs from 1 to 54: offence 1 to 11, defence 12 to 22, plays 23 to 47, audibles 48 to
// 52, then the two checklists. Get_Sheet_Card tests these limits in rising order. The drawing code
// has 11 and 22 written out as numbers, so moving a limit means changing it there too.
constexpr int FIRST_PLAYER_CARD = 1;
constexpr int FIRST_DEFENSE_CARD = 12;
constexpr int FIRST_PLAY_CARD = 23;
constexpr int FIRST_AUDIBLE_CARD = 48;
constexpr int ROSTER_CHECKLIST = 53;
constexpr int PLAYBOOK_CHECKLIST = 54;
constexpr int PLAYERS_PER_UNIT = 11;
constexpr int CARD_NEWS_PAGE = 40037;
constexpr const char* PLAYERS_CSV = "Ridoziza//Output//Players.csv";
constexpr const char* PLAYBOOKS_CSV = "Ridoziza//Output//Ridoziza-Playbooks.csv";
constexpr const char* AUDIBLES_CSV = "Ridoziza//Output//Ridoziza-Audibles.csv";

// Our team colours by team-table index.
const COLORREF TEAM_COLOURS[32] = {
    RGB(151, 35, 63),  RGB(167, 25, 48),  RGB(36, 23, 115),  RGB(0, 51, 141),   RGB(0, 133, 202),
    RGB(11, 22, 42),   RGB(251, 79, 20),  RGB(49, 29, 0),    RGB(0, 53, 148),   RGB(251, 79, 20),
    RGB(0, 118, 182),  RGB(24, 48, 40),   RGB(3, 32, 47),    RGB(0, 44, 95),    RGB(16, 24, 32),
    RGB(227, 24, 55),  RGB(0, 53, 148),   RGB(0, 142, 151),  RGB(79, 38, 131),  RGB(0, 34, 68),
    RGB(211, 188, 141), RGB(1, 35, 82),   RGB(18, 87, 64),   RGB(165, 172, 175), RGB(0, 76, 84),
    RGB(255, 182, 18), RGB(0, 128, 198),  RGB(170, 0, 0),    RGB(0, 34, 68),    RGB(213, 10, 10),
    RGB(12, 35, 64),   RGB(90, 20, 20),
};

// Pairs a play's playbook name with the shorter one printed on cards, checklist and CSV.
struct Print_Name {
    const char* name;
    const char* printed;
};
// Names are compared whole and with their case, so an entry stops working when its play is renamed
// in the playbook; the play then prints under its full name.
const Print_Name PRINT_NAMES[] = {
    {"Singleback Play Action All Go", "Singleback Play Action Go"},
    {"Pistol Read Option Right", "Pistol Option Right"},
    {"Pistol Read Option Left", "Pistol Option Left"},
    {"Gun Four QB Sweep Right", "Gun QB Sweep Right"},
    {"Gun Four QB Sweep Left", "Gun QB Sweep Left"},
    {"Gun Protect Max Protect", "Gun Max Protect"},
    {"Trips Strong Dive Right", "Trips Dive Right"},
};

// Our audibles: invented calls of a card game, no person's name among them.
const AUDIBLE_RECORD AUDIBLES[NUMBER_OF_AUDIBLES] = {
    {{"Quick", "Count"}, {"Snap before the", "defence is set:", "+2 to Rushing", "on run plays."}, "+?", "0/1"},
    {{"Hard", "Count"}, {"Draw them offside:", "the defence", "loses 5 yards", "on a miss."}, "?", "defense"},
    {{"Check", "Down"}, {"Dump it short:", "+1 to Receiving", "on short", "passes."}, "+?", "0/12"},
    {{"Max", "Protect"}, {"Keep everyone in:", "+2 to Pass", "Blocking on", "long passes."}, "pb", "0/20"},
    {{"Hot", "Route"}, {"Beat the blitz:", "cancel one", "Pass Rush", "rating."}, "??", "blitz"},
    {{"Kill", "Switch"}, {"Flip the play:", "change a run", "into a", "short pass."}, "?", "0/5"},
    {{"Sneak", "Call"}, {"On 3rd or 4th", "and 1: the", "quarterback", "gains 2 yards."}, "gl", "sneak"},
    {{"Spread", "Out"}, {"Empty the", "backfield:", "+1 to Receiving", "on long passes."}, "rec", "0/9"},
    {{"Heavy", "Set"}, {"Two tight ends:", "+2 to Run", "Blocking on", "inside runs."}, "rb", "0/15"},
    {{"Bubble", "Screen"}, {"A quick throw", "outside:", "+1 to Rushing", "after the catch."}, "rush", "0/7"},
    {{"Shift", "Left"}, {"Move the line:", "the defence", "must match or", "lose 1 rating."}, "??", "shift"},
    {{"No", "Huddle"}, {"Hurry up: the", "defence keeps", "its last", "play card."}, "?", "huddle"},
    {{"Fade", "Call"}, {"In the red", "zone: +2 to", "Red Zone on", "long passes."}, "rz", "0/18"},
    {{"Slant", "Read"}, {"Read the", "corner: +1", "to Passing on", "short passes."}, "pass", "0/13"},
    {{"Trap", "Block"}, {"Let him in:", "cancel one", "Tackling", "rating."}, "tack", "trap"},
    {{"Motion", "Man"}, {"Send a back in", "motion: +1 to", "Coverage", "checks."}, "cov", "motion"},
    {{"Stretch", "Play"}, {"Run wide:", "+1 to Rushing", "on outside", "runs."}, "+?", "0/3"},
    {{"Power", "Push"}, {"At the goal", "line: +2 to", "Goal Line on", "inside runs."}, "gl", "0/11"},
    {{"Roll", "Out"}, {"Move the", "pocket: cancel", "one Pass Rush", "rating."}, "pr", "rollout"},
    {{"Timeout", "Talk"}, {"Regroup:", "draw a new", "play card", "at once."}, "??", "timeout"},
};

// The rows are joined with plain commas, so a comma or line break inside a name would shift the
// columns after it or split the row. Each becomes a space; the text is a copy, and the caller's
// own string stays as it was.
std::string Csv_Text(std::string text) {
    for (char& c : text)
        if (c == ',' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

std::string Team_Name(int team) {
    char name[64];
    Get_Card_Team_Name(team, name);
    return name;
}

// The first slot of the roster that plays in the unit; NO_PLAYER when none.
INDEX First_Of_Unit(int team, int unit) {
    // Slots are tried in roster order and empty ones passed over. Get_Sheet_Card counts on from
    // the slot found here.
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        TNUM t = static_cast<TNUM>(team);
        INDEX slot = static_cast<INDEX>(s);
        if (Is_Valid_Player(t, slot) && Get_Unit_Of_Position(Get_Player_Vital_Stat(t, slot, VITAL_POSITION)) == unit)
            return slot;
    }
    return NO_PLAYER;
}

std::string Card_Player_Name(TNUM team, INDEX slot) {
    char first[FIRST_NAME_SIZE + 1] = "";
    char last[LAST_NAME_SIZE + 1] = "";
    Get_Player_First_Name_Adjusted(team, slot, first);
    Get_Player_Last_Name(team, slot, last);
    char name[64];
    // A space stands in for a missing first name, because a null character from %c would cut the
    // string before the last name.
    std::snprintf(name, sizeof name, "%c. %s", first[0] ? first[0] : ' ', last);
    return name;
}

// The byte is an offset from the first code of its side: 0 gives the name of first_code itself, 2
// that of the code two further on. From the none value up there is no rating.
std::string Rating_Name_Or_None(uint8_t byte, int first_code, int none) {
    return byte >= none ? "None" : Get_Card_Stat_Name(first_code + byte);
}

// Adds one row of ten fields for a play card; an empty deck place adds none. The rating bytes are
// read as in Draw_Play_Card, so the row and the picture name the same ratings.
void Write_Play_Row(const SHEET_CARD& card) {
    if (card.play < 0)
        return;
    const OFFENSIVE_PLAY* record = Get_Offensive_Play_Record(card.team, card.play);
    char name[PLAY_NAME_SIZE + 1] = "";
    std::memcpy(name, record->name, PLAY_NAME_SIZE);
    const uint8_t* c = record->card;
    Append_Formatted_Line(PLAYBOOKS_CSV, "%s,%d,%s,%s,%s,%s,%s,%s,%s,%s", Csv_Text(Team_Name(card.team)).c_str(),
                          card.printed_number, c[CARD_SCORING] ? "Touchdown" : "Field Goal",
                          Get_Card_Play_Type_Name(c[CARD_PLAY_TYPE]), Csv_Text(Get_Print_Play_Name(name)).c_str(),
                          Rating_Name_Or_None(c[CARD_OFFENSE_1], CARD_PASS_BLOCKING, CARD_NO_OFFENSE).c_str(),
                          Rating_Name_Or_None(c[CARD_OFFENSE_2], CARD_PASS_BLOCKING, CARD_NO_OFFENSE).c_str(),
                          Rating_Name_Or_None(c[CARD_DEFENSE_1], CARD_RUN_DEFENSE, CARD_NO_DEFENSE).c_str(),
                          Rating_Name_Or_None(c[CARD_DEFENSE_2], CARD_RUN_DEFENSE, CARD_NO_DEFENSE).c_str(),
                          Format_Play_Card_Bonus_Line(c).c_str());
}

void Write_Audible_Row(const SHEET_CARD& card) {
    const AUDIBLE_RECORD* audible = Get_Audible(card.audible);
    if (audible == nullptr)
        return;
    // The four lines of the audible are joined with spaces into one quoted field, which keeps a
    // comma in the wording from opening a new column.
    Append_Formatted_Line(AUDIBLES_CSV, "%s,%d,%s,%s %s,\"%s %s %s %s\"", Csv_Text(Team_Name(card.team)).c_str(),
                          card.printed_number, "Audible", audible->name[0], audible->name[1], audible->lines[0],
                          audible->lines[1], audible->lines[2], audible->lines[3]);
}

// Decides in Write_Players_Csv which numbers of an offensive player count toward the averages and
// which are bracketed.
bool Is_Lineman(int position) {
    return position == POS_T || position == POS_G || position == POS_C;
}

std::string Number(int value) {
    return std::to_string(value);
}

// Writes two tables into one file, offence then defence, each with a row of averages. Lines are
// appended, so the old file has to be deleted first, as Export_Card_Sheets does; otherwise the new
// tables would follow the old ones.
void Write_Players_Csv(int team) {
    Append_Line_To_File(PLAYERS_CSV, "Pos,Name,Run Block,Pass Block,Rushing,Goal Line,Passing/Receiving,Red Zone,Salary");
    // Index 0 of blocking sums run blocking and index 1 pass blocking; in receiving, 0 is passing
    // or receiving and 1 the red zone. Linemen and backs are counted apart as divisors, since an
    // empty slot is skipped and the counts may fall short of eleven.
    int blocking[2] = {0, 0}, linemen = 0, receiving[2] = {0, 0}, backs = 0, salaries = 0;
    for (int card = FIRST_PLAYER_CARD; card < FIRST_DEFENSE_CARD; ++card) {
        SHEET_CARD c = Get_Sheet_Card(team, card);
        TNUM t = static_cast<TNUM>(team);
        if (!Is_Valid_Player(t, c.slot))
            continue;
        char position[8] = "";
        Get_Player_Position_Name(position, t, c.slot);
        int pos = Get_Player_Vital_Stat(t, c.slot, VITAL_POSITION);
        int run_block = Get_Player_Card_Attribute(t, c.slot, CARD_RUN_BLOCKING);
        int pass_block = Get_Player_Card_Attribute(t, c.slot, CARD_PASS_BLOCKING);
        int rushing = Get_Player_Card_Attribute(t, c.slot, CARD_RUSHING);
        int goal_line = Get_Player_Card_Attribute(t, c.slot, CARD_GOAL_LINE);
        // The column is shared: a quarterback shows his passing there, the others their receiving.
        int catching = Get_Player_Card_Attribute(t, c.slot, pos == POS_QB ? CARD_PASSING : CARD_RECEIVING);
        int red_zone = Get_Player_Card_Attribute(t, c.slot, CARD_RED_ZONE);
        int salary = Get_Player_Card_Grade(t, c.slot);
        salaries += salary;
        std::string name = Csv_Text(Card_Player_Name(t, c.slot));
        // Linemen count toward the blocking averages and the other players toward the catching and
        // red-zone averages. The numbers left out of an average stand in brackets, so the reader
        // can tell them apart. Rushing and goal line are printed for both groups but not averaged.
        if (Is_Lineman(pos)) {
            blocking[0] += run_block;
            blocking[1] += pass_block;
            ++linemen;
            Append_Formatted_Line(PLAYERS_CSV, "%s,%s,%s,%s,%s,%s,[%s],[%s],%d", position, name.c_str(),
                                  Number(run_block).c_str(), Number(pass_block).c_str(), Number(rushing).c_str(),
                                  Number(goal_line).c_str(), Number(catching).c_str(), Number(red_zone).c_str(), salary);
        } else {
            receiving[0] += catching;
            receiving[1] += red_zone;
            ++backs;
            Append_Formatted_Line(PLAYERS_CSV, "%s,%s,[%s],[%s],%s,%s,%s,%s,%d", position, name.c_str(),
                                  Number(run_block).c_str(), Number(pass_block).c_str(), Number(rushing).c_str(),
                                  Number(goal_line).c_str(), Number(catching).c_str(), Number(red_zone).c_str(), salary);
        }
    }
    // The division drops the fraction: 15 over 2 players gives 7. A group without players gives 0
    // instead of a division by zero.
    auto average = [](int sum, int count) { return count > 0 ? sum / count : 0; };
    // The two empty fields keep the rushing and goal-line columns blank. The last number is the
    // sum of the salaries, not their average.
    Append_Formatted_Line(PLAYERS_CSV, ",AVERAGE,%d,%d,,,%d,%d,%d", average(blocking[0], linemen),
                          average(blocking[1], linemen), average(receiving[0], backs), average(receiving[1], backs),
                          salaries);
    Append_Line_To_File(PLAYERS_CSV, " ");
    Append_Line_To_File(PLAYERS_CSV, "Pos,Name,Run Defense,Pass Rush,Coverage,Tackling,Salary");
    int sums[4] = {0, 0, 0, 0}, defenders = 0;
    // Set back to zero so that the second table totals the defence alone.
    salaries = 0;
    for (int card = FIRST_DEFENSE_CARD; card < FIRST_PLAY_CARD; ++card) {
        SHEET_CARD c = Get_Sheet_Card(team, card);
        TNUM t = static_cast<TNUM>(team);
        if (!Is_Valid_Player(t, c.slot))
            continue;
        char position[8] = "";
        Get_Player_Position_Name(position, t, c.slot);
        int values[4];
        for (int k = 0; k < 4; ++k) {
            // This needs the four defence codes to be consecutive and in the order of the heading:
            // run defence, pass rush, coverage, tackling.
            values[k] = Get_Player_Card_Attribute(t, c.slot, CARD_RUN_DEFENSE + k);
            sums[k] += values[k];
        }
        ++defenders;
        int salary = Get_Player_Card_Grade(t, c.slot);
        salaries += salary;
        Append_Formatted_Line(PLAYERS_CSV, "%s,%s,%s,%s,%s,%s,,,%d", position,
                              Csv_Text(Card_Player_Name(t, c.slot)).c_str(), Number(values[0]).c_str(),
                              Number(values[1]).c_str(), Number(values[2]).c_str(), Number(values[3]).c_str(), salary);
    }
    Append_Formatted_Line(PLAYERS_CSV, ",AVERAGE,%d,%d,%d,%d,,,%d", average(sums[0], defenders),
                          average(sums[1], defenders), average(sums[2], defenders), average(sums[3], defenders),
                          salaries);
}
}  // namespace

// Maps a league team to its place in the 32-entry tables by way of its abbreviation. A team out of
// range, such as the -1 of the league average, and an unknown abbreviation both give 0. The result
// lies within 0 to 31, so callers may index with it directly.
int Card_Team_Table_Index(int team) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    char abbreviation[TEAM_STRING_SIZE] = "";
    Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
    int index = Get_Team_Table_Index(abbreviation);
    return index < 0 ? 0 : index > 31 ? 31 : index;
}

// The index counts from 0 over the whole sheet, so the 22 player cards print 855 to 876, and for
// team 21 833 to 854. Draw_Player_Card subtracts the number of index 0 to tell the sides apart,
// which works while the numbers rise by one.
int Get_Player_Card_Number(int team, int index) {
    return 855 + index - (team == 21 ? 22 : 0);
}

// Plays have sheet indexes 22 to 46, not 0 to 24: they print 525 to 549, and for team 21 500 to
// 524. A caller counting from the first play has to add 22.
int Get_Play_Card_Number(int team, int index) {
    return 503 + index - (team == 21 ? 25 : 0);
}

// Turns a place on the sheet into what is shown there; the export, the roster checklist and the
// player CSV all ask here, which keeps them in step. A number outside the ranges tested becomes
// the playbook checklist, so callers should stay within 1 to 54.
SHEET_CARD Get_Sheet_Card(int team, int card) {
    SHEET_CARD c;
    c.team = team;
    int index = card - 1;
    if (card >= FIRST_PLAYER_CARD && card < FIRST_PLAY_CARD) {
        c.kind = SHEET_PLAYER;
        bool defense = card >= FIRST_DEFENSE_CARD;
        INDEX first = First_Of_Unit(team, defense ? UNIT_DEFENSE : UNIT_OFFENSE);
        int n = card - (defense ? FIRST_DEFENSE_CARD : FIRST_PLAYER_CARD);
        // The unit's players are taken as eleven slots in a row from its first one, with no second
        // look at their positions, so this relies on the roster being ordered by unit. With the
        // defence starting at slot 24, card 14 has n = 2 and shows slot 26. Past the roster's end
        // the card has no player.
        c.slot = first == NO_PLAYER || first + n >= PLAYERS_PER_TEAM ? NO_PLAYER : static_cast<INDEX>(first + n);
        c.printed_number = Get_Player_Card_Number(team, index);
    } else if (card >= FIRST_PLAY_CARD && card < FIRST_AUDIBLE_CARD) {
        c.kind = SHEET_PLAY;
        c.play = Get_Deck_Play(team, card - FIRST_PLAY_CARD);
        c.printed_number = Get_Play_Card_Number(team, index);
    } else if (card >= FIRST_AUDIBLE_CARD && card < ROSTER_CHECKLIST) {
        c.kind = SHEET_AUDIBLE;
        c.audible = Get_Team_Audible(Card_Team_Table_Index(team), card - FIRST_AUDIBLE_CARD);
        c.printed_number = c.audible;
    } else {
        c.kind = card == ROSTER_CHECKLIST ? SHEET_ROSTER_CHECKLIST : SHEET_PLAYBOOK_CHECKLIST;
    }
    return c;
}

// The caller's buffer must hold 64 bytes, the limit written into the calls below. Team -1 is the
// league average and has no name to look up.
void Get_Card_Team_Name(int team, char* out) {
    if (team == -1) {
        std::snprintf(out, 64, "NFL Average");
        return;
    }
    char home[TEAM_STRING_SIZE] = "";
    char nickname[TEAM_STRING_SIZE] = "";
    Get_Team_String(home, team, TEAM_LOCATION);
    Get_Team_String(nickname, team, TEAM_NICKNAME);
    // Two teams share this location, so the conference is added, told by the nickname; otherwise
    // their cards would carry the same heading.
    if (std::strcmp(home, "New York") == 0)
        std::snprintf(out, 64, "%s", std::strcmp(nickname, "Jets") == 0 ? "New York (AFC)" : "New York (NFC)");
    else
        std::snprintf(out, 64, "%s", home);
}

COLORREF Get_Card_Team_Colour(int team) {
    return TEAM_COLOURS[Card_Team_Table_Index(team)];
}

// Takes a table index instead of a league team number and clamps it: -3 gives the first colour, 40
// the last.
COLORREF Get_Card_Team_Table_Colour(int table_index) {
    return TEAM_COLOURS[table_index < 0 ? 0 : table_index > 31 ? 31 : table_index];
}

std::string Get_Print_Play_Name(const std::string& name) {
    for (const Print_Name& entry : PRINT_NAMES)
        if (name == entry.name)
            return entry.printed;
    return name;
}

// Audibles are numbered from 1, as printed on their cards, so number 1 is entry 0. Other numbers
// give a null pointer, which callers have to test. The record belongs to the table and must not be
// freed.
const AUDIBLE_RECORD* Get_Audible(int number) {
    return number >= 1 && number <= NUMBER_OF_AUDIBLES ? &AUDIBLES[number - 1] : nullptr;
}

int Get_Team_Audible(int table_index, int n) {
    // With twenty audibles, n from 0 to 4 adds 0, 4, 8, 12 or 16, which stay different after the
    // remainder. Index 3 with n = 2 gives (21 + 8) % 20 + 1 = 10. A different table size or a
    // sixth card per team could bring repeats.
    int index = table_index < 0 ? 0 : table_index > 31 ? 31 : table_index;
    // Five different audibles for every index, spread over the table.
    return (index * 7 + n * 4) % NUMBER_OF_AUDIBLES + 1;
}

// The checklists are the front and back of one card and get names of their own; the others carry a
// two-digit number, so team 4 and card 7 give "Team-04-Card-07.png".
std::string Get_Card_Sheet_Path(int team, int card) {
    char path[96];
    if (card == ROSTER_CHECKLIST)
        std::snprintf(path, sizeof path, "Ridoziza//Output//Team-%02d-Checklist-Front.png", team);
    else if (card == PLAYBOOK_CHECKLIST)
        std::snprintf(path, sizeof path, "Ridoziza//Output//Team-%02d-Checklist-Back.png", team);
    else
        std::snprintf(path, sizeof path, "Ridoziza//Output//Team-%02d-Card-%02d.png", team, card);
    return path;
}

// Copies the top left part of the drawing into a bitmap of exactly the picture's size, because the
// export draws on a larger square. The result tells whether the file was saved.
bool Save_DC_As_PNG(DC_HANDLE dc, int width, int height, const char* path) {
    BITMAP_HANDLE bitmap = Create_Bitmap(width, height);
    DC_HANDLE copy = Create_Memory_DC(dc);
    BITMAP_HANDLE old = Select_Bitmap(copy, bitmap);
    Bit_Blt(copy, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    // The copy is taken out of its device context before it is saved and deleted; GDI wants a
    // bitmap unselected for both.
    Select_Bitmap(copy, old);
    Delete_DC(copy);
    bool saved = Save_Bitmap_As_PNG(bitmap, Resolve_Game_Path(path).c_str());
    Delete_Bitmap(bitmap);
    return saved;
}

// Draws the sheet's cards one by one, saves them and adds their CSV rows, then writes the player
// tables. Returns the number of pictures written, so less than CARD_SHEET_CARDS means some failed,
// and 0 also stands for a team out of range. The viewed team and the card team preference stay on
// this team afterwards.
int Export_Card_Sheets(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return 0;
    // The row writers append, so files left from an earlier export have to go before the first
    // row.
    for (const char* csv : {PLAYBOOKS_CSV, AUDIBLES_CSV, PLAYERS_CSV})
        Delete_Game_File(csv);
    Create_Game_Folder("Ridoziza");
    Create_Game_Folder("Ridoziza//Output");
    Set_Viewed_Team(team);
    Set_User_Preference(PREFERENCE_CARD_TEAM, team);
    Show_News_Page(CARD_NEWS_PAGE);
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    // A square of the longer side holds both the upright cards and the playbook checklist on its
    // side, so one bitmap serves the whole run.
    BITMAP_HANDLE bitmap = Create_Bitmap(CARD_PICTURE_HEIGHT, CARD_PICTURE_HEIGHT);
    BITMAP_HANDLE old = Select_Bitmap(dc, bitmap);
    int written = 0;
    for (int card = 1; card <= CARD_SHEET_CARDS; ++card) {
        SHEET_CARD c = Get_Sheet_Card(team, card);
        Pump_Messages();
        Draw_Sheet_Card(dc, c);
        bool landscape = c.kind == SHEET_PLAYBOOK_CHECKLIST;
        int width = landscape ? CARD_PICTURE_HEIGHT : CARD_PICTURE_WIDTH;
        int height = landscape ? CARD_PICTURE_WIDTH : CARD_PICTURE_HEIGHT;
        // A picture that cannot be saved is logged and left out of the count, but the run goes on
        // and its CSV row is still written.
        if (Save_DC_As_PNG(dc, width, height, Get_Card_Sheet_Path(team, card).c_str()))
            ++written;
        else
            Log_Error("Card sheet %s could not be written", Get_Card_Sheet_Path(team, card).c_str());
        if (c.kind == SHEET_PLAY)
            Write_Play_Row(c);
        else if (c.kind == SHEET_AUDIBLE)
            Write_Audible_Row(c);
    }
    // The first bitmap goes back into the device context so that ours is no longer selected when
    // it is deleted.
    Select_Bitmap(dc, old);
    Delete_Bitmap(bitmap);
    Delete_DC(dc);
    Write_Players_Csv(team);
    return written;
}
