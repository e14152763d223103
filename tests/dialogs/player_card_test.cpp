// Opening the player card: its player stored for the card and the notice for a player
// who is not there.
#include <gtest/gtest.h>

#include "dialogs/player_card.h"

#include <cstring>
#include <memory>

#include "platform/dialog.h"
#include "shell/listview.h"
#include "league/preferences.h"
#include "league/services.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/test_players.h"

namespace {
class Player_Card_Opening : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Set_Up_Player_League(2);
        Put_Player(1, 3, 77, 0);
        Clear_Headless_Messages();
        Set_User_Preference(PREFERENCE_CARD_TEAM, 9);
        Set_User_Preference(PREFERENCE_CARD_SLOT, 9);
    }
};
}  // namespace

TEST_F(Player_Card_Opening, StoresThePlayerAndWarnsOfAMissingOne) {
    struct Case {
        int team, slot;
        bool warned;
    } cases[] = {{1, 3, false}, {1, 4, true}, {40, 0, true}};
    for (const Case& c : cases) {
        Clear_Headless_Messages();
        Show_Player_Card(nullptr, c.team, c.slot, nullptr);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_TEAM), c.team);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_SLOT), c.slot);
        ASSERT_EQ(Get_Headless_Messages().size(), c.warned ? 1u : 0u) << c.team << "/" << c.slot;
        if (c.warned) {
            EXPECT_EQ(Get_Headless_Messages()[0].caption, "Scouting Error");
            EXPECT_EQ(Get_Headless_Messages()[0].text,
                      "Couldn't find: TEAM:" + std::to_string(c.team) + "  PLAYER:" + std::to_string(c.slot));
        }
    }
}

// From a list: the card of its selected row; nothing opens without one.
TEST_F(Player_Card_Opening, FromAListTakesItsSelectedRow) {
    static const DIALOG_ITEM items[] = {{1082, CONTROL_LIST_VIEW, "", 5, 5, 150, 60, 0}};
    static const DIALOG_TEMPLATE form = {602, "List", 160, 70, nullptr, 0, WS_CAPTION, items, 1};
    WINDOW_HANDLE dialog =
        Create_Dialog_Param(&form, nullptr, [](WINDOW_HANDLE, unsigned, WPARAM, LPARAM) -> LRESULT { return 0; }, 0);
    auto list = std::make_unique<LISTVIEW>();
    memset(list.get(), 0, sizeof *list);
    list->dialog = dialog;
    list->control = Get_Dlg_Item(dialog, 1082);
    Init_Listview(list.get());
    list->columns[0] = COLUMN_NAME;
    list->column_count = 1;
    Rebuild_Listview_Columns(list.get());
    Clear_Listview_Player_List(list.get());
    list->players[0] = 1 * 100 + 3;
    Fill_Listview_Rows(list.get(), nullptr);
    EXPECT_EQ(Show_Player_Card(dialog, 0, 0, list.get()), -1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_TEAM), 9);
    Select_Listview_Player(list->control, 1, 3);
    Show_Player_Card(dialog, 0, 0, list.get());
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_TEAM), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_SLOT), 3);
    EXPECT_TRUE(Get_Headless_Messages().empty());
    Destroy_Window(dialog);
}
