/*
 * Drives dialogs by sending them window messages and reads their controls back as strings.
 * Choose_Team finds its entry and hands over to Choose, while Click_Spin goes past the messages to
 * the Qt button inside the control's widget.
 */
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "league/team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/window_record.h"
#include "shell/dialog_common.h"

namespace dialog_driver {
void Press(WINDOW_HANDLE d, int id) { Send_Message(d, WM_COMMAND, Make_WParam(id, BN_CLICKED), 0); }

void Choose(WINDOW_HANDLE d, int id, int item) {
    Send_Dlg_Item_Message(d, id, CB_SETCURSEL, (WPARAM)item, 0);
    // In Win32, CB_SETCURSEL sends the parent no CBN_SELCHANGE, so the notification is sent by
    // hand, after the selection is in place.
    Send_Message(d, WM_COMMAND, Make_WParam(id, CBN_SELCHANGE), 0);
}

void Choose_Team(WINDOW_HANDLE d, int team) {
    int count = (int)Send_Dlg_Item_Message(d, TEAM_SELECTOR_ID, CB_GETCOUNT, 0, 0);
    for (int at = 0; at < count; ++at)
        if ((int)Send_Dlg_Item_Message(d, TEAM_SELECTOR_ID, CB_GETITEMDATA, (WPARAM)at, 0) == 1000 + team) {
            Choose(d, TEAM_SELECTOR_ID, at);
            return;
        }
    ADD_FAILURE() << "team " << team << " not listed";
}

std::string Text(WINDOW_HANDLE d, int id) {
    // Holds up to 1023 characters and the ending zero; longer texts come back cut.
    char text[1024] = "";
    Get_Dlg_Item_Text(d, id, text, (int)sizeof text);
    return text;
}

std::string Selected(WINDOW_HANDLE d, int id) {
    int at = (int)Send_Dlg_Item_Message(d, id, CB_GETCURSEL, 0, 0);
    char text[256] = "";
    if (at >= 0)
        Send_Dlg_Item_Message(d, id, CB_GETLBTEXT, (WPARAM)at, (LPARAM)text);
    return text;
}

bool Enabled(WINDOW_HANDLE d, int id) { return Is_Window_Enabled(Get_Dlg_Item(d, id)); }

std::string Team_String(int team, int index) {
    char text[64] = "";
    Get_Team_String(text, team, index);
    return text;
}

void Click_Spin(WINDOW_HANDLE d, int id, bool up) {
    Window_Record* r = Find_Window_Record(Get_Dlg_Item(d, id));
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
    // failure.
    ASSERT_TRUE(r && r->widget);
    auto* arrow = r->widget->findChild<QToolButton*>(up ? QStringLiteral("up") : QStringLiteral("down"));
    ASSERT_TRUE(arrow);
    arrow->click();
}
}  // namespace dialog_driver
