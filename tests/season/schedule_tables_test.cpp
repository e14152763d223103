// The fixed schedule tables against the rules they are written to: the 32-team templates
// (pairings by year, home counts, weeks off, the last week) and the tables of the other
// league sizes (games, home counts, division meetings, weeks off).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "season/fixed_schedules.h"
#include "season/kickoff_calendar.h"
#include "season/schedule_templates_tables.h"

namespace {
// Everything is indexed by slot, with room for the largest table of 32. Each game adds to games
// for both slots but to home and met once, and off lists the week numbers in rising order.
struct Counts {
    int games[32] = {};
    int home[32] = {};
    std::vector<int> off[32];
    std::map<std::pair<int, int>, int> met;  // (away, home) -> games
};

// Works on any table through opponent(week, row, side), where side 0 is the visitor and 1 the home
// slot, so templates and fixed tables share one count. Slots must lie below 32 because they index
// the arrays directly.
template <typename Lookup>
Counts Count_Table(Lookup opponent, int weeks, int rows, int slots) {
    Counts c;
    for (int week = 0; week < weeks; ++week) {
        // Begun afresh each week: it catches a slot that plays twice and afterwards tells which
        // slots did not play.
        std::set<int> seen;
        for (int row = 0; row < rows; ++row) {
            int away = opponent(week, row, 0);
            int home = opponent(week, row, 1);
            if (home == SCHEDULE_NO_GAME)
                continue;
            // insert reports false for a slot already in the set, so a second game in the same
            // week, or a slot paired with itself, fails here.
            EXPECT_TRUE(seen.insert(away).second && seen.insert(home).second) << "week " << week;
            ++c.games[away];
            ++c.games[home];
            ++c.home[home];
            ++c.met[{away, home}];
        }
        // A slot is off when no row of the week named it, so weeks off are derived from the games
        // and need no entry of their own in the table.
        for (int slot = 0; slot < slots; ++slot)
            if (!seen.count(slot))
                c.off[slot].push_back(week);
    }
    return c;
}

// Adds the games at either side's home. It looks pairs up with find because operator[] would
// insert missing ones and cannot be used on a const map.
int Meetings(const Counts& c, int a, int b) {
    auto find = [&](int x, int y) {
        auto it = c.met.find({x, y});
        return it == c.met.end() ? 0 : it->second;
    };
    return find(a, b) + find(b, a);
}

// The division another division meets in the template's year (paired: same conference).
int Paired_Division(int division, int year) {
    // The pairing repeats every three years, and each row works both ways: if 0 meets 2, then 2
    // meets 0. For division 6 in 2019, base is 4, 2019 % 3 is 0 and pairs[0][2] is 0, so it meets
    // division 4.
    static const int pairs[3][4] = {{2, 3, 0, 1}, {3, 2, 1, 0}, {1, 0, 3, 2}};
    int base = division / 4 * 4;
    return base + pairs[year % 3][division % 4];
}

int Other_Conference_Division(int division, int year) {
    // Rows repeat every four years and give the opponents of divisions 0 to 3 only. Each row holds
    // 4 to 7 once, so the other conference's answer is found by searching it backwards: in 2019
    // the row is {4, 5, 7, 6}, and division 6 meets division 3.
    static const int meets[4][4] = {{7, 6, 4, 5}, {5, 7, 6, 4}, {6, 4, 5, 7}, {4, 5, 7, 6}};
    if (division < 4)
        return meets[year % 4][division];
    for (int d = 0; d < 4; ++d)
        if (meets[year % 4][d] == division)
            return d;
    return -1;
}
}  // namespace

// A slot's 16 games must add up as six within the division, four against the paired division, four
// against one of the other conference, and two more inside the conference.
TEST(ScheduleTemplates, EveryTemplateKeepsTheRules) {
    for (int t = 0; t < SCHEDULE_TEMPLATE_COUNT; ++t) {
        // The year matters only through its remainders by 3 and 4, so the pairings come round
        // again after twelve years.
        int year = t < FIRST_OWN_TEMPLATE ? 2016 + t : FIRST_OWN_TEMPLATE_YEAR + t - FIRST_OWN_TEMPLATE;
        auto opponent = [t](int week, int row, int side) {
            const Template_Game& g = SCHEDULE_TEMPLATES[t][week][row];
            return side == 0 ? g.away : g.home;
        };
        Counts c = Count_Table(opponent, TEMPLATE_WEEKS, TEMPLATE_GAMES, 32);
        for (int slot = 0; slot < 32; ++slot) {
            SCOPED_TRACE(testing::Message() << "template " << t << " slot " << slot);
            EXPECT_EQ(c.games[slot], 16);
            EXPECT_EQ(c.home[slot], 8);
            // Has to stop the test on failure, because the next lines read the first element.
            ASSERT_EQ(c.off[slot].size(), 1u);
            // Weeks count from 0, so the week off falls between the third and the thirteenth week.
            EXPECT_GE(c.off[slot][0], 2);
            EXPECT_LE(c.off[slot][0], 12);
            int division = slot / 4;
            int paired = Paired_Division(division, year);
            int other = Other_Conference_Division(division, year);
            int place_games = 0, place_home = 0;
            for (int s = 0; s < 32; ++s) {
                if (s == slot)
                    continue;
                int d = s / 4;
                int met = Meetings(c, slot, s);
                if (d == division) {
                    // One game at each side's home is required, so a pair that meets twice on the
                    // same ground fails even though its total is right.
                    EXPECT_EQ(c.met[std::make_pair(slot, s)], 1);
                    EXPECT_EQ(c.met[std::make_pair(s, slot)], 1);
                } else if (d == paired || d == other) {
                    EXPECT_EQ(met, 1) << "with " << s;
                } else if (d / 4 == division / 4) {
                    // Against the conference's two remaining divisions no opponent may come twice,
                    // so the two games summed below are against different slots, one of them at
                    // home.
                    EXPECT_LE(met, 1);
                    place_games += met;
                    place_home += c.met[std::make_pair(s, slot)];
                } else {
                    EXPECT_EQ(met, 0) << "with " << s;
                }
            }
            EXPECT_EQ(place_games, 2);
            EXPECT_EQ(place_home, 1);
        }
        int games_in_last_week = 0;
        bool only_division = true;
        for (int row = 0; row < TEMPLATE_GAMES; ++row) {
            const Template_Game& g = SCHEDULE_TEMPLATES[t][TEMPLATE_WEEKS - 1][row];
            if (g.home == SCHEDULE_NO_GAME)
                continue;
            ++games_in_last_week;
            only_division = only_division && g.home / 4 == g.away / 4;
        }
        // Compared for equality, so the rule is tested both ways: these templates must close with
        // 16 games inside divisions, and template 5 and the later ones must not. The count of 16
        // is needed because rows without a game are skipped and a short week could still be all
        // division games.
        bool division_finale = t < FIRST_OWN_TEMPLATE && t != 5;
        EXPECT_EQ(only_division && games_in_last_week == 16, division_finale) << "template " << t;
    }
}

TEST(ScheduleTemplates, ClassOneCarriesTheKickoffCalendarWeeks) {
    // Pairs are {away, home} in row order, so the test fixes the row of each game as well as who
    // meets whom.
    const int week0[16][2] = {{12, 0}, {3, 2},  {20, 27}, {9, 10},  {8, 11},  {29, 25}, {7, 4},   {21, 1},
                              {13, 5}, {19, 18}, {6, 30}, {28, 24}, {23, 31}, {17, 16}, {22, 26}, {15, 14}};
    const int week4[14][2] = {{0, 21},  {2, 10},  {3, 11}, {23, 25}, {31, 6}, {5, 1},  {15, 17},
                              {29, 19}, {7, 8},   {28, 30}, {9, 13}, {24, 16}, {12, 4}, {26, 27}};
    for (int g = 0; g < 16; ++g) {
        EXPECT_EQ(Get_Schedule_Template_Value_Cycle1(0, g, TEMPLATE_AWAY_SLOT), week0[g][0]) << g;
        EXPECT_EQ(Get_Schedule_Template_Value_Cycle1(0, g, TEMPLATE_HOME_SLOT), week0[g][1]) << g;
    }
    for (int g = 0; g < 16; ++g) {
        // Week 4 has 14 games, so rows 14 and 15 must carry the no-game mark on both sides.
        int away = g < 14 ? week4[g][0] : SCHEDULE_NO_GAME;
        int home = g < 14 ? week4[g][1] : SCHEDULE_NO_GAME;
        EXPECT_EQ(Get_Schedule_Template_Value_Cycle1(4, g, TEMPLATE_AWAY_SLOT), away) << g;
        EXPECT_EQ(Get_Schedule_Template_Value_Cycle1(4, g, TEMPLATE_HOME_SLOT), home) << g;
    }
    // Every week holds as many games as the calendar has kickoffs.
    for (int week = 0; week < TEMPLATE_WEEKS; ++week)
        for (int g = 0; g < TEMPLATE_GAMES; ++g) {
            // Row by row, a game without a kickoff day fails just as a day without a game does.
            bool game = Get_Schedule_Template_Value_Cycle1(week, g, TEMPLATE_HOME_SLOT) != SCHEDULE_NO_GAME;
            bool kickoff = Get_Schedule_Template_Value_Cycle1(week, g, TEMPLATE_DAY) != 0;
            EXPECT_EQ(game, kickoff) << week << "/" << g;
        }
    // Past the last week or row this lookup gives 0, which is also a real slot (the first game of
    // week 0 is played at slot 0), so a caller has to keep its indexes in range.
    EXPECT_EQ(Get_Schedule_Template_Value_Cycle1(17, 0, TEMPLATE_AWAY_SLOT), 0);
    EXPECT_EQ(Get_Schedule_Template_Value_Cycle1(0, 16, TEMPLATE_HOME_SLOT), 0);
}

TEST(FixedSchedules, TablesHaveTheirShapes) {
    struct Shape {
        const char* name;
        int (*opponent)(int, int, int);
        // Sizes of the divisions in slot order. Their sum is the number of slots, so {5, 4, 4, 5,
        // 4, 4} describes 26.
        std::vector<int> divisions;
        int weeks, rows, games;
        // Weeks left out have nobody off. With 17 weeks and 16 games the counts add up to one week
        // off per slot: seven weeks of four make 28.
        std::map<int, int> off;  // week -> slots off
    } shapes[] = {
        {"12", Get_12_Team_Schedule_Opponent, {6, 6}, 12, 6, 12, {}},
        {"26", Get_26_Team_Schedule_Opponent, {5, 4, 4, 5, 4, 4}, 14, 13, 14, {}},
        {"28/14", Get_28_Team_14_Game_Schedule_Opponent, {5, 4, 5, 5, 5, 4}, 14, 14, 14, {}},
        {"28/16", Get_28_Team_16_Game_Schedule_Opponent, {5, 4, 5, 5, 5, 4}, 16, 14, 16, {}},
        {"28/17", Get_28_Team_17_Week_Schedule_Opponent, {5, 4, 5, 5, 5, 4}, 17, 14, 16,
         {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {9, 4}, {13, 4}}},
        {"30", Get_30_Team_Schedule_Opponent, {5, 5, 5, 5, 5, 5}, 17, 15, 16,
         {{2, 4}, {3, 4}, {4, 4}, {5, 6}, {6, 4}, {7, 4}, {8, 4}}},
        {"31", Get_2001_NFL_Schedule_Opponent, {5, 6, 5, 5, 5, 5}, 17, 15, 16,
         {{0, 1}, {1, 1}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 1}, {10, 1}, {11, 1},
          {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        std::vector<int> division;
        // Spreads the sizes into one division number per slot: {5, 4, ...} becomes five zeros,
        // four ones and so on.
        for (size_t d = 0; d < shape.divisions.size(); ++d)
            division.insert(division.end(), static_cast<size_t>(shape.divisions[d]), static_cast<int>(d));
        int slots = static_cast<int>(division.size());
        Counts c = Count_Table(shape.opponent, shape.weeks, shape.rows, slots);
        std::map<int, int> off;
        for (int slot = 0; slot < slots; ++slot) {
            EXPECT_EQ(c.games[slot], shape.games) << slot;
            int slack = shape.divisions.size() == 2 ? 2 : 0;  // 12 teams: 5 to 7 at home
            // Twice the home games is compared with all games, which avoids halves. Without slack
            // exactly half must be at home, such as 7 of 14.
            EXPECT_LE(std::abs(2 * c.home[slot] - shape.games), slack) << slot;
            for (int week : c.off[slot])
                ++off[week];
            for (int other = 0; other < slots; ++other) {
                if (other == slot)
                    continue;
                int met = Meetings(c, slot, other);
                if (division[static_cast<size_t>(slot)] == division[static_cast<size_t>(other)])
                    EXPECT_EQ(met, 2) << slot << " " << other;
                else
                    EXPECT_LE(met, 1) << slot << " " << other;
            }
        }
        // Entries arise only for weeks in which some slot is off, so an unexpected week fails as
        // surely as a wrong count.
        EXPECT_EQ(off, shape.off);
        // The first week and the first row past the end must read as no game, unlike the template
        // lookup, which gives 0 there.
        EXPECT_EQ(shape.opponent(shape.weeks, 0, 0), SCHEDULE_NO_GAME);
        EXPECT_EQ(shape.opponent(0, shape.rows, 1), SCHEDULE_NO_GAME);
    }
}
