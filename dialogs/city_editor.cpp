// The City Editor (160) and Rename City (161). Every statistic is shown as stored and
// read back exactly, so closing the editor without a change leaves every city as it was;
// the photo name changes only when a photo is chosen (no photos are offered).
#include "dialogs/city_editor.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "dialogs/find_players.h"
#include "league/cities.h"
#include "league/preferences.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// The list drives both Show_City_Stats and Save_City_Stats, so a statistic added here is shown and
// stored alike. It also needs a STAT_ROW in the item table, or its control does not exist and the
// save reads back an empty text.
constexpr int SHOWN_STATS[] = {CITY_POPULATION, CITY_REGION_POPULATION, CITY_POPULATION_GROWTH, CITY_INCOME,
                               CITY_ALTITUDE, CITY_LONGITUDE, CITY_LATITUDE, CITY_TIME_ZONE};

// The seven statistics 0 to 6 take the ids 1289 to 1295. Adding a 7 would give 1296, which is the
// photo list, so the time zone has an id of its own outside the run.
int Stat_Control(int stat) {
    return stat == CITY_TIME_ZONE ? CITY_TIME_ZONE_ID : CITY_STAT_EDIT + stat;
}

// Coordinates are stored as whole thousandths of a degree and pass through Format_Thousandths and
// Read_Thousandths; the other statistics are plain integers. Showing and saving must both ask
// this, or a value would come back a thousand times too large or too small.
bool Is_Thousandths(int stat) {
    return stat == CITY_LONGITUDE || stat == CITY_LATITUDE;
}

// Read afresh at each use, so the controls follow the preference as it stands when the dialog is
// next filled.
bool Commissioner_Mode() {
    return Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0;
}

// The city under edit lives in a preference and not in the window, which is how the Rename City
// dialog knows which city it is naming. It can be out of range until Fill_City_Combo has pulled it
// back, and it stays so when there are no cities.
int Edited_City() {
    return Get_User_Preference(PREFERENCE_EDITED_CITY);
}

// A caption and its field as two table entries. The caption sits 2 units lower so that its text
// lines up with the text inside the edit box.
#define STAT_ROW(stat, caption, y)                                                 \
    {-1, CONTROL_STATIC_TEXT, caption, 12, (short)((y) + 2), 92, 9, 0},            \
        {Stat_Control(stat), CONTROL_EDIT, "", 106, (short)(y), 70, 12, ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP}

// The city list has no CBS_SORT: Fill_City_Combo selects by city index, which works because
// entries stay in the order they were added.
const DIALOG_ITEM CITY_EDITOR_ITEMS[] = {
    {CITY_LIST_ID, CONTROL_COMBO_BOX, "", 8, 6, 176, 160, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_GROUP_BOX, "City Statistics", 8, 24, 176, 150, 0},
    STAT_ROW(CITY_POPULATION, "City Population", 36),
    STAT_ROW(CITY_REGION_POPULATION, "Region Population", 52),
    STAT_ROW(CITY_POPULATION_GROWTH, "New Population / Year", 68),
    STAT_ROW(CITY_INCOME, "Per Capita Income", 84),
    STAT_ROW(CITY_ALTITUDE, "Altitude", 100),
    STAT_ROW(CITY_LONGITUDE, "Longitude", 116),
    STAT_ROW(CITY_LATITUDE, "Latitude", 132),
    STAT_ROW(CITY_TIME_ZONE, "Time Zone", 148),
    {-1, CONTROL_STATIC_TEXT, "Photo", 12, 182, 92, 9, 0},
    {CITY_PHOTO_LIST_ID, CONTROL_COMBO_BOX, "", 106, 180, 78, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {CITY_EDIT_NAME_ID, CONTROL_PUSH_BUTTON, "&Edit Name", 192, 6, 58, 14, WS_TABSTOP},
    {CITY_ERASE_ID, CONTROL_PUSH_BUTTON, "&Erase City", 192, 24, 58, 14, WS_TABSTOP},
    {CITY_ADD_ID, CONTROL_PUSH_BUTTON, "&Add City", 192, 42, 58, 14, WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "&Done", 192, 160, 58, 14, WS_TABSTOP},
    {CITY_HELP_ID, CONTROL_PUSH_BUTTON, "&Help", 192, 180, 58, 14, WS_TABSTOP},
};
#undef STAT_ROW

const DIALOG_ITEM RENAME_CITY_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "City Name:", 8, 10, 44, 9, 0},
    {RENAME_CITY_EDIT_ID, CONTROL_EDIT, "", 54, 8, 96, 12, ES_AUTOHSCROLL | WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "&Done", 100, 28, 50, 14, WS_TABSTOP},
};
}  // namespace

const DIALOG_TEMPLATE CITY_EDITOR_TEMPLATE = {
    CITY_EDITOR_DIALOG_ID, "Simulation Settings", 258, 200, nullptr, 0,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, CITY_EDITOR_ITEMS,
    (int)(sizeof CITY_EDITOR_ITEMS / sizeof CITY_EDITOR_ITEMS[0])};

const DIALOG_TEMPLATE RENAME_CITY_TEMPLATE = {
    RENAME_CITY_DIALOG_ID, "Rename City", 158, 48, nullptr, 0,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, RENAME_CITY_ITEMS,
    (int)(sizeof RENAME_CITY_ITEMS / sizeof RENAME_CITY_ITEMS[0])};

// Writes the sign, the whole part and three padded decimals: -73935 becomes "-73.935" and 50
// becomes "0.050". The result must be text that Read_Thousandths turns back into the same value,
// because closing the editor stores whatever the fields hold.
void Format_Thousandths(int value, char* text, int size) {
    // Widened to 64 bits because the magnitude of INT_MIN does not fit in an int.
    long long v = value;
    long long magnitude = v < 0 ? -v : v;
    // The sign is written apart from the digits. For -500 the whole part is 0, which carries no
    // sign, and the text would otherwise read "0.500" in place of "-0.500".
    std::snprintf(text, (size_t)size, "%s%lld.%03lld", v < 0 ? "-" : "", magnitude / 1000, magnitude % 1000);
}

// Works in integers throughout, with no floating point, so a shown value returns exactly. "40.05"
// reads 40 as 40000, then adds 0 * 100 and 5 * 10 for 40050. Reading stops at the first character
// that does not fit, so "12abc" gives 12000.
int Read_Thousandths(const char* text) {
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // One more than INT_MAX, the magnitude of INT_MIN. Once the whole part reaches it, further
    // digits are skipped, so a long run of digits cannot overflow the 64-bit sum; the result is
    // then held to the int range at the end.
    constexpr long long LIMIT = 2147483648LL;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (value < LIMIT)
            value = value * 10 + (*p - '0');
    // The whole part becomes thousandths before the decimals are added. A part already at the
    // limit is left there, since it is out of range however it is scaled.
    value = value < LIMIT ? value * 1000 : LIMIT;
    if (*p == '.') {
        ++p;
        // Each decimal is worth a tenth of the one before: 100, 10, 1, then 0. From the fourth
        // digit on the scale is 0 and the digits are passed over, so "1.2349" reads 1234 and is
        // not rounded.
        int scale = 100;
        for (; *p >= '0' && *p <= '9'; ++p, scale /= 10)
            if (scale > 0)
                value += (*p - '0') * scale;
    }
    // The sign is applied last, so "-0.500" keeps it although its whole part is 0. Each side is
    // held to its own bound, as the negative range reaches one further than the positive.
    if (negative)
        return (int)(-value < INT_MIN ? INT_MIN : -value);
    return (int)(value > INT_MAX ? INT_MAX : value);
}

// Rebuilds the list from the stored cities, brings the edited city back into range and sets which
// buttons may be used. It must run after anything that adds, erases, renames or reorders cities,
// because the entries hold city indices; Show_City_Stats follows it to load the fields of the city
// now selected.
void Fill_City_Combo(WINDOW_HANDLE dialog) {
    int count = Count_Cities();
    Send_Dlg_Item_Message(dialog, CITY_LIST_ID, CB_RESETCONTENT, 0, 0);
    char name[CITY_NAME_SIZE];
    for (int city = 0; city < count; ++city) {
        Get_City_Name(city, name);
        LRESULT at = Send_Dlg_Item_Message(dialog, CITY_LIST_ID, CB_ADDSTRING, 0, (LPARAM)name);
        // The city index travels with the entry, and the selection handler reads it back from
        // there instead of trusting the position.
        Send_Dlg_Item_Message(dialog, CITY_LIST_ID, CB_SETITEMDATA, (WPARAM)at, city);
    }
    int city = Edited_City();
    if (count > 0) {
        // An index past the end moves to the last city: with index 4 stored and four cities left,
        // the edited city becomes 3. The preference is corrected too, since the stats and the save
        // read it from there and not from the list.
        if (city < 0 || city >= count) {
            city = city < 0 ? 0 : count - 1;
            Set_User_Preference(PREFERENCE_EDITED_CITY, city);
        }
        Send_Dlg_Item_Message(dialog, CITY_LIST_ID, CB_SETCURSEL, (WPARAM)city, 0);
    }
    // Choosing a city to look at is open to everyone, while changing, erasing and adding need
    // Commissioner Mode. Adding is allowed with no cities at all, as it is the way out of an empty
    // list.
    bool commissioner = Commissioner_Mode();
    Enable_Window(Get_Dlg_Item(dialog, CITY_LIST_ID), count > 0);
    Enable_Window(Get_Dlg_Item(dialog, CITY_EDIT_NAME_ID), commissioner && count > 0);
    Enable_Window(Get_Dlg_Item(dialog, CITY_ERASE_ID), commissioner && count > 0);
    Enable_Window(Get_Dlg_Item(dialog, CITY_ADD_ID), commissioner);
    // No photos are offered: the list stays empty.
    Enable_Window(Get_Dlg_Item(dialog, CITY_PHOTO_LIST_ID), false);
}

// Loads the fields from the edited city, overwriting whatever was typed, so callers that want to
// keep typed values run Save_City_Stats first. With no such city the fields are blanked and
// disabled.
void Show_City_Stats(WINDOW_HANDLE dialog) {
    int city = Edited_City();
    bool exists = city >= 0 && city < Count_Cities();
    bool enabled = exists && Commissioner_Mode();
    char text[32];
    for (int stat : SHOWN_STATS) {
        text[0] = 0;
        if (exists) {
            int value = Get_City_Stat(city, stat);
            if (Is_Thousandths(stat))
                Format_Thousandths(value, text, (int)sizeof text);
            else
                std::snprintf(text, sizeof text, "%d", value);
        }
        Set_Dlg_Item_Text(dialog, Stat_Control(stat), text);
        Enable_Window(Get_Dlg_Item(dialog, Stat_Control(stat)), enabled);
    }
    // The selection is cleared first, so a stored photo that the list does not offer shows as none
    // chosen. Save_City_Photo then finds no selection and leaves the stored name alone.
    Send_Dlg_Item_Message(dialog, CITY_PHOTO_LIST_ID, CB_SETCURSEL, (WPARAM)-1, 0);
    if (exists) {
        char photo[CITY_PHOTO_SIZE];
        Get_City_Photo(city, photo);
        int count = (int)Send_Dlg_Item_Message(dialog, CITY_PHOTO_LIST_ID, CB_GETCOUNT, 0, 0);
        char entry[64];
        for (int at = 0; at < count; ++at) {
            // CB_GETLBTEXT takes no buffer size, so the length is asked for first. The count
            // leaves out the terminator: 63 characters fit the 64 bytes, and 64 or more are passed
            // over.
            if (Send_Dlg_Item_Message(dialog, CITY_PHOTO_LIST_ID, CB_GETLBTEXTLEN, (WPARAM)at, 0) >= (LRESULT)sizeof entry)
                continue;
            Send_Dlg_Item_Message(dialog, CITY_PHOTO_LIST_ID, CB_GETLBTEXT, (WPARAM)at, (LPARAM)entry);
            if (strcasecmp(entry, photo) == 0) {
                Send_Dlg_Item_Message(dialog, CITY_PHOTO_LIST_ID, CB_SETCURSEL, (WPARAM)at, 0);
                break;
            }
        }
    }
}

// Stores the fields into the city named by the preference, not into the one selected in the list.
// It must therefore run before the preference moves to another city and before cities are
// reordered, or one city's figures would land in another.
void Save_City_Stats(WINDOW_HANDLE dialog) {
    int city = Edited_City();
    // Nothing is stored for a city the list does not hold (no cities at all).
    if (city < 0 || city >= Count_Cities())
        return;
    char text[64];
    // Each field is stored whether or not it was touched. That is harmless outside Commissioner
    // Mode, where the fields are disabled, as long as each value reads back as it was shown.
    for (int stat : SHOWN_STATS) {
        text[0] = 0;
        Get_Dlg_Item_Text(dialog, Stat_Control(stat), text, (int)sizeof text);
        Set_City_Stat(city, stat, Is_Thousandths(stat) ? Read_Thousandths(text) : Read_Typed_Number(text));
    }
    Save_City_Photo(dialog);
}

// Called when a photo is picked and again from Save_City_Stats. It writes to the edited city, so
// the same order holds: save first, then change the preference.
void Save_City_Photo(WINDOW_HANDLE dialog) {
    int city = Edited_City();
    if (city < 0 || city >= NUMBER_OF_CITIES)
        return;
    int at = (int)Send_Dlg_Item_Message(dialog, CITY_PHOTO_LIST_ID, CB_GETCURSEL, 0, 0);
    if (at < 0)
        return;   // no photo chosen: the stored one stays
    char entry[64] = "";
    if (Send_Dlg_Item_Message(dialog, CITY_PHOTO_LIST_ID, CB_GETLBTEXTLEN, (WPARAM)at, 0) >= (LRESULT)sizeof entry)
        return;
    Send_Dlg_Item_Message(dialog, CITY_PHOTO_LIST_ID, CB_GETLBTEXT, (WPARAM)at, (LPARAM)entry);
    // The list entry may be longer than the stored name allows, so it is cut to CITY_PHOTO_SIZE -
    // 1 characters before it is handed on.
    entry[CITY_PHOTO_SIZE - 1] = 0;
    Set_City_Photo(city, entry);
}

// Sets up the Rename City field for the edited city. The typing limit is one below the buffer size
// to leave room for the terminator, so a name is stopped at the keyboard and not cut on saving.
void Show_City_Name(WINDOW_HANDLE dialog) {
    char name[CITY_NAME_SIZE];
    Get_City_Name(Edited_City(), name);
    Send_Dlg_Item_Message(dialog, RENAME_CITY_EDIT_ID, EM_LIMITTEXT, CITY_NAME_SIZE - 1, 0);
    Set_Dlg_Item_Text(dialog, RENAME_CITY_EDIT_ID, name);
}

// Reads the name back and stores it, unless it is empty. The return value tells Rename_City_Dialog
// whether it may close; on 0 the dialog stays open and the old name is still stored.
int Save_City_Name(WINDOW_HANDLE dialog) {
    char name[CITY_NAME_SIZE] = "";
    Get_Dlg_Item_Text(dialog, RENAME_CITY_EDIT_ID, name, CITY_NAME_SIZE);
    if (name[0] == 0) {
        Message_Box("All cities must have a name. If you wish to erase a city, return to the City Editor and hit the "
                    "'Erase City' button.",
                    "Can't Erase Name", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    Set_City_Name(Edited_City(), name);
    return 1;
}

// Handles the editor's messages. The typed figures live in the controls until a handler calls
// Save_City_Stats, so the commands that go on to reload the fields differ mainly in whether they
// save first.
LRESULT City_Editor_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        Fill_City_Combo(dialog);
        Show_City_Stats(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        // Closing by the Done button or by the title bar takes the same path, so there is no way
        // to leave and discard. The save comes before the sort because sorting may give the edited
        // city another index.
        case IDOK:
        case IDCANCEL:
            Save_City_Stats(dialog);
            Sort_Cities();
            End_Dialog(dialog, 1);
            return 1;
        case CITY_ADD_ID:
            // Saved before adding, because the refill below loads the fields anew and would wipe
            // what was typed.
            Save_City_Stats(dialog);
            // A negative answer means the table is full. The list and fields are left as they
            // were, so the user goes on with the same city.
            if (Add_City() < 0) {
                char text[64];
                std::snprintf(text, sizeof text, "Cannot exceed %d cities in database", NUMBER_OF_CITIES);
                Message_Box(text, "Add City Failed", MB_OK | MB_ICONEXCLAMATION);
                return 1;
            }
            Fill_City_Combo(dialog);
            Show_City_Stats(dialog);
            return 1;
        case CITY_EDIT_NAME_ID:
            Save_City_Stats(dialog);
            Show_Dialog(dialog, RENAME_CITY_DIALOG_ID);
            // A new name can change the city's place in the order. The list is refilled after the
            // sort, since its old entries would carry indices from before it.
            Sort_Cities();
            Fill_City_Combo(dialog);
            Show_City_Stats(dialog);
            return 1;
        case CITY_ERASE_ID:
            // Unlike adding and renaming, nothing is saved first: the fields are reloaded from the
            // store afterwards, and typed figures not yet stored are dropped. Fill_City_Combo
            // pulls the index back when it now lies past the end.
            Delete_City();
            Fill_City_Combo(dialog);
            Show_City_Stats(dialog);
            return 1;
        case CITY_HELP_ID: Show_Help(CITY_EDITOR_DIALOG_ID); return 1;
        case CITY_LIST_ID:
            if (High_Word(wparam) == CBN_SELCHANGE) {
                LRESULT at = Send_Dlg_Item_Message(dialog, CITY_LIST_ID, CB_GETCURSEL, 0, 0);
                if (at < 0)
                    return 1;
                // The fields still show the previous city and the preference still names it, so
                // this is the last moment to store them. Outside Commissioner Mode they could not
                // have been edited, and the save is skipped.
                if (Commissioner_Mode())
                    Save_City_Stats(dialog);
                Set_User_Preference(PREFERENCE_EDITED_CITY,
                                    (int)Send_Dlg_Item_Message(dialog, CITY_LIST_ID, CB_GETITEMDATA, (WPARAM)at, 0));
                Show_City_Stats(dialog);
            }
            return 1;
        case CITY_PHOTO_LIST_ID:
            if (High_Word(wparam) == CBN_SELCHANGE)
                Save_City_Photo(dialog);
            return 1;
        }
        return 0;
    }
    return 0;
}

// The small dialog opened by Edit Name. It changes the stored name alone; the sorting and the
// refilling of the list are done by the editor once it has closed.
LRESULT Rename_City_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        Show_City_Name(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDOK:
            if (Save_City_Name(dialog))
                End_Dialog(dialog, 1);
            return 1;
        // Closing by the title bar leaves the name as it was, while Done stores it.
        case IDCANCEL: End_Dialog(dialog, 0); return 1;
        }
        return 0;
    }
    return 0;
}
