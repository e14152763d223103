// The career hall of fame. A career retired in Commissioner Mode is entered grey with a
// note; others in the plain colour. An update of the file writes nothing when the file
// could not be read, so a failed read never wipes the tables.
#include "news/fame_page.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "draw/draw_primitives.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "news/fame_file.h"
#include "news/page_drawing.h"
#include "platform/message_codes.h"
#include "season/offseason.h"

namespace {
// Ranks finished careers by rating and shows them with the running one. Confirm_Retirement reads
// the file, compares the user's best team with the last entry of its difficulty's table, asks, and
// lets Insert_Fame_Entry place the career before the record is written back.
// Draw_Hall_Of_Fame_Page reads the file anew at each draw and formats the table picked by the
// career difficulty preference, then adds the running career on a line below. Both paths depend on
// each table being sorted from the highest rating down.
constexpr char DASH[] = "\x96";
constexpr int ROW_FONT = 9;
// Manager, team, years, record, winning share, playoff record and rating, in page units. A left
// edge plus its width must stay short of the next left edge: column 0 ends at 15 + 115 = 130, and
// column 1 starts at 132.
constexpr int COLUMN_LEFTS[7] = {15, 132, 295, 391, 482, 573, 676};
constexpr int COLUMN_WIDTHS[7] = {115, 161, 90, 90, 90, 90, 90};
constexpr int FIELD_TEXT = 255;  // characters of a name field before its end
constexpr int RATING_BONUS_STAT = 74;  // team financial stat: the rating bonus

// A negative stat counts as 0, so the callers can split the rating into r / 10 and r % 10 without
// meeting a sign.
int Rating(int team) {
    int r = Get_Team_History_Stat(team, 0);
    return r < 0 ? 0 : r;
}

// Adds up completed seasons, so the season in progress is left out and a league in its first
// season gives 0.
int Sum_Yearly(int team, int index) {
    int sum = 0;
    int seasons = Get_Completed_Seasons();
    for (int season = 0; season < seasons; ++season)
        sum += Get_Team_Yearly_Char(team, season, index);
    return sum;
}

void Thousandths(int wins, int losses, char* text, int size) {
    // Summed wide: a career file's counts may be any values.
    long long decided = (long long)wins + losses;
    // The winning share in thousandths, rounded to the nearest by adding half the divisor; ties do
    // not count. For 2-1, decided is 3 and (4000 + 3) / 6 gives 667. With nothing decided the
    // share is 0, which also avoids a division by zero.
    int share = decided == 0 ? 0 : (int)((2000LL * wins + decided) / (2LL * decided));
    char out[TEXT_BUFFER_SIZE];
    Format_Thousandths(share, out);
    std::snprintf(text, (size_t)size, "%s", out);
}

void Record_Text(int wins, int losses, int ties, char* text, int size) {
    if (ties)
        std::snprintf(text, (size_t)size, "%d-%d-%d", wins, losses, ties);
    else
        std::snprintf(text, (size_t)size, "%d-%d", wins, losses);
}

// A name field of the file, which may lack its end mark.
void Field_Text(const char* field, char* text, int size) {
    // Copying exactly 255 bytes and adding the end mark here keeps snprintf from running on into
    // the next field of the record.
    char bounded[FIELD_TEXT + 1];
    std::memcpy(bounded, field, FIELD_TEXT);
    bounded[FIELD_TEXT] = 0;
    std::snprintf(text, (size_t)size, "%s", bounded);
}

// The user's best team if there is one, otherwise the best of the whole league, so the bottom line
// of the page still has a career to show when no team is human-run.
int Career_Team() {
    int team = Get_Top_Rated_Human_Team();
    return team == NO_TEAM ? Get_Top_Rated_Team() : team;
}

// A preference outside 0..3 falls back to the first table, so the result can index the tables
// directly.
int Table_Shown() {
    int table = Get_User_Preference(PREFERENCE_CAREER_DIFFICULTY);
    return table >= 0 && table < FAME_TABLES ? table : 0;
}
}  // namespace

int Get_Top_Rated_Human_Team() {
    int best = NO_TEAM, best_rating = 0;
    int humans = Count_Human_Teams();
    for (int n = 0; n < humans; ++n) {
        int team = Get_Nth_Human_Team(n);
        if (team == NO_TEAM)
            continue;
        int r = Rating(team);
        if (best == NO_TEAM || r >= best_rating) {
            best = team;
            best_rating = r;
        }
    }
    return best;
}

int Get_Top_Rated_Team() {
    int best = NO_TEAM, best_rating = 0;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        int r = Rating(team);
        if (best == NO_TEAM || r >= best_rating) {
            best = team;
            best_rating = r;
        }
    }
    return best;
}

// Leaves the record unchanged when the difficulty is out of range, no human team exists or the
// rating does not beat the tenth entry. The caller has to write the record back.
void Insert_Fame_Entry(FAME_FILE* fame) {
    int team = Get_Top_Rated_Human_Team();
    int r = team == NO_TEAM ? 0 : Rating(team);
    int t = Get_User_Preference(PREFERENCE_DIFFICULTY);
    if (t < 0 || t >= FAME_TABLES || team == NO_TEAM)
        return;
    FAME_ENTRY* table = fame->tables[t];
    int i = 0;
    // Passes equal ratings, so a new career goes below older ones of the same rating. In the
    // built-in table a 780 passes 805, 793, 789 and 788 and stops at index 4, ahead of 779.
    while (i < FAME_ENTRIES_PER_TABLE && table[i].rating >= r)
        ++i;
    if (i >= FAME_ENTRIES_PER_TABLE)
        return;
    // Runs from the bottom up so that each entry is copied before it is overwritten; the old tenth
    // entry drops out.
    for (int k = FAME_ENTRIES_PER_TABLE - 1; k > i; --k)
        table[k] = table[k - 1];
    FAME_ENTRY& e = table[i];
    // The slot still holds the career that was just moved down, so its old bytes are cleared
    // before the new names go in.
    std::memset(&e, 0, sizeof e);
    Get_Team_String(e.manager_name, team, TEAM_MANAGER_NAME);
    Get_Team_String(e.team_name, team, TEAM_LOCATION);
    int start = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    e.first_year = start;
    // The last season counts as well: a start in 2000 with 10 completed seasons gives 2009.
    e.last_year = start + Get_Completed_Seasons() - 1;
    e.wins = Sum_Yearly(team, YEARLY_WINS);
    e.losses = Sum_Yearly(team, YEARLY_LOSSES);
    e.ties = Sum_Yearly(team, YEARLY_TIES);
    e.playoff_wins = Sum_Yearly(team, YEARLY_PLAYOFF_WINS);
    e.playoff_losses = Sum_Yearly(team, YEARLY_PLAYOFF_LOSSES);
    e.rating = r;
    // The page turns this into a colour: 0 is drawn grey and 1 plain. The built-in careers carry
    // 2, the accent colour.
    e.kind = Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) ? 0 : 1;
    e.rating_bonus = Get_Team_Financial_Stat(team, RATING_BONUS_STAT);
}

// Returns 1 when the user chooses to retire, whether or not the career is entered or the file is
// written, and 0 when the user backs out.
int Confirm_Retirement() {
    int team = Get_Top_Rated_Human_Team();
    int r = team == NO_TEAM ? 0 : Rating(team);
    int t = Get_User_Preference(PREFERENCE_DIFFICULTY);
    if (t < 0 || t >= FAME_TABLES)
        t = 0;
    // The 23552-byte record lives on the heap and is released at each return below.
    auto fame = std::make_unique<FAME_FILE>();
    bool read = Read_Fame_File(fame.get()) != 0;
    const unsigned question = MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL;
    // The tenth entry is the lowest, so it decides alone. Equality fails here just as it does in
    // Insert_Fame_Entry; the two tests must agree, or a career could be congratulated and then
    // find no place. Against a built-in table 630 is turned away and 631 qualifies.
    if (fame->tables[t][FAME_ENTRIES_PER_TABLE - 1].rating >= r) {
        char text[256];
        std::snprintf(text, sizeof text,
                      "Your Brixo Rating of %d.%d does not qualify for the Brixo Hall Of Fame. Retire anyway?", r / 10,
                      r % 10);
        return Message_Box(text, "Retirement", question) == IDYES ? 1 : 0;
    }
    if (Message_Box("Congratulations. Your score qualifies for the Brixo Hall Of Fame. Are you sure you want to retire?",
                    "Retirement", question) != IDYES)
        return 0;
    if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE))
        Message_Box_Printf("Brixo Rating", "%s",
                           "You used either Commissioner Mode, Advanced Game Options, or Resume Game to achieve your "
                           "Brixo Rating. It will be shown in gray. Brixo Ratings earned without these features are "
                           "shown in white.");
    // A file that could not be read is not written back: its tables would be lost.
    if (read) {
        Insert_Fame_Entry(fame.get());
        Write_Fame_File(fame.get());
    }
    return 1;
}

void Format_Fame_Entry_Cell(const FAME_FILE* fame, int table, int entry, int column, char* text, int size) {
    // Set empty before any test, so a bad index or an unknown column yields an empty cell; size
    // must be at least 1.
    text[0] = 0;
    if (!fame || table < 0 || table >= FAME_TABLES || entry < 0 || entry >= FAME_ENTRIES_PER_TABLE)
        return;
    const FAME_ENTRY& e = fame->tables[table][entry];
    switch (column) {
    case 0: Field_Text(e.manager_name, text, size); return;
    case 1: Field_Text(e.team_name, text, size); return;
    case 2: std::snprintf(text, (size_t)size, "%d-%d", e.first_year, e.last_year); return;
    case 3: Record_Text(e.wins, e.losses, e.ties, text, size); return;
    case 4: Thousandths(e.wins, e.losses, text, size); return;
    case 5: std::snprintf(text, (size_t)size, "%d-%d", e.playoff_wins, e.playoff_losses); return;
    // The rating is kept in tenths: 805 reads "80.5".
    case 6: std::snprintf(text, (size_t)size, "%d.%d", e.rating / 10, e.rating % 10); return;
    }
}

void Format_Current_Career_Cell(int column, char* text, int size) {
    text[0] = 0;
    if (Get_User_Preference(PREFERENCE_CAREER_DIFFICULTY) != Get_User_Preference(PREFERENCE_DIFFICULTY))
        return;
    int team = Career_Team();
    if (team == NO_TEAM)
        return;
    int seasons = Get_Completed_Seasons();
    int start = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    int wins = Get_Team_History_Stat(team, 1);
    int losses = Sum_Yearly(team, YEARLY_LOSSES), ties = Sum_Yearly(team, YEARLY_TIES);
    // The name functions take no buffer size, so they write here first and the result is then cut
    // to the caller's size.
    char out[TEXT_BUFFER_SIZE];
    switch (column) {
    case 0:
        Get_Team_String(out, team, TEAM_MANAGER_NAME);
        std::snprintf(text, (size_t)size, "%s", out);
        return;
    case 1:
        Get_Team_Full_Name(team, out);
        std::snprintf(text, (size_t)size, "%s", out);
        return;
    case 2:
        // No completed season shows a dash and one shows a single year. A start in 2000 with three
        // seasons shows "2000-2002".
        if (seasons <= 0)
            std::snprintf(text, (size_t)size, "%s", DASH);
        else if (seasons == 1)
            std::snprintf(text, (size_t)size, "%d", start);
        else
            std::snprintf(text, (size_t)size, "%d-%d", start, start + seasons - 1);
        return;
    case 3: Record_Text(wins, losses, seasons > 0 ? ties : 0, text, size); return;
    case 4: Thousandths(wins, losses, text, size); return;
    case 5:
        std::snprintf(text, (size_t)size, "%d-%d", Sum_Yearly(team, YEARLY_PLAYOFF_WINS),
                      Sum_Yearly(team, YEARLY_PLAYOFF_LOSSES));
        return;
    case 6: {
        int r = Rating(team);
        std::snprintf(text, (size_t)size, "%d.%d", r / 10, r % 10);
        return;
    }
    }
}

constexpr COLORREF SHOWN_TAB_FRAME = RGB(255, 249, 69);

void Draw_Hall_Of_Fame_Page(DC_HANDLE dc) {
    Draw_News_Background(dc, "News\\Brxhof.jpg");
    auto fame = std::make_unique<FAME_FILE>();
    // The result can be ignored: after a failed read the record is all zero, and the page draws
    // rows of zeros in grey.
    Read_Fame_File(fame.get());
    int table = Table_Shown();
    // The shipped skins carry the tabs' captions in their art, all four alike, on dark
    // plates: the shown table's tab is framed in the light palette's accent (the dark red of
    // Dark Text would be lost on the plate).
    if (Is_Robotic_Skin()) {
        const char* const tabs[FAME_TABLES] = {"Fan", "Coach", "Head Coach", "Brixo"};
        for (int k = 0; k < FAME_TABLES; ++k)
            Draw_News_Line(dc, 5, k == Get_User_Preference(PREFERENCE_CAREER_DIFFICULTY) ? Get_News_Accent_Colour()
                                                                                          : Get_News_Grey_Colour(),
                           RECT{15 + 172 * k, 81, 187 + 172 * k, 103}, tabs[k], DT_CENTER);
    } else if (dc) {
        // The tab is given in page units, 172 apart, and enlarged to pixels before the rings are
        // drawn. Each of the three rings lies one pixel inside the last, which makes a thick frame
        // at any page scale.
        RECT page{16 + 172 * table, 81, 186 + 172 * table, 103}, frame;
        Copy_Enlarged_Rectangle(&frame, &page);
        for (int ring = 0; ring < 3; ++ring) {
            Draw_Rectangle_Outline(&frame, dc, SHOWN_TAB_FRAME);
            frame = RECT{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
        }
    }
    for (int i = 0; i < FAME_ENTRIES_PER_TABLE; ++i) {
        int kind = fame->tables[table][i].kind;
        // Any kind other than 1 or 2 is drawn grey, which covers zeroed entries as well as
        // Commissioner Mode careers.
        COLORREF colour = kind == 1 ? Get_News_Plain_Colour() : kind == 2 ? Get_News_Accent_Colour() : Get_News_Grey_Colour();
        int top = 150 + 21 * i;
        for (int column = 0; column < 7; ++column) {
            char text[FIELD_TEXT + 1];
            Format_Fame_Entry_Cell(fame.get(), table, i, column, text, (int)sizeof text);
            RECT r{COLUMN_LEFTS[column], top, COLUMN_LEFTS[column] + COLUMN_WIDTHS[column], top + 18};
            Draw_News_Line_Fitted(dc, ROW_FONT, colour, r, text, column == 0 ? DT_LEFT : DT_CENTER);
        }
    }
    // The running career uses the same columns, so it lines up with the table. The tenth entry
    // ends at 150 + 189 + 18 = 357, and this line starts at 382.
    for (int column = 0; column < 7; ++column) {
        char text[TEXT_BUFFER_SIZE];
        Format_Current_Career_Cell(column, text, (int)sizeof text);
        RECT r{COLUMN_LEFTS[column], 382, COLUMN_LEFTS[column] + COLUMN_WIDTHS[column], 400};
        Draw_News_Line_Fitted(dc, ROW_FONT, Get_News_Plain_Colour(), r, text, column == 0 ? DT_LEFT : DT_CENTER);
    }
}
