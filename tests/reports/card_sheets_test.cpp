// Card sheets: which card is which and the numbers printed on them, the team names, the
// audibles and print names; and the whole export of a team through reviz-tool card-sheets
// on the built-in league with a deck of 25 set here: 54 pictures of their sizes and the
// CSV files of the players, plays, audibles and the deck.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/playbooks.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/savefile.h"
#include "league/team.h"
#include "reports/card_sheets.h"
#include "reports/play_cards.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/fixture_league.h"

namespace {
namespace fs = std::filesystem;
// Loaded after the test has moved into its scratch folder, so the game directory must not be
// relative to the current one.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// A newline at the end of the text adds no empty last line, so the size of the result is the
// number of rows in a file. Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A PNG's width and height from its header.
std::pair<int, int> Png_Size(const std::string& path) {
    std::string bytes = Read_Whole_File(path);
    // The 8-byte signature, the chunk's length and type (4 bytes each) and the two 4-byte sizes
    // make 24 bytes. A shorter file reports 0 by 0, which matches no expected picture.
    if (bytes.size() < 24)
        return {0, 0};
    // PNG numbers are stored with the high byte first: 00 00 03 36 is 3 x 256 + 54 = 822. The
    // casts to unsigned char stop a byte of 128 or more from being sign-extended where char is
    // signed.
    auto read = [&bytes](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    return {static_cast<int>(read(16)), static_cast<int>(read(20))};
}
}  // namespace

TEST(CardSheets, CardsAndTheirNumbers) {
    Fixture_Options options;
    ASSERT_TRUE(Build_Fixture_League(options));
    struct Case {
        // Printed numbers run on from team to team, 22 for players and 25 for plays, but not in
        // order of team index: team 21 ends its players at 854 and team 0 goes on at 855; team
        // 21's plays start at 500 and team 0's at 525. The two checklists carry no number, shown
        // as 0.
        int team, card, kind, number;
    } cases[] = {
        {0, 1, SHEET_PLAYER, 855},    {0, 11, SHEET_PLAYER, 865},   {0, 12, SHEET_PLAYER, 866},
        {0, 22, SHEET_PLAYER, 876},   {0, 23, SHEET_PLAY, 525},     {0, 47, SHEET_PLAY, 549},
        {21, 1, SHEET_PLAYER, 833},   {21, 22, SHEET_PLAYER, 854},  {21, 23, SHEET_PLAY, 500},
        {0, 53, SHEET_ROSTER_CHECKLIST, 0}, {0, 54, SHEET_PLAYBOOK_CHECKLIST, 0},
    };
    for (const Case& c : cases) {
        SHEET_CARD card = Get_Sheet_Card(c.team, c.card);
        EXPECT_EQ(card.kind, c.kind) << c.team << " " << c.card;
        EXPECT_EQ(card.printed_number, c.number) << c.team << " " << c.card;
    }
    // The eleven offensive cards start at the roster's first offensive player, the defence's
    // at its first defender.
    SHEET_CARD first = Get_Sheet_Card(0, 1), defender = Get_Sheet_Card(0, 12);
    EXPECT_EQ(Get_Unit_Of_Position(Get_Player_Vital_Stat(0, first.slot, VITAL_POSITION)), UNIT_OFFENSE);
    EXPECT_EQ(Get_Unit_Of_Position(Get_Player_Vital_Stat(0, defender.slot, VITAL_POSITION)), UNIT_DEFENSE);
    // Cards 1 to 11 take consecutive roster slots, so the eleventh lies ten behind the first.
    EXPECT_EQ(Get_Sheet_Card(0, 11).slot, first.slot + 10);
    // An audible card prints the number of the audible itself instead of one from the team's own
    // range.
    for (int card = 48; card <= 52; ++card) {
        SHEET_CARD audible = Get_Sheet_Card(0, card);
        EXPECT_EQ(audible.kind, SHEET_AUDIBLE);
        EXPECT_EQ(audible.printed_number, audible.audible);
    }
    // Team and card are padded to two digits; cards 53 and 54 are named by checklist side instead
    // of by number.
    EXPECT_EQ(Get_Card_Sheet_Path(3, 7), "Ridoziza//Output//Team-03-Card-07.png");
    EXPECT_EQ(Get_Card_Sheet_Path(3, 53), "Ridoziza//Output//Team-03-Checklist-Front.png");
    EXPECT_EQ(Get_Card_Sheet_Path(3, 54), "Ridoziza//Output//Team-03-Checklist-Back.png");
}

TEST(CardSheets, TeamNamesAudiblesAndPrintNames) {
    Fixture_Options options;
    ASSERT_TRUE(Build_Fixture_League(options));
    char name[64];
    Get_Card_Team_Name(-1, name);
    EXPECT_STREQ(name, "NFL Average");
    // A location that needs no telling apart is printed as it is. New York gets its conference
    // added, and as only the nickname changes between the two checks, the nickname decides which.
    Set_Team_String("Springfield", 2, TEAM_LOCATION);
    Get_Card_Team_Name(2, name);
    EXPECT_STREQ(name, "Springfield");
    Set_Team_String("New York", 2, TEAM_LOCATION);
    Set_Team_String("Jets", 2, TEAM_NICKNAME);
    Get_Card_Team_Name(2, name);
    EXPECT_STREQ(name, "New York (AFC)");
    Set_Team_String("Giants", 2, TEAM_NICKNAME);
    Get_Card_Team_Name(2, name);
    EXPECT_STREQ(name, "New York (NFC)");
    // Indexes outside the league, -3 and 40, must also give a full set of audibles that exist.
    for (int index : {-3, 0, 17, 31, 40}) {
        std::set<int> numbers;
        for (int n = 0; n < TEAM_AUDIBLES; ++n) {
            int number = Get_Team_Audible(index, n);
            EXPECT_NE(Get_Audible(number), nullptr) << index << " " << n;
            numbers.insert(number);
        }
        // The set drops duplicates, so a size of 5 proves that no audible is dealt twice to one
        // team.
        EXPECT_EQ(numbers.size(), 5u) << index;
    }
    // Audibles are numbered from 1 to NUMBER_OF_AUDIBLES; the numbers on either side give null.
    EXPECT_EQ(Get_Audible(0), nullptr);
    EXPECT_EQ(Get_Audible(NUMBER_OF_AUDIBLES + 1), nullptr);
    EXPECT_EQ(Get_Print_Play_Name("Singleback Play Action All Go"), "Singleback Play Action Go");
    EXPECT_EQ(Get_Print_Play_Name("Gun Draw"), "Gun Draw");
}

TEST(CardSheets, TheToolWritesEveryCardAndFile) {
    Scoped_Work_Dir dir;
    // The tool looks for its data below the current folder and writes its pictures there, so it
    // works on copies and the game directory stays untouched.
    fs::copy(std::string(REVIZ_GAME_DIR) + "/Ridoziza", "Ridoziza", fs::copy_options::recursive);
    fs::copy(std::string(REVIZ_GAME_DIR) + "/gridiron", "gridiron", fs::copy_options::recursive);
    ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
    const int team = 4;
    OFFENSIVE_PLAYBOOK* book = Get_Offensive_Playbook(team);
    int deck = 0;
    // Takes the first named plays until the deck is full, passing over slots with an empty name.
    // The ASSERT after the loop stops the test if the book holds too few.
    for (int play = 0; play < STORED_OFFENSIVE_PLAYS && deck < DECK_SIZE; ++play) {
        if (book->plays[play].name[0] == '\0')
            continue;
        uint8_t* card = book->plays[play].card;
        // The fields cycle with different periods, so the deck mixes many combinations. Card 0
        // gets scoring 0, which the first playbook row below shows as Field Goal.
        card[CARD_SCORING] = deck % 5 < 2 ? 0 : 1;
        card[CARD_OFFENSE_1] = static_cast<uint8_t>(deck % 3);
        card[CARD_OFFENSE_2] = CARD_NO_OFFENSE;
        card[CARD_DEFENSE_1] = static_cast<uint8_t>(deck % 4);
        // Even cards get a second defence one step on from the first, so the two never match: card
        // 6 has 2 and 3. Odd cards have none.
        card[CARD_DEFENSE_2] = deck % 2 ? CARD_NO_DEFENSE : static_cast<uint8_t>((deck + 1) % 4);
        card[CARD_BONUS_RATING] = card[CARD_OFFENSE_1];
        card[CARD_BONUS_POSITION] = CARD_ANY_POSITION;
        // Card 1 gets a bonus of 1 on rating 1 for any position, which is what the second playbook
        // row is searched for below.
        card[CARD_BONUS_VALUE] = static_cast<uint8_t>(deck % 3);
        card[CARD_PLAY_TYPE] = static_cast<uint8_t>(deck % 4);
        book->card_deck[play] = 1;
        ++deck;
    }
    ASSERT_EQ(deck, DECK_SIZE);
    // The tool is given the league as a file, so the deck set in memory has to be saved before the
    // run.
    ASSERT_EQ(Save_Game("deck.brx", nullptr), 0);
    Tool_Run_Result run = Run_Tool("card-sheets deck.brx --team 4");
    ASSERT_EQ(run.status, 0) << run.output;
    char nickname[TEAM_STRING_SIZE];
    Get_Team_String(nickname, team, TEAM_NICKNAME);
    // The plays file takes its name from the team and goes to the current folder, not to the
    // output folder like the other three.
    EXPECT_EQ(run.output, "cards: 54\ncsv: Ridoziza/Output/Players.csv\ncsv: Ridoziza/Output/Ridoziza-Playbooks.csv\n"
                          "csv: Ridoziza/Output/Ridoziza-Audibles.csv\ncsv: " +
                              std::string(nickname) + "-2019-Plays.csv\n");
    for (int card = 1; card <= 52; ++card) {
        char path[64];
        std::snprintf(path, sizeof path, "Ridoziza/Output/Team-04-Card-%02d.png", card);
        EXPECT_EQ(Png_Size(path), std::make_pair(822, 1122)) << path;
    }
    // The back of the checklist lies on its side, with width and height exchanged.
    EXPECT_EQ(Png_Size("Ridoziza/Output/Team-04-Checklist-Front.png"), std::make_pair(822, 1122));
    EXPECT_EQ(Png_Size("Ridoziza/Output/Team-04-Checklist-Back.png"), std::make_pair(1122, 822));

    std::vector<std::string> players = Lines(Read_Whole_File("Ridoziza/Output/Players.csv"));
    // Heading, eleven offensive players and their average, a separating row, then heading, eleven
    // defenders and their average: 27 rows. The fixed indexes below, such as 12 and 26 for the
    // averages, rest on this layout.
    ASSERT_EQ(players.size(), 1u + 11 + 1 + 1 + 1 + 11 + 1);
    EXPECT_EQ(players[0], "Pos,Name,Run Block,Pass Block,Rushing,Goal Line,Passing/Receiving,Red Zone,Salary");
    EXPECT_EQ(players[12].rfind(",AVERAGE,", 0), 0u);
    EXPECT_EQ(players[13], " ");
    EXPECT_EQ(players[14], "Pos,Name,Run Defense,Pass Rush,Coverage,Tackling,Salary");
    EXPECT_EQ(players[26].rfind(",AVERAGE,", 0), 0u);
    EXPECT_EQ(players[1].rfind("QB,", 0), 0u) << players[1];
    EXPECT_NE(players[1].find(",["), std::string::npos) << players[1];  // a back's blocking does not count

    std::vector<std::string> plays = Lines(Read_Whole_File("Ridoziza/Output/Ridoziza-Playbooks.csv"));
    // No heading row here: the first row is already a card, and there is one for each card of the
    // deck.
    ASSERT_EQ(plays.size(), static_cast<size_t>(DECK_SIZE));
    char home[TEAM_STRING_SIZE];
    Get_Team_String(home, team, TEAM_LOCATION);
    EXPECT_EQ(plays[0].rfind(std::string(home) + ",525,Field Goal,Inside Run,", 0), 0u) << plays[0];
    EXPECT_NE(plays[1].find(",+1 to Any Position Run Blocking"), std::string::npos) << plays[1];
    std::vector<std::string> audibles = Lines(Read_Whole_File("Ridoziza/Output/Ridoziza-Audibles.csv"));
    ASSERT_EQ(audibles.size(), 5u);
    EXPECT_NE(audibles[0].find(",Audible,"), std::string::npos);
    EXPECT_EQ(audibles[0].back(), '"');
    EXPECT_EQ(Lines(Read_Whole_File(std::string(nickname) + "-2019-Plays.csv")).size(), 1u + DECK_SIZE + 26);

    // A missing team and a team number outside the league both end with status 2.
    EXPECT_EQ(Run_Tool("card-sheets deck.brx").status, 2);
    EXPECT_EQ(Run_Tool("card-sheets deck.brx --team 40").status, 2);
}
