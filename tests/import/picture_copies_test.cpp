// The copies of the downloaded pictures in a scratch folder: byte-identical targets under
// their game names, a file already there kept, a second run changing nothing, the 2020
// logos for later seasons, the pseudo-teams' portraits, the slots and players passed over,
// the progress steps, and no message or log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "import/downloaded_images.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "platform/files.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
void Put_File(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(name).parent_path());
    Write_Whole_File(name, bytes);
}

// Multiplying by the odd 37 takes k through all 256 byte values within the 300 bytes, zeros and
// line ends included, so a copy that treats the picture as text would differ. The seed shifts the
// whole pattern: n = 1 starts 1, 38, 75 and n = 2 starts 2, 39, 76.
std::string Bytes(int n) {
    std::string bytes;
    for (int k = 0; k < 300; ++k)
        bytes += static_cast<char>((k * 37 + n) & 0xFF);
    return bytes;
}

// A folder that was not created counts as 0, since the directory iterator would throw on it. Only
// regular files directly in the folder count.
int Count_Files(const char* folder) {
    if (!std::filesystem::exists(folder))
        return 0;
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        n += entry.is_regular_file();
    return n;
}

// A window left open by an earlier case is closed first, so the count starts afresh. The step is
// read before the closing call, while the window's state still belongs to this copy.
int Steps_Of(int (*copy)()) {
    Close_Progress_Window();
    Open_Progress_Window("Copies", 75);
    copy();
    int steps = Get_Headless_Progress().step;
    Close_Progress_Window();
    return steps;
}
}  // namespace

TEST(PictureCopies, LogosOfTheSeasonUnderTheirGameNames) {
    Logged_Lines log;  // in a scratch folder of its own
    Set_Up_Player_League(4);
    // Each team stands for one outcome: Raiders are copied, Cardinals already have a target,
    // Dragons belong to no franchise, and Titans have an abbreviation that cannot name a file.
    const char* nicknames[] = {"Raiders", "Cardinals", "Dragons", "Titans"};
    const char* abbreviations[] = {"OAK", "ARI", "DRG", ".."};
    for (int t = 0; t < 4; ++t) {
        Set_Team_String(nicknames[t], t, 2);
        Set_Team_String(abbreviations[t], t, 0);
    }
    // Source names are the franchise number followed directly by the year, so 242020 is franchise
    // 24 in 2020 and 02019 is franchise 0 in 2019. The different seeds show which source a target
    // came from.
    Put_File("Input/Stats/Historical/242020.gz", Bytes(1));
    Put_File("Input/Stats/Historical/02020.gz", Bytes(2));
    Put_File("Input/Stats/Historical/302020.gz", Bytes(3));
    Put_File("Input/Stats/Historical/02019.gz", Bytes(4));
    // The Cardinals' source exists too, with other bytes, so overwriting this file would show.
    Put_File("Logos/Downloads/ARI-2020.png", "mine");
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 3);  // 2023: the 2020 logos
    Clear_Headless_Messages();
    Copy_Downloaded_Team_Logos();
    EXPECT_EQ(Read_Whole_File("Logos/Downloads/OAK-2020.png"), Bytes(1));
    EXPECT_EQ(Read_Whole_File("Logos/Downloads/ARI-2020.png"), "mine") << "a file already there is kept";
    EXPECT_EQ(Count_Files("Logos/Downloads"), 2) << "no franchise, no usable abbreviation: no file";
    Copy_Downloaded_Team_Logos();
    EXPECT_EQ(Read_Whole_File("Logos/Downloads/OAK-2020.png"), Bytes(1));
    EXPECT_EQ(Count_Files("Logos/Downloads"), 2);
    char path[DOWNLOADED_PATH_SIZE];
    EXPECT_EQ(Get_Downloaded_Logo_Path(0, path), 1);
    EXPECT_STREQ(path, "Logos/Downloads/OAK-2020.png");
    EXPECT_EQ(Get_Downloaded_Logo_Path(2, path), 0);
    // Index 0 with start year 2019 makes 2019 the current season. The Cardinals' logo now comes
    // from 02019.gz and gets a target of its own, which the kept ARI-2020 file does not block.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Copy_Downloaded_Team_Logos();
    EXPECT_EQ(Read_Whole_File("Logos/Downloads/ARI-2019.png"), Bytes(4));
    EXPECT_TRUE(Get_Headless_Messages().empty());
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST(PictureCopies, PortraitsOfEveryTeamInUseAndThePseudoTeams) {
    Logged_Lines log;  // in a scratch folder of its own
    Set_Up_Player_League(3);
    struct Player {
        int team, slot, id;
        const char* key;
        bool copied;
    } players[] = {
        {0, 0, 11, "abelzz01", true},   {0, 5, 12, "", false},          {1, 99, 13, "bakerz02", true},
        {2, 1, 14, "freeslot", false},  {36, 0, 15, "agentz01", true},  {37, 3, 16, "famezz01", true},
        {38, 0, 17, "prospe01", true},  {40, 99, 18, "prospe02", true}, {0, 7, 19, "nosource", false},
        {0, 8, 20, "a/b", false},       {0, 9, 21, "caseyz01", true},
    };
    // The player's id is also the seed of his picture's bytes, so each target can be traced to its
    // source. The empty key, "nosource" and "a/b" get no source file; the slash in the last would
    // point into another folder.
    for (const Player& p : players) {
        Put_Player(p.team, p.slot, p.id, 0);
        Set_Player_Database_ID(p.team, p.slot, p.key);
        if (p.id == 21)  // the download's name in other letters: found all the same
            Put_File("Input/Stats/Players/CaseyZ01.DAT", Bytes(p.id));
        else if (p.key[0] && std::string(p.key) != "nosource" && std::string(p.key) != "a/b")
            Put_File(std::string("Input/Stats/Players/") + p.key + ".dat", Bytes(p.id));
    }
    // The player of team 2 has a source file, so only the freed slot can keep "freeslot" from
    // being copied. It is set after the players are stored.
    Set_Team_Stat(2, TEAM_CONTROL, -1);  // a free league slot
    Put_File("Photos/Downloads/bakerz02.jpg", "mine");
    Clear_Headless_Messages();
    Copy_Downloaded_Player_Photos();
    for (const Player& p : players) {
        if (!p.copied)
            continue;
        // The target takes the spelling of the player's key, not of the source: CaseyZ01.DAT
        // becomes caseyz01.jpg.
        std::string target = std::string("Photos/Downloads/") + p.key + ".jpg";
        EXPECT_EQ(Read_Whole_File(target), p.id == 13 ? "mine" : Bytes(p.id)) << p.key;
    }
    // Six copied pictures and the kept bakerz02.jpg make 7; a picture for a skipped player would
    // raise the count.
    EXPECT_EQ(Count_Files("Photos/Downloads"), 7);
    Copy_Downloaded_Player_Photos();
    EXPECT_EQ(Count_Files("Photos/Downloads"), 7);
    EXPECT_TRUE(Get_Headless_Messages().empty());
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_TRUE(log.Errors().empty());
    // The names never look at the disk.
    char path[DOWNLOADED_PATH_SIZE];
    EXPECT_EQ(Get_Downloaded_Photo_Path(0, 7, path), 1);
    EXPECT_STREQ(path, "Photos/Downloads/nosource.jpg");
    EXPECT_EQ(Get_Photo_Source_Path(0, 7, path), 1);
    EXPECT_STREQ(path, "Input/Stats/Players/nosource.dat");
    // An empty key gives 0 and also empties the buffer, which still held the path of the call
    // before.
    EXPECT_EQ(Get_Photo_Source_Path(0, 5, path), 0);
    EXPECT_STREQ(path, "");
}

// No pictures are put in the scratch folder, so the steps come from walking the league and not
// from files copied. The photo steps stay at 70 for every league size here, while the logo steps
// grow with the teams and are 5 for both 32 and 36.
TEST(PictureCopies, ProgressSteps) {
    Scoped_Work_Dir dir;
    struct Case {
        int teams, photo_steps, logo_steps;
    } cases[] = {{4, 70, 0}, {12, 70, 2}, {32, 70, 5}, {36, 70, 5}};
    for (const Case& c : cases) {
        Set_Up_Player_League(c.teams);
        EXPECT_EQ(Steps_Of(Copy_Downloaded_Player_Photos), c.photo_steps) << c.teams;
        EXPECT_EQ(Steps_Of(Copy_Downloaded_Team_Logos), c.logo_steps) << c.teams;
    }
}

// The last argument decides what happens to an existing target: true refuses the copy and leaves
// the target as it was, false replaces it.
TEST(PictureCopies, CopyGameFileNeverOverAnExistingTarget) {
    Scoped_Work_Dir dir;
    Write_Whole_File("from.bin", Bytes(9));
    EXPECT_TRUE(Copy_Game_File("from.bin", "to.bin", true));
    EXPECT_EQ(Read_Whole_File("to.bin"), Bytes(9));
    // The source gets new content before the refused copy, as otherwise an overwritten target
    // would look the same as a kept one.
    Write_Whole_File("from.bin", "new");
    EXPECT_FALSE(Copy_Game_File("from.bin", "to.bin", true));
    EXPECT_EQ(Read_Whole_File("to.bin"), Bytes(9));
    EXPECT_TRUE(Copy_Game_File("from.bin", "to.bin", false));
    EXPECT_EQ(Read_Whole_File("to.bin"), "new");
    // A failed copy must not leave an empty target behind, because a later run would take it for a
    // picture already there.
    EXPECT_FALSE(Copy_Game_File("missing.bin", "other.bin", true));
    EXPECT_FALSE(std::filesystem::exists("other.bin"));
    // On some systems a folder can be opened like a file and fails only when read, so this case
    // also checks that no target was created.
    std::filesystem::create_directory("folder");
    EXPECT_FALSE(Copy_Game_File("folder", "other.bin", true));
    EXPECT_FALSE(std::filesystem::exists("other.bin"));
}
