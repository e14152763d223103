// Opening the player card: its player stored for the card and the notice for a player
// who is not there.
#include <gtest/gtest.h>

#include "dialogs/player_card.h"

#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dialogs/contract_offer.h"
#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "import/download_sites.h"
#include "import/downloaded_images.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "news/news_tokens.h"
#include "news/player_evaluation.h"
#include "platform/images.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/messages.h"
#include "platform/window/shell_open.h"
#include "players/injuries.h"
#include "reports/encyclopedia_export.h"
#include "reports/export_settings.h"
#include "reports/template_engine.h"
#include "shell/dialog_table.h"
#include "shell/listview.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"
#include "tools/offscreen_main_window.h"

namespace {
// A dialog holding one list view of player names, empty, as the card's owner list.
std::unique_ptr<LISTVIEW> Make_Name_List(int template_id) {
    // The id 1082 ties the pieces together: Get_Dlg_Item finds the control by it below. The array
    // holds one item, matching the count of 1 that closes the template.
    static const DIALOG_ITEM items[] = {{1082, CONTROL_LIST_VIEW, "", 5, 5, 150, 60, 0}};
    const DIALOG_TEMPLATE form = {template_id, "List", 160, 70, nullptr, 0, WS_CAPTION, items, 1};
    // The procedure answers 0 to every message, so the dialog has no behaviour of its own; the
    // list view and its enabled state are what the tests look at.
    WINDOW_HANDLE dialog =
        Create_Dialog_Param(&form, nullptr, [](WINDOW_HANDLE, unsigned, WPARAM, LPARAM) -> LRESULT { return 0; }, 0);
    auto list = std::make_unique<LISTVIEW>();
    // Zeroed before any field is set, so whatever is not filled in below starts as zero or null.
    // Clearing it later would wipe the dialog and control handles.
    memset(list.get(), 0, sizeof *list);
    list->dialog = dialog;
    list->control = Get_Dlg_Item(dialog, 1082);
    Init_Listview(list.get());
    // The column and the count are set before the rebuild, which works from the structure it is
    // handed.
    list->columns[0] = COLUMN_NAME;
    list->column_count = 1;
    Rebuild_Listview_Columns(list.get());
    Clear_Listview_Player_List(list.get());
    // The caller owns the structure, but the dialog is a window of its own: the tests keep
    // list->dialog and destroy it themselves at their end.
    return list;
}

// Two teams with one player, identifier 77, in slot 3 of team 1. The stored team and slot start at
// 9, which is no player used here, so a test can tell a card that stored its player from one that
// left the preferences alone.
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
    // A player who is there, an empty slot beside him, and a team number far past the two clubs of
    // this league.
    struct Case {
        int team, slot;
        bool warned;
    } cases[] = {{1, 3, false}, {1, 4, true}, {40, 0, true}};
    for (const Case& c : cases) {
        Clear_Headless_Messages();
        // Preference 6 is 12 on the second page of the statistics. Starting from there makes the 0
        // read inside the card proof that opening resets it.
        Set_User_Preference(6, 12);
        // The script has to be registered before the card is shown: it runs while the card is
        // open, and its End_Dialog is what lets Show_Player_Card return to the checks below.
        Script_Dialog(PLAYER_CARD_DIALOG_ID, [](WINDOW_HANDLE card) {
            EXPECT_EQ(Get_User_Preference(6), 0) << "a card opens on its first page";
            End_Dialog(card, 1);
        });
        Show_Player_Card(nullptr, c.team, c.slot, nullptr);
        // The team and slot asked for are stored for a missing player too: after the case 40/0 the
        // preferences read 40 and 0, and the notice names the same pair.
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
// Opening purges the player's empty season lines; Help opens the card's page; the card's
// background is let go once it closes.
TEST_F(Player_Card_Opening, PurgesEmptyLinesOpensHelpAndLetsTheBackgroundGo) {
    // The count of 1 is asserted first, so the 0 seen inside the card can only come from the purge
    // and not from a line that was never made.
    int line = Get_Or_Create_Season_Line(1, 3, 2019, 1);
    ASSERT_EQ(Count_Player_Season_Lines(1, 3), 1);
    Universe.season_lines[line].year = 0;   // a line left empty
    // Dropped here so that the single recorded opening counted below belongs to this card's Help
    // button.
    Clear_Recorded_Shell_Opens();
    Script_Dialog(PLAYER_CARD_DIALOG_ID, [](WINDOW_HANDLE card) {
        EXPECT_EQ(Count_Player_Season_Lines(1, 3), 0);
        // A name is written straight into the image slot to stand for a loaded background. The
        // empty name after Show_Player_Card returns then shows that closing the card released the
        // slot.
        safe_strncpy(WINDOW_SLOT.name, "skins\\ice\\dialogs\\scouting\\scouting-qb.jpg", IMAGE_NAME_SIZE);
        // Command 9 is the Help button. The message is sent, not posted, so the help page has been
        // asked for by the time End_Dialog runs.
        Send_Message(card, WM_COMMAND, Make_WParam(9, BN_CLICKED), 0);
        End_Dialog(card, 1);
    });
    Show_Player_Card(nullptr, 1, 3, nullptr);
    ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
    const std::string& help = Get_Recorded_Shell_Opens()[0];
    // The last 18 characters are exactly "/Help/scouting.htm"; what stands before them depends on
    // the folder the test runs in.
    EXPECT_EQ(help.substr(help.size() - 18), "/Help/scouting.htm") << help;
    EXPECT_STREQ(WINDOW_SLOT.name, "");
}

TEST_F(Player_Card_Opening, FromAListTakesItsSelectedRow) {
    auto list = Make_Name_List(602);
    WINDOW_HANDLE dialog = list->dialog;
    // A list entry packs team and slot as team * 100 + slot, so 103 is slot 3 of team 1.
    list->players[0] = 1 * 100 + 3;
    Fill_Listview_Rows(list.get(), nullptr);
    // With a list given and no row selected the call answers -1 and stores nothing: the team is
    // still the 9 of SetUp, not the 0 passed as an argument.
    EXPECT_EQ(Show_Player_Card(dialog, 0, 0, list.get()), -1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_TEAM), 9);
    Select_Listview_Player(list->control, 1, 3);
    Script_Dialog(PLAYER_CARD_DIALOG_ID, [dialog](WINDOW_HANDLE card) {
        // The owner is disabled while the card is up and enabled again once it closes, as with any
        // modal dialog.
        EXPECT_FALSE(Is_Window_Enabled(dialog)) << "the owner waits";
        End_Dialog(card, 1);
    });
    // The team and slot arguments are 0 and 0, yet 1 and 3 are stored: with a list given, its
    // selected row decides.
    Show_Player_Card(dialog, 0, 0, list.get());
    EXPECT_TRUE(Is_Window_Enabled(dialog));
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_TEAM), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_SLOT), 3);
    EXPECT_TRUE(Get_Headless_Messages().empty());
    Destroy_Window(dialog);
}

namespace {
// Rules that can be asked without opening a card: names, notes, buttons, photo choice and
// stepping. Four clubs are set up afresh for each test and each test puts in the players it needs.
class Player_Card_Rules : public ::testing::Test {
protected:
    void SetUp() override { Set_Up_Player_League(4); }
};
}  // namespace

TEST_F(Player_Card_Rules, NameIsShortenedFromTwentyTwoCharacters) {
    Put_Player(0, 0, 1, POS_QB);
    char name[64];
    // The count includes the blank. Nine letters, a blank and eleven make 21, which is shown
    // whole; one letter more in the first name makes 22, and the first name shrinks to its initial
    // and a point.
    for (auto [first, last, shown] :
         {std::tuple{"Abcdefghi", "Jklmnopqrst", "Abcdefghi Jklmnopqrst"}, {"Abcdefghij", "Jklmnopqrst", "A. Jklmnopqrst"}}) {
        Set_Player_First_Name(0, 0, first);
        Set_Player_Last_Name(0, 0, last);
        Get_Player_Card_Name(0, 0, name);
        EXPECT_STREQ(name, shown);
    }
}

TEST_F(Player_Card_Rules, RatingsNoteBySpreadModeAndPosition) {
    Put_Player(0, 0, 1, POS_G);
    char note[64];
    // The margin shown is the factor / 50 + 1 in whole numbers: 125 / 50 is 2, so the note says 3.
    // The byte B1 is the plus-minus sign in the Windows character set, and the blank after it also
    // ends the hex escape before the digit.
    Set_User_Preference(PREFERENCE_SCOUTING_FACTOR, 125);
    ASSERT_TRUE(Get_Player_Card_Note(0, 0, note));
    EXPECT_STREQ(note, "Ratings are \xB1 3\n");
    // A factor of 0 means none has been worked out yet. Asking for the note works one out and
    // stores it, so the preference is read after the call, and the note has to agree with the
    // stored value.
    Set_User_Preference(PREFERENCE_SCOUTING_FACTOR, 0);
    ASSERT_TRUE(Get_Player_Card_Note(0, 0, note));
    int spread = Get_User_Preference(PREFERENCE_SCOUTING_FACTOR);
    EXPECT_GE(spread, 1) << "worked out and kept";
    EXPECT_EQ(std::string(note), "Ratings are \xB1 " + std::to_string(spread / 50 + 1) + "\n");
    // Perfect Scouting brings the margin down to 1 whatever factor is stored, and adds a second
    // line saying why.
    Set_User_Preference(PREFERENCE_PERFECT_SCOUTING, 1);
    Get_Player_Card_Note(0, 0, note);
    EXPECT_STREQ(note, "Ratings are \xB1 1\n(Perfect Scouting)");
    // Perfect Scouting is still on here, so this also settles which one is named when both are
    // set: Commissioner Mode.
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    Get_Player_Card_Note(0, 0, note);
    EXPECT_STREQ(note, "Ratings are \xB1 1\n(Commissioner Mode)");
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    Set_User_Preference(PREFERENCE_PERFECT_SCOUTING, 0);
    // The return value says whether the note is drawn, and it follows the position alone.
    // Quarterbacks and receivers go without it, as a plain position or as an expanded one such as
    // 15. The values 60 and -1 fix the answer for numbers outside the positions: drawn for the
    // high one, not for the negative one.
    struct Case {
        int position;
        bool drawn;
    } cases[] = {{POS_QB, false}, {POS_WR, false}, {POS_T, true}, {POS_CB, true}, {POS_K, true}, {POS_P, true},
                 {60, true},      {15, false} /* WR1 */, {21, true} /* LT */, {-1, false}};
    for (const Case& c : cases) {
        Set_Player_Vital_Stat(0, 0, VITAL_POSITION, c.position);
        EXPECT_EQ(Get_Player_Card_Note(0, 0, note), c.drawn) << c.position;
    }
}

// A holdout or a demand above his salary opens talks; his salary and bonus are as before.
TEST_F(Player_Card_Rules, NegotiationKeepsTheContractFigures) {
    Put_Player(0, 0, 1, POS_QB);
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT, 3);
    Set_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS, 77);
    // With three years left, a salary of 1 lies below any demand and talks open; 2000000 is enough
    // to keep them shut. The salary and bonus are read back after each call because the question
    // must not leave its own figures in the contract.
    for (auto [salary, expected] : {std::pair{1, 1}, {2000000, 0}}) {
        Set_Player_Vital_Stat(0, 0, VITAL_SALARY, salary);
        EXPECT_EQ(Can_Negotiate_Contract(0, 0), expected) << salary;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SALARY), salary);
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS), 77);
    }
    // The salary is still the 2000000 of the last pass, which alone gave 0, so the 1 below is owed
    // to the holdout.
    Set_Player_Vital_Stat(0, 0, VITAL_INJURY, INJURY_HOLDOUT);
    Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_OUT, 3);
    EXPECT_EQ(Can_Negotiate_Contract(0, 0), 1);
}

// Without a list: slots wrap within a team; the draft pools pass to the next (or previous)
// pool that holds players; nowhere to go leaves the card where it is.
TEST_F(Player_Card_Rules, NextAndPreviousWithoutAList) {
    // Pool 38 gets slots 0 to 2 and pool 40 slots 0 and 1, while 39 between them stays empty and
    // has to be passed over.
    for (int s = 0; s < 3; ++s)
        Put_Player(38, s, 100 + s, POS_WR);
    for (int s = 0; s < 2; ++s)
        Put_Player(40, s, 200 + s, POS_WR);
    for (int s = 0; s < 4; ++s)
        Put_Player(1, s, 300 + s, POS_WR);
    // Forward from the last of pool 38 (slot 2) skips 39 and lands on 40:0; forward from 40:1
    // comes round to 38:0. Backward enters a pool at its last player: 38:0 goes to 40:1, and 40:0
    // to 38:2. Team 1 is a club, so slot 3 wraps to 0 and 0 to 3 without leaving it.
    struct Case {
        int direction, team, slot, new_team, new_slot;
    } cases[] = {{1, 38, 2, 40, 0},  {1, 40, 1, 38, 0}, {-1, 38, 0, 40, 1}, {-1, 40, 0, 38, 2}, {1, 38, 0, 38, 1},
                 {1, 1, 3, 1, 0},    {-1, 1, 0, 1, 3},  {1, 1, 1, 1, 2}};
    for (const Case& c : cases) {
        // Step_Card_Player changes both values in place, so each case works on copies and keeps
        // its starting point for the failure text.
        int team = c.team, slot = c.slot;
        EXPECT_TRUE(Step_Card_Player(c.direction, &team, &slot)) << c.team << ":" << c.slot;
        EXPECT_EQ(team, c.new_team) << c.direction << " from " << c.team << ":" << c.slot;
        EXPECT_EQ(slot, c.new_slot) << c.direction << " from " << c.team << ":" << c.slot;
    }
    // The pools are emptied again so that the second half has no pool holding anyone to move to.
    for (int s = 0; s < 3; ++s)
        Clear_Player(38, (INDEX)s);
    for (int s = 0; s < 2; ++s)
        Clear_Player(40, (INDEX)s);
    // An empty pool, a club without players and a team number past them all: the step answers
    // false and must leave team and slot exactly as they came in.
    for (auto [direction, team] : {std::pair{1, 39}, {-1, 39}, {1, 2}, {-1, 2}, {1, 60}}) {
        int t = team, slot = 0;
        EXPECT_FALSE(Step_Card_Player(direction, &t, &slot)) << team;
        EXPECT_EQ(t, team);
        EXPECT_EQ(slot, 0);
    }
}

TEST_F(Player_Card_Rules, ButtonsByState) {
    Put_Player(0, 0, 1, POS_QB);
    Put_Player(1, 0, 2, POS_QB);
    Put_Player(FREE_AGENT_TEAM, 0, 3, POS_QB);
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    // A salary of 1 with three years left is a contract that can be negotiated, which is what
    // makes the button live for the user's own player.
    Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 1);
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT, 3);
    // The action follows the state in order: Commissioner Mode gives "&Edit Player" whoever the
    // player is, even during a fantasy draft; the draft alone gives "&Draft Player"; otherwise the
    // user's own players and free agents are negotiated with and another club's are gone after.
    // Release needs a player on a club and no draft running, and without Commissioner Mode he has
    // to be the user's own.
    struct Case {
        int commissioner, fantasy, team;
        const char* action;
        bool action_enabled, release_enabled;
    } cases[] = {
        {0, 0, 0, "&Negotiate", true, true},       {0, 0, FREE_AGENT_TEAM, "&Negotiate", true, false},
        {0, 0, 1, "&Go Get", true, false},         {1, 0, 1, "&Edit Player", true, true},
        {1, 0, FREE_AGENT_TEAM, "&Edit Player", true, false}, {1, 1, 0, "&Edit Player", true, false},
        {0, 1, 1, "&Draft Player", false, false},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, c.commissioner);
        Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, c.fantasy);
        CARD_BUTTONS b = Get_Player_Card_Buttons((TNUM)c.team, 0);
        EXPECT_STREQ(b.action, c.action) << c.commissioner << c.fantasy << " team " << c.team;
        EXPECT_EQ(b.action_enabled, c.action_enabled) << c.action << " team " << c.team;
        EXPECT_EQ(b.release_enabled, c.release_enabled) << c.action << " team " << c.team;
    }
    // The last case left the fantasy draft on and Commissioner Mode off. There the player could
    // not be drafted; with NO_TEAM as his destination he is still to be had, and the button comes
    // alive.
    Set_Player_Vital_Stat(1, 0, VITAL_DESTINATION_TEAM, NO_TEAM);
    EXPECT_TRUE(Get_Player_Card_Buttons(1, 0).action_enabled);
    // Both switches are put back so that neither stays on after this test.
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
}

// The photo chain over scratch files: his identifier, his name without points, with "_"
// for blanks (not when vital 18 is 256), his team's downloaded logo, the stock picture.
TEST_F(Player_Card_Rules, PhotoChain) {
    // The photo and logo names are relative, so the whole chain is looked up under this scratch
    // folder.
    Scoped_Work_Dir dir;
    std::filesystem::create_directories(dir.Path() / "photos");
    std::filesystem::create_directories(dir.Path() / "Logos/Downloads");
    Put_Player(0, 0, 1, POS_WR);
    Set_Player_Database_ID(0, 0, "abelzz01");
    Set_Player_First_Name(0, 0, "J.J.");
    Set_Player_Last_Name(0, 0, "Abel Jr");
    Set_Team_String("ABC", 0, 0);
    // A start year of 2019 and season index 0 make the year in the logo's file name, ABC-2019.png.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    // The files hold a single letter and are no images: the choice goes by a file being there, not
    // by whether it can be read.
    auto touch = [&](const std::string& name) { Write_Whole_File(dir.File(name), "x"); };
    auto chosen = [] { return std::string(Choose_Player_Photo(0, 0).file); };
    EXPECT_EQ(Choose_Player_Photo(0, 0).kind, CARD_PHOTO_NONE);
    // The files are added from the last resort upwards. Each new one has to take over from the one
    // chosen before it, which proves the order of the chain step by step.
    touch("photos/WR.jpg");
    EXPECT_EQ(chosen(), "photos/WR.jpg");
    EXPECT_EQ(Choose_Player_Photo(0, 0).kind, CARD_PHOTO_STOCK);
    touch("Logos/Downloads/ABC-2019.png");
    EXPECT_EQ(Choose_Player_Photo(0, 0).kind, CARD_PHOTO_LOGO);
    // "J.J." loses its points and each blank becomes "_", so J.J. Abel Jr is looked for as
    // JJ_Abel_Jr. Further down the spelling with blanks is added and wins over this one.
    touch("photos/JJ_Abel_Jr.jpg");
    EXPECT_EQ(chosen(), "photos/JJ_Abel_Jr.jpg");
    // The file found by name is still there, so falling back to the logo shows that 256 switches
    // the search by name off altogether.
    Set_Player_Vital_Stat(0, 0, VITAL_PHOTO_NAMING, 256);
    EXPECT_EQ(Choose_Player_Photo(0, 0).kind, CARD_PHOTO_LOGO) << "no search by name";
    Set_Player_Vital_Stat(0, 0, VITAL_PHOTO_NAMING, 0);
    touch("photos/JJ Abel Jr.jpg");
    EXPECT_EQ(chosen(), "photos/JJ Abel Jr.jpg");
    touch("photos/abelzz01.jpg");
    EXPECT_EQ(chosen(), "photos/abelzz01.jpg");
    Set_Player_Database_ID(0, 0, "../abelzz01");
    EXPECT_EQ(chosen(), "photos/JJ Abel Jr.jpg") << "an identifier that is no plain name";
    // Every other source is closed for this check: the identifier is unusable, the search by name
    // is off and the logo is removed. WR.jpg is still in the folder but does not serve position
    // 20.
    Set_Player_Vital_Stat(0, 0, VITAL_POSITION, 20);
    Set_Player_Vital_Stat(0, 0, VITAL_PHOTO_NAMING, 256);
    std::filesystem::remove(dir.Path() / "Logos/Downloads/ABC-2019.png");
    EXPECT_EQ(Choose_Player_Photo(0, 0).kind, CARD_PHOTO_NONE) << "no stock picture past P";
}

TEST_F(Player_Card_Rules, HeaderTeamText) {
    Put_Player(0, 0, 1, POS_QB);
    Put_Player(FREE_AGENT_TEAM, 0, 2, POS_QB);
    Put_Player(39, 0, 3, POS_QB);
    Set_Team_String("Hawks", 0, 2);
    Set_Team_String("Owls", 2, 2);
    char text[64];
    COLORREF colour;
    // A club gives its name, the free agents' team a fixed text, and team 39, a draft pool,
    // nothing at all.
    struct Case {
        int team;
        const char* text;
    } cases[] = {{0, "Hawks"}, {FREE_AGENT_TEAM, "Free Agent"}, {39, ""}};
    for (const Case& c : cases) {
        Get_Player_Card_Team_Text((TNUM)c.team, 0, text, &colour);
        EXPECT_STREQ(text, c.text);
    }
    // During a fantasy draft the header follows the player's destination and not the club whose
    // roster he sits on: he is in team 0 throughout, yet reads "UNDRAFTED" and then "Owls", the
    // name of team 2.
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    Set_Player_Vital_Stat(0, 0, VITAL_DESTINATION_TEAM, NO_TEAM);
    Get_Player_Card_Team_Text(0, 0, text, &colour);
    EXPECT_STREQ(text, "UNDRAFTED");
    Set_Player_Vital_Stat(0, 0, VITAL_DESTINATION_TEAM, 2);
    Get_Player_Card_Team_Text(0, 0, text, &colour);
    EXPECT_STREQ(text, "Owls");
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
}

namespace {
// Four clubs with team 0 run by the user, for tests that click about in an open card. A test shows
// the card from a script, acts on it through Click or mouse messages, and reads the outcome from
// the preferences, the recorded messages and the league.
class Player_Card_Window : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Set_Up_Player_League(4);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_Season_Calendar_Value(0, 17);
        Clear_Headless_Messages();
    }
    void TearDown() override {
        // One test makes dialog 132 answer 1; the answer goes back to 0 here so that it does not
        // reach the next test.
        Set_Dialog_Not_Built_Answer(132, 0);
        Window_Test::TearDown();
    }
    // Sends the command a pressed button sends. Send_Message returns after the card has handled
    // it, so a check on the next line already sees the result.
    static void Click(WINDOW_HANDLE card, int id) { Send_Message(card, WM_COMMAND, Make_WParam(id, BN_CLICKED), 0); }
};
}  // namespace

// Outside the trading window the action is refused with the week limit and the card
// stays; a declined offer leaves the player's contract as it was; a full roster refuses a
// free agent before any offer is made.
TEST_F(Player_Card_Window, ActionsOutsideTheWindowDeclinedOffersAndAFullRoster) {
    Put_Player(1, 0, 10, POS_QB);
    Put_Player(FREE_AGENT_TEAM, 0, 11, POS_QB);
    Put_Player(0, 0, 12, POS_QB);
    // One week past the limit of 12 that both refusals quote.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 13);
    struct Case {
        int team;
        const char* refusal;
    } cases[] = {{1, "No trades are allowed after week 12 of the season."},
                 {FREE_AGENT_TEAM, "Free agent signings are not allowed after week 12 of the season."}};
    for (const Case& c : cases) {
        Clear_Headless_Messages();
        Script_Dialog(PLAYER_CARD_DIALOG_ID, [](WINDOW_HANDLE card) {
            Click(card, 1216);
            EXPECT_TRUE(Is_Window(card)) << "the card stays";
            End_Dialog(card, 1);
        });
        Show_Player_Card(nullptr, c.team, 0, nullptr);
        ASSERT_EQ(Get_Headless_Messages().size(), 1u) << c.team;
        EXPECT_EQ(Get_Headless_Messages()[0].text, c.refusal);
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Trading Deadline");
    }

    // The user's own player: the offer (not written yet) answers 0, so nothing changes.
    Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 1);
    // The four contract figures all differ, so one written into another's place would show as well
    // as one that was lost.
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT, 2);
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_LENGTH, 3);
    Set_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS, 44);
    Script_Dialog(PLAYER_CARD_DIALOG_ID, [](WINDOW_HANDLE card) {
        Click(card, 1216);
        End_Dialog(card, 1);
    });
    Show_Player_Card(nullptr, 0, 0, nullptr);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SALARY), 1);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT), 2);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CONTRACT_LENGTH), 3);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS), 44);

    // A full roster: the warning and no offer, however the offer would answer.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 2);
    // Slot 0 is already taken by player 12, so filling from slot 1 brings the roster to exactly
    // PLAYERS_PER_TEAM. The week was set back to 2 first, or the deadline would refuse the signing
    // before the roster was looked at.
    for (int s = 1; s < PLAYERS_PER_TEAM; ++s)
        Put_Player(0, s, 100 + s, POS_WR);
    // The answer is 1, so an offer that did get through would not be turned down; the single
    // message and the free agent still in his slot show that the roster check comes first.
    Set_Dialog_Not_Built_Answer(132, 1);
    Clear_Headless_Messages();
    Script_Dialog(PLAYER_CARD_DIALOG_ID, [](WINDOW_HANDLE card) {
        Click(card, 1216);
        End_Dialog(card, 1);
    });
    Show_Player_Card(nullptr, FREE_AGENT_TEAM, 0, nullptr);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u) << Get_Headless_Messages()[0].text;
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Too Many Players");
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_TEAM, 0), 11) << "he stays a free agent";
}

// A signed free agent joins the user's team with a line of this season, and the card
// follows him there.
TEST_F(Player_Card_Window, ASignedFreeAgentJoinsAndTheCardFollows) {
    Put_Player(0, 0, 12, POS_QB);
    Put_Player(FREE_AGENT_TEAM, 0, 11, POS_QB);
    // The offer is put only with the game's window up; the user accepts it.
    Register_Window_Class({"CardTestMain", 0, Def_Window_Proc, 0, nullptr});
    WINDOW_HANDLE main = Create_Window("CardTestMain", "main", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 676, nullptr, 0, nullptr);
    Set_Main_Window(main);
    // Both scripts are registered before the card opens. The offer comes up inside the card's own
    // script, during the Click, and is accepted there before Click returns.
    Script_Dialog(CONTRACT_OFFER_DIALOG_ID, [](WINDOW_HANDLE offer) { End_Dialog(offer, CONTRACT_ACCEPTED); });
    Script_Dialog(PLAYER_CARD_DIALOG_ID, [](WINDOW_HANDLE card) {
        Click(card, 1216);
        // Checked while the card is still open, since it has to switch to his new place at once.
        // His slot is not fixed in advance: slot 0 is taken by player 12, so the stored slot is
        // looked up and must hold identifier 11.
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_TEAM), 0);
        EXPECT_EQ(Get_Player_ID(0, (INDEX)Get_User_Preference(PREFERENCE_CARD_SLOT)), 11);
        End_Dialog(card, 1);
    });
    Show_Player_Card(nullptr, FREE_AGENT_TEAM, 0, nullptr);
    // The main window is forgotten before it is destroyed, so no stale handle stays behind for
    // later code.
    Set_Main_Window(nullptr);
    Destroy_Window(main);
    INDEX slot = (INDEX)Get_User_Preference(PREFERENCE_CARD_SLOT);
    // A line number of 0 or more means the line exists; a negative one means the player has none
    // for this season.
    EXPECT_GE(Get_Current_Season_Line(0, slot), 0);
}

// The position label answers the pointer (hand cursor, a click opens the position change)
// only on a human club's player while not every club is computer-run, or in Commissioner
// Mode; the statistics area only when a player has more than 12 lines, a click there
// turning to the second page and back.
TEST_F(Player_Card_Window, ActiveAreasOfTheCard) {
    Put_Player(0, 0, 20, POS_WR);
    Put_Player(1, 0, 21, POS_WR);
    Put_Player(FREE_AGENT_TEAM, 0, 22, POS_WR);
    Put_Player(FIRST_DRAFT_POOL_TEAM, 0, 23, POS_WR);
    // Turns a point in card units into the packed pixel position a mouse message carries. The
    // enlarging works on rectangles, so the point travels as a rectangle one unit wide and its top
    // left corner is used.
    auto point = [](int x, int y) {
        RECT r{x, y, x + 1, y + 1};
        Enlarge_Rectangle(&r);
        return Make_LParam(r.left, r.top);
    };
    const LPARAM label = point(470, 12), statistics = point(300, 300);
    // Club 0 is the user's: its label is live until all clubs are computer-run. Club 1, the free
    // agents and the draft pool are live only through Commissioner Mode, which also overrides the
    // computer-run setting, as the case {0, 1, 1} shows.
    struct Label_Case {
        int team, commissioner, all_computer;
        bool active;
    } label_cases[] = {
        {0, 0, 0, true},  {1, 0, 0, false}, {1, 1, 0, true},  {0, 0, 1, false},
        {0, 1, 1, true},  {FREE_AGENT_TEAM, 0, 0, false}, {FIRST_DRAFT_POOL_TEAM, 0, 0, false},
        {FIRST_DRAFT_POOL_TEAM, 1, 0, true},
    };
    for (const Label_Case& c : label_cases) {
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, c.commissioner);
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, c.all_computer);
        int changes = 0;
        Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
            Send_Message(card, WM_MOUSEMOVE, 0, label);
            // Preference 95 tells whether the pointer rests on an active area; moving the mouse is
            // enough to set it, without a click.
            EXPECT_EQ(Get_User_Preference(95), c.active ? 1 : 0) << c.team << c.commissioner << c.all_computer;
            if (c.active)
                Script_Dialog(137, [&](WINDOW_HANDLE change) {
                    ++changes;
                    End_Dialog(change, 0);
                });
            Send_Message(card, WM_LBUTTONDOWN, 0, label);  // inactive: no dialog may open
            End_Dialog(card, 1);
        });
        Show_Player_Card(nullptr, c.team, 0, nullptr);
        // Counted after the card has closed: one position change for an active label and none for
        // the others.
        EXPECT_EQ(changes, c.active ? 1 : 0) << c.team << c.commissioner << c.all_computer;
    }
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
    // Twelve lines fill one page, so clicks leave preference 6 at 0. The thirteenth makes a second
    // page and the preference then holds the first line shown: 12, back to 0, then 12 again.
    struct Paging_Case {
        int lines;
        std::vector<int> pages;  // preference 6 after each of three clicks
    } paging_cases[] = {{12, {0, 0, 0}}, {13, {12, 0, 12}}};
    for (const Paging_Case& c : paging_cases) {
        // The year is taken from the count, so each pass asks for a year not used before and gains
        // a line; a repeated year would hand back an existing line and the loop would not end. The
        // second case keeps the twelve lines of the first and adds 2012.
        while (Count_Player_Card_Season_Lines(0, 0) < c.lines)
            ASSERT_GE(Get_Or_Create_Season_Line(0, 0, 2000 + Count_Player_Card_Season_Lines(0, 0), 0), 0);
        ASSERT_EQ(Count_Player_Card_Season_Lines(0, 0), c.lines);
        std::vector<int> pages;
        Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
            Send_Message(card, WM_MOUSEMOVE, 0, statistics);
            EXPECT_EQ(Get_User_Preference(95), c.lines > 12 ? 1 : 0) << c.lines;
            for (int k = 0; k < 3; ++k) {
                Send_Message(card, WM_LBUTTONDOWN, 0, statistics);
                pages.push_back(Get_User_Preference(6));
            }
            End_Dialog(card, 1);
        });
        Show_Player_Card(nullptr, 0, 0, nullptr);
        EXPECT_EQ(pages, c.pages) << c.lines;
    }
}

// Previous and Next walk the owner list, wrapping both ways, and start each player on
// his first page.
TEST_F(Player_Card_Window, PreviousAndNextWalkTheList) {
    auto list = Make_Name_List(603);
    WINDOW_HANDLE dialog = list->dialog;
    // Team and slot packed as in the list's own entries: 103, 200 and 5 are team 1 slot 3, team 2
    // slot 0 and team 0 slot 5. The loop unpacks them with / 100 and % 100 to put the players in.
    const int keys[3] = {1 * 100 + 3, 2 * 100 + 0, 0 * 100 + 5};
    for (int i = 0; i < 3; ++i) {
        Put_Player((TNUM)(keys[i] / 100), (INDEX)(keys[i] % 100), 50 + i, POS_WR);
        list->players[i] = (int16_t)keys[i];
    }
    // The entry after the last player is -1, which ends the list.
    list->players[3] = -1;
    Fill_Listview_Rows(list.get(), nullptr);
    Select_Listview_Player(list->control, 1, 3);
    Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
        // The card's present player in the same packed form. The checks compare places with the
        // one the card started on, not with fixed keys, so they do not depend on the order of the
        // rows.
        auto at = [] { return Get_User_Preference(PREFERENCE_CARD_TEAM) * 100 + Get_User_Preference(PREFERENCE_CARD_SLOT); };
        int first = at();
        // Button 1090 is Previous and 1088 is Next. One step back and one forward must cancel out,
        // even if the step back wrapped to the end of the list.
        Click(card, 1090);
        int before_first = at();
        Click(card, 1088);
        EXPECT_EQ(at(), first);
        // Set to the second page so that the 0 after the three steps proves that moving on resets
        // the page. Three steps through three rows also come round to the start, whichever row
        // that was.
        Set_User_Preference(6, 12);
        for (int i = 0; i < 3; ++i)
            Click(card, 1088);
        EXPECT_EQ(at(), first) << "three rows round";
        EXPECT_EQ(Get_User_Preference(6), 0);
        EXPECT_NE(before_first, first);
        End_Dialog(card, 1);
    });
    Show_Player_Card(dialog, 0, 0, list.get());
    Destroy_Window(dialog);
}

// A click on the name opens the player's page: on the statistics site of the sites file
// (not for an empty identifier or one that is no plain name), else his exported
// encyclopedia page when it is there, else our help page on player pages.
TEST_F(Player_Card_Window, NameOpensThePlayersPageOfEachTier) {
    Scoped_Work_Dir dir;
    Put_Player(0, 0, 60, POS_WR);
    Set_Player_Database_ID(0, 0, "abelzz01");
    // The export folder is a setting of the whole program, so it is kept here and put back at the
    // end of the test.
    const std::string kept_folder = Get_Export_Folder();
    Set_Export_Folder("site");
    std::filesystem::create_directories(dir.Path() / "Input/Downloads");
    TEMPLATE_PARAMS values{};
    values.pairs[0] = {KEY_TEAM, 0};
    values.pairs[1] = {KEY_PLAYER, 0};
    // The expected page name comes from the function that names the exported pages, with team 0
    // and player 0 as its values, so the test does not spell out the naming scheme.
    const std::string encyclopedia = Get_Html_Output_File_Name("PlayerDetail.template", values);
    // Opens the card, clicks on the name and returns what was asked to open. Anything but exactly
    // one opening gives an empty string, which matches none of the expected targets.
    auto opened = [&] {
        std::string target;
        Clear_Recorded_Shell_Opens();
        Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
            RECT name{60, 10, 61, 11};
            Enlarge_Rectangle(&name);
            Send_Message(card, WM_LBUTTONDOWN, 0, Make_LParam(name.left, name.top));
            End_Dialog(card, 1);
        });
        Show_Player_Card(nullptr, 0, 0, nullptr);
        if (Get_Recorded_Shell_Opens().size() == 1)
            target = Get_Recorded_Shell_Opens()[0];
        return target;
    };
    const std::string here = std::filesystem::current_path().string() + "/";
    // The tiers are built up from the last one: first nothing is there, then the exported page,
    // then the sites file. Each addition has to win over what was opened before.
    EXPECT_EQ(opened(), here + "Help/playerpages.htm") << "neither a site nor an encyclopedia";
    std::filesystem::create_directories(std::filesystem::path(encyclopedia).parent_path());
    Write_Whole_File(encyclopedia, "<html></html>");
    EXPECT_EQ(opened(), here + encyclopedia);
    Write_Whole_File(DOWNLOAD_SITES_FILE, "statistics: https://stats.example.org/\n");
    // The address is the site's, then "players", the identifier's first letter as a capital, and
    // the identifier itself.
    EXPECT_EQ(opened(), "https://stats.example.org/players/A/abelzz01.htm");
    // The sites file is still in place, so it is the identifier alone that rules the site out, and
    // the exported page is next in line.
    for (const char* id : {"", "../x"}) {
        Set_Player_Database_ID(0, 0, id);
        EXPECT_EQ(opened(), here + encyclopedia) << "no site address for \"" << id << "\"";
    }
    Set_Export_Folder(kept_folder.c_str());
}

// The photo box shows the first source that draws: a file that is there but is no image
// (cut short by a failed copy) gives way to the next one, the logo's white box included.
TEST_F(Player_Card_Window, APhotoThatDoesNotReadGivesWayToTheNext) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories(dir.Path() / "photos");
    std::filesystem::create_directories(dir.Path() / "Logos/Downloads");
    ASSERT_TRUE(Open_Offscreen_Main_Window(1024, 676));
    Put_Player(0, 0, 60, POS_WR);
    Set_Player_Database_ID(0, 0, "abelzz01");
    Set_Player_First_Name(0, 0, "Jon");
    Set_Player_Last_Name(0, 0, "Abel");
    Set_Team_String("ABC", 0, 0);
    // No card is opened here. Paint_Player_Card takes no player, so the one it draws is set
    // through these two preferences.
    Set_User_Preference(PREFERENCE_CARD_TEAM, 0);
    Set_User_Preference(PREFERENCE_CARD_SLOT, 0);
    char logo[DOWNLOADED_PATH_SIZE];
    Get_Downloaded_Logo_Path(0, logo);
    ASSERT_STRNE(logo, "");
    // One solid colour a picture, so the pixel at the box's middle tells which one drew.
    auto picture = [&](const std::string& name, COLORREF colour) {
        // Sixteen by sixteen pixels of three bytes in the order blue, green, red; a row is
        // therefore the 48 bytes passed to the writers as stride.
        std::vector<uint8_t> rows(16 * 16 * 3);
        for (size_t i = 0; i < rows.size(); i += 3) {
            rows[i] = Get_Blue_Value(colour);
            rows[i + 1] = Get_Green_Value(colour);
            rows[i + 2] = Get_Red_Value(colour);
        }
        std::string path = dir.File(name);
        // The ending decides the format, since the logo's path comes from the program while the
        // photos are JPEG files.
        bool png = name.size() > 4 && name.substr(name.size() - 4) == ".png";
        ASSERT_TRUE(png ? Write_PNG_File(path.c_str(), rows.data(), 16, 16, 48, 3)
                        : Write_JPEG_File(path.c_str(), rows.data(), 16, 16, 48, 100, false));
    };
    // The three picture colours and the grey ground lie far apart, so the loose comparison below
    // cannot take one for another.
    const COLORREF OWN = RGB(0, 0, 255), LOGO = RGB(0, 255, 0), STOCK = RGB(255, 0, 0), GROUND = RGB(90, 90, 90);
    const COLORREF EMPTY = 1;  // the box as the card paints it without any picture
    // NONE leaves no file, BROKEN leaves one that starts like a JPEG but holds no picture, and
    // GOOD leaves one that draws.
    enum File { NONE, BROKEN, GOOD };
    // Files by identifier, by name, logo and stock, then the colour expected. In {BROKEN, NONE,
    // BROKEN, GOOD} the two broken files and the missing one are passed over and the stock picture
    // shows; with a broken stock picture alone the box stays as it is without any.
    struct Case {
        File by_id, by_name, logo, stock;
        COLORREF middle;
    } cases[] = {
        {GOOD, GOOD, GOOD, GOOD, OWN},     {BROKEN, GOOD, GOOD, GOOD, OWN},     {BROKEN, BROKEN, GOOD, GOOD, LOGO},
        {BROKEN, NONE, BROKEN, GOOD, STOCK}, {NONE, NONE, NONE, BROKEN, EMPTY},
    };
    uint8_t* bits = nullptr;
    BITMAP_HANDLE bitmap = Create_DIB_Section(1024, 676, 4, &bits);
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);
    RECT middle{70, 100, 71, 101};
    Enlarge_Rectangle(&middle);
    RECT all{0, 0, 1024, 676};
    Fill_Solid_Rect(&all, dc, GROUND);
    // This painting has to come before the loop writes any file: it records what the box's middle
    // looks like with no picture, the value EMPTY stands for.
    Paint_Player_Card(Get_Main_Window(), dc);
    const COLORREF empty = Get_Pixel(dc, middle.left, middle.top);
    for (const Case& c : cases) {
        // The files change under the same names from case to case, so the caches are emptied;
        // otherwise a picture read for an earlier case could be drawn again.
        Free_Image_Caches();
        Init_Image_Caches();
        const std::pair<File, std::string> files[] = {
            {c.by_id, "photos/abelzz01.jpg"}, {c.by_name, "photos/Jon Abel.jpg"}, {c.logo, logo}, {c.stock, "photos/WR.jpg"}};
        // Both of the player's own files get the same colour. The second case still tells them
        // apart, because there only the file by name can draw.
        const COLORREF colours[] = {OWN, OWN, LOGO, STOCK};
        for (int i = 0; i < 4; ++i) {
            // Removed first in every case, so NONE really means no file and nothing is left from
            // the case before. Removing a file that is not there is no error.
            std::filesystem::remove(dir.File(files[i].second));
            if (files[i].first == BROKEN)
                Write_Whole_File(dir.File(files[i].second), "\xFF\xD8 cut short");
            else if (files[i].first == GOOD)
                picture(files[i].second, colours[i]);
        }
        // The ground is laid again so that a picture from the previous case cannot be mistaken for
        // this one's.
        Fill_Solid_Rect(&all, dc, GROUND);
        Paint_Player_Card(Get_Main_Window(), dc);
        COLORREF seen = Get_Pixel(dc, middle.left, middle.top);  // a JPEG comes back a step off
        COLORREF wanted = c.middle == EMPTY ? empty : c.middle;
        // Each channel may be up to 7 off, to allow for JPEG's loss.
        EXPECT_TRUE(std::abs(Get_Red_Value(seen) - Get_Red_Value(wanted)) < 8 &&
                    std::abs(Get_Green_Value(seen) - Get_Green_Value(wanted)) < 8 &&
                    std::abs(Get_Blue_Value(seen) - Get_Blue_Value(wanted)) < 8)
            << std::hex << seen << " " << wanted << std::dec << " " << c.by_id << c.by_name << c.logo << c.stock;
    }
    // The bitmap the device context came with is selected back first, because a bitmap still
    // selected into a context cannot be deleted.
    Select_Bitmap(dc, first);
    Delete_DC(dc);
    Delete_Bitmap(bitmap);
    Free_Image_Caches();
    Close_Offscreen_Main_Window();
}

// Every evaluation sentence, with the longest names a league holds, fits the card's
// rectangle at its font in a 1024 x 676 window, or is shortened at a word until it does.
TEST_F(Player_Card_Window, EveryEvaluationFitsForTheLongestNames) {
    ASSERT_TRUE(Open_Offscreen_Main_Window(1024, 676));
    Load_App_Fonts();
    Put_Player(0, 0, 70, POS_QB);
    // W is among the widest letters, and a length of SIZE - 1 leaves just the room for the closing
    // zero, so these are the widest names the fields can hold.
    Set_Player_First_Name(0, 0, std::string(FIRST_NAME_SIZE - 1, 'W').c_str());
    Set_Player_Last_Name(0, 0, std::string(LAST_NAME_SIZE - 1, 'W').c_str());
    for (int k : {0, 1, 2})
        Set_Team_String(std::string(TEAM_STRING_SIZE - 1, 'W').c_str(), 0, k);
    uint8_t* bits = nullptr;
    BITMAP_HANDLE bitmap = Create_DIB_Section(800, 600, 4, &bits);
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);
    FONT_HANDLE font = Get_App_Font(2);
    Select_Font(dc, font);
    int shortened = 0;
    for (int stage = 0; stage < CAREER_STAGES; ++stage)
        for (int level = 0; level < EVALUATION_LEVELS; ++level)
            for (int v = 0; v < EVALUATION_VARIANTS; ++v) {
                char text[TEXT_BUFFER_SIZE];
                // Copied into a buffer because the names are put in, and the text later cut, in
                // place; the table of sentences stays as it is.
                std::snprintf(text, sizeof text, "%s", EVALUATION_SENTENCES[stage][level][v]);
                Substitute_News_Strings(0, 0, text);
                std::string whole = text;
                // True means the text fits as it stands; false means it was too long and has been
                // shortened in the buffer. The full text was kept just before, to compare the cut
                // one with.
                if (Fit_Player_Evaluation(dc, text))
                    continue;
                ++shortened;
                std::string cut = text;
                // Asserted before the last three characters are taken: with a shorter text the
                // subtraction would wrap round.
                ASSERT_GE(cut.size(), 3u) << whole;
                EXPECT_EQ(cut.substr(cut.size() - 3), "...") << whole;
                // Searching backwards from position 0 can only match at the very start, so this
                // asks whether the cut text, less its three points, begins the full one.
                EXPECT_EQ(whole.rfind(cut.substr(0, cut.size() - 3), 0), 0u) << "a beginning of " << whole;
                // A second call must find nothing more to do: one shortening is enough to make the
                // text fit.
                EXPECT_TRUE(Fit_Player_Evaluation(dc, text)) << cut;
            }
    std::printf("evaluations shortened for the longest names: %d of %d\n", shortened,
                CAREER_STAGES * EVALUATION_LEVELS * EVALUATION_VARIANTS);
    // A text far past four lines is cut at a word.
    char text[TEXT_BUFFER_SIZE] = "";
    // Thirteen characters eighty times over is 1040, which the buffer has to hold along with the
    // closing zero.
    for (int i = 0; i < 80; ++i)
        std::strcat(text, "Wordy words, ");
    EXPECT_FALSE(Fit_Player_Evaluation(dc, text));
    EXPECT_LT(std::strlen(text), 400u);
    size_t length = std::strlen(text);
    EXPECT_EQ(std::string(text).substr(length - 3), "...") << text;
    // The character just before the three points. The text is full of "words, ", so a cut that
    // kept the comma would show here.
    EXPECT_TRUE(std::isalpha((unsigned char)text[length - 4])) << "cut after a word, not its comma: " << text;
    EXPECT_TRUE(Fit_Player_Evaluation(dc, text));
    // The font is handed back before Free_App_Fonts lets the whole set go.
    Release_App_Font(font);
    Select_Bitmap(dc, first);
    Delete_DC(dc);
    Delete_Bitmap(bitmap);
    Free_App_Fonts(1);
    Close_Offscreen_Main_Window();
}

// The card's window is titled with its header: the name in full, the club ("Free Agent"
// for one) and the position; Next retitles it for the player it moves to.
TEST_F(Player_Card_Window, TitleIsTheCardsHeader) {
    Put_Player(0, 0, 60, POS_WR);
    Put_Player(0, 1, 62, POS_TE);
    Put_Player(FREE_AGENT_TEAM, 0, 61, POS_QB);
    // The expected title is put together from the same name, club and position functions the rest
    // of the program offers, joined by " - ", so it holds for whichever player the card is on.
    auto expected = [](TNUM team, INDEX slot) {
        char name[128], club[128], position[128] = "";
        COLORREF colour;
        Get_Player_Full_Name(team, slot, name);
        Get_Player_Card_Team_Text(team, slot, club, &colour);
        Get_Depth_Slot_Name(Get_Player_Record(team, slot)->expanded_position, position);
        return std::string(name) + " - " + club + " - " + position;
    };
    auto title = [](WINDOW_HANDLE card) {
        char text[256];
        Get_Window_Text(card, text, sizeof text);
        return std::string(text);
    };
    Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
        EXPECT_EQ(title(card), expected(0, 0));
        // There is no owner list, so Next steps within the club: from slot 0 of team 0 to slot 1,
        // the other player put there. The title is then compared with the stored team and slot,
        // which ties the two together.
        Click(card, 1088);
        TNUM team = (TNUM)Get_User_Preference(PREFERENCE_CARD_TEAM);
        INDEX slot = (INDEX)Get_User_Preference(PREFERENCE_CARD_SLOT);
        EXPECT_NE(team * 100 + slot, 0) << "Next moved on";
        EXPECT_EQ(title(card), expected(team, slot));
        End_Dialog(card, 1);
    });
    Show_Player_Card(nullptr, 0, 0, nullptr);
    Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
        EXPECT_EQ(title(card), expected(FREE_AGENT_TEAM, 0));
        // The club part is also checked as plain text, since the comparison above takes it from
        // Get_Player_Card_Team_Text itself.
        EXPECT_NE(title(card).find(" - Free Agent - "), std::string::npos);
        End_Dialog(card, 1);
    });
    Show_Player_Card(nullptr, FREE_AGENT_TEAM, 0, nullptr);
}
