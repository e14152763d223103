// Team unit strength: the worked figures of the unit ratings, a missing player's reading,
// the computer teams' run-pass balance steps, the defensive-front choices and the ranks.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/depth_charts.h"
#include "engine/playbook_files.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/unit_strength.h"
#include "league/services.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
void Rate(int team, int slot, std::initializer_list<std::pair<int, float>> ratings) {
    for (const auto& [rating, value] : ratings)
        Set_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), value, rating);
}

void Rate_All(int team, int slot, float value) {
    for (int rating = 0; rating < NUMBER_OF_RATINGS; ++rating)
        Set_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), value, rating);
}
}  // namespace

TEST(UnitStrength, SpecialTeams) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    // A kicker of FG accuracy 80 needs a distance of 77 for an overall of 75.
    Put_Player(0, 0, 1, POS_K);
    Rate(0, 0, {{RATING_FG_ACCURACY, 80}, {RATING_FG_DISTANCE, 77}});
    Put_Player(0, 1, 2, POS_P);
    Rate(0, 1, {{RATING_PUNT_DISTANCE, 72}, {RATING_PUNT_ACCURACY, 64}});
    Put_Player(0, 2, 3, POS_WR);
    Rate(0, 2, {{RATING_PUNT_RETURNS, 64}});
    Put_Player(0, 3, 4, POS_RB);
    Rate(0, 3, {{RATING_KICK_RETURNS, 60}});
    Set_Team_Returner(0, KICK_RETURNER, 3);
    Set_Team_Returner(0, PUNT_RETURNER, 2);
    ASSERT_EQ(static_cast<int>(Get_Position_Overall_Rating(0, 0, POS_K)), 75);
    ASSERT_EQ(static_cast<int>(Get_Position_Overall_Rating(0, 1, POS_P)), 68);
    EXPECT_EQ(Get_Team_Special_Teams_Rating(0), 3 * (312 / 2 + 140 / 2 + 64 / 2 + 60 / 2) - 277);
    EXPECT_EQ(Get_Team_Unit_Rating(0, UNIT_RATING_SPECIAL_TEAMS), 587);
}

// Only two defensive ends: every other place reads 20 and an overall of 39.
TEST(UnitStrength, PassDefenseCountsAnElitePassRusher) {
    struct Case {
        float first, second;
        int rating;
    } cases[] = {{95, 88, 303}, {90, 88, 296}};
    for (const Case& c : cases) {
        Set_Up_Player_League(1);
        Put_Player(0, 0, 1, POS_DE);
        Put_Player(0, 1, 2, POS_DE);
        Rate(0, 0, {{RATING_PASS_RUSH, c.first}});
        Rate(0, 1, {{RATING_PASS_RUSH, c.second}});
        EXPECT_EQ(Get_Team_Pass_Defense_Rating(0), c.rating) << c.first;
    }
}

// Every rating, blend and overall that the rating reads is 70: the backs' red zone and the
// linemen's discipline are set to bring their overalls to 70.
TEST(UnitStrength, RushingOffenseByEra) {
    const int rusher_positions[] = {POS_QB, POS_RB, POS_RB, POS_FB, POS_TE, POS_TE, POS_T, POS_T, POS_G, POS_G, POS_C};
    for (int year : {1980, 1990, 2005}) {
        Set_Up_Player_League(1);
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
        int slot = 0;
        for (int position : rusher_positions) {
            Put_Player(0, slot, 100 + slot, position);
            Rate_All(0, slot, 70);
            if (position == POS_RB)
                Rate(0, slot, {{RATING_RED_ZONE, 50}, {RATING_RECEIVING, 20}});
            if (position == POS_T || position == POS_G || position == POS_C)
                Rate(0, slot, {{RATING_DISCIPLINE, 50}});
            ++slot;
        }
        ASSERT_EQ(static_cast<int>(Get_Position_Overall_Rating(0, 1, POS_RB)), 70);
        ASSERT_EQ(static_cast<int>(Get_Position_Overall_Rating(0, 6, POS_T)), 70);
        EXPECT_EQ(Get_Team_Rushing_Offense_Rating(0), 623) << year;
    }
    Set_Up_Player_League(1);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2005);
    EXPECT_EQ(Get_Team_Rushing_Offense_Rating(0), 12 * (39 + 20 + 39 + 60) / 6 - 217) << "nobody on the roster";
}

TEST(UnitStrength, MissingPlacesReadTwentyAndThirtyNine) {
    Set_Up_Player_League(1);
    // Nine front players, safeties and all: run defense of ratings 20 and overalls 39.
    EXPECT_EQ(Get_Team_Run_Defense_Rating(0), 12 * (8 * 20 + 20 + 4 * 39 / 2 + 4 * 39 / 2) / 13 - 102);
    EXPECT_EQ(Get_Team_Starters_Rating(36), 0);
    EXPECT_EQ(Get_Team_Overall_Rating(5), 0) << "a free league slot";
    EXPECT_EQ(Get_Team_Power_Rating(99), 0);
    EXPECT_EQ(Get_Team_Unit_Rating(0, 45), 0);
}

TEST(UnitStrength, RanksShareTiesAndIgnoreUnknownCodes) {
    Set_Up_Player_League(3);
    Update_Team_Count_Cache();
    Put_Player(1, 0, 1, POS_K);
    Rate(1, 0, {{RATING_FG_ACCURACY, 99}, {RATING_FG_DISTANCE, 99}});
    EXPECT_EQ(Get_Team_Stat_Rank(1, UNIT_RATING_SPECIAL_TEAMS), 0);
    EXPECT_EQ(Get_Team_Stat_Rank(0, UNIT_RATING_SPECIAL_TEAMS), 1);
    EXPECT_EQ(Get_Team_Stat_Rank(2, UNIT_RATING_SPECIAL_TEAMS), 1) << "equal figures share a rank";
    for (int team = 0; team < 3; ++team)
        EXPECT_EQ(Get_Team_Stat_Rank(team, 45), 0);
    EXPECT_EQ(Get_Team_Overall_Rank(7), 0);
}

// The power rating's form: the wins and losses among a team's latest 1, 3 and 5 finished
// games (newest record first, an unfinished game passed over), twice its season's wins
// less losses, and the points of records 0..287, the unfinished game's among them. The
// three teams are alike otherwise, so the ranks follow the form alone.
TEST(UnitStrength, PowerRatingFromTheLatestGames) {
    Set_Up_Player_League(3);
    Update_Team_Count_Cache();
    for (int team = 0; team < 3; ++team) {
        Put_Player(team, 0, 10 * team + 1, POS_QB);
        Put_Player(team, 1, 10 * team + 2, POS_LB);
        Put_Player(team, 2, 10 * team + 3, POS_K);
    }
    struct Game {
        int record, visitor, home, visitor_score, home_score, elapsed;
    } games[] = {
        {288, 1, 0, 14, 21, 3600},  // 0 wins; past the records whose points count
        {287, 0, 1, 3, 0, 1800},    // unfinished: points only
        {286, 0, 2, 10, 17, 3600},  // 0 loses
        {285, 2, 1, 10, 17, 3600},
        {284, 1, 0, 7, 7, 4500},    // a tie after overtime
        {283, 0, 1, 30, 3, 3600},
        {282, 1, 0, 6, 0, 3600},
        {281, 0, 1, 24, 20, 3600},  // 0's sixth game back: points only
    };
    for (const Game& g : games) {
        GAME_STRUCTURE* game = Get_Game_Record(g.record);
        Clear_Game_Record(game);
        game->visitor = static_cast<TNUM>(g.visitor);
        game->home = static_cast<TNUM>(g.home);
        game->score[0] = g.visitor_score;
        game->score[1] = g.home_score;
        game->elapsed = static_cast<int16_t>(g.elapsed);
    }
    Set_Team_Record_Char(YEARLY_WINS, 0, 1);
    // Team 0: latest 1 W; 3 W L T; 5 W L T W L; +2 for the season; points 74-53.
    // Team 1: latest 1 L; 3 L W T; 5 L W T L W; points 53-74. Team 2: W, then L; 27-27.
    const int figures[3] = {15 * (2 + 1 + 1 + 2 - 0 - 1 - 2) + 2 * 21, 15 * (2 + 1 + 0 - 1 - 1 - 2) - 2 * 21,
                            15 * (1 + 1 + 1 - 0 - 1 - 1)};
    for (int team = 0; team < 3; ++team)
        EXPECT_EQ(Get_Team_Power_Rating(team) - Get_Team_Overall_Rating(team), figures[team]) << team;
    EXPECT_EQ(Get_Team_Power_Rank(0), 0);
    EXPECT_EQ(Get_Team_Power_Rank(1), 2);
    EXPECT_EQ(Get_Team_Power_Rank(2), 1);
}

// Two teams' ranks asked together are the ranks asked one after the other, with the same
// draws, also when rating a team makes a player (a roster without an offensive player
// gets one as its starters are rated, which changes its later ratings).
TEST(UnitStrength, RanksOfTwoTeamsAsAskedOneByOne) {
    struct Result {
        int power[2], offense[2], defense[2];
        RANDOM_STATE random;
        int players;
    };
    auto rank = [](bool together, bool no_offense) {
        Logged_Lines log;
        Set_Up_Player_League(3);
        Update_Team_Count_Cache();
        Seed_Random_Number(5);
        for (int team = 0; team < 3; ++team) {
            int slot = 0;
            if (!(no_offense && team == 2)) {
                Put_Player(team, slot, 10 * team + 1, POS_QB);
                Rate_All(team, slot++, 50.0f + 10 * team);
            }
            Put_Player(team, slot, 10 * team + 2, POS_LB);
            Rate_All(team, slot++, 70.0f - 5 * team);
            Put_Player(team, slot, 10 * team + 3, POS_K);
        }
        Result r{};
        if (together) {
            Get_Team_Power_Ranks(0, 2, &r.power[0], &r.power[1]);
            Get_Team_Offense_Ranks(0, 2, &r.offense[0], &r.offense[1]);
            Get_Team_Defense_Ranks(0, 2, &r.defense[0], &r.defense[1]);
        } else {
            r.power[0] = Get_Team_Power_Rank(0);
            r.power[1] = Get_Team_Power_Rank(2);
            r.offense[0] = Get_Team_Offense_Rank(0);
            r.offense[1] = Get_Team_Offense_Rank(2);
            r.defense[0] = Get_Team_Defense_Rank(0);
            r.defense[1] = Get_Team_Defense_Rank(2);
        }
        Get_Random_State(&r.random);
        r.players = Get_Number_Of_Players(2);
        return r;
    };
    for (bool no_offense : {false, true}) {
        Result one_by_one = rank(false, no_offense);
        Result together = rank(true, no_offense);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(together.power[k], one_by_one.power[k]) << no_offense << k;
            EXPECT_EQ(together.offense[k], one_by_one.offense[k]) << no_offense << k;
            EXPECT_EQ(together.defense[k], one_by_one.defense[k]) << no_offense << k;
        }
        EXPECT_EQ(std::memcmp(&together.random, &one_by_one.random, sizeof together.random), 0) << no_offense;
        EXPECT_EQ(together.players, one_by_one.players);
        EXPECT_EQ(together.players, 3) << "with no offense, a player is made: " << no_offense;
    }
}

// A rating session keeps a team's ratings only while it is open: one opened after a
// rating changed rates the team anew.
TEST(UnitStrength, RatingSessionKeepsNothingOnceClosed) {
    Set_Up_Player_League(2);
    Update_Team_Count_Cache();
    Put_Player(0, 0, 1, POS_QB);
    Put_Player(0, 1, 2, POS_LB);
    Put_Player(0, 2, 3, POS_K);
    int before;
    {
        Team_Rating_Session ratings;
        before = Get_Team_Passing_Offense_Rating(0);
        {
            Team_Rating_Session inner;
            EXPECT_EQ(Get_Team_Passing_Offense_Rating(0), before);
        }
    }
    Rate(0, 0, {{RATING_ACCURACY, 95}, {RATING_CONTROL, 95}});
    int after = Get_Team_Passing_Offense_Rating(0);
    ASSERT_NE(after, before);
    Team_Rating_Session ratings;
    EXPECT_EQ(Get_Team_Passing_Offense_Rating(0), after);
}

// Two teams alike but for the first tackle: his pass blocking raises the balance by its
// amount, his run blocking lowers it, so the teams lie d above and below the mean.
TEST(UnitStrength, ComputerOffensiveBalanceSteps) {
    struct Case {
        int d;
        int above, below;
    } cases[] = {{0, 10, 10}, {119, 10, 10}, {120, 11, 9}, {180, 12, 8}, {900, 20, 0}};
    for (const Case& c : cases) {
        Logged_Lines log;
        Set_Up_Player_League(2);
        Update_Team_Count_Cache();
        Put_Player(0, 0, 1, POS_T);
        Put_Player(1, 0, 2, POS_T);
        Rate(0, 0, {{RATING_PASS_BLOCKING, 20.0f + c.d}, {RATING_RUN_BLOCKING, 20}});
        Rate(1, 0, {{RATING_PASS_BLOCKING, 20}, {RATING_RUN_BLOCKING, 20.0f + c.d}});
        ASSERT_EQ(Get_Team_Pass_Run_Balance(0) - Get_Team_Pass_Run_Balance(1), 2 * c.d);
        Set_Computer_Offensive_Balance();
        EXPECT_EQ(Get_Team_Stat(0, TEAM_RUN_PASS_BALANCE), c.above) << c.d;
        EXPECT_EQ(Get_Team_Stat(1, TEAM_RUN_PASS_BALANCE), c.below) << c.d;
    }
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_Stat(1, TEAM_RUN_PASS_BALANCE, 13);
    Set_Computer_Offensive_Balance();
    EXPECT_EQ(Get_Team_Stat(1, TEAM_RUN_PASS_BALANCE), 13) << "a human-run team keeps its balance";
    Set_Default_Offensive_Balance();
    EXPECT_EQ(Get_Team_Stat(1, TEAM_RUN_PASS_BALANCE), 10);
}

TEST(UnitStrength, DefensiveFrontFromLinebackersAndTackles) {
    struct Case {
        const char* what;
        int linebackers, tackles;
        float fourth_linebacker, second_tackle;
        int front;
    } cases[] = {
        {"deep at linebacker", 7, 2, 75, 60, FRONT_3_4},
        {"deep at tackle", 4, 4, 60, 75, FRONT_4_3},
        {"within three: unchanged", 5, 2, 72, 74, -1},
    };
    for (const Case& c : cases) {
        for (int start : {FRONT_4_3, FRONT_3_4}) {
            Set_Up_Player_League(1);
            Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, start);
            int slot = 0;
            for (int n = 0; n < c.linebackers; ++n, ++slot) {
                Put_Player(0, slot, 100 + slot, POS_LB);
                Rate_All(0, slot, n == 3 ? c.fourth_linebacker : 60);
            }
            for (int n = 0; n < c.tackles; ++n, ++slot) {
                Put_Player(0, slot, 100 + slot, POS_DT);
                Rate_All(0, slot, n == 1 ? c.second_tackle : 60);
            }
            Choose_Team_Defensive_Front(0);
            EXPECT_EQ(Get_Team_Stat(0, TEAM_DEFENSIVE_FRONT), c.front < 0 ? start : c.front) << c.what;
        }
    }
}

TEST(UnitStrength, DefaultDefensiveFronts) {
    Set_Up_Player_League(3);
    Update_Team_Count_Cache();
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1985);
    Set_Team_String("Giants", 0, TEAM_NICKNAME);
    Set_Team_String("Raiders", 1, TEAM_NICKNAME);
    Set_Team_String("bills", 2, TEAM_NICKNAME);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_Stat(1, TEAM_DEFENSIVE_FRONT, FRONT_3_4);
    Assign_Default_Defensive_Fronts();
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DEFENSIVE_FRONT), FRONT_3_4);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_DEFENSIVE_FRONT), FRONT_3_4) << "keeps its front";
    EXPECT_EQ(Get_Team_Stat(2, TEAM_DEFENSIVE_FRONT), FRONT_4_3) << "the Bills' 3-4 came later";

    Set_Up_Player_League(32);
    Update_Team_Count_Cache();
    for (int year : {2009, 2010, 2012}) {
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
        Assign_Default_Defensive_Fronts();
        int three_four = 0;
        for (int team = 0; team < 32; ++team)
            three_four += Get_Team_Stat(team, TEAM_DEFENSIVE_FRONT) == FRONT_3_4;
        EXPECT_EQ(three_four, year == 2009 ? 8 : (year == 2010 ? 12 : 11)) << year;
        EXPECT_EQ(Get_Team_Stat(21, TEAM_DEFENSIVE_FRONT), year < 2011 ? FRONT_3_4 : FRONT_4_3) << year;
    }
}

// Fronts set by the season's table, not by the computer's choice, still leave every team
// with a defensive book that fits its front.
TEST(UnitStrength, TableSetFrontsGetAFittingPlaybook) {
    Scoped_Work_Dir dir;
    std::filesystem::copy(std::string(REVIZ_SOURCE_DIR) + "/data/game/playbooks", dir.File("playbooks"));
    struct Case {
        int teams, year;
    } cases[] = {{32, 2012}, {32, 2009}, {3, 1985}, {3, 2003}};
    for (const Case& c : cases) {
        Set_Up_Player_League(c.teams);
        Update_Team_Count_Cache();
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.year);
        Set_Team_String("Giants", 0, TEAM_NICKNAME);
        Set_Team_String("Patriots", 1, TEAM_NICKNAME);
        for (int team = 0; team < c.teams; ++team) {
            Set_Team_Stat(team, TEAM_DEFENSIVE_FRONT, team % 2 ? FRONT_3_4 : FRONT_4_3);
            ASSERT_TRUE(Load_Playbook_File(team, PLAYBOOK_SIDE_DEFENSE, team % 2 ? "3-4" : "4-3"));
        }
        Clear_Headless_Messages();
        Assign_Default_Defensive_Fronts();
        int three_four = 0;
        for (int team = 0; team < c.teams; ++team) {
            three_four += Get_Team_Stat(team, TEAM_DEFENSIVE_FRONT) == FRONT_3_4;
            EXPECT_GE(Count_Fitting_Defensive_Plays(team), FITTING_PLAYS_WANTED) << c.year << " team " << team;
        }
        EXPECT_GT(three_four, 0) << c.year;
        EXPECT_TRUE(Get_Headless_Messages().empty()) << c.year;
    }
}

TEST(UnitStrength, StartersMayMakeAPlayerWhenAUnitStandsPastTheFirstEmptySlot) {
    struct Case {
        std::initializer_list<int> positions;  // from slot 0; -1 leaves the slot empty
        bool full;                             // every other slot filled with a linebacker
        bool may_make;
    } cases[] = {
        {{POS_QB, POS_LB, POS_K}, false, false},
        {{POS_QB, POS_LB, -1, POS_K}, false, true},
        {{POS_K, POS_LB, -1, POS_QB, POS_DE}, false, true},
        {{POS_QB, POS_LB, POS_K, -1, POS_QB, POS_DE}, false, false},
        {{POS_LB, -1}, false, true},  // an empty record reads as a quarterback
        {{POS_QB, POS_LB}, true, false},
        {{POS_LB, POS_QB, POS_CB, POS_RB, POS_DT, -1, POS_S, POS_P}, false, true},
    };
    for (const Case& c : cases) {
        Set_Up_Player_League(1);
        if (c.full)
            for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
                Put_Player(0, slot, 500 + slot, POS_LB);
        int slot = 0;
        for (int position : c.positions) {
            if (position >= 0)
                Put_Player(0, slot, 100 + slot, position);
            ++slot;
        }
        EXPECT_EQ(Starters_May_Make_Player(0), c.may_make) << *c.positions.begin() << " x" << c.positions.size();
    }
}

// A team's overall rating is kept between questions only while everything it reads is as
// it was: after any one of those figures changes, the team rates as an identical team
// rated from scratch (a copy in another slot), in a session or out of one.
TEST(UnitStrength, KeptOverallFollowsEveryFigureItReads) {
    // A player of each unit comes first, so that no emptied slot leaves a unit to be made.
    const int positions[] = {POS_QB, POS_LB, POS_K,  POS_RB, POS_RB, POS_FB, POS_TE, POS_TE, POS_WR, POS_WR,
                             POS_WR, POS_WR, POS_WR, POS_T,  POS_T,  POS_G,  POS_G,  POS_C,  POS_DE, POS_DE,
                             POS_DT, POS_DT, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_S,  POS_S,  POS_P,
                             POS_WR, POS_RB};
    constexpr int QB = 0, RUNNING_BACK = 3, WR = 8, TACKLE = 13, CORNER = 25, BACKUP_BACK = 31;
    struct Case {
        const char* change;
        void (*apply)();
    } cases[] = {
        {"a starter's rating", [] { Rate(0, QB, {{RATING_ACCURACY, 99}}); }},
        {"an expanded position", [] { Get_Player_Record(0, RUNNING_BACK)->expanded_position = 19; }},
        {"a position", [] { Set_Player_Vital_Stat(0, TACKLE, VITAL_POSITION, POS_LB); }},
        {"an emptied slot", [] { Set_Player_Vital_Stat(0, CORNER, VITAL_PLAYER_ID, 0); }},
        {"a returner", [] { Set_Team_Returner(0, PUNT_RETURNER, BACKUP_BACK); }},
        {"the year", [] { Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1980); }},
    };
    for (bool in_session : {false, true}) {
        for (const Case& c : cases) {
            Set_Up_Player_League(2);
            Update_Team_Count_Cache();
            Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
            int slot = 0;
            for (int position : positions) {
                Put_Player(0, slot, 100 + slot, position);
                Rate_All(0, slot, 40.0f + static_cast<float>((slot * 17) % 55));
                ++slot;
            }
            Set_Team_Returner(0, KICK_RETURNER, WR);
            Set_Team_Returner(0, PUNT_RETURNER, WR);
            // In a session the units come from what was kept with the overall.
            auto overall = [in_session](int team) {
                std::vector<int> figures;
                std::unique_ptr<Team_Rating_Session> ratings;
                if (in_session) {
                    ratings = std::make_unique<Team_Rating_Session>();
                    int rank[2];
                    Get_Team_Power_Ranks(team, 1 - team, &rank[0], &rank[1]);
                }
                for (int code = UNIT_RATING_RUSHING_OFFENSE; code <= UNIT_RATING_SPECIAL_TEAMS; ++code)
                    figures.push_back(Get_Team_Unit_Rating(team, code));
                figures.push_back(Get_Team_Starters_Rating(team));
                figures.push_back(Get_Team_Overall_Rating(team));
                return figures;
            };
            std::vector<int> before = overall(0);
            EXPECT_EQ(overall(0), before) << c.change;
            c.apply();
            std::vector<int> after = overall(0);
            Universe.teams[1] = Universe.teams[0];
            EXPECT_EQ(after, overall(1)) << c.change << " in session " << in_session;
            EXPECT_NE(after, before) << c.change << " should matter";
        }
    }
}
