// The ratings editor: every rating but Health as a whole number, stored back as typed.
#include "dialogs/edit_ratings.h"

#include <cstdint>

#include <cstdio>
#include <cstring>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

// Fills a dialog with 26 number fields for the ratings of the card's player and stores the typed
// numbers back. Opening checks that the player is there; then Show_Edit_Ratings copies the stored
// ratings into the fields, and Save_Player_Ratings takes them back through Read_Typed_Rating. Both
// read the team and slot from the user preferences on each call, so the check made on opening
// holds just as long as those preferences stay put. Entry i of this table, field i and rating i +
// 1 belong together; the label ids are not consecutive, hence the table.
const int EDIT_RATINGS_LABEL_IDS[26] = {1214, 1226, 1227, 1228, 1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1339,
                                        1340, 1341, 1346, 1347, 1342, 1343, 1344, 1229, 1348, 1349, 1345, 1350, 1351};

namespace {
constexpr int HELP = 9;
constexpr int RATING_FIELDS = 26;
constexpr int ROWS = 13;
constexpr float MAX_TYPED_RATING = 1000000.0f;

// Two columns of thirteen: a name and its field.
struct Rating_Items {
    // Room for 26 pairs and the 4 controls under them, 56 in all. EDIT_RATINGS_TEMPLATE repeats
    // the same sum, so a control added here must be counted in both places.
    DIALOG_ITEM items[2 * RATING_FIELDS + 4];
    Rating_Items() {
        int n = 0;
        for (int i = 0; i < RATING_FIELDS; ++i) {
            // Fills the left column downwards, then the right: i = 15 gives column 1 and row 2, so
            // x = 158 and y = 38.
            int column = i / ROWS, row = i % ROWS;
            int16_t x = static_cast<int16_t>(8 + column * 150), y = static_cast<int16_t>(8 + row * 15);
            items[n++] = {EDIT_RATINGS_LABEL_IDS[i], CONTROL_STATIC_TEXT, "", x, static_cast<int16_t>(y + 2), 96, 9, SS_RIGHT};
            items[n++] = {EDIT_RATINGS_FIRST_FIELD_ID + i, CONTROL_EDIT, "", static_cast<int16_t>(x + 100), y, 36, 12,
                          ES_AUTOHSCROLL};
        }
        items[n++] = {EDIT_RATINGS_REFRESH_ID, CONTROL_PUSH_BUTTON, "&Refresh \"Overall\"", 8, 208, 84, 14, 0};
        items[n++] = {EDIT_RATINGS_OVERALL_ID, CONTROL_STATIC_TEXT, "", 98, 211, 70, 9, 0};
        items[n++] = {HELP, CONTROL_PUSH_BUTTON, "&Help", 176, 208, 54, 14, 0};
        items[n++] = {EDIT_RATINGS_DONE_ID, CONTROL_DEFAULT_BUTTON, "&DONE", 236, 208, 54, 14, 0};
    }
};
const Rating_Items RATING_ITEMS;

TNUM Card_Team() { return static_cast<TNUM>(Get_User_Preference(PREFERENCE_CARD_TEAM)); }
INDEX Card_Slot() { return static_cast<INDEX>(Get_User_Preference(PREFERENCE_CARD_SLOT)); }

void Warn_Simulation_Running() {
    // The warning holds nothing back: Refresh still saves and shows after it.
    if (Derived_Stat_Caches_Enabled())
        Message_Box_Printf("Simulation in progress",
                           "Player ratings will not be updated until this week's games are completed.");
}
}  // namespace

const DIALOG_TEMPLATE EDIT_RATINGS_TEMPLATE = {EDIT_RATINGS_DIALOG_ID, "Edit Ratings", 298, 230, "MS Sans Serif", 10,
                                               WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, RATING_ITEMS.items,
                                               2 * RATING_FIELDS + 4};

float Read_Typed_Rating(const char* text) {
    if (!text)
        return 0.0f;
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    // The scale is the worth of the next digit after the point: "7.25" goes from 7 to 7 + 2 * 0.1,
    // then adds 5 * 0.01. A second point ends the number.
    double value = 0.0, scale = 0.1;
    bool point = false;
    for (; *text; ++text) {
        if (*text == '.' && !point) {
            point = true;
        } else if (*text >= '0' && *text <= '9') {
            if (!point)
                value = value * 10.0 + (*text - '0');
            else {
                value += (*text - '0') * scale;
                scale /= 10.0;
            }
            // Held inside the loop, so a long run of digits cannot grow the value beyond what a
            // float holds.
            if (value > MAX_TYPED_RATING)
                value = MAX_TYPED_RATING;
        } else {
            break;
        }
    }
    return static_cast<float>(negative ? -value : value);
}

bool Check_Card_Player_Present() {
    // Kept as plain ints until the range tests pass, since casting first could turn an
    // out-of-range preference into a valid-looking team or slot.
    int team = Get_User_Preference(PREFERENCE_CARD_TEAM), slot = Get_User_Preference(PREFERENCE_CARD_SLOT);
    if (team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && slot >= 0 && slot < PLAYERS_PER_TEAM &&
        Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot)))
        return true;
    char text[96];
    std::snprintf(text, sizeof text, "Couldn't find: TEAM:%d  PLAYER:%d", team, slot);
    Message_Box(text, "Scouting Error", MB_OK);
    return false;
}

void Show_Edit_Ratings(WINDOW_HANDLE dialog) {
    TNUM team = Card_Team();
    INDEX slot = Card_Slot();
    char text[TEXT_BUFFER_SIZE];
    for (int i = 0; i < RATING_FIELDS; ++i) {
        Get_Player_Rating_Name(i + 1, text);
        Set_Dlg_Item_Text(dialog, EDIT_RATINGS_LABEL_IDS[i], text);
        // The cast drops the fraction, so 74.6 shows as 74.
        std::snprintf(text, sizeof text, "%d", static_cast<int>(Get_Player_Rating(team, slot, i + 1)));
        Set_Dlg_Item_Text(dialog, EDIT_RATINGS_FIRST_FIELD_ID + i, text);
    }
    // The smaller of the two figures is shown: 82 and 79 give "Overall: 79".
    int overall = Get_Player_Stat(team, slot, 3, 225), peak = Get_Player_Stat(team, slot, 3, 226);
    std::snprintf(text, sizeof text, "Overall: %d", overall < peak ? overall : peak);
    Set_Dlg_Item_Text(dialog, EDIT_RATINGS_OVERALL_ID, text);
}

void Save_Player_Ratings(WINDOW_HANDLE dialog) {
    TNUM team = Card_Team();
    INDEX slot = Card_Slot();
    char text[64];
    for (int i = 0; i < RATING_FIELDS; ++i) {
        Get_Dlg_Item_Text(dialog, EDIT_RATINGS_FIRST_FIELD_ID + i, text, sizeof text);
        // An emptied field stores 0; it does not keep the old rating.
        Set_Player_Rating(team, slot, Read_Typed_Rating(text), i + 1);
    }
}

LRESULT Edit_Ratings_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        // Comes before the name and the ratings are fetched, because those calls use the team and
        // slot without testing them.
        if (!Check_Card_Player_Present()) {
            End_Dialog(dialog, 1);
            return 1;
        }
        char name[64] = "", caption[96];
        Get_Player_Full_Name_Unadjusted(Card_Team(), Card_Slot(), name);
        std::snprintf(caption, sizeof caption, "Edit Ratings: %s", name);
        Set_Window_Text(dialog, caption);
        Show_Edit_Ratings(dialog);
        return 1;
    }
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case EDIT_RATINGS_REFRESH_ID:
            Warn_Simulation_Running();
            // Saving comes first: Show_Edit_Ratings rewrites the fields from the stored ratings,
            // so in the other order the typed numbers would be lost.
            Save_Player_Ratings(dialog);
            Show_Edit_Ratings(dialog);
            return 1;
        case EDIT_RATINGS_DONE_ID:
        case IDOK:
            Save_Player_Ratings(dialog);
            End_Dialog(dialog, 1);
            return 1;
        // Drops what is in the fields, but ratings already stored by Refresh stay.
        case IDCANCEL:
            End_Dialog(dialog, 1);
            return 1;
        case HELP:
            Show_Help(EDIT_RATINGS_DIALOG_ID);
            return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // The answer to a colour message is the background brush itself, so the handle goes back
        // in place of the 1 used elsewhere.
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
