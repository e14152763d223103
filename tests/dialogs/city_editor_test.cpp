// The City Editor and Rename City on the built-in league through their real controls:
// coordinates shown and read back exactly, every statistic round-tripping, the photo
// name kept, the 100-city limit, renaming, the enabling, and the sort on Done.
#include <gtest/gtest.h>

#include "dialogs/city_editor.h"

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <strings.h>

#include "league/cities.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "platform/window/shell_open.h"
#include "platform/window/window.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"

namespace {
using namespace dialog_driver;

const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// The buffer is local, so the name goes back as a std::string copy that stays valid and compares
// by value.
std::string City_Name(int city) {
    char name[CITY_NAME_SIZE];
    Get_City_Name(city, name);
    return name;
}

std::string City_Photo(int city) {
    char photo[CITY_PHOTO_SIZE];
    Get_City_Photo(city, photo);
    return photo;
}

// Index k is both the statistic's number and the place of its control. The first seven ids are
// consecutive, but the time zone has an id of its own, so an eighth one must not be computed from
// CITY_STAT_EDIT. Statistics 8 and 9 have no entry here.
constexpr int STAT_CONTROLS[8] = {CITY_STAT_EDIT,     CITY_STAT_EDIT + 1, CITY_STAT_EDIT + 2, CITY_STAT_EDIT + 3,
                                  CITY_STAT_EDIT + 4, CITY_STAT_EDIT + 5, CITY_STAT_EDIT + 6, CITY_TIME_ZONE_ID};

// Loads the league inside a scoped working folder, then gives the dialogs a main window and
// brushes. Tests queue their steps with With_Editor, which opens the real editor and runs them
// inside it. League data, preferences, headless messages and recorded shell opens are shared
// state, so SetUp puts the ones these tests depend on into a known condition.
class City_Editor : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        game_dir_.reset(new Scoped_Work_Dir);
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        // The tests address cities 0 and 2 by index and compare neighbours after sorting, which
        // needs several cities.
        ASSERT_GT(Count_Cities(), 3);
        window_ = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        // Editing starts out allowed and on city 0; a test that needs Commissioner Mode off
        // switches it itself.
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
        Set_User_Preference(PREFERENCE_EDITED_CITY, 0);
        Clear_Headless_Messages();
        Start_Recording_Shell_Opens();
        // Emptied after recording starts, because the Help test expects exactly one entry.
        Clear_Recorded_Shell_Opens();
    }
    void TearDown() override {
        Stop_Recording_Shell_Opens();
        Delete_Dialog_Brushes();
        window_.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    // Opens the editor, runs the script inside it, then closes it with the command given.
    void With_Editor(const std::function<void(WINDOW_HANDLE)>& script, int close = IDOK) {
        // The script has to be registered before Do_Dialog, which returns only once the dialog has
        // closed.
        Script_Dialog(CITY_EDITOR_DIALOG_ID, [&](WINDOW_HANDLE d) {
            script(d);
            // A script may have closed the editor itself, and then there is no window left to
            // press a button in.
            if (Is_Window(d))
                Press(d, close);
        });
        EXPECT_EQ(Do_Dialog(nullptr, CITY_EDITOR_DIALOG_ID, 0), 1);
    }
    std::unique_ptr<Scoped_Work_Dir> game_dir_;  // the working folder
    std::unique_ptr<Scoped_Main_Window> window_;
};

TEST(City_Coordinates, ShownAndReadBackExactly) {
    // Values are whole thousandths. -500 has a whole part of 0, so its minus sign cannot come from
    // that part and must be written separately. INT_MIN has no positive counterpart in an int, so
    // the formatter cannot simply negate it.
    const struct {
        int value;
        const char* shown;
    } shown[] = {{40050, "40.050"}, {-73935, "-73.935"}, {-500, "-0.500"}, {0, "0.000"},
                 {-131068, "-131.068"}, {INT_MIN, "-2147483.648"}};
    char text[32];
    for (const auto& c : shown) {
        Format_Thousandths(c.value, text, (int)sizeof text);
        EXPECT_STREQ(text, c.shown);
        EXPECT_EQ(Read_Thousandths(text), c.value) << c.shown;
    }
    // Digits after the third decimal are cut, not rounded: -73.9355 gives -73935. Reading stops at
    // the first character that doesn't fit, so "12x.5" is 12000 and "north" is 0. Numbers too
    // large for an int stop at INT_MAX or INT_MIN.
    const struct {
        const char* typed;
        int stored;
    } typed[] = {{"-73.9355", -73935}, {"0.251", 251},  {"-131.068", -131068}, {"40", 40000},
                 {"40.5", 40500},       {".5", 500},     {"+1.0019", 1001},     {"north", 0},
                 {"12x.5", 12000},      {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}};
    for (const auto& c : typed)
        EXPECT_EQ(Read_Thousandths(c.typed), c.stored) << c.typed;
}

TEST_F(City_Editor, ClosingUneditedKeepsEveryCityAndTypedStatsAreStored) {
    Set_City_Stat(0, CITY_LATITUDE, 40050);
    Set_City_Stat(0, CITY_LONGITUDE, -73935);
    // Statistics 8 and 9 have no control in STAT_CONTROLS, so saving the fields must leave them as
    // they were.
    Set_City_Stat(0, 8, 17);
    Set_City_Stat(0, 9, -3);
    Set_City_Photo(0, "Skyline");
    int before[NUMBER_OF_CITY_STATS];
    for (int s = 0; s < NUMBER_OF_CITY_STATS; ++s)
        before[s] = Get_City_Stat(0, s);
    // Done saves the fields even when nothing was typed, so a coordinate that lost a digit on
    // screen would show up in the comparison below. Done also sorts, so reading index 0 afterwards
    // relies on this city still coming first.
    With_Editor([](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, CITY_STAT_EDIT + CITY_LATITUDE), "40.050");
        EXPECT_EQ(Text(d, CITY_STAT_EDIT + CITY_LONGITUDE), "-73.935");
        EXPECT_FALSE(Enabled(d, CITY_PHOTO_LIST_ID));
    });
    for (int s = 0; s < NUMBER_OF_CITY_STATS; ++s)
        EXPECT_EQ(Get_City_Stat(0, s), before[s]) << s;
    EXPECT_EQ(City_Photo(0), "Skyline");

    // Entry 4 shows that trailing words are dropped: "5280 feet" is stored as 5280. Entries 5 and
    // 6 are coordinates, stored in thousandths, so "40.75" becomes 40750.
    const char* typed[8] = {"812345", "2500000", "-1200", "45678", "5280 feet", "-73.9355", "40.75", "3"};
    const int stored[8] = {812345, 2500000, -1200, 45678, 5280, -73935, 40750, 3};
    With_Editor([&](WINDOW_HANDLE d) {
        for (int k = 0; k < 8; ++k)
            Set_Dlg_Item_Text(d, STAT_CONTROLS[k], typed[k]);
    });
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Get_City_Stat(0, k), stored[k]) << k;
    EXPECT_EQ(Get_City_Stat(0, 8), 17);
    EXPECT_EQ(Get_City_Stat(0, 9), -3);
    EXPECT_EQ(City_Photo(0), "Skyline");
}

TEST_F(City_Editor, SwitchingCitiesSavesThePreviousOneOnlyForTheCommissioner) {
    for (int commissioner : {1, 0}) {
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, commissioner);
        Set_User_Preference(PREFERENCE_EDITED_CITY, 0);
        // Reset in both rounds, since the commissioner's round leaves 999 behind.
        Set_City_Stat(0, CITY_ALTITUDE, 10);
        With_Editor([&](WINDOW_HANDLE d) {
            EXPECT_EQ(Enabled(d, CITY_STAT_EDIT), commissioner == 1);
            EXPECT_EQ(Enabled(d, CITY_ADD_ID), commissioner == 1);
            EXPECT_EQ(Enabled(d, CITY_ERASE_ID), commissioner == 1);
            EXPECT_EQ(Enabled(d, CITY_EDIT_NAME_ID), commissioner == 1);
            EXPECT_TRUE(Enabled(d, CITY_LIST_ID));
            // Setting the text works on a disabled field too, so without Commissioner Mode the
            // field really holds 999 and the editor has to discard it.
            Set_Dlg_Item_Text(d, CITY_STAT_EDIT + CITY_ALTITUDE, "999");
            // Choosing another city must save city 0 before the fields are filled from city 2; in
            // the other order 999 would be lost.
            Choose(d, CITY_LIST_ID, 2);
            EXPECT_EQ(Text(d, CITY_STAT_EDIT), std::to_string(Get_City_Stat(2, CITY_POPULATION)));
        });
        EXPECT_EQ(Get_City_Stat(0, CITY_ALTITUDE), commissioner ? 999 : 10) << commissioner;
    }
}

TEST_F(City_Editor, AddStopsAtOneHundredCities) {
    int count = Count_Cities();
    With_Editor([&](WINDOW_HANDLE d) {
        Press(d, CITY_ADD_ID);
        EXPECT_EQ(Count_Cities(), count + 1);
        EXPECT_EQ(Selected(d, CITY_LIST_ID), "New City");
        // Indices start at 0, so the added city's index equals the count before it was added.
        EXPECT_EQ(Get_User_Preference(PREFERENCE_EDITED_CITY), count);
    });
    // Filled up directly in the league, so the next press of Add is the first one to meet the
    // limit and gives a single message.
    while (Count_Cities() < 100)
        ASSERT_GE(Add_City(), 0);
    With_Editor([](WINDOW_HANDLE d) { Press(d, CITY_ADD_ID); });
    EXPECT_EQ(Count_Cities(), 100);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Cannot exceed 100 cities in database");
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Add City Failed");
}

TEST_F(City_Editor, RenameRefusesAnEmptyNameAndTheRenamedCityStaysSelected) {
    std::string first = City_Name(0);
    // Registered before the editor opens, because Rename City runs nested inside the press of
    // CITY_EDIT_NAME_ID below.
    Script_Dialog(RENAME_CITY_DIALOG_ID, [&](WINDOW_HANDLE r) {
        EXPECT_EQ(Text(r, RENAME_CITY_EDIT_ID), first);
        Set_Dlg_Item_Text(r, RENAME_CITY_EDIT_ID, "");
        Press(r, IDOK);
        // The refusal leaves the same window open, which is why the second name can be typed into
        // it.
        EXPECT_TRUE(Is_Window(r));
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        EXPECT_EQ(Get_Headless_Messages()[0].text,
                  "All cities must have a name. If you wish to erase a city, return to the City Editor and hit the "
                  "'Erase City' button.");
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Can't Erase Name");
        EXPECT_EQ(City_Name(0), first);
        Set_Dlg_Item_Text(r, RENAME_CITY_EDIT_ID, "Zzyzx Springs");
        Press(r, IDOK);
    });
    With_Editor([&](WINDOW_HANDLE d) {
        Press(d, CITY_EDIT_NAME_ID);
        EXPECT_EQ(Selected(d, CITY_LIST_ID), "Zzyzx Springs");
        // The renamed city was number 0 and now sorts last. The stored index has to follow it to
        // the end, or the editor would go on with another city.
        int city = Get_User_Preference(PREFERENCE_EDITED_CITY);
        EXPECT_EQ(City_Name(city), "Zzyzx Springs");
        EXPECT_EQ(city, Count_Cities() - 1);
    });
    // Closing Rename City without Done keeps the name.
    Script_Dialog(RENAME_CITY_DIALOG_ID, [](WINDOW_HANDLE r) {
        Set_Dlg_Item_Text(r, RENAME_CITY_EDIT_ID, "Aaa");
        Press(r, IDCANCEL);
    });
    With_Editor([](WINDOW_HANDLE d) { Press(d, CITY_EDIT_NAME_ID); });
    EXPECT_EQ(Find_City_By_Name("Aaa"), -1);
    EXPECT_EQ(Find_City_By_Name("Zzyzx Springs"), Count_Cities() - 1);
}

TEST_F(City_Editor, WithNoCitiesOnlyAddIsOpen) {
    // Clearing from the end keeps the remaining indices unchanged, and the loop ends because the
    // count drops with each call.
    while (Count_Cities() > 0)
        Clear_City(Count_Cities() - 1);
    With_Editor([](WINDOW_HANDLE d) {
        EXPECT_FALSE(Enabled(d, CITY_LIST_ID));
        EXPECT_FALSE(Enabled(d, CITY_EDIT_NAME_ID));
        EXPECT_FALSE(Enabled(d, CITY_ERASE_ID));
        EXPECT_TRUE(Enabled(d, CITY_ADD_ID));
        for (int id : STAT_CONTROLS) {
            EXPECT_FALSE(Enabled(d, id)) << id;
            EXPECT_EQ(Text(d, id), "") << id;
        }
    });
    // Done with an empty list must neither create a city nor write the blank fields into slot 0.
    EXPECT_EQ(Count_Cities(), 0);
    EXPECT_EQ(Get_City_Stat(0, CITY_POPULATION), 0);
}

TEST_F(City_Editor, DoneSortsTheCitiesAndTheTeamsFollow) {
    int team = 0;
    int home = Get_Team_Stat(team, TEAM_CITY);
    std::string name = City_Name(home);
    // The new name sorts first, so the team's city index must change from home to 0 along with the
    // city.
    Set_City_Name(home, "Aaaa Town");
    With_Editor([](WINDOW_HANDLE) {});
    EXPECT_EQ(City_Name(0), "Aaaa Town");
    EXPECT_EQ(Get_Team_Stat(team, TEAM_CITY), 0);
    // Neighbours are compared without regard to case, and equal names are allowed.
    for (int c = 1; c < Count_Cities(); ++c)
        EXPECT_LE(strcasecmp(City_Name(c - 1).c_str(), City_Name(c).c_str()), 0) << c;
}

TEST_F(City_Editor, HelpOpensTheCityEditorPage) {
    With_Editor([](WINDOW_HANDLE d) { Press(d, CITY_HELP_ID); });
    ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
    EXPECT_NE(Get_Recorded_Shell_Opens()[0].find("Help"), std::string::npos);
}
}  // namespace
