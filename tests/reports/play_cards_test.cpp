// Play cards: the bonus tiers, the card editor's checks in their order with their texts
// and the bonus value they set, and the deck CSV of a team's 25 deck plays.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/playbooks.h"
#include "league/services.h"
#include "league/team.h"
#include "platform/window/shell_open.h"
#include "reports/play_cards.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
// Card bytes: scoring, offense 1 and 2, defense 1 and 2, bonus rating, position, value, type.
struct Card {
    // The array goes straight into Check_Play_Card, so the initialisers in the tests must keep the
    // order of the CARD_ offsets. The check also writes to it: the bonus value is read back from
    // here afterwards.
    uint8_t bytes[9];
};
constexpr uint8_t FG = 0, TD = 1;
// The offensive codes run in the order of the CSV's rating table, from "Pass Blocking" at 0 to
// "Red Zone" at 6. Code 7 marks an empty slot, written as "None", as code 4 does among the
// defensive ones.
constexpr uint8_t PB = 0, RB = 1, RUSH = 2, GL = 3, REC = 4, PASS = 5, RZ = 6, NO_OFF = 7;
constexpr uint8_t RD = 0, PR = 1, COV = 2, TACK = 3, NO_DEF = 4;
constexpr uint8_t INSIDE = 0, OUTSIDE = 1, SHORT = 2, LONG = 3;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
}  // namespace

TEST(PlayCards, BonusTiers) {
    // The pairs sit on both sides of a step, so a shifted limit shows at once: 169 still gives 1
    // and 170 gives 2. The tiers are not consecutive: 939 gives 8 but 940 gives 10, and above 15
    // they go 20, 25, 30. From 2999 on the value stays at 30, however large the input.
    const int cases[][2] = {{0, 0},     {69, 0},    {70, 1},    {169, 1},   {170, 2},   {499, 4},
                            {939, 8},   {940, 10},  {1139, 10}, {1140, 11}, {1949, 15}, {1950, 20},
                            {2748, 20}, {2749, 25}, {2998, 25}, {2999, 30}, {99999, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_Play_Card_Bonus_Tier(c[0]), c[1]) << c[0];
}

TEST(PlayCards, ChecksInTheirOrder) {
    // Warnings are appended to this text instead of replacing it, so a card with warnings is still
    // a legal one.
    const std::string LEGAL =
        "This is a legal play card.\n(Bonus value is determined by the program and cannot be changed.)";
    // Several cards would break more than one rule, so the text expected here also fixes which
    // check answers first.
    struct Case {
        Card card;
        std::string text;
        int bonus;  // the bonus value the check leaves
    } cases[] = {
        // A field goal may not use the touchdown ratings; its bonus goes.
        {{{FG, RZ, RUSH, RD, NO_DEF, RZ, 1, 9, OUTSIDE}},
         "ERROR:\n\"Red Zone\" can only be used for Touchdown plays.", 0},
        {{{FG, RUSH, GL, RD, NO_DEF, RUSH, 1, 9, OUTSIDE}},
         "ERROR:\n\"Goal Line\" can only be used for Touchdown plays.", 0},
        // An offensive bonus rating must be one of the card's; the bonus stays.
        {{{TD, RUSH, NO_OFF, RD, NO_DEF, REC, 1, 9, OUTSIDE}},
         "ERROR:\nThe bonus rating MUST match one of the offensive ratings.", 9},
        {{{TD, RUSH, RUSH, RD, NO_DEF, RUSH, 1, 9, OUTSIDE}}, "ERROR:\nOffense #1 and Offense #2 must be different.",
         0},
        {{{TD, RUSH, NO_OFF, TACK, TACK, RUSH, 1, 9, OUTSIDE}},
         "ERROR:\nDefense #1 and Defense #2 must be different.", 0},
        {{{FG, RUSH, NO_OFF, RD, NO_DEF, RUSH, 16, 9, OUTSIDE}},
         "Enter a valid position and rating to calculate a rating bonus.", 0},
        {{{FG, RUSH, NO_OFF, RD, NO_DEF, 11, 1, 9, OUTSIDE}},
         "Enter a valid position and rating to calculate a rating bonus.", 0},
        {{{FG, RUSH, NO_OFF, RD, NO_DEF, RUSH, 13, 9, OUTSIDE}},
         "ERROR:\nThe bonus rating doesn't match the bonus position.", 0},
        // Passing and receiving on a short pass against nothing: far too strong.
        {{{TD, PASS, REC, NO_DEF, NO_DEF, PASS, 0, 9, SHORT}}, "ERROR:\nThis play card is illegal.", 0},
        // Slightly too strong as field goals.
        {{{FG, RUSH, NO_OFF, PR, NO_DEF, RUSH, 1, 9, OUTSIDE}},
         "ERROR:\nThis play card is illegal as a field goal.\n(Add a second defensive rating.)", 0},
        {{{FG, PASS, REC, PR, RD, PASS, 0, 9, LONG}},
         "ERROR:\nThis play card is illegal as a field goal.\n(Remove the second offensive rating.)", 0},
        // Rushing on an outside run against run defence: even, a legal card without bonus.
        {{{FG, RUSH, NO_OFF, RD, NO_DEF, RUSH, 1, 9, OUTSIDE}}, LEGAL, 0},
        // Pass blocking against pass rush and coverage on an inside run: 5 up, a tackle's
        // pass blocking weighs 600: 1,500, bonus 15; both defenders miss the running play.
        {{{FG, PB, NO_OFF, PR, COV, PB, 5, 0, INSIDE}},
         LEGAL + "\n\nWarning: \"Pass Rush\" defends a running play.\n\nWarning: \"Coverage\" defends a running play.",
         15},
        // A running and a passing rating together; run defence against a pass.
        {{{TD, RUSH, REC, RD, TACK, REC, 15, 0, LONG}},
         LEGAL + "\n\nWarning: the offensive ratings mix a running rating with a passing one.\n\nWarning: \"Run "
                 "Defense\" defends a passing play.",
         0},
    };
    // The reference must not be const, because the check changes the card's bonus value in place.
    for (Case& c : cases) {
        EXPECT_EQ(Check_Play_Card(c.card.bytes), c.text) << c.text;
        // This has to come after the check. Most cards start with a bonus of 9, so a 0 here proves
        // that the check cleared it; the pass blocking card starts with 0, so its 15 proves that
        // the check set it.
        EXPECT_EQ(c.card.bytes[CARD_BONUS_VALUE], c.bonus) << c.text;
    }
}

TEST(PlayCards, DeckCsv) {
    // The CSV is written and read back under a relative name, so the work directory has to be in
    // place before the export runs.
    Scoped_Work_Dir dir;
    Set_Up_Player_League(1);
    Set_Team_String("Bears", 0, TEAM_NICKNAME);
    OFFENSIVE_PLAYBOOK* book = Get_Offensive_Playbook(0);
    // Deck plays 2..26 (play 1 and 27 not in it).
    for (int i = 0; i < DECK_SIZE; ++i) {
        int play = i + 2;
        OFFENSIVE_PLAY& record = book->plays[play];
        std::snprintf(record.name, sizeof record.name, "Play %d", play);
        uint8_t* card = record.card;
        // Two of every five plays are field goals: 10 of 25, the 40% in the summary, against 15
        // touchdowns, 60%.
        card[CARD_SCORING] = i % 5 < 2 ? 0 : 1;
        // 25 plays over seven codes give codes 0 to 3 four plays apiece and codes 4 to 6 three.
        card[CARD_OFFENSE_1] = static_cast<uint8_t>(i % 7);
        // The one second rating of the deck lifts "Receiving" from 3 to 4 and the number of
        // offensive ratings from 25 to 26.
        card[CARD_OFFENSE_2] = i == 1 ? REC : NO_OFF;
        // 25 plays over four codes give code 0 seven plays and the others six, hence 28% and 24%.
        // The play types below are spread in the same way.
        card[CARD_DEFENSE_1] = static_cast<uint8_t>(i % 4);
        card[CARD_DEFENSE_2] = NO_DEF;
        card[CARD_PLAY_TYPE] = static_cast<uint8_t>(i % 4);
        book->card_deck[play] = 1;
    }
    // At 28 characters this is the one name that draws the length warning. The export warns but
    // still writes the file.
    std::strcpy(book->plays[5].name, "A Play Name Of 28 Characters");
    // Play 2 is the first of the deck, so this bonus shows in the first data row.
    uint8_t* bonus = book->plays[2].card;
    bonus[CARD_BONUS_RATING] = PB;
    bonus[CARD_BONUS_POSITION] = CARD_ANY_POSITION;
    bonus[CARD_BONUS_VALUE] = 5;
    book->plays[3].card[CARD_BONUS_RATING] = RUSH;  // no bonus value: no rating, no position
    // Play 1 gets a name but no card_deck mark, so the deck must be read from the marks and not
    // from the names.
    std::strcpy(book->plays[1].name, "Not In The Deck");
    ASSERT_EQ(Count_Deck_Plays(0), DECK_SIZE);
    // Get_Deck_Play turns a place in the deck into a play number: place 0 is play 2 and place 24
    // is play 26. A place past the end gives -1.
    EXPECT_EQ(Get_Deck_Play(0, 0), 2);
    EXPECT_EQ(Get_Deck_Play(0, 24), 26);
    EXPECT_EQ(Get_Deck_Play(0, 25), -1);

    // Messages and recorded opens are emptied before the export, so the single entry expected of
    // each can only come from Write_Deck_Csv.
    Clear_Headless_Messages();
    Start_Recording_Shell_Opens();
    Clear_Recorded_Shell_Opens();
    EXPECT_EQ(Write_Deck_Csv(0), "Bears-2020-Plays.csv");
    // The recorded opens are copied before the recording stops, so the checks below do not depend
    // on what stopping does to the list.
    std::vector<std::string> opened = Get_Recorded_Shell_Opens();
    Stop_Recording_Shell_Opens();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("Bears-2020-Plays.csv"), std::string::npos);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Play Name Too Long");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Warning: Play Name Length Is 28 Characters.\n\n(Play Number 5: A Play Name Of 28 Characters)");

    std::vector<std::string> lines = Lines(Read_Whole_File("Bears-2020-Plays.csv"));
    // One heading, a row per deck play, then four summary blocks. Each block counts its blank line
    // and its own heading: 4 for scores, 9 for offense, 7 for defense with its total, 6 for play
    // types.
    ASSERT_EQ(lines.size(), 1u + DECK_SIZE + 4 + 9 + 7 + 6);
    EXPECT_EQ(lines[0], "Number,Play Name,Score Type,Offense1,Offense2,Defense1,Defense2,Bonus Rating,Bonus Position,"
                        "Bonus Value");
    EXPECT_EQ(lines[1], "2,Play 2,Field Goal,Pass Blocking,None,Run Defense,None,Pass Blocking,Any Position,5,Inside Run");
    EXPECT_EQ(lines[2], "3,Play 3,Field Goal,Run Blocking,Receiving,Pass Rush,None,,,0,Outside Run");
    EXPECT_EQ(lines[3], "4,Play 4,Touchdown,Rushing,None,Coverage,None,,,0,Short Pass");
    std::vector<std::string> summary(lines.begin() + 1 + DECK_SIZE, lines.end());
    // Offensive percentages are shares of the 26 ratings, not of the 25 plays: 4 of 26 is 15.4,
    // shown as 15%, and 3 of 26 is 11.5, shown as 12%.
    EXPECT_EQ(summary, (std::vector<std::string>{
                           " ",
                           "Score Type,Count,Percent,Ideal",
                           "Field Goal,10,40%,\"[40%]\"",
                           "Touchdown,15,60%,\"[60%]\"",
                           " ",
                           "Rating,Count,Percent,Ideal",
                           "Pass Blocking,4,15%,\"[18%]\"",
                           "Run Blocking,4,15%,\"[18%]\"",
                           "Rushing,4,15%,\"[12%]\"",
                           "Goal Line,4,15%,\"[8%]\"",
                           "Receiving,4,15%,\"[18%]\"",
                           "Passing,3,12%,\"[14%]\"",
                           "Red Zone,3,12%,\"[12%]\"",
                           " ",
                           "Rating,Count,Percent,Ideal",
                           "Run Defense,7,28%,\"[25%]\"",
                           "Pass Rush,6,24%,\"[25%]\"",
                           "Coverage,6,24%,\"[25%]\"",
                           "Tackling,6,24%,\"[25%]\"",
                           ",25,,[34-38]",
                           " ",
                           "Play Type,Count,Percent,Ideal",
                           "Inside Run,7,28%,[24%]",
                           "Outside Run,6,24%,[20%]",
                           "Short Pass,6,24%,[32%]",
                           "Long Pass,6,24%,[24%]",
                       }));
}
