// The windows side the depth charts share: the two-list page of the offense and the
// defense, the page refresh after a team change, leaving with the mismatch warning, the
// helmet and the resizable layout.
#include "dialogs/depth_chart_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>

#include "dialogs/depth_charts.h"
#include "dialogs/message_dialog.h"
#include "dialogs/player_card.h"
#include "draw/image_cache.h"
#include "engine/team_table.h"
#include "frontoffice/depth_chart.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/structure.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/messages.h"
#include "season/season_driver.h"
#include "setup/stat_dialogs.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/help_pages.h"

namespace {
// Runs a two-list depth-chart dialog from opening to closing. Depth_Page_Dialog offers a message
// to the colour and drawing handler first, deals with opening and commands itself, and passes the
// rest to the layout handler. Run_Command changes the roster, a preference or the viewed team and
// refills the lists; its result decides whether show_info runs again. No roster data is kept here:
// the viewed team and the selected rows are read afresh, and a row is turned into a roster slot
// when needed. The DEPTH_LAYOUT outlives the dialog, and Open_Depth_Layout must capture it before
// controls can be moved.
constexpr int HELP = 9;
// Where the second to fifth columns begin: position, rating, games and statistics, matching the
// tabs Format_Line puts between them.
const int LIST_TAB_STOPS[4] = {112, 139, 166, 189};

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

int Viewed() { return Get_Viewed_Team(); }

void Enable(WINDOW_HANDLE dialog, int id, bool on) { Enable_Window(Get_Dlg_Item(dialog, id), on); }

int Item_Count(WINDOW_HANDLE dialog, int id) {
    return static_cast<int>(Send_Dlg_Item_Message(dialog, id, LB_GETCOUNT, 0, 0));
}

void Select_Row(WINDOW_HANDLE dialog, int id, int row) {
    Send_Dlg_Item_Message(dialog, id, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

// The frame kept on the work area, as the list dialogs are: no taller or wider than it and
// moved onto it, so that DONE at the bottom can always be reached.
void Fit_To_Work_Area(WINDOW_HANDLE dialog) {
    RECT work = Get_Work_Area();
    RECT r{};
    if (!Get_Window_Rect(dialog, &r))
        return;
    // The size is settled before the place: a width cut to the work area keeps the upper bound of
    // std::clamp from falling below its lower one, which would be undefined. On a work area from 0
    // to 1024, a window 300 wide at 900 moves to 724.
    int width = std::min(Width(r), Width(work));
    int height = std::min(Height(r), Height(work));
    int x = std::clamp(static_cast<int>(r.left), static_cast<int>(work.left), static_cast<int>(work.right) - width);
    int y = std::clamp(static_cast<int>(r.top), static_cast<int>(work.top), static_cast<int>(work.bottom) - height);
    if (x != r.left || y != r.top || width != Width(r) || height != Height(r))
        Move_Window(dialog, x, y, width, height, false);
}
}  // namespace

void Open_Depth_Layout(WINDOW_HANDLE dialog, DEPTH_LAYOUT* layout, const DEPTH_RULE* rules, int count) {
    if (!layout)
        return;
    // The capture happens once per DEPTH_LAYOUT and before Fit_To_Work_Area may shrink the window,
    // so the rectangles kept belong to the untouched template size.
    if (!layout->captured) {
        // Rules past the array size are dropped; their controls then stay where the template put
        // them.
        layout->count = count < DEPTH_LAYOUT_MAX ? count : DEPTH_LAYOUT_MAX;
        for (int i = 0; i < layout->count; ++i) {
            layout->ids[i] = rules[i].id;
            layout->rules[i] = rules[i].rule;
            layout->rects[i] = RECT{};
            Get_Dialog_Item_Rect(dialog, rules[i].id, &layout->rects[i]);
        }
        Get_Client_Rect(dialog, &layout->client);
        Get_Window_Rect(dialog, &layout->initial);
        layout->captured = 1;
    } else if (layout->has_saved) {
        // The client area is what is kept: a window not shown yet may count no frame.
        const RECT& r = layout->saved;
        RECT window{}, client{};
        Get_Window_Rect(dialog, &window);
        Get_Client_Rect(dialog, &client);
        // The saved client size plus the frame measured now gives the window size. With a saved
        // client width of 900 and a window of 716 around a client of 700, the new width is 900 +
        // 716 - 700 = 916.
        Move_Window(dialog, r.left, r.top, Width(layout->saved_client) + Width(window) - Width(client),
                    Height(layout->saved_client) + Height(window) - Height(client), false);
    }
    // The window must have its final size before the controls are placed, because
    // Apply_Depth_Layout measures the client area as it stands.
    Fit_To_Work_Area(dialog);
    Apply_Depth_Layout(dialog, layout);
}

void Apply_Depth_Layout(WINDOW_HANDLE dialog, DEPTH_LAYOUT* layout) {
    if (!layout || !layout->captured)
        return;
    RECT now{};
    Get_Client_Rect(dialog, &now);
    // A smaller client area than the one captured (a window manager's frame known only once
    // the dialog shows takes its room from the frame placed; a short screen) moves the
    // controls up and shrinks the reserves, rather than leaving the buttons below the edge.
    int dw = Width(now) - Width(layout->client);
    // Both differences are taken from the capture, not from the last size, so repeated calls don't
    // add up. A client captured at 700 by 500 and now 800 by 450 gives dw = 100 and dh = -50.
    int dh = Height(now) - Height(layout->client);
    for (int i = 0; i < layout->count; ++i) {
        WINDOW_HANDLE control = Get_Dlg_Item(dialog, layout->ids[i]);
        if (!control)
            continue;
        // Starts from the captured rectangle, and the rule bits may be combined. With dw = 100, a
        // button from 600 to 680 that follows right goes to 700 to 780, while a list from 10 to
        // 300 that grows in width ends at 400.
        RECT r = layout->rects[i];
        int rule = layout->rules[i];
        if (rule & FOLLOW_RIGHT) {
            r.left += dw;
            r.right += dw;
        }
        if (rule & FOLLOW_DOWN) {
            r.top += dh;
            r.bottom += dh;
        }
        if (rule & GROW_WIDTH)
            r.right += dw;
        if (rule & GROW_HEIGHT)
            r.bottom += dh;
        // Moved without a repaint; the sizing branch of Handle_Depth_Layout_Message invalidates
        // the whole dialog once the controls are in place.
        Move_Window(control, r.left, r.top, Width(r), Height(r), false);
    }
}

void Remember_Depth_Layout(WINDOW_HANDLE dialog, DEPTH_LAYOUT* layout) {
    if (!layout || !layout->captured)
        return;
    // The two rectangles are taken together because Open_Depth_Layout uses the left and top of the
    // first and the size of the second.
    Get_Window_Rect(dialog, &layout->saved);
    Get_Client_Rect(dialog, &layout->saved_client);
    layout->has_saved = 1;
}

bool Handle_Depth_Layout_Message(WINDOW_HANDLE dialog, DEPTH_LAYOUT* layout, unsigned message, WPARAM wparam,
                                 LPARAM lparam) {
    switch (message) {
    case WM_PAINT: {
        PAINT_RECORD paint;
        DC_HANDLE dc = Begin_Paint(dialog, &paint);
        if (dc) {
            char helmet[TEAM_HELMET_PATH_SIZE];
            Get_Team_Helmet_Image_Path(helmet, Viewed(), 0);
            Draw_Image_In_Control(dialog, dc, DEPTH_HELMET_ID, helmet);
            if (layout)
                Draw_Size_Grip(dialog, dc);
        }
        // Ends the paint even when no device context came back, so that each Begin_Paint has its
        // End_Paint.
        End_Paint(dialog, &paint);
        return true;
    }
    case WM_SIZING:
        // During a drag lparam points to the proposed window rectangle and wparam names the edge
        // held; the rectangle is adjusted in place against the window size at the capture.
        if (layout && layout->captured && lparam)
            Anchor_Control_Rect(reinterpret_cast<RECT*>(lparam), &layout->initial, static_cast<int>(wparam), 3);
        return layout != nullptr;
    case WM_SIZE:
    case WM_EXITSIZEMOVE:
        if (!layout)
            return false;
        // A WM_SIZE that arrives before the capture moves nothing, since Apply_Depth_Layout
        // returns at once. The place is stored at the end of a drag, not at each step of it.
        Apply_Depth_Layout(dialog, layout);
        if (message == WM_EXITSIZEMOVE)
            Remember_Depth_Layout(dialog, layout);
        Invalidate_Rect(dialog, nullptr, true);
        return true;
    case WM_DESTROY:
        // A dialog already hidden reports no frame; the place it had is kept from before.
        if (Is_Window_Visible(dialog))
            Remember_Depth_Layout(dialog, layout);
        return false;
    }
    return false;
}

void Match_Depth_Row_Heights(WINDOW_HANDLE dialog) {
    WINDOW_HANDLE labels = Get_Dlg_Item(dialog, DEPTH_ROW_LABELS_ID);
    if (!labels)
        return;
    DC_HANDLE dc = Get_DC(labels);
    if (!dc)
        return;
    // The label's own font has to be selected before measuring, or the metrics would describe the
    // device context's default font. The old font goes back before the context is released.
    FONT_HANDLE font = reinterpret_cast<FONT_HANDLE>(Send_Message(labels, WM_GETFONT, 0, 0));
    FONT_HANDLE old = font ? Select_Font(dc, font) : nullptr;
    TEXT_METRICS metrics{};
    bool measured = Get_Text_Metrics(dc, &metrics);
    if (old)
        Select_Font(dc, old);
    Release_DC(labels, dc);
    // The distance from one text line to the next: a height of 16 with an external leading of 1
    // makes rows of 17.
    int line = metrics.height + metrics.external_leading;
    if (!measured || line <= 0)
        return;
    // A label line beside each row: the rows as high as the label's lines.
    for (int id : {DEPTH_STARTERS_ID, DEPTH_RESERVES_ID})
        if (Get_Dlg_Item(dialog, id))
            Send_Dlg_Item_Message(dialog, id, LB_SETITEMHEIGHT, 0, static_cast<LPARAM>(line));
}

void Paint_Depth_Chart_Helmet(WINDOW_HANDLE dialog) {
    // The helmet's path is worked out from the viewed team while painting, so after a team change
    // this area has to be drawn again.
    if (WINDOW_HANDLE helmet = Get_Dlg_Item(dialog, DEPTH_HELMET_ID))
        Redraw_Child_Rect(dialog, helmet);
}

bool Handle_Depth_Chart_Look(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    switch (message) {
    case WM_MEASUREITEM: *result = Measure_List_Item(dialog, reinterpret_cast<MEASURE_ITEM_RECORD*>(lparam)); return true;
    case WM_DRAWITEM:
        // The team selector is the one control drawn here. A WM_DRAWITEM for another control is
        // reported as not handled.
        if (wparam != static_cast<WPARAM>(TEAM_SELECTOR_ID))
            return false;
        *result = Draw_Team_Combo_Item(reinterpret_cast<const DRAW_ITEM_RECORD*>(lparam));
        return true;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        *result = reinterpret_cast<LRESULT>(Handle_Dialog_Ctl_Color(message, dialog, reinterpret_cast<WINDOW_HANDLE>(lparam),
                                                                    reinterpret_cast<DC_HANDLE>(wparam)));
        return true;
    }
    return false;
}

int Get_Depth_Selected_Row(WINDOW_HANDLE dialog, int list_id) {
    return static_cast<int>(Send_Dlg_Item_Message(dialog, list_id, LB_GETCURSEL, 0, 0));
}

int Get_Depth_Selector_Team(WINDOW_HANDLE dialog) {
    LRESULT at = Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, CB_GETCURSEL, 0, 0);
    // A negative result means that no row is chosen, so there is no item data to ask for.
    if (at < 0)
        return -1;
    // The item data holds the team number plus 1000, so 1012 is team 12. Reading it instead of the
    // row number keeps the result independent of the order of the teams in the list.
    return static_cast<int>(Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, CB_GETITEMDATA, static_cast<WPARAM>(at), 0)) -
           1000;
}

void Fill_Depth_Page_List(WINDOW_HANDLE dialog, int which, int unit) {
    int id = which == 0 ? DEPTH_STARTERS_ID : DEPTH_RESERVES_ID;
    // Read before the reset, which clears the selection along with the rows.
    int selected = Get_Depth_Selected_Row(dialog, id);
    Send_Dlg_Item_Message(dialog, id, LB_RESETCONTENT, 0, 0);
    // A copy is scaled, so the constants stay unscaled for the next fill.
    int stops[4] = {LIST_TAB_STOPS[0], LIST_TAB_STOPS[1], LIST_TAB_STOPS[2], LIST_TAB_STOPS[3]};
    if (DIALOG_SCALE)
        Scale_Column_Widths(stops, 4);
    Send_Dlg_Item_Message(dialog, id, LB_SETTABSTOPS, 4, reinterpret_cast<LPARAM>(stops));
    int team = Viewed();
    char line[DEPTH_LINE_SIZE];
    // Rows are added without gaps until the slot function returns a negative value. List row n
    // therefore stands for the slot that the same function gives for n, and the commands rely on
    // that when they turn a selection back into a player.
    for (int row = 0;; ++row) {
        int slot = unit == 0 ? Get_Offense_Row_Slot(team, which, row) : Get_Defense_Row_Slot(team, which, row);
        if (slot < 0)
            break;
        if (unit == 0)
            Format_Depth_Chart_Line(team, slot, line);
        else
            Format_Defense_List_Line(team, slot, line);
        Send_Dlg_Item_Message(dialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
    // The row number is restored, not the player. If row 5 was selected and five rows remain,
    // nothing is selected.
    if (selected >= 0 && selected < Item_Count(dialog, id))
        Select_Row(dialog, id, selected);
}

// Works from the lists as they are now filled and selected, so it has to run after a refill or a
// change of selection.
void Show_Depth_Page_Buttons(WINDOW_HANDLE dialog, int unit) {
    int team = Viewed();
    bool editable = Can_Edit_Depth_Chart(team);
    struct {
        int list, up, down, scouting;
    } const lists[2] = {{DEPTH_STARTERS_ID, DEPTH_STARTER_UP_ID, DEPTH_STARTER_DOWN_ID, DEPTH_STARTER_SCOUTING_ID},
                        {DEPTH_RESERVES_ID, DEPTH_RESERVE_UP_ID, DEPTH_RESERVE_DOWN_ID, DEPTH_RESERVE_SCOUTING_ID}};
    int selected[2];
    for (int which = 0; which < 2; ++which) {
        int row = Get_Depth_Selected_Row(dialog, lists[which].list);
        int count = Item_Count(dialog, lists[which].list);
        selected[which] = row;
        // With no selection row is -1 and the three buttons go off. In a list of eleven, row 0 can
        // only go down and row 10 only up. Scouting needs a row but no right to edit.
        Enable(dialog, lists[which].up, editable && row > 0);
        Enable(dialog, lists[which].down, editable && row >= 0 && row < count - 1);
        Enable(dialog, lists[which].scouting, row >= 0);
    }
    Enable(dialog, DEPTH_SWAP_ID, editable && selected[0] >= 0 && selected[1] >= 0);
    bool valid = team >= 0 && team < TOTAL_NUMBER_OF_TEAMS;
    int players = valid ? Get_Number_Of_Players(static_cast<TNUM>(team)) : 0;
    // Release applies to the reserve list alone and needs more players than the floor: with a
    // floor of 51, a team of 52 may release one and a team of 51 may not.
    Enable(dialog, DEPTH_RELEASE_ID, editable && selected[1] >= 0 && players > Get_Release_Floor(team));
    // Auto-Sort needs enough players of the unit to fill its eleven starting places.
    Enable(dialog, DEPTH_AUTO_SORT_ID, editable && valid && Count_Unit_Players(static_cast<TNUM>(team), unit) >= 11);
    if (Season_Is_Over())
        Set_Dlg_Item_Text(dialog, DEPTH_INFO_ID,
                          editable ? "\nNames in parentheses indicate expiring contracts\n\nClick 'Scouting' to negotiate"
                                   : "\nNames in parentheses indicate expiring contracts");
}

void Leave_Depth_Chart(WINDOW_HANDLE dialog, int help_id, const char* warning, int next) {
    // The warning doesn't hold the user back: whichever button is pressed, the dialog goes on to
    // close.
    if (warning && User_Message_Dialog("Warning: Position Mismatch", warning, nullptr, "OK", "Tell me more", nullptr) ==
                       7)
        Show_Help(help_id);
    // Read before End_Dialog, while the dialog still has its parent.
    WINDOW_HANDLE owner = Get_Parent(dialog);
    End_Dialog(dialog, 1);
    if (next) {
        // The next dialog is opened from within this one's message handling, so this one is hidden
        // first and its owner, or the main window, becomes the parent.
        Show_Window(dialog, SW_HIDE);
        Show_Dialog(owner ? owner : Get_Main_Window(), next);
    }
}

// The title, compared without regard to case, selects which fill routines run. With another title,
// or null, just the window title, the helmet and the layout are refreshed.
int Show_Depth_Chart_Page(WINDOW_HANDLE dialog, DEPTH_LAYOUT* layout, const char* title) {
    Set_Window_Text(dialog, title ? title : "");
    Set_Team_Window_Title(dialog);
    if (title && strcasecmp(title, "Offense") == 0) {
        Fill_Depth_Chart_Lists(dialog);
        Fill_Run_Pass_Balance_Combo(dialog);
        Show_Offense_Position_Labels(dialog);
        Fill_Starting_Personnel_Combo(dialog);
        Show_Offense_Info(dialog);
    } else if (title && strcasecmp(title, "Defense") == 0) {
        Fill_Defense_Lists(dialog);
        Show_Defense_Position_Labels(dialog);
        Fill_Defensive_Scheme_Combo(dialog);
        Show_Defense_Info(dialog);
    } else if (title && strcasecmp(title, "Special Teams") == 0) {
        Fill_Special_Teams_Lists(dialog);
        Show_Special_Teams_Buttons(dialog);
    }
    Paint_Depth_Chart_Helmet(dialog);
    if (layout)
        Apply_Depth_Layout(dialog, layout);
    return 1;
}

namespace {
void Move_Row(const DEPTH_PAGE* page, WINDOW_HANDLE dialog, int which, int step) {
    int team = Viewed();
    // Checked again here, so the rule doesn't depend on the buttons having been disabled.
    if (!Can_Edit_Depth_Chart(team))
        return;
    int id = which == 0 ? DEPTH_STARTERS_ID : DEPTH_RESERVES_ID;
    int row = Get_Depth_Selected_Row(dialog, id);
    int a = page->row_slot(team, which, row);
    // Past either end of the list the slot function gives a negative slot and nothing moves. The
    // two slots need not be neighbours, since the slot functions step over places without a player
    // of the unit.
    int b = page->row_slot(team, which, row + step);
    if (row < 0 || a < 0 || b < 0)
        return;
    Swap_Players(static_cast<TNUM>(team), static_cast<INDEX>(a), static_cast<TNUM>(team), static_cast<INDEX>(b));
    // The selection moves before the refill, which reads the current row and restores it. The mark
    // thus follows the moved player, and a second press moves him further.
    Select_Row(dialog, id, row + step);
    page->fill_list(dialog, which);
}

void Open_Row_Card(const DEPTH_PAGE* page, WINDOW_HANDLE dialog, int which) {
    int team = Viewed();
    // Without a selection the row is -1, which has no slot, so no card opens.
    int slot = page->row_slot(team, which, Get_Depth_Selected_Row(dialog, which == 0 ? DEPTH_STARTERS_ID : DEPTH_RESERVES_ID));
    if (slot < 0)
        return;
    Show_Player_Card(dialog, team, slot, nullptr);
    // A release on the card moves a reserve up into a starter's place: both lists change.
    if (Is_Window(dialog))
        page->fill_lists(dialog);
}

// The refresh goes by page->title and not by the page's function pointers, so a page's title has
// to be one that Show_Depth_Chart_Page compares with.
void Refresh_Page(const DEPTH_PAGE* page, WINDOW_HANDLE dialog) { Show_Depth_Chart_Page(dialog, page->layout, page->title); }

void Leave(const DEPTH_PAGE* page, WINDOW_HANDLE dialog, int next) {
    // The warning may point into this buffer, which stays alive until Leave_Depth_Chart has shown
    // it.
    char text[512];
    const char* warning = page->misfit_warning(Viewed(), text, sizeof text);
    Leave_Depth_Chart(dialog, page->dialog_id, warning, next);
}

// True when the command was handled and the control states are to be redone.
bool Run_Command(const DEPTH_PAGE* page, WINDOW_HANDLE dialog, int id, int code) {
    int team = Viewed();
    switch (id) {
    // OK leaves by way of the mismatch check, Cancel closes without it. Both return false, so
    // show_info isn't run on a closing dialog.
    case IDOK: Leave(page, dialog, 0); return false;
    case IDCANCEL: End_Dialog(dialog, 1); return false;
    case HELP: Show_Help(page->dialog_id); return true;
    case DEPTH_SWAP_ID: {
        if (!Can_Edit_Depth_Chart(team))
            return true;
        int a = page->row_slot(team, 0, Get_Depth_Selected_Row(dialog, DEPTH_STARTERS_ID));
        int b = page->row_slot(team, 1, Get_Depth_Selected_Row(dialog, DEPTH_RESERVES_ID));
        if (a < 0 || b < 0)
            return true;
        Swap_Players(static_cast<TNUM>(team), static_cast<INDEX>(a), static_cast<TNUM>(team), static_cast<INDEX>(b));
        // Cleared before the refill; otherwise the old row numbers would be restored and would
        // mark the players just exchanged.
        Select_Row(dialog, DEPTH_STARTERS_ID, -1);
        Select_Row(dialog, DEPTH_RESERVES_ID, -1);
        page->fill_lists(dialog);
        return true;
    }
    case DEPTH_STARTER_UP_ID: Move_Row(page, dialog, 0, -1); return true;
    case DEPTH_STARTER_DOWN_ID: Move_Row(page, dialog, 0, 1); return true;
    case DEPTH_RESERVE_UP_ID: Move_Row(page, dialog, 1, -1); return true;
    case DEPTH_RESERVE_DOWN_ID: Move_Row(page, dialog, 1, 1); return true;
    case DEPTH_STARTER_SCOUTING_ID: Open_Row_Card(page, dialog, 0); return true;
    case DEPTH_RESERVE_SCOUTING_ID: Open_Row_Card(page, dialog, 1); return true;
    case DEPTH_STARTERS_ID:
    case DEPTH_RESERVES_ID:
        // A double click opens the card, but other notifications count as handled too, so a plain
        // change of selection also has the control states redone.
        if (code == LBN_DBLCLK)
            Open_Row_Card(page, dialog, id == DEPTH_STARTERS_ID ? 0 : 1);
        return true;
    case DEPTH_RELEASE_ID: {
        if (!Can_Edit_Depth_Chart(team))
            return true;
        int row = Get_Depth_Selected_Row(dialog, DEPTH_RESERVES_ID);
        int slot = page->row_slot(team, 1, row);
        if (slot < 0 || Get_Number_Of_Players(static_cast<TNUM>(team)) <= Get_Release_Floor(team))
            return true;
        if (Confirm_Release_Player(team, slot)) {
            // Once the released player's row is gone, the same row number stands for the next
            // reserve. If his was the last row, nothing is selected.
            page->fill_list(dialog, 1);
            if (row < Item_Count(dialog, DEPTH_RESERVES_ID))
                Select_Row(dialog, DEPTH_RESERVES_ID, row);
        }
        return true;
    }
    case DEPTH_AUTO_SORT_ID:
        if (!Can_Edit_Depth_Chart(team))
            return true;
        Auto_Set_Unit_Depth_Chart(team, page->unit, 0);
        Sort_Unit_Reserves(team, page->unit);
        page->fill_lists(dialog);
        return true;
    case STAT_PERIOD_COMBO_ID:
        if (code == CBN_SELCHANGE) {
            int row = static_cast<int>(Send_Dlg_Item_Message(dialog, STAT_PERIOD_COMBO_ID, CB_GETCURSEL, 0, 0));
            // Stored before the refill, because the line formatting reads the statistics row back
            // from this preference.
            if (row >= 0)
                Set_User_Preference(PREFERENCE_STAT_PERIOD, row);
            page->fill_lists(dialog);
            Redraw_Window(dialog);
        } else if (code == CBN_CLOSEUP) {
            Redraw_Window(dialog);
        }
        return true;
    case TEAM_SELECTOR_ID:
        if (code == CBN_SELCHANGE) {
            int chosen = Get_Depth_Selector_Team(dialog);
            if (chosen >= 0) {
                // The viewed team must change first: the refresh passes no team along, and the
                // code here reads it through Viewed().
                Set_Viewed_Team(chosen);
                Refresh_Page(page, dialog);
            }
        } else if (code == CBN_CLOSEUP) {
            Redraw_Window(dialog);
        }
        return true;
    case DEPTH_VIEW_MY_TEAM_ID:
        Set_Viewed_Team(Get_Selected_Team());
        Refresh_Page(page, dialog);
        // The change came from a button and not from the selector, so the selector has to be
        // filled again to agree with it.
        Fill_Team_Selector(dialog);
        return true;
    default:
        // Reached just for ids without a case above, so a page can add commands of its own but
        // can't replace the shared ones.
        for (int i = 0; i < 2; ++i)
            if (id == page->leave_ids[i]) {
                Leave(page, dialog, page->leave_to[i]);
                return false;
            }
        return page->command && page->command(dialog, id, code);
    }
}
}  // namespace

LRESULT Depth_Page_Dialog(const DEPTH_PAGE* page, WINDOW_HANDLE dialog, unsigned message, WPARAM wparam,
                          LPARAM lparam) {
    LRESULT result = 0;
    if (Handle_Depth_Chart_Look(dialog, message, wparam, lparam, &result))
        return result;
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        // Needs the dialog font in place, since it measures the font of the label control.
        Match_Depth_Row_Heights(dialog);
        // Centring comes before the layout is opened, so a saved place overrides it.
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        // The row functions count on this order: offense from slot 0 and the defense right after
        // it. It has to be done before a list is filled.
        Sort_Roster_By_Unit(Viewed());
        Open_Depth_Layout(dialog, page->layout, page->rules, page->rule_count);
        Set_Window_Text(dialog, page->title);
        Set_Team_Window_Title(dialog);
        Fill_Team_Selector(dialog);
        Fill_Stat_Period_Combo(dialog);
        page->show_labels(dialog);
        page->fill_combos(dialog);
        page->show_info(dialog);
        page->fill_lists(dialog);
        // Repeated because the control states depend on the rows that fill_lists has just put in.
        page->show_info(dialog);
        return 1;
    }
    case WM_COMMAND: {
        int id = static_cast<int>(Low_Word(wparam));
        int code = static_cast<int>(High_Word(wparam));
        // A command such as the player card may have closed the dialog, so the window is checked
        // before its controls are touched.
        if (Run_Command(page, dialog, id, code) && Is_Window(dialog))
            page->show_info(dialog);
        return 1;
    }
    }
    return Handle_Depth_Layout_Message(dialog, page->layout, message, wparam, lparam) ? 1 : 0;
}
