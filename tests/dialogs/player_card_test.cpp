// Opening the player card: its player stored for the card and the notice for a player
// who is not there.
#include <gtest/gtest.h>

#include "dialogs/player_card.h"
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
