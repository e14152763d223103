// reviz-tool download-stats over a fixture league of 2020 against the local test server:
// what it fetched and wrote, and a league of 2019 refused without a request.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/http_server.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/fixture_league.h"

TEST(DownloadStatsTool, RunsTheDownloadAgainstTheGivenSites) {
    Scoped_Work_Dir dir;
    std::string site = std::filesystem::absolute("site").string();
    std::filesystem::create_directories(site + "/s/teams/crd");
    // The server starts before the pages are written because the roster page must contain the
    // server's own address in its logo link.
    Test_Http_Server server(site);
    std::string stats = server.Address() + "/s", money = server.Address() + "/m";
    Write_Whole_File(site + "/s/teams/crd/2020_roster.htm",
                     "<meta property=\"og:image\" content=\"x?url=" + stats + "/logo.png\">\n\"Roster\"\n"
                     "<tr><td data-append-csv=\"ZzmeAb00\" data-stat=\"player\" csk=\"Zzme,Abel\" >A</td></tr>\n");
    Write_Whole_File(site + "/s/logo.png", "logo bytes");
    Fixture_Options modern;
    modern.start_year = 2020;
    // Without rosters in the fixture, the one player reported below can come only from the
    // downloaded roster page.
    modern.rosters = false;
    ASSERT_EQ(Write_Fixture_League(modern, "modern.dat"), 1);
    Tool_Run_Result run =
        Run_Tool("download-stats modern.dat --statistics-site " + stats + " --contract-site " + money);
    ASSERT_EQ(run.status, 0);
    // 64 contract pages, the injury report, 70 x 32 roster pages, one player page, one logo.
    EXPECT_EQ(run.output, "requests: 2307\nfailed: 0\nplayers: 1\nseason-lines: 0\ncombine: 0\nsalaries: 0\n"
                          "logos: 1\nportraits: 0\n");
    // The logo is stored byte for byte as served, whatever the file name's ending.
    EXPECT_EQ(Read_Whole_File("Input/Stats/Historical/02020.gz"), "logo bytes");
    for (const std::string& path : server.Requests())
        EXPECT_EQ(path[0], '/');

    Fixture_Options old;
    old.rosters = false;
    ASSERT_EQ(Write_Fixture_League(old, "old.dat"), 1);
    // The request list and the Input folder still hold the first run's traces; both are cleared so
    // that the checks below speak for the second run alone.
    server.Clear_Requests();
    std::filesystem::remove_all("Input");
    run = Run_Tool("download-stats old.dat --statistics-site " + stats + " --contract-site " + money);
    EXPECT_EQ(run.output.rfind("requests: 0\nfailed: 0\n", 0), 0u) << run.output;
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(std::filesystem::exists("Input"));
    EXPECT_EQ(Run_Tool("download-stats").status, 2);
}
