// The names of the downloaded pictures: the franchise a nickname wears in a season, the
// photo name from the database identifier, the logo name of the season (2020 at most) and
// whether that logo is there; the sites file the downloads and the card read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "import/download_sites.h"
#include "import/downloaded_images.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/team.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

TEST(DownloadedImages, FranchiseIndexByNicknameAndYear) {
    Set_Up_Player_League(2);
    struct Case {
        const char* nickname;
        int year, index;
    } cases[] = {{"Cardinals", 2019, 0}, {"falcons", 2019, 1}, {"Ravens", 1996, 2},  {"Texans", 2019, 12},
                 {"Chiefs", 2019, 15},   {"Jets", 2019, 23},    {"Raiders", 2019, 24}, {"49ers", 2019, 27},
                 {"Titans", 2019, 30},   {"Redskins", 2019, 31}, {"Oilers", 1963, 30}, {"Texans", 1961, 15},
                 {"Titans", 1961, 23},   {"Oilers", 1961, 23},   {"Football Team", 2020, 31}, {"Colts ", 2019, -1}, {"Dragons", 2019, -1},
                 {"", 2019, -1}};
    for (const Case& c : cases) {
        Set_Team_String(c.nickname, 0, 2);
        EXPECT_EQ(Get_Franchise_Index(0, c.year), c.index) << c.nickname << " " << c.year;
    }
    EXPECT_EQ(Get_Franchise_Index(38, 2019), -1);
    EXPECT_EQ(Get_Franchise_Index(-5, 2019), -1);
}

TEST(DownloadedImages, PhotoAndLogoNames) {
    Scoped_Work_Dir dir;
    Set_Up_Player_League(2);
    Put_Player(0, 0, 1, 0);
    char path[DOWNLOADED_PATH_SIZE];
    struct Case {
        const char* id;
        int found;
        const char* path;
    } cases[] = {{"abelzz01", 1, "Photos/Downloads/abelzz01.jpg"}, {"", 0, ""}, {"..", 0, ""}, {"a/b", 0, ""}};
    for (const Case& c : cases) {
        Set_Player_Database_ID(0, 0, c.id);
        EXPECT_EQ(Get_Downloaded_Photo_Path(0, 0, path), c.found) << c.id;
        EXPECT_STREQ(path, c.path) << c.id;
    }
    EXPECT_EQ(Get_Downloaded_Photo_Path(0, 50, path), 0);

    Set_Team_String("ABC", 0, 0);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 4);
    EXPECT_EQ(Get_Downloaded_Logo_Path(0, path), 0);
    EXPECT_STREQ(path, "Logos/Downloads/ABC-2020.png");
    // Found in the folder the build lays out, and named as it stands there.
    std::filesystem::create_directories(dir.Path() / "logos/Downloads");
    Write_Whole_File(dir.File("logos/Downloads/ABC-2020.png"), "x");
    EXPECT_EQ(Get_Downloaded_Logo_Path(0, path), 1);
    EXPECT_STREQ(path, "logos/Downloads/ABC-2020.png");
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    EXPECT_EQ(Get_Downloaded_Logo_Path(0, path), 0);
    EXPECT_STREQ(path, "Logos/Downloads/ABC-2019.png");
    EXPECT_EQ(Get_Downloaded_Logo_Path(99, path), 0);
    EXPECT_STREQ(path, "");
}

// The sites file: both bases read whatever the case and blanks of their keys, a trailing
// "/" dropped; a base that is no http or https address, or holds a blank, is not kept;
// no file reads as none.
TEST(DownloadSites, BasesOfTheSitesFile) {
    Scoped_Work_Dir dir;
    DOWNLOAD_SITES sites;
    EXPECT_EQ(Read_Download_Sites(&sites), 0);
    EXPECT_STREQ(sites.statistics, "");
    std::filesystem::create_directories(dir.Path() / "Input/Downloads");
    struct Case {
        const char* file;
        const char* statistics;
        const char* contracts;
    } cases[] = {
        {"statistics: https://stats.example.org/\r\ncontracts:http://money.example.org\n", "https://stats.example.org",
         "http://money.example.org"},
        {"  Statistics :  HTTP://S.example.org//  \nnotes: nothing\n", "HTTP://S.example.org", ""},
        {"statistics: ftp://stats.example.org\ncontracts: file:///etc\n", "", ""},
        {"statistics: https://stats example.org\ncontracts: https://\n", "", ""},
        {"statistics https://stats.example.org\n", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        Write_Whole_File(dir.File(DOWNLOAD_SITES_FILE), c.file);
        EXPECT_EQ(Read_Download_Sites(&sites), 1) << c.file;
        EXPECT_STREQ(sites.statistics, c.statistics) << c.file;
        EXPECT_STREQ(sites.contracts, c.contracts) << c.file;
    }
    Write_Whole_File(dir.File(DOWNLOAD_SITES_FILE), "statistics: https://" + std::string(400, 'a') + "\n");
    Read_Download_Sites(&sites);
    EXPECT_STREQ(sites.statistics, "") << "a base too long to keep";
}
