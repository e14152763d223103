// The New Game dialog (105). Choosing a season loads its database at once (a new game
// never starts from the game in progress) with that season's player ratings, keeping the
// chosen franchise when the season has a club of its nickname; the dialog shows the
// franchise's facts and stars and the season's championship game. Play records the
// choices, runs the checked options, writes the new-game defaults and sets the game up in
// week 0. A season whose database fails to load leaves the last loaded one in place, and
// Play waits until one has loaded.
#include "dialogs/new_game_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "dialogs/difficulty_combo.h"
#include "frontoffice/team_finance_model.h"
#include "import/ratings_file.h"
#include "league/cities.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "news/fame_file.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "players/aging.h"
#include "players/player_creation.h"
#include "players/player_value.h"
#include "season/new_season.h"
#include "setup/fictional_players.h"
#include "setup/new_game.h"
#include "setup/new_league.h"
#include "setup/super_bowls.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/status_bars.h"

namespace {
constexpr int HELP_BUTTON = 9;
constexpr int STANDINGS_PAGE = 40030;
constexpr int FANTASY_DRAFT_DIALOG = 165;
constexpr int LOYALTY_STRINGS = 13;         // "Apathetic" .. "Fanatic", 13..20
constexpr int POSITION_ABBREVIATIONS = 59;  // "QB" .. "P"
constexpr int EXPANDED_ANY_POSITION = 15;
// The rating is compared after its fraction is cut off, so 24.9 counts as 24 and is regenerated
// while 25.0 is kept.
constexpr int REGENERATION_BELOW = 25;
constexpr int FIRST_THRESHOLD = 190;
constexpr int LAST_THRESHOLD = 100;         // the walks stop once the threshold is this or less
constexpr int FINANCE_LOYALTY = 0;

// The year of the database this dialog last loaded; 0 until one has.
int loaded_year = 0;

// Order matters here. By the Windows dialog convention a label's & key moves to the next control
// that can take focus, so each such label stands directly before its combo or edit box. Items with
// id -1 are never addressed by the code. A combo's height covers its dropped list as well, hence
// 150 or 80 against 13 for the edit box.
const DIALOG_ITEM NEW_GAME_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "&Season:", 7, 9, 52, 10, 0},
    {NEW_GAME_YEAR_COMBO, CONTROL_COMBO_BOX, "", 62, 7, 60, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "&Team:", 7, 27, 52, 10, 0},
    {NEW_GAME_TEAM_COMBO, CONTROL_COMBO_BOX, "", 62, 25, 140, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "&Difficulty:", 7, 45, 52, 10, 0},
    {DIFFICULTY_COMBO, CONTROL_COMBO_BOX, "", 62, 43, 140, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Your &Name:", 7, 63, 52, 10, 0},
    {NEW_GAME_NAME_EDIT, CONTROL_EDIT, "", 62, 61, 140, 13, ES_AUTOHSCROLL | WS_TABSTOP},

    {-1, CONTROL_GROUP_BOX, "Franchise", 212, 3, 150, 90, 0},
    {FAN_BASE_TEXT, CONTROL_STATIC_TEXT, "", 218, 15, 140, 10, 0},
    {FAN_LOYALTY_TEXT, CONTROL_STATIC_TEXT, "", 218, 27, 140, 10, 0},
    {FAN_INCOME_TEXT, CONTROL_STATIC_TEXT, "", 218, 39, 140, 10, 0},
    {FRANCHISE_VALUE_TEXT, CONTROL_STATIC_TEXT, "", 218, 51, 140, 10, 0},
    {STADIUM_CAPACITY_TEXT, CONTROL_STATIC_TEXT, "", 218, 63, 140, 10, 0},
    {PAYROLL_TEXT, CONTROL_STATIC_TEXT, "", 218, 75, 140, 10, 0},

    {-1, CONTROL_GROUP_BOX, "Notable Players", 7, 82, 195, 76, 0},
    {NOTABLE_PLAYER_LINES[0], CONTROL_STATIC_TEXT, "", 13, 94, 185, 10, 0},
    {NOTABLE_PLAYER_LINES[1], CONTROL_STATIC_TEXT, "", 13, 106, 185, 10, 0},
    {NOTABLE_PLAYER_LINES[2], CONTROL_STATIC_TEXT, "", 13, 118, 185, 10, 0},
    {NOTABLE_PLAYER_LINES[3], CONTROL_STATIC_TEXT, "", 13, 130, 185, 10, 0},
    {NOTABLE_PLAYER_LINES[4], CONTROL_STATIC_TEXT, "", 13, 142, 185, 10, 0},

    {-1, CONTROL_GROUP_BOX, "Advanced Options", 212, 98, 150, 74, 0},
    {FICTIONAL_PLAYERS_BOX, CONTROL_CHECK_BOX, "Fictional Players", 218, 110, 140, 11, WS_TABSTOP},
    {SHUFFLE_PLAYERS_BOX, CONTROL_CHECK_BOX, "Shuffle Players", 218, 122, 140, 11, WS_TABSTOP},
    {EQUALIZE_CITIES_BOX, CONTROL_CHECK_BOX, "Equalize Cities", 218, 134, 140, 11, WS_TABSTOP},
    {FANTASY_DRAFT_BOX, CONTROL_CHECK_BOX, "Fantasy Draft", 218, 146, 140, 11, WS_TABSTOP},
    {REPLAY_MODE_BOX, CONTROL_CHECK_BOX, "Replay Mode", 218, 158, 140, 11, WS_TABSTOP},

    {SEASON_LINE_TEXT, CONTROL_STATIC_TEXT, "", 7, 164, 200, 20, 0},

    {NEW_GAME_PLAY, CONTROL_DEFAULT_BUTTON, "&Play", 202, 182, 50, 14, WS_TABSTOP},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "Cancel", 257, 182, 50, 14, WS_TABSTOP},
    {HELP_BUTTON, CONTROL_PUSH_BUTTON, "&Help", 312, 182, 50, 14, WS_TABSTOP},
};

bool Is_Checked(WINDOW_HANDLE dialog, int id) {
    return Send_Dlg_Item_Message(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}
void Uncheck(WINDOW_HANDLE dialog, int id) { Send_Dlg_Item_Message(dialog, id, BM_SETCHECK, BST_UNCHECKED, 0); }

// Gives -1 when nothing is selected. The index can stand for the team number because
// Fill_Team_Combo adds the entries in slot order and the combo has no sorting style; sorting it
// would break each caller.
int Selected_Team(WINDOW_HANDLE dialog) {
    return (int)Send_Dlg_Item_Message(dialog, NEW_GAME_TEAM_COMBO, CB_GETCURSEL, 0, 0);
}

// Both calls read the selection from the team combo themselves, so the combo must already be set
// to the wanted team.
void Show_Team(WINDOW_HANDLE dialog) {
    Show_Team_Star_Players(dialog);
    Show_Team_Franchise_Info(dialog);
}

// A season chosen in the combo: its database and ratings, the same franchise where the
// season has it, the texts afresh.
void Choose_Season(WINDOW_HANDLE dialog) {
    int index = (int)Send_Dlg_Item_Message(dialog, NEW_GAME_YEAR_COMBO, CB_GETCURSEL, 0, 0);
    if (index < 0)
        return;
    // The entries run upwards without gaps, so index 0 is 1951 and index 69 is 2020.
    int year = NEW_GAME_FIRST_YEAR + index;
    char remembered[TEXT_BUFFER_SIZE] = "";
    // The nickname has to be read before Load_Game, which replaces the league it comes from. Team
    // numbers may differ between seasons, so the club is found again by nickname. With no season
    // loaded yet, the league in memory is not one this dialog chose, and nothing is remembered.
    int team = Selected_Team(dialog);
    if (loaded_year && team >= 0)
        Get_Team_Short_Name(team, remembered);
    char path[64];
    std::snprintf(path, sizeof path, "Databases/Universe-%d.dat", year);
    if (!Load_Game(path)) {
        // Load_Game has said why and left the league as it was: so is the combo.
        Send_Dlg_Item_Message(dialog, NEW_GAME_YEAR_COMBO, CB_SETCURSEL,
                              (WPARAM)(loaded_year ? loaded_year - NEW_GAME_FIRST_YEAR : -1), 0);
        return;
    }
    // Option_Clicked, Play and Show_Year_Champion take the season from this stat rather than from
    // the combo, so it must be set before the texts below are refreshed.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    loaded_year = year;
    // Open_Dialog disabled the button; it becomes usable at the first successful load and a later
    // failed load does not disable it again.
    Enable_Window(Get_Dlg_Item(dialog, NEW_GAME_PLAY), true);
    // The ratings must be in place before Show_Team, because the notable players are scored from
    // them.
    Load_Season_Player_Ratings(0);
    Fill_Team_Combo(dialog);
    // No club chosen yet (or an unused slot) starts on team 0, not on a slot without a name.
    team = remembered[0] ? std::min(Get_Team_From_Nickname(remembered), std::max(Get_Number_Of_Teams() - 1, 0)) : 0;
    // Setting a selection by message sends no CBN_SELCHANGE, so the team's texts have to be
    // refreshed explicitly afterwards.
    Send_Dlg_Item_Message(dialog, NEW_GAME_TEAM_COMBO, CB_SETCURSEL, (WPARAM)team, 0);
    Show_Team(dialog);
    Show_Year_Champion(dialog);
    // Option_Clicked tests the season only at the moment the box is clicked. A box checked under
    // 1985 must therefore be cleared here when the user then moves to 2020.
    if (year >= NEW_GAME_LAST_YEAR)
        Uncheck(dialog, REPLAY_MODE_BOX);
}

// Prepares the controls, then loads the last season through the same path as a user's choice. The
// year combo must be filled and set before Choose_Season, which reads its selection.
void Open_Dialog(WINDOW_HANDLE dialog) {
    Set_Dialog_Font(dialog);
    Destroy_News_Bar();
    Destroy_Status_Bar();
    Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
    // The main window stays disabled while the dialog is up; WM_DESTROY enables it again.
    Enable_Window(Get_Main_Window(), false);
    // The variable outlives the dialog, so a year left from an earlier opening must be cleared.
    // Otherwise Play would accept it, and Choose_Season would take a nickname from whatever league
    // is now in memory.
    loaded_year = 0;
    Enable_Window(Get_Dlg_Item(dialog, NEW_GAME_PLAY), false);
    // The limit of 31 characters matches the name buffers, which hold 31 and the terminator.
    Send_Dlg_Item_Message(dialog, NEW_GAME_NAME_EDIT, EM_LIMITTEXT, NEW_GAME_NAME_LIMIT, 0);
    Show_News_Page(0);
    Fill_Year_Combo(dialog);
    // 2020 - 1951 = 69, the last entry.
    Send_Dlg_Item_Message(dialog, NEW_GAME_YEAR_COMBO, CB_SETCURSEL, NEW_GAME_LAST_YEAR - NEW_GAME_FIRST_YEAR, 0);
    // Called directly because setting the selection raises no notification. If this first load
    // fails, loaded_year is still 0, the combo goes back to no selection and Play remains
    // disabled.
    Choose_Season(dialog);
    Show_News_Page(0);
    Set_User_Preference(PREFERENCE_DIFFICULTY, 0);
    Fill_Difficulty_Combo(dialog);
    FAME_FILE fame;
    // When the fame file can be read, its owner name is offered as the manager's name; otherwise
    // the box stays empty for the user to fill.
    if (Read_Fame_File(&fame)) {
        char name[NEW_GAME_NAME_LIMIT + 1];
        safe_strncpy(name, fame.owner_name, (int)sizeof name);
        Set_Dlg_Item_Text(dialog, NEW_GAME_NAME_EDIT, name);
    }
}

// Shuffle Players excludes Fictional Players and the Fantasy Draft; Replay Mode needs a
// historical season.
void Option_Clicked(WINDOW_HANDLE dialog, int id) {
    // Clearing a box conflicts with nothing, so only a box that has just become checked needs
    // work. Uncheck sends BM_SETCHECK, which raises no click, so the changes below do not lead
    // back into this function.
    if (!Is_Checked(dialog, id))
        return;
    switch (id) {
    case SHUFFLE_PLAYERS_BOX:
        Uncheck(dialog, FICTIONAL_PLAYERS_BOX);
        Uncheck(dialog, FANTASY_DRAFT_BOX);
        break;
    // These two can be checked together; each of them excludes just Shuffle Players.
    case FICTIONAL_PLAYERS_BOX:
    case FANTASY_DRAFT_BOX:
        Uncheck(dialog, SHUFFLE_PLAYERS_BOX);
        break;
    case REPLAY_MODE_BOX:
        // 2019 passes and 2020 is refused: the last year is the one season that does not count as
        // historical.
        if (Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) >= NEW_GAME_LAST_YEAR) {
            Message_Box("Replay Mode is only valid for historical seasons.", "Replay Mode", MB_OK | MB_ICONINFORMATION);
            Uncheck(dialog, REPLAY_MODE_BOX);
        }
        break;
    }
}

// The order is check, store, close, then build. Until the name has been accepted nothing is
// written, so a refusal leaves the dialog open and the league unchanged.
void Play(WINDOW_HANDLE dialog) {
    // The disabled button does not cover this case alone, since IDOK leads here too.
    if (!loaded_year)
        return;
    char name[NEW_GAME_NAME_LIMIT + 1] = "";
    Get_Dlg_Item_Text(dialog, NEW_GAME_NAME_EDIT, name, (int)sizeof name);
    WINDOW_HANDLE name_edit = Get_Dlg_Item(dialog, NEW_GAME_NAME_EDIT);
    // A null result means the name is accepted; otherwise the result is the message to show, and
    // the focus returns to the name for another try.
    if (const char* refusal = Check_New_Game_Name(name, Edit_Text_Fits_Game_Text(name_edit))) {
        Message_Box(refusal, "New Game", MB_OK | MB_ICONEXCLAMATION);
        Set_Focus(name_edit);
        return;
    }
    Store_New_Game_Choices(dialog);
    // Both boxes are read into locals while the dialog is still open, since the values are used
    // after End_Dialog.
    bool replay = Is_Checked(dialog, REPLAY_MODE_BOX);
    bool fantasy_draft = Is_Checked(dialog, FANTASY_DRAFT_BOX);
    // Run_New_Universe_Options still reads the option boxes through this handle, so the dialog's
    // window must exist until that call is done.
    End_Dialog(dialog, 1);
    // The year is tested again, so the flag can be 1 only for a season before 2020, whatever the
    // box says. An unchecked box writes 0 rather than leaving the value from the loaded database.
    Set_Universe_Short(REPLAY_MODE_SHORT,
                       replay && Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) < NEW_GAME_LAST_YEAR ? 1 : 0);
    // Choose_Season loaded the ratings before Replay Mode was recorded, so they are loaded again
    // now that the flag is set. This comes before the options, which work on the rated players.
    Load_Season_Player_Ratings(0);
    Run_New_Universe_Options(dialog);
    Set_New_Game_Defaults();
    Set_User_Preference(PREFERENCE_NEWS_PAGE, STANDINGS_PAGE);
    Log_Message("Start_Game(TRUE)");
    Start_Game(1);
    Create_Status_Bar();
    // The draft opens last, once the game has been set up and the status bar exists. It uses the
    // main window as its parent because this dialog has been ended.
    if (fantasy_draft)
        Do_Dialog(Get_Main_Window(), FANTASY_DRAFT_DIALOG, 0);
}

}  // namespace

void Fill_Year_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, NEW_GAME_YEAR_COMBO, CB_RESETCONTENT, 0, 0);
    // Ascending order without gaps is what lets Choose_Season turn an index into a year by adding
    // 1951.
    for (int year = NEW_GAME_FIRST_YEAR; year <= NEW_GAME_LAST_YEAR; ++year) {
        char text[8];
        std::snprintf(text, sizeof text, "%d", year);
        Send_Dlg_Item_Message(dialog, NEW_GAME_YEAR_COMBO, CB_ADDSTRING, 0, (LPARAM)text);
    }
}

void Fill_Team_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, NEW_GAME_TEAM_COMBO, CB_RESETCONTENT, 0, 0);
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        // Room for two team strings, the space between them and the terminator. It starts empty so
        // that a free slot still adds an entry: if slot 5 is free, entry 5 is blank and team 6
        // keeps index 6.
        char text[2 * TEAM_STRING_SIZE + 2] = "";
        if (Get_Team_Stat(team, TEAM_CONTROL) != CONTROL_FREE_SLOT) {
            char home[TEAM_STRING_SIZE], nickname[TEAM_STRING_SIZE];
            Get_Team_String(home, team, TEAM_LOCATION);
            Get_Team_String(nickname, team, TEAM_NICKNAME);
            std::snprintf(text, sizeof text, "%s %s", home, nickname);
        }
        Send_Dlg_Item_Message(dialog, NEW_GAME_TEAM_COMBO, CB_ADDSTRING, 0, (LPARAM)text);
    }
    // A default for callers that set nothing themselves; Choose_Season replaces it with the
    // remembered club.
    Send_Dlg_Item_Message(dialog, NEW_GAME_TEAM_COMBO, CB_SETCURSEL, 0, 0);
}

void Format_Franchise_Text(int control, long long value, char* out, int size) {
    char number[32];
    switch (control) {
    case FAN_BASE_TEXT:
        Format_Number_With_Commas(value, number);
        std::snprintf(out, (size_t)size, "Fan Base: %s", number);
        return;
    case FAN_LOYALTY_TEXT: {
        // Each 100 points is one level, starting at 700: below that the level is 0, and from 1300
        // it stays at 7. For example, 850 gives 8 - 6 = 2, which is string 15. The clamp keeps the
        // index within strings 13 to 20.
        int level = std::clamp((int)(value / 100) - 6, 0, 7);
        std::snprintf(out, (size_t)size, "Fan Loyalty: %s", Get_String_Table_Text(LOYALTY_STRINGS + level));
        return;
    }
    case FAN_INCOME_TEXT:
        // The three-digit padding keeps inner zeros: 85005 splits into 85 and 5 and reads $85,005.
        std::snprintf(out, (size_t)size, "Fan Income: $%lld,%03lld", value / 1000, value % 1000);
        return;
    case FRANCHISE_VALUE_TEXT: {
        // The value is in thousands. 950000 gives 950 and reads $950 Million; 2345678 gives 2345
        // millions, then 2 and 345 / 10 = 34, and reads $2.34 Billion. Digits are cut off, not
        // rounded.
        long long millions = value / 1000;
        if (millions < 1000)
            std::snprintf(out, (size_t)size, "Franchise Value: $%lld Million", millions);
        else
            std::snprintf(out, (size_t)size, "Franchise Value: $%lld.%02lld Billion", millions / 1000,
                          millions % 1000 / 10);
        return;
    }
    case STADIUM_CAPACITY_TEXT:
        std::snprintf(out, (size_t)size, "Stadium Capacity: %lld,%03lld", value / 1000, value % 1000);
        return;
    case PAYROLL_TEXT:
        // Also in thousands, with one decimal cut off: 123456 gives 123 and 456 / 100 = 4, so
        // $123.4 Million.
        std::snprintf(out, (size_t)size, "Player Payroll: $%lld.%lld Million", value / 1000, value % 1000 / 100);
        return;
    }
    // Reached for a control that is not a franchise text. A size of 0 leaves no room even for the
    // terminator.
    if (size > 0)
        out[0] = 0;
}

void Show_Team_Franchise_Info(WINDOW_HANDLE dialog) {
    int team = Selected_Team(dialog);
    if (team < 0 || !Is_Active_Team(team))
        return;
    int city = Get_Team_Stat(team, TEAM_CITY);
    // Pairs each control with its raw figure. The units differ from row to row, and
    // Format_Franchise_Text picks the right one by control id, so a new row needs a case there
    // too.
    const struct {
        int control;
        long long value;
    } texts[] = {
        {FAN_BASE_TEXT, Get_City_Stat(city, CITY_REGION_POPULATION)},
        {FAN_LOYALTY_TEXT, Get_Team_Financial_Stat(team, FINANCE_LOYALTY)},
        {FAN_INCOME_TEXT, Get_City_Stat(city, CITY_INCOME)},
        {FRANCHISE_VALUE_TEXT, Compute_Franchise_Value(team)},
        {STADIUM_CAPACITY_TEXT, Get_Team_Stadium_Stat(team, 0)},
        {PAYROLL_TEXT, Get_Team_Financial_Stat(team, FINANCE_PAYROLL)},
    };
    for (const auto& t : texts) {
        char text[96];
        Format_Franchise_Text(t.control, t.value, text, (int)sizeof text);
        Set_Dlg_Item_Text(dialog, t.control, text);
    }
}

int Compute_Notable_Score(int position, float potential, float overall, int completions) {
    // Each rating loses its fraction before the sum: 80.9 and 85.9 make 165, not 166. A
    // quarterback with that sum and 2500 career completions scores 165 + 50 = 215.
    int sum = (int)potential + (int)overall;
    if (position == 0)
        return sum + completions / 50;
    int percent = 100;
    // Categories without a case keep the full 100 percent.
    switch (Get_Position_Category(position)) {
    case 1: percent = 92; break;
    case 2: percent = 97; break;
    case 3: percent = 88; break;
    }
    // Adding 50 rounds to the nearest whole number: 165 at 92 percent is 15180, plus 50 is 15230,
    // giving 152.
    return (sum * percent + 50) / 100;
}

int Get_Notable_Player_Score(TNUM team, INDEX slot) {
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    float overall = Get_Position_Overall_Rating(team, slot, position);
    if ((int)overall < REGENERATION_BELOW) {
        // This changes the player in the league, not just the display. The overall is read again
        // afterwards, and the potential is first read after this step, so both come from the new
        // ratings.
        Generate_Player_Ratings(team, slot);
        overall = Get_Position_Overall_Rating(team, slot, position);
    }
    return Compute_Notable_Score(position, Get_Player_Potential(team, slot), overall,
                                 Get_Player_Stat(team, slot, SEASON_CAREER, SEASON_STAT_COMPLETIONS));
}

int Pick_Notable_Slots(const int scores[PLAYERS_PER_TEAM], int picked[5]) {
    bool taken[PLAYERS_PER_TEAM] = {};
    int count = 0;
    // The result is ordered by threshold, not strictly by score; within one walk the lower slot
    // wins. With 172 in slot 3, 195 in slot 10 and 178 in slot 20, the first walk takes 10 and the
    // walk at 170 takes 3, then 20. A score of 109 is never taken.
    for (int threshold = FIRST_THRESHOLD; threshold > LAST_THRESHOLD && count < 5; threshold -= 10)
        for (int slot = 0; slot < PLAYERS_PER_TEAM && count < 5; ++slot)
            if (!taken[slot] && scores[slot] >= 0 && scores[slot] >= threshold) {
                taken[slot] = true;
                picked[count++] = slot;
            }
    // Entries of picked from this count on are not written, so callers must not read them.
    return count;
}

const char* Get_Notable_Position_Text(int position) {
    // Tested before the range check, so 15 gives "Any" whatever the number of positions is.
    if (position == EXPANDED_ANY_POSITION)
        return "Any";
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return "";
    return Get_String_Table_Text(POSITION_ABBREVIATIONS + position);
}

void Show_Team_Star_Players(WINDOW_HANDLE dialog) {
    int team = Selected_Team(dialog);
    // Stays 0 when no active team is selected, so the last loop then empties all five lines.
    int shown = 0;
    if (team >= 0 && Is_Active_Team(team)) {
        // Scores taken once, in slot order (a regeneration draws then); then the walks.
        int scores[PLAYERS_PER_TEAM], picked[5];
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            scores[slot] = Is_Valid_Player((TNUM)team, (INDEX)slot) ? Get_Notable_Player_Score((TNUM)team, (INDEX)slot)
                                                                    : -1;
        shown = Pick_Notable_Slots(scores, picked);
        for (int i = 0; i < shown; ++i) {
            TNUM t = (TNUM)team;
            INDEX slot = (INDEX)picked[i];
            // The extra 32 bytes leave room for the position, the age and the punctuation around
            // them.
            char name[TEXT_BUFFER_SIZE], line[TEXT_BUFFER_SIZE + 32];
            Get_Player_Full_Name(t, slot, name);
            std::snprintf(line, sizeof line, "%s (%s, %d)", name,
                          Get_Notable_Position_Text(Get_Player_Vital_Stat(t, slot, VITAL_POSITION)),
                          Get_Player_Age(t, slot));
            Set_Dlg_Item_Text(dialog, NOTABLE_PLAYER_LINES[i], line);
        }
    }
    // Lines left over are emptied: they would name another club's players.
    for (int i = shown; i < 5; ++i)
        Set_Dlg_Item_Text(dialog, NOTABLE_PLAYER_LINES[i], "");
}

void Show_Year_Champion(WINDOW_HANDLE dialog) {
    char line[2048] = "";
    // The selection merely tells whether a season is chosen; the year itself comes from the
    // league. Without a selection the line is cleared.
    if (Send_Dlg_Item_Message(dialog, NEW_GAME_YEAR_COMBO, CB_GETCURSEL, 0, 0) >= 0)
        Format_Super_Bowl_Line(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), line);
    Set_Dlg_Item_Text(dialog, SEASON_LINE_TEXT, line);
}

// Works on the league in memory, so the season and its ratings must be loaded first. Each step
// builds on what the previous one left.
void Run_New_Universe_Options(WINDOW_HANDLE dialog) {
    if (Is_Checked(dialog, FICTIONAL_PLAYERS_BOX)) {
        Create_Fictional_Players();
        // The fronts are chosen anew because the players have just changed; shuffling needs the
        // same step.
        Choose_Computer_Defensive_Fronts();
    }
    // Runs between the steps whether or not a box is checked, so waiting window messages are
    // handled during the work.
    Pump_Messages();
    if (Is_Checked(dialog, SHUFFLE_PLAYERS_BOX)) {
        Shuffle_Players("Shuffling Players...");
        Choose_Computer_Defensive_Fronts();
    }
    Pump_Messages();
    if (Is_Checked(dialog, EQUALIZE_CITIES_BOX)) {
        Equalize_City_Stats();
        // The finances are reset after the cities have changed, not before.
        Reset_Team_Finances();
    }
    Pump_Messages();
    // Not tied to a box: every new game gets the drift, applied to the players as the options left
    // them.
    Apply_Random_Rating_Drift();
}

// Needs a selected team, as the number is used without a check. Play calls it only after a season
// has loaded, and loading one sets the team selection.
int Store_New_Game_Choices(WINDOW_HANDLE dialog) {
    int team = Selected_Team(dialog);
    Mark_Active_Teams();
    // Set after Mark_Active_Teams, so the chosen club ends up under human control whatever that
    // call did to it.
    Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
    int difficulty = (int)Send_Dlg_Item_Message(dialog, DIFFICULTY_COMBO, CB_GETCURSEL, 0, 0);
    // The combo index is itself the stored difficulty, so the order of its entries must not
    // change. Both preferences receive the same value.
    Set_User_Preference(PREFERENCE_CAREER_DIFFICULTY, difficulty);
    Set_User_Preference(PREFERENCE_DIFFICULTY, difficulty);
    char name[NEW_GAME_NAME_LIMIT + 1] = "";
    Get_Dlg_Item_Text(dialog, NEW_GAME_NAME_EDIT, name, (int)sizeof name);
    Set_Team_String(name, team, TEAM_MANAGER_NAME);
    return 1;
}

// The item count is computed from the array, so adding a control needs no change here.
const DIALOG_TEMPLATE NEW_GAME_TEMPLATE = {NEW_GAME_DIALOG_ID, "New Game", 369, 203, nullptr, 0,
                                           WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, NEW_GAME_ITEMS,
                                           (int)(sizeof NEW_GAME_ITEMS / sizeof NEW_GAME_ITEMS[0])};

// Returns 1 for a command it has handled and 0 to leave the message to the default handling.
LRESULT New_Game_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Open_Dialog(dialog);
        return 1;
    case WM_COMMAND: {
        int id = Low_Word(wparam);
        unsigned code = High_Word(wparam);
        switch (id) {
        case IDOK:
        case NEW_GAME_PLAY: Play(dialog); return 1;
        // The result 2 lets the caller tell a cancelled dialog from Play's 1.
        case IDCANCEL: End_Dialog(dialog, 2); return 1;
        case HELP_BUTTON: Show_Help(NEW_GAME_DIALOG_ID); return 1;
        case NEW_GAME_YEAR_COMBO:
            // A combo also sends codes for opening, closing and focus; reacting to those would
            // reload the database needlessly.
            if (code == CBN_SELCHANGE)
                Choose_Season(dialog);
            return 1;
        case NEW_GAME_TEAM_COMBO:
            if (code == CBN_SELCHANGE)
                Show_Team(dialog);
            return 1;
        case FICTIONAL_PLAYERS_BOX:
        case SHUFFLE_PLAYERS_BOX:
        case FANTASY_DRAFT_BOX:
        case REPLAY_MODE_BOX:
            Option_Clicked(dialog, id);
            return 1;
        }
        return 0;
    }
    // Reached whether the dialog ends by Play or by Cancel, so the main window is enabled again in
    // both cases.
    case WM_DESTROY:
        Enable_Window(Get_Main_Window(), true);
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // For these messages wparam carries the device context and lparam the window being
        // coloured.
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
