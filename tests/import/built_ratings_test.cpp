// Ratings and team strength of a built season: forty-yard speed, aging to the season,
// draft-pick ratings of rookies, invented players, team records and the strength
// calibration.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "import/built_ratings.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/unit_strength.h"
#include "players/player_value.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {
TNUM T(int team) { return static_cast<TNUM>(team); }
INDEX S(int slot) { return static_cast<INDEX>(slot); }

// Born on January 1 of the start year less the age: 23 in 2020 gives 19970101. The start year must
// be set before this is called, or the age belongs to another season.
void Set_Age(int team, int slot, int age) {
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    Set_Player_Vital_Stat(T(team), S(slot), VITAL_BIRTH_DATE, (year - age) * 10000 + 101);
}

// A full roster of rated players at every position, aged 26.
void Fill_Team(int team, int first_id) {
    // The order fixes the slots that the tests below use as bare numbers: 0 passer, 1 back, 3
    // tight end, 4 and 5 receivers, 6 and 7 tackles, 8 and 9 guards, 10 center, 11 defensive end.
    // Inserting a position shifts them all. Ids run from first_id to first_id + 23, so two teams
    // need first ids at least 24 apart.
    static const int POSITIONS[] = {POS_QB, POS_RB, POS_FB, POS_TE, POS_WR, POS_WR, POS_T, POS_T, POS_G, POS_G,
                                    POS_C,  POS_DE, POS_DE, POS_DT, POS_DT, POS_LB, POS_LB, POS_LB, POS_CB,
                                    POS_CB, POS_S,  POS_S,  POS_K,  POS_P};
    int slot = 0;
    for (int position : POSITIONS) {
        Put_Player(team, slot, first_id + slot, position);
        Set_Age(team, slot, 26);
        // With growth over at 25 and decline from 31, a player of 26 is in neither phase, and a
        // test that wants one changes his age.
        Set_Player_Vital_Stat(T(team), S(slot), VITAL_DECLINE_START_AGE, 31);
        Set_Player_Vital_Stat(T(team), S(slot), VITAL_GROWTH_END_AGE, 25);
        Set_Player_Vital_Stat(T(team), S(slot), VITAL_GROWTH_RATE, 10);
        ++slot;
    }
}

// Writes the text and opens it for reading. The caller checks for null and closes the file.
FILE* Open_Text(const std::string& path, const std::string& text) {
    Write_Whole_File(path, text);
    return std::fopen(path.c_str(), "r");
}
}  // namespace

TEST(BuiltRatings, SpeedFromTheForty) {
    struct Case {
        double seconds;
        int age;
        double speed;
    };
    // The base is 381 - 66.6 x seconds: 4.40 gives 381 - 293.04 = 87.96, and at age 30 ten points
    // less. A result below 40 becomes (speed + 40) / 2, so 5.30 goes from 28.02 to 34.01. One
    // still below 20 then becomes (speed + 60) / 4, so 6.00 goes from -18.6 to 10.7 and on to
    // 17.675.
    const Case cases[] = {
        {4.40, 23, 87.96},
        {4.40, 30, 77.96},
        {5.00, 25, 48.0},
        {5.30, 25, (381.0 - 352.98 + 40.0) / 2.0},                  // pulled once below 40
        {6.00, 23, ((381.0 - 399.6 + 40.0) / 2.0 + 60.0) / 4.0},  // pulled twice, below 20
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Get_Speed_From_Forty(c.seconds, c.age), c.speed, 1e-9) << c.seconds << " at " << c.age;
}

TEST(BuiltRatings, CombineLinesSetSpeedAndTime) {
    Scoped_Work_Dir dir;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 501, POS_WR);
    Set_Age(0, 0, 23);
    Put_Player(0, 1, 502, POS_CB);
    // The file spells this id in lower case, so the match has to ignore case. The first player is
    // found by his number instead, with the Id column empty.
    Set_Player_Database_ID(T(0), S(1), "CbZz00");
    Set_Age(0, 1, 30);
    Put_Player(0, 2, 503, POS_RB);
    Rebuild_Player_Lookup_Tables();
    std::filesystem::create_directories("Input/Stats");
    // The forty is the eighth column, and a row may end right after it. The first line is a header
    // and carries no player.
    Write_Whole_File(COMBINE_FILE, "Id,PlayerID,a,b,c,d,e,Forty,f,g,h,i,j\n"
                                   ",501,,,,,,4.40\n"
                                   "cbzz00,,,,,,,4.40\n"
                                   ",503,,,,,,4.0\n"    // no time: nothing changes
                                   ",999,,,,,,4.5\n"    // nobody
                                   ",503,,,,,,abc\n"    // no number
                                   "\xff\xfe,,,,,,,");  // last line without its end
    Clear_Headless_Messages();
    Load_Combine_File();
    EXPECT_NEAR(Universe.teams[0].players[0].ratings[RATING_SPEED], 87.96f, 1e-4);
    // The time is stored in whole hundredths of a second.
    EXPECT_EQ(Get_Player_Vital_Stat(T(0), S(0), VITAL_FORTY_TIME), 440);
    EXPECT_NEAR(Universe.teams[0].players[1].ratings[RATING_SPEED], 77.96f, 1e-4);
    // Two rows name this player, one with 4.0 and one with abc. Neither may touch the rating he
    // started with or record a time.
    EXPECT_EQ(Universe.teams[0].players[2].ratings[RATING_SPEED], 60.0f);
    EXPECT_EQ(Get_Player_Vital_Stat(T(0), S(2), VITAL_FORTY_TIME), 0);
    // The unknown player and the unreadable last line are passed over without a message.
    EXPECT_TRUE(Get_Headless_Messages().empty());

    std::filesystem::remove(COMBINE_FILE);
    Load_Combine_File();
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Read Error");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Unable to open Input/Stats/Combine_Results.csv.");
}

// Every time of the combine's range 4.20..5.60 keeps its two decimals (through a double,
// 4.35 came out 434), further digits are cut, and what is no plain decimal still reads.
TEST(BuiltRatings, FortyTimesKeepTheirWrittenHundredths) {
    Scoped_Work_Dir dir;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 501, POS_WR);
    Set_Age(0, 0, 23);
    Rebuild_Player_Lookup_Tables();
    std::string text;
    std::vector<int> expected;
    // Neighbouring times differ by one hundredth, so a line that failed to store would leave the
    // previous value behind and be noticed.
    for (int hundredths = 420; hundredths <= 560; ++hundredths) {
        char time[16];
        std::snprintf(time, sizeof time, "%d.%02d", hundredths / 100, hundredths % 100);
        text += std::string(",501,,,,,,") + time + "\n";
        expected.push_back(hundredths);
    }
    // Missing decimals count as zeros (5.1 is 510), extra ones are cut and not rounded (4.359 is
    // 435), and blanks, a plus sign, a leading zero or an exponent do no harm.
    const std::pair<const char*, int> written[] = {
        {"4.359", 435}, {"5.1", 510}, {" 4.40 ", 440}, {"+4.57", 457}, {"5", 500}, {"4.4e0", 440}, {"04.81", 481},
    };
    for (const auto& w : written) {
        text += std::string(",501,,,,,,") + w.first + "\n";
        expected.push_back(w.second);
    }
    // No header here: the lines go straight to Read_Combine_Line, which takes one line per call,
    // so the file and the expected list must stay in step.
    FILE* file = Open_Text("combine.csv", text);
    ASSERT_NE(file, nullptr);
    for (int expect : expected) {
        Read_Combine_Line("combine.csv", file);
        EXPECT_EQ(Get_Player_Vital_Stat(T(0), S(0), VITAL_FORTY_TIME), expect);
    }
    std::fclose(file);
}

TEST(BuiltRatings, PeakAges) {
    // The peak differs by position, and for passers it also rises with the season: 32 in 1951, 34
    // in 1990, 35 in 2020. The aging test below builds on the 27 of the backs.
    EXPECT_EQ(Get_Peak_Age(POS_RB, 1951), 27);
    EXPECT_EQ(Get_Peak_Age(POS_K, 2019), 35);
    EXPECT_EQ(Get_Peak_Age(POS_QB, 1951), 32);
    EXPECT_EQ(Get_Peak_Age(POS_QB, 1990), 34);
    EXPECT_EQ(Get_Peak_Age(POS_QB, 2020), 35);
}

TEST(BuiltRatings, AgingToTheSeason) {
    Set_Up_Player_League(1);
    // Set before Fill_Team, because the birth dates are worked out from the start year.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2015);
    Fill_Team(0, 700);
    // A 22-year-old of 2015 (k = 3) is scaled to o - 6 with his potential steered to o.
    Set_Age(0, 4, 22);
    float before = Get_Position_Overall_Rating(T(0), S(4), POS_WR);
    Age_Adjust_Imported_Player(T(0), S(4));
    float after = Get_Position_Overall_Rating(T(0), S(4), POS_WR);
    // The +0.03 step comes first, so o is a little above the overall before.
    EXPECT_NEAR(after, before - 6.0f, 2.0f);
    EXPECT_NEAR(Get_Player_Potential(T(0), S(4)), static_cast<int>(after + 6.0f), 1.0f);

    // Past his peak he loses; at or before it he gains the small lift only.
    Set_Age(0, 1, 37);  // a back 10 years past 27
    Set_Age(0, 0, 31);  // a passer before his peak
    float back = Get_Position_Overall_Rating(T(0), S(1), POS_RB);
    float passer = Get_Position_Overall_Rating(T(0), S(0), POS_QB);
    Age_Adjust_Imported_Player(T(0), S(1));
    Age_Adjust_Imported_Player(T(0), S(0));
    // The margin of a full point tells a real loss from rounding.
    EXPECT_LT(Get_Position_Overall_Rating(T(0), S(1), POS_RB), back - 1.0f);
    EXPECT_GE(Get_Position_Overall_Rating(T(0), S(0), POS_QB), passer);
}

TEST(BuiltRatings, RookiesRatedByTheirPick) {
    Set_Up_Player_League(1);
    Fill_Team(0, 800);
    struct Case {
        int slot, round, pick, year;
        int overall;  // 0: left alone
    };
    // Under the formula in the first row, picks 1 and 2 both come to 81: (4 - 1) / 2 and (4 - 2) /
    // 2 are each 1 in whole numbers.
    const Case cases[] = {
        {4, 1, 1, 2020, 81},  // 80 + (4 - 1) / 2
        {5, 1, 2, 2020, 81},
        {1, 2, 45, 2020, 76},
        {3, 3, 80, 2019, 0},  // an earlier class
        {2, 0, 0, 2020, 0},   // undrafted
    };
    float untouched[PLAYERS_PER_TEAM];
    for (const Case& c : cases) {
        Set_Age(0, c.slot, 21);
        // Read after the age is set and before any rating is done, so a later difference can come
        // only from Rate_Current_Rookies.
        untouched[c.slot] = Get_Player_Overall_Rating(T(0), S(c.slot));
        // Round and pick share one number: round 2, pick 45 is 200045. The pick counts through the
        // whole draft, not within its round.
        Set_Player_Vital_Stat(T(0), S(c.slot), VITAL_DRAFT_SLOT, c.round * 100000 + c.pick);
        Set_Player_Vital_Stat(T(0), S(c.slot), VITAL_DRAFT_RECORD, c.year);
    }
    Rate_Current_Rookies();
    for (const Case& c : cases) {
        float overall = Get_Player_Overall_Rating(T(0), S(c.slot));
        if (c.overall == 0) {
            // Compared exactly: a player who is not a rookie of this season must not be touched at
            // all.
            EXPECT_EQ(overall, untouched[c.slot]) << c.slot;
        } else {
            EXPECT_NEAR(overall, c.overall, 0.5f) << c.slot;
            // Potential is set 7 above the new overall, so 81 goes with 88.
            EXPECT_NEAR(Get_Player_Potential(T(0), S(c.slot)), c.overall + 7, 1.0f) << c.slot;
        }
    }
}

TEST(BuiltRatings, InventedPlayersAreModerated) {
    Set_Up_Player_League(1);
    Fill_Team(0, 900);
    // Both tackles get the same ratings, so the mark set on slot 6 below is what sets them apart,
    // and one overall serves as the reference for both.
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n) {
        Set_Player_Rating(T(0), S(6), 90.0f, n);
        Set_Player_Rating(T(0), S(7), 90.0f, n);
    }
    Set_Player_Vital_Stat(T(0), S(6), VITAL_COLLEGE_PROSPECT, 1);
    float high = Get_Player_Overall_Rating(T(0), S(6));
    // The rule checked below leaves 60 where it is, so a start near 60 would prove nothing.
    ASSERT_GT(high, 60.0f);
    Rate_Generated_Players();
    // Two thirds of the way to 60: an overall of 90 would become 70.
    EXPECT_NEAR(Get_Player_Overall_Rating(T(0), S(6)), (high + 120.0f) / 3.0f, 0.5f);
    EXPECT_NEAR(Get_Player_Overall_Rating(T(0), S(7)), high, 0.01f);  // not invented
}

TEST(BuiltRatings, RecordCodesAndStrength) {
    struct Finish {
        const char* text;
        int code;
    };
    for (const Finish& f : {Finish{"1", 5}, Finish{"1st", 5}, Finish{"2", 3}, Finish{"3", 2}, Finish{"4", 1},
                            Finish{"5", 0}, Finish{"", 0}})
        EXPECT_EQ(Get_Finish_Code(f.text), f.code) << f.text;
    struct Playoff {
        const char* text;
        int finish, code;
    };
    // A known playoff result overrides the finish, whatever its case. An empty or unknown text
    // hands the finish code back, as the last two rows show.
    for (const Playoff& p : {Playoff{"Won SB", 0, 8}, Playoff{"lost sb", 5, 7}, Playoff{"LOST CONF", 1, 6},
                             Playoff{"Lost Div", 5, 5}, Playoff{"Lost WC", 2, 4}, Playoff{"", 3, 3},
                             Playoff{"Lost Wild", 2, 2}})
        EXPECT_EQ(Get_Playoff_Code(p.text, p.finish), p.code) << p.text;
    // 10-6, 400 for and 300 against, division winners out in the divisional round.
    EXPECT_EQ(Get_Record_Strength(10, 6, 400, 300, Get_Playoff_Code("Lost Div", Get_Finish_Code("1"))), 1027);
    EXPECT_EQ(Get_Record_Strength(8, 8, 300, 300, 3), 990);
    // Extreme wins and losses are held at the int limit and do not wrap round to a negative
    // strength.
    EXPECT_EQ(Get_Record_Strength(INT32_MAX, INT32_MIN, 0, 0, 0), INT32_MAX);
}

TEST(BuiltRatings, TeamRecordsFile) {
    Logged_Lines log;
    Set_Up_Player_League(2);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1990);
    Set_Up_Fixture_Team(0, 0, "Ardor", "Owls", 0);
    Set_Up_Fixture_Team(1, 4, "Brun", "Hawks", 0);
    std::filesystem::create_directories("input/stats");
    // The marks * and + after a name do not stop it from matching its team. The last row has no
    // line end and must still be read.
    Write_Whole_File(TEAM_RECORDS_FILE, "Year,Lg,Tm,W,L,T,Div,Playoffs,PF,PA\n"
                                        "1990,X,Ardor Owls*,10,6,0,1,Lost Div,400,300\n"
                                        "1989,X,Brun Hawks,16,0,0,1,Won SB,500,100\n"  // another year
                                        "1990,X,Cold Nobodies+,8,8,0,2,,300,300\n"
                                        "1990,x\n"                                    // too short
                                        "1990,X,Brun Hawks+,4,12,0,4,,250,350");
    Load_Team_Records_File();
    EXPECT_EQ(Get_Team_Stat(0, TEAM_STRENGTH_TARGET), 1027);
    // Fourth place with no playoff text gives code 1. The row of 1989 would have given this team a
    // far better record.
    EXPECT_EQ(Get_Team_Stat(1, TEAM_STRENGTH_TARGET), 3 * 322 + 12 - 17);
    // One error for the unknown team; the row of another year and the short row are skipped
    // without one.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Unrecognized Team Name in 'Team_Records.csv' for 1990 season: Cold Nobodies"),
              std::string::npos);

    // The 2020 season has no records yet.
    Set_Team_Stat(0, TEAM_STRENGTH_TARGET, 0);
    Write_Whole_File(TEAM_RECORDS_FILE, "h\n2020,X,Ardor Owls,10,6,0,1,Lost Div,400,300\n");
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    Load_Team_Records_File();
    EXPECT_EQ(Get_Team_Stat(0, TEAM_STRENGTH_TARGET), 0);
}

TEST(BuiltRatings, CalibrationTargets) {
    // An even record pulls toward the league average: t = A x (r + 4,000) / 5,000.
    for (int c : {60, 70, 80}) {
        double a = 70.0;
        // For c = 60: r = 857, (857 + 4,000) / 5 = 971 in whole numbers, and 70 x 0.971 rounds to
        // 68. The inner division has to stay an integer one to match.
        int r = static_cast<int>(std::lround(1000.0 * c / a));
        EXPECT_EQ(Get_Calibration_Target(c, 1000, a), std::lround(a * ((r + 4000) / 5) / 1000.0)) << c;
    }
    // A record that already covers the team's standing keeps it; range s .. (3s - 1,000) / 2.
    EXPECT_EQ(Get_Calibration_Target(77, 1100, 70.0), 77);   // r = 1,100 within 1,100..1,150
    // The general form is q = (r + 4s) / 5: (1,000 + 4,800) / 5 = 1,160, and 70 x 1.16 = 81.2
    // rounds to 81.
    EXPECT_EQ(Get_Calibration_Target(70, 1200, 70.0), 81);   // r = 1,000 -> q = 1,160
    // The ratio r would divide by this average, so with 0 the team's standing is returned
    // unchanged.
    EXPECT_EQ(Get_Calibration_Target(70, 1000, 0.0), 70);    // no league average
}

TEST(BuiltRatings, CalibrationMovesTeamsTowardTheirRecords) {
    Set_Up_Player_League(2);
    Fill_Team(0, 100);
    Fill_Team(1, 200);
    Set_Team_Stat(0, TEAM_STRENGTH_TARGET, 1200);
    Set_Team_Stat(1, TEAM_STRENGTH_TARGET, 800);
    // Both ratings are read before the calibration, which changes the players in place.
    int strong = Get_Team_Overall_Rating(0);
    int weak = Get_Team_Overall_Rating(1);
    Calibrate_Team_Strengths();
    EXPECT_GT(Get_Team_Overall_Rating(0), strong);
    EXPECT_LT(Get_Team_Overall_Rating(1), weak);

    // A target out of reach stops after its 1,000 nudges and is not counted.
    Set_Up_Player_League(1);
    Fill_Team(0, 300);
    Set_Team_Stat(0, TEAM_STRENGTH_TARGET, 100000);
    // The result counts the teams that reached their target.
    EXPECT_EQ(Calibrate_Team_Strengths(), 0);
}

TEST(BuiltRatings, NudgesLiftDefendersTackling) {
    Set_Up_Player_League(1);
    Fill_Team(0, 400);
    Set_Player_Rating(T(0), S(11), 70.0f, RATING_TACKLING);  // a defensive end
    Set_Player_Rating(T(0), S(4), 70.0f, RATING_TACKLING);   // a receiver
    Nudge_Team_Ratings(0, 1.0);
    // A nudge of 1.0 has to lift a defender's tackling by more than 0.9, while the receiver below,
    // given the same 70 and the same nudge, must gain less.
    EXPECT_GT(Universe.teams[0].players[11].ratings[RATING_TACKLING], 70.9f);
    // A receiver's tackling moves only with his overall.
    EXPECT_LT(Universe.teams[0].players[4].ratings[RATING_TACKLING], 70.9f);
}

TEST(BuiltRatings, LinemenGetTheirPhysicalStats) {
    Set_Up_Player_League(1);
    Fill_Team(0, 600);
    Set_All_Lineman_Physical_Stats();
    // One slot for each kind of lineman: tackle, guard and center. The passer checked afterwards
    // shows that other positions are left at 0.
    for (int slot : {6, 8, 10})
        EXPECT_EQ(Get_Player_Stat(T(0), S(slot), SEASON_PROJECTION, SEASON_STAT_RUNS_BEHIND), 225) << slot;
    EXPECT_EQ(Get_Player_Stat(T(0), S(0), SEASON_PROJECTION, SEASON_STAT_RUNS_BEHIND), 0);
}
