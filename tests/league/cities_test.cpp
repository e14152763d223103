// Cities: the accessors and their reports, adding and erasing in the City Editor, the
// moves that keep teams on their cities (swap, compaction, sort), and "Cities.txt" out
// and back in.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "league/cities.h"
#include "league/load_ranges.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/team.h"
#include "platform/message_codes.h"
#include "tests/support/log_lines.h"

namespace {
// Copies the name out through a local buffer of CITY_NAME_SIZE characters, so the checks can
// compare it as a std::string. The conversion depends on the name being null-terminated, even when
// it was cut.
std::string City_Name(int city) {
    char name[CITY_NAME_SIZE];
    Get_City_Name(city, name);
    return name;
}

// Reads the names in index order up to Count_Cities(), so one comparison with a list checks the
// order and the number of cities together.
std::vector<std::string> City_Names() {
    std::vector<std::string> names;
    for (int city = 0; city < Count_Cities(); ++city)
        names.push_back(City_Name(city));
    return names;
}

// A league of no teams whose cities are the names given, each with stat 0 = 1000 x (n + 1).
void Build_Cities(std::initializer_list<const char*> names) {
    Clear_Universe_Data();
    // Message boxes from an earlier test would otherwise still be there for Last_Message() to
    // find.
    Clear_Headless_Messages();
    int city = 0;
    for (const char* name : names) {
        Set_City_Name(city, name);
        Set_City_Stat(city, CITY_POPULATION, 1000 * (city + 1));
        ++city;
    }
}

// Team n lives in the city given.
void Add_Team(int team, const char* location, int city) {
    Set_Team_Stat(team, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_Team_Stat(team, TEAM_DIVISION, 0);
    Set_Team_String(location, team, TEAM_LOCATION);
    Set_Team_String("Team", team, TEAM_NICKNAME);
    // The tie to the city is this index, not the location text set above. Any operation that moves
    // a city record therefore has to rewrite TEAM_CITY as well.
    Set_Team_Stat(team, TEAM_CITY, city);
}

// Follows the team's index to a name, so a check still holds after records have moved, provided
// the index moved with them.
std::string Home_Of(int team) {
    return City_Name(Get_Team_Stat(team, TEAM_CITY));
}

// Joins the newest message box as "caption: text". It gives an empty string when none was shown,
// so a missing message fails the comparison instead of reading past an empty list.
std::string Last_Message() {
    const auto& messages = Get_Headless_Messages();
    return messages.empty() ? "" : messages.back().caption + ": " + messages.back().text;
}
}  // namespace

TEST(Cities, AccessorsCutTextsAndReportBadIndices) {
    Logged_Lines log;
    Build_Cities({});
    Set_City_Name(0, "A Very Long City Name Indeed");
    Set_City_Photo(0, "photo-name-too-long");
    char photo[CITY_PHOTO_SIZE];
    Get_City_Photo(0, photo);
    // Nineteen characters of the name survive, and eleven of the photo below: an overlong text is
    // shortened to leave room for its terminator, not refused.
    EXPECT_EQ(City_Name(0), "A Very Long City Na");
    EXPECT_EQ(std::string(photo), "photo-name-");

    Set_City_Name(100, "Nowhere");
    Set_City_Photo(-1, "x");
    Set_City_Stat(100, 0, 5);
    Set_City_Stat(0, 10, 5);
    // A freed team slot names city -1: it reads as a city of zeros.
    EXPECT_EQ(Get_City_Stat(-1, CITY_POPULATION), 0);
    EXPECT_EQ(Get_City_Stat(0, 10), 0);
    // The whole list is compared, so each bad call must report exactly once and in call order, and
    // the two cut texts above must report nothing. The getters include their arguments in the
    // message; the setters do not.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Invalid nCity in Set_City_Name()", "Invalid nCity in Set_City_Photo()",
                                "Invalid nCity in Set_City_Stat()", "Invalid nStat in Set_City_Stat()",
                                "Invalid nCity in Get_City_Stat(-1,0)", "Invalid nStat in Get_City_Stat(0,10)"}));
    EXPECT_FALSE(City_Exists(-1));
    // Index 1 is within the table but its record has no name, and that alone makes the city not
    // exist.
    EXPECT_FALSE(City_Exists(1));
    EXPECT_TRUE(City_Exists(0));
}

TEST(Cities, AddCityTakesTheDefaultsAndStopsAtAHundred) {
    Build_Cities({"Akron", "Boise"});
    EXPECT_EQ(Add_City(), 2);
    EXPECT_EQ(City_Name(2), "New City");
    char photo[CITY_PHOTO_SIZE];
    Get_City_Photo(2, photo);
    EXPECT_EQ(std::string(photo), "Default");
    const int defaults[NUMBER_OF_CITY_STATS] = {1000000, 2500000, 20000, 25000, 0, 114000, 42000, 3, 0, 0};
    for (int stat = 0; stat < NUMBER_OF_CITY_STATS; ++stat)
        EXPECT_EQ(Get_City_Stat(2, stat), defaults[stat]) << stat;
    // Adding a city also makes it the one being edited.
    EXPECT_EQ(Get_User_Preference(PREFERENCE_EDITED_CITY), 2);

    while (Count_Cities() < NUMBER_OF_CITIES)
        Add_City();
    // The last successful add left the editor on the newest city. Moving it to 5 gives the refused
    // add a distinct value to preserve.
    Set_User_Preference(PREFERENCE_EDITED_CITY, 5);
    CITY_STRUCTURE before[NUMBER_OF_CITIES];
    // Comparing raw bytes covers names, photos and stats of all the records at once.
    std::memcpy(before, Universe.cities, sizeof before);
    EXPECT_EQ(Add_City(), -1);
    EXPECT_EQ(std::memcmp(before, Universe.cities, sizeof before), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_EDITED_CITY), 5);
}

TEST(Cities, TeamsAndTheEditorFollowTheirCitiesThroughEveryMove) {
    Build_Cities({"Omaha", "Boise", "Tulsa", "Akron"});
    Add_Team(0, "Omaha", 0);
    Add_Team(1, "Tulsa", 2);
    Add_Team(2, "Akron", 3);
    Set_User_Preference(PREFERENCE_EDITED_CITY, 2);

    // Teams 0 and 1 trade indices, 0 to 2 and 2 to 0, and the editor follows Tulsa from 2 to 0.
    // Team 2 lives in city 3 and is not involved.
    Swap_Cities(0, 2);
    EXPECT_EQ(City_Names(), (std::vector<std::string>{"Tulsa", "Boise", "Omaha", "Akron"}));
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY), 2);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CITY), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_EDITED_CITY), 0);

    // An empty record in the middle: the named ones close up in their order.
    Set_City_Name(1, "");
    // Omaha drops from index 2 to 1 and Akron from 3 to 2, so teams 0 and 2 need new indices while
    // Tulsa stays at 0.
    Compact_Cities();
    EXPECT_EQ(City_Names(), (std::vector<std::string>{"Tulsa", "Omaha", "Akron"}));
    EXPECT_EQ(Home_Of(0), "Omaha");
    EXPECT_EQ(Home_Of(1), "Tulsa");
    EXPECT_EQ(Home_Of(2), "Akron");

    // Byte order as unsigned characters: an accented capital sorts after every ASCII one.
    Set_City_Name(3, "\xC9vora");
    Sort_Cities();
    EXPECT_EQ(City_Names(), (std::vector<std::string>{"Akron", "Omaha", "Tulsa", "\xC9vora"}));
    EXPECT_EQ(Home_Of(0), "Omaha");
    EXPECT_EQ(Home_Of(1), "Tulsa");
    EXPECT_EQ(Home_Of(2), "Akron");
    EXPECT_EQ(City_Name(Get_User_Preference(PREFERENCE_EDITED_CITY)), "Tulsa");
}

TEST(Cities, DeleteCityRefusesAHomeCityAndClosesTheGapOtherwise) {
    Build_Cities({"Akron", "Boise", "Omaha", "Tulsa"});
    Add_Team(0, "Omaha", 2);
    Add_Team(1, "Tulsa", 3);

    // Delete_City() takes no argument: it acts on the city in this preference, here Omaha, where
    // team 0 lives.
    Set_User_Preference(PREFERENCE_EDITED_CITY, 2);
    CITY_STRUCTURE before[NUMBER_OF_CITIES];
    std::memcpy(before, Universe.cities, sizeof before);
    EXPECT_EQ(Delete_City(), 0);
    EXPECT_EQ(Last_Message(), "Erase City: Omaha is the home city of the Omaha Team and cannot be erased.");
    EXPECT_EQ(std::memcmp(before, Universe.cities, sizeof before), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_EDITED_CITY), 2);

    Set_User_Preference(PREFERENCE_EDITED_CITY, 1);
    EXPECT_EQ(Delete_City(), 1);
    EXPECT_EQ(City_Names(), (std::vector<std::string>{"Akron", "Omaha", "Tulsa"}));
    EXPECT_EQ(Home_Of(0), "Omaha");
    EXPECT_EQ(Home_Of(1), "Tulsa");
    // The editor's index is still 1, but Omaha has moved down into the place Boise left.
    EXPECT_EQ(City_Name(Get_User_Preference(PREFERENCE_EDITED_CITY)), "Omaha");

    // The last city of the list: the editor steps back to the one before.
    Set_Team_Stat(1, TEAM_CITY, 0);
    Set_User_Preference(PREFERENCE_EDITED_CITY, 2);
    EXPECT_EQ(Delete_City(), 1);
    EXPECT_EQ(City_Names(), (std::vector<std::string>{"Akron", "Omaha"}));
    EXPECT_EQ(Get_User_Preference(PREFERENCE_EDITED_CITY), 1);
}

TEST(Cities, ExportAndImportReproduceEveryCity) {
    Logged_Lines log;
    Build_Cities({"Akron", "Boise", "Omaha"});
    for (int city = 0; city < 3; ++city) {
        Set_City_Photo(city, "pic");
        // Gives every stat of a city a different value, so a swapped column would show. City 0
        // runs from 1000 down to 1000 - 9 x 77 = 307, the line expected in the file below.
        for (int stat = 0; stat < NUMBER_OF_CITY_STATS; ++stat)
            Set_City_Stat(city, stat, (city + 1) * 1000 - stat * 77);
    }
    // A negative value has to survive the trip through text too.
    Set_City_Stat(1, CITY_LONGITUDE, -73935);
    CITY_STRUCTURE before[3];
    std::memcpy(before, Universe.cities, sizeof before);

    EXPECT_EQ(Export_Cities(), 3);
    EXPECT_EQ(Last_Message(), "City Export Complete: 3 cities exported to \"Cities.txt\"");
    std::string file = Read_Whole_File(CITY_FILE_NAME);
    EXPECT_EQ(file.substr(0, file.find('\n') + 1), "Akron,1000,923,846,769,692,615,538,461,384,307\n");

    // Empties the table first, so whatever is found afterwards must have come from the file.
    Clear_Universe_Data();
    EXPECT_EQ(Import_Cities(), 3);
    EXPECT_EQ(Last_Message(), "City Import Complete: 3 cities imported from \"Cities.txt\"");
    for (int city = 0; city < 3; ++city) {
        // Comparing index by index works because the names were already in alphabetical order; an
        // import leaves the cities sorted.
        EXPECT_EQ(City_Name(city), before[city].name);
        for (int stat = 0; stat < NUMBER_OF_CITY_STATS; ++stat)
            EXPECT_EQ(Get_City_Stat(city, stat), before[city].stats[stat]) << city << " " << stat;
        // The exported line holds only the name and ten stats, so the photo "pic" does not come
        // back.
        EXPECT_EQ(Universe.cities[city].photo[0], '\0');
    }
    EXPECT_EQ(Count_Cities(), 3);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_EDITED_CITY), 0);
}

TEST(Cities, ImportReadsWhatALineHolds) {
    Logged_Lines log;
    Build_Cities({"Akron"});
    std::string text = "Tulsa,1,2,3\n\nOmaha,5.9,-73.935,,7\nMax,2000000000,-2147483648,nan,6.1e27,100000000\n";
    // Four lines precede these, so the hundred lines read end with the 96th of them, Zz195. Less
    // the blank record, that makes 99 cities, with Zz195 at index 98 after sorting.
    for (int n = 0; n < 104; ++n)
        text += "Zz" + std::to_string(100 + n) + ",1\n";
    Write_Whole_File(CITY_FILE_NAME, text);

    EXPECT_EQ(Import_Cities(), 99);  // the blank line takes a record; lines past the 100th are not read
    EXPECT_EQ(Count_Cities(), 99);
    EXPECT_EQ(City_Names()[0], "Max");
    EXPECT_EQ(City_Names()[1], "Omaha");
    EXPECT_EQ(City_Names()[2], "Tulsa");
    EXPECT_EQ(City_Names()[98], "Zz195");
    // Fractions are cut toward zero (5.9 to 5, -73.935 to -73), an empty field counts as 0 and
    // still holds its column, and stats missing from the end of the line are 0.
    const int omaha[NUMBER_OF_CITY_STATS] = {5, -73, 0, 7, 0, 0, 0, 0, 0, 0};
    const int extremes[NUMBER_OF_CITY_STATS] = {MAX_CITY_STAT, -MAX_CITY_STAT, 0, MAX_CITY_STAT, 100000000, 0, 0, 0, 0, 0};
    const int tulsa[NUMBER_OF_CITY_STATS] = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
    for (int stat = 0; stat < NUMBER_OF_CITY_STATS; ++stat) {
        EXPECT_EQ(Get_City_Stat(0, stat), extremes[stat]) << stat;
        EXPECT_EQ(Get_City_Stat(1, stat), omaha[stat]) << stat;
        EXPECT_EQ(Get_City_Stat(2, stat), tulsa[stat]) << stat;
    }
    std::vector<std::string> errors = log.Errors();
    // One line sums up the whole import. The four values are 2000000000, -2147483648, nan and
    // 6.1e27; nan becomes 0 but is counted, while 100000000 sits exactly on the limit and is not.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cities.txt: 4 city values out of range held within +-100000000"), std::string::npos)
        << errors[0];
}

TEST(Cities, DeclinedOrFailedTransfersLeaveTheTableAlone) {
    Logged_Lines log;
    Build_Cities({"Akron"});
    Queue_Message_Box_Answer(IDNO);
    EXPECT_EQ(Export_Cities(), -1);
    EXPECT_FALSE(std::filesystem::exists(CITY_FILE_NAME));
    EXPECT_EQ(Get_Headless_Messages().back().caption, "Confirm City Export");

    // The declined export left no file, so this import fails on opening it.
    EXPECT_EQ(Import_Cities(), -1);
    EXPECT_EQ(Last_Message(), "Import City Error: Unable to open the city import file \"Cities.txt\".");
    EXPECT_EQ(City_Names(), std::vector<std::string>{"Akron"});

    Write_Whole_File(CITY_FILE_NAME, "Omaha,1\n");
    Queue_Message_Box_Answer(IDNO);
    EXPECT_EQ(Import_Cities(), -1);
    EXPECT_EQ(City_Names(), std::vector<std::string>{"Akron"});

    // A folder where the file should go: the export says so instead of going quiet.
    std::filesystem::remove(CITY_FILE_NAME);
    std::filesystem::create_directory(CITY_FILE_NAME);
    EXPECT_EQ(Export_Cities(), -1);
    EXPECT_EQ(Last_Message(), "Export City Error: Unable to create the city export file \"Cities.txt\".");
}

TEST(Cities, FindCityByNameIgnoresCaseAmongNamedCities) {
    Build_Cities({"Akron", "Boise"});
    Set_City_Name(5, "Omaha");  // past the first empty record: not in use
    EXPECT_EQ(Find_City_By_Name("BOISE"), 1);
    EXPECT_EQ(Find_City_By_Name("akron"), 0);
    EXPECT_EQ(Find_City_By_Name("Omaha"), -1);
    // Records 2 to 4 have empty names, yet an empty search text must not match them.
    EXPECT_EQ(Find_City_By_Name(""), -1);
}
