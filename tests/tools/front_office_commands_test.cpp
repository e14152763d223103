// reviz-tool's front-office commands on the built-in league: the finances (the franchise
// value with the players' trade worth, the size ranks), a trade carried out and saved, a
// picks-only trade, the offers refused as unsound or illegal, the needs of every team, and
// the refusals of bad arguments.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "engine/pregame.h"
#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/trade_values.h"
#include "league/cities.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/game_date.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "season/season_driver.h"
#include "season/week_games.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// The path comes from a macro set outside this code. The tests use it after creating their
// Scoped_Work_Dir, so it has to be valid from there as well.
const std::string LEAGUE = std::string(REVIZ_SEED_LEAGUE);

// Turns "key: value" lines into a map. A line counts only if its first space is the one after the
// colon, so keys hold no spaces while values may. A repeated key keeps its last value, which is
// why the moved-player and moved-pick lines are counted with Count_Lines_Starting instead. Looking
// up an absent key with [] gives an empty string, on which std::stoi and std::stoll throw.
std::map<std::string, std::string> Values(const std::string& output) {
    std::map<std::string, std::string> values;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        size_t colon = line.find(": ");
        if (colon != std::string::npos && line.find(' ') > colon)
            values[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return values;
}

// rfind with position 0 can match only at the start of the line, so this is a prefix test; its 0
// or 1 is added to the count.
int Count_Lines_Starting(const std::string& output, const std::string& start) {
    std::istringstream lines(output);
    std::string line;
    int count = 0;
    while (std::getline(lines, line))
        count += line.rfind(start, 0) == 0;
    return count;
}

std::string Abbreviation(int team) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, TEAM_ABBREVIATION);
    return text;
}

// The franchise value's steps before the players: market, income, fans and stadium.
int64_t Franchise_Value_Without_Players(int team) {
    // Each factor is scaled so that a reference team keeps 1387400 unchanged. A market of 112260
    // gives h = 1000 + 500 = 1500, and the division by 1500 cancels it; half that market gives 500
    // + 500 = 1000, so 924933. Because of the added 500, a market of zero still leaves a third of
    // the amount.
    int h = Round_Mul_Div(Get_Team_Market_Size(team), 1000, 112260) + 500;
    int m = Round_Mul_Div(Get_Team_City_Stat(team, CITY_INCOME), 1000, 25000) + 500;
    int a = Round_Mul_Div(h, 1387400, 1500);
    a = Round_Mul_Div(a, m, 1500);
    // The steps round one after another, so their order is part of the result: merging or swapping
    // them can shift the value by a unit and break the exact comparisons in the tests.
    a = Round_Mul_Div(a, Get_Team_Financial_Stat(team, 0), 1000);
    a = Round_Mul_Div(a, Get_Team_Stadium_Quality(team) + 500, 1500);
    // Structure 2 raises the value by a tenth.
    if (Get_Team_Stadium_Stat(team, STADIUM_STRUCTURE) == 2)
        a = Round_Mul_Div(a, 1100, 1000);
    return a;
}

// Inflation is in thousandths, and the added 500 rounds a non-negative amount to the nearest unit:
// at 950, an amount of 1001 gives (950950 + 500) / 1000 = 951. The product is taken in 64 bits
// because at 950 an amount above about 2.26 million would overflow 32.
int64_t Inflate(int64_t amount) {
    return (amount * Get_Universe_Stat(UNIVERSE_STAT_INFLATION) + 500) / 1000;
}

// The slot of the team's most valuable player in a trade.
int Best_Player(int team) {
    // Starting from INT32_MIN lets a player with a negative value win. The comparison is strict,
    // so a tie keeps the lower slot, and an empty roster returns slot 0.
    int best = 0, best_value = INT32_MIN;
    for (int s = 0; s < Get_Number_Of_Players(static_cast<TNUM>(team)); ++s) {
        int value = Get_Player_Trade_Value(static_cast<TNUM>(team), static_cast<INDEX>(s), 0);
        if (value > best_value) {
            best_value = value;
            best = s;
        }
    }
    return best;
}
}  // namespace

TEST(FrontOfficeCommands, FinancesOfTheBuiltInLeague) {
    Scoped_Work_Dir dir;
    Tool_Run_Result run = Run_Tool("finances " + LEAGUE);
    ASSERT_EQ(run.status, 0);
    auto values = Values(run.output);
    EXPECT_EQ(values["league.economy-index"], "1000");
    EXPECT_EQ(values["league.default-cash"], "23536250");
    EXPECT_EQ(values["league.inflation"], "950");
    // The tool has printed its figures from its own load of the file; loading the same league here
    // lets the expected values be worked out independently.
    ASSERT_EQ(Load_Game(LEAGUE.c_str()), 1);
    int teams = Get_Number_Of_Teams();
    ASSERT_EQ(teams, 32);
    int smallest = 0, largest = 0;
    for (int team = 0; team < teams; ++team) {
        std::string key = Abbreviation(team) + ".";
        // An absent or malformed trade-worth line makes std::stoll throw, so it cannot pass as
        // zero.
        int64_t worth = std::stoll(values[key + "trade-worth"]);
        EXPECT_GT(worth, 0) << key;
        // The players' worth is divided by 1000, dropping the remainder, and added before
        // inflation is applied: a worth of 1234567 adds 1234 to the sum, and the whole sum is then
        // inflated and rounded once.
        EXPECT_EQ(std::stoll(values[key + "69"]), Inflate(Franchise_Value_Without_Players(team) + worth / 1000)) << key;
        EXPECT_EQ(values[key + "68"], "23536250") << "General Manager Mode reads the default cash";
        int value = std::stoi(values[key + "69"]);
        // Strict comparisons keep the first team among equals, for the smallest and the largest
        // alike.
        if (value < std::stoi(values[Abbreviation(smallest) + ".69"]))
            smallest = team;
        if (value > std::stoi(values[Abbreviation(largest) + ".69"]))
            largest = team;
    }
    // The scale runs against the value: the team worth least gets 100, the one worth most -100.
    EXPECT_EQ(values[Abbreviation(smallest) + ".74"], "100");
    EXPECT_EQ(values[Abbreviation(largest) + ".74"], "-100");
    // The dot in the prefix keeps a longer abbreviation with the same beginning from being
    // counted. One team has 81 lines.
    EXPECT_EQ(Count_Lines_Starting(run.output, Abbreviation(0) + "."), 49 + 30 + 2);
}

// Two computer teams swap their best players with a million dollars: the cash stored is
// the default less and plus the million, the rosters stay packed and within 100, the
// players stand in their new depth charts, and both teams' worth and franchise values move.
TEST(FrontOfficeCommands, TradeCarriedOutAndSaved) {
    Scoped_Work_Dir dir;
    ASSERT_EQ(Load_Game(LEAGUE.c_str()), 1);
    const int a = 5, b = 9;
    ASSERT_FALSE(Is_Human_Team(a) || Is_Human_Team(b));
    int slot_a = Best_Player(a), slot_b = Best_Player(b);
    // Worth and franchise value are read from Universe, so they must be taken before traded.brx is
    // loaded over it.
    int64_t worth_a = Get_Team_Trade_Worth(a), worth_b = Get_Team_Trade_Worth(b);
    int value_a = Compute_Franchise_Value(a), value_b = Compute_Franchise_Value(b);
    // Identifiers are noted because a player's slot is not expected to survive the move; only the
    // identifier can find him in the new roster.
    int id_a = Get_Player_ID(a, static_cast<INDEX>(slot_a)), id_b = Get_Player_ID(b, static_cast<INDEX>(slot_b));

    // One team is named by number and the other by abbreviation, so both forms are exercised. The
    // item numbers here are roster slots.
    Tool_Run_Result run = Run_Tool("trade " + LEAGUE + " --a " + std::to_string(a) + " --b " + Abbreviation(b) +
                                   " --a-items " + std::to_string(slot_a) + " --b-items " + std::to_string(slot_b) +
                                   " --cash 1000000 --apply traded.brx");
    ASSERT_EQ(run.status, 0) << run.output;
    auto values = Values(run.output);
    EXPECT_EQ(values["valid"], "yes");
    EXPECT_EQ(values["legal"], "yes");
    EXPECT_EQ(values["trading-allowed"], "yes");
    // A positive amount goes from a to b: 23536250 - 1000000 = 22536250, and 23536250 + 1000000 =
    // 24536250.
    EXPECT_EQ(values["a.cash"], "22536250");
    EXPECT_EQ(values["b.cash"], "24536250");
    EXPECT_EQ(Count_Lines_Starting(run.output, "moved-player: "), 2);
    EXPECT_EQ(Count_Lines_Starting(run.output, "moved-pick: "), 0);
    EXPECT_NE(run.output.find(" " + Abbreviation(a) + " -> " + Abbreviation(b) + " "), std::string::npos);

    // From here on the checks read the saved file, so they cover what --apply stored and not just
    // what it printed.
    ASSERT_EQ(Load_Game("traded.brx"), 1);
    for (int team : {a, b}) {
        int players = Get_Number_Of_Players(static_cast<TNUM>(team));
        EXPECT_LE(players, 100);
        // Every slot from the player count upward must have identifier 0; a player left behind
        // there would be missed by code that stops at the count.
        for (int s = players; s < PLAYERS_PER_TEAM; ++s)
            EXPECT_EQ(Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(s)), 0) << "packed";
        // The count the tool printed has to agree with the one in the file it saved.
        EXPECT_EQ(std::to_string(players), values[team == a ? "a.players" : "b.players"]);
    }
    // Returns -1 for a player who is not on the team, so a result of 0 or more means he was found.
    auto slot_of = [](int team, int id) {
        for (int s = 0; s < Get_Number_Of_Players(static_cast<TNUM>(team)); ++s)
            if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(s)) == id)
                return s;
        return -1;
    };
    EXPECT_GE(slot_of(b, id_a), 0);
    EXPECT_GE(slot_of(a, id_b), 0);
    EXPECT_NE(Get_Team_Trade_Worth(a), worth_a);
    EXPECT_NE(Get_Team_Trade_Worth(b), worth_b);
    EXPECT_NE(Compute_Franchise_Value(a), value_a);
    EXPECT_NE(Compute_Franchise_Value(b), value_b);
}

TEST(FrontOfficeCommands, PicksUnsoundAndIllegalOffers) {
    Scoped_Work_Dir dir;
    ASSERT_EQ(Load_Game(LEAGUE.c_str()), 1);
    const int a = 3, b = 12;
    // Item numbers below a team's player count are its players, and its draft picks follow. With
    // 53 players, item 53 is the first pick and 54 the second, so these counts are needed to name
    // picks below.
    int players_a = Get_Number_Of_Players(a), players_b = Get_Number_Of_Players(b);
    std::string teams = " --a " + std::to_string(a) + " --b " + std::to_string(b);

    Tool_Run_Result picks = Run_Tool("trade " + LEAGUE + teams + " --a-items " + std::to_string(players_a) +
                                     " --b-items " + std::to_string(players_b + 1) + " --apply picks.brx");
    ASSERT_EQ(picks.status, 0) << picks.output;
    EXPECT_EQ(Count_Lines_Starting(picks.output, "moved-pick: "), 2);
    EXPECT_EQ(Count_Lines_Starting(picks.output, "moved-player: "), 0);
    // Item players_a is the first of team a's picks; the line names a twice before the arrow and b
    // after it.
    EXPECT_NE(picks.output.find("moved-pick: 0 1 " + Abbreviation(a) + " " + Abbreviation(a) + " -> " + Abbreviation(b)),
              std::string::npos)
        << picks.output;

    // An item 60 past the roster stands for nothing the team can give. The command still ends with
    // status 0, because it was asked to judge the offer and did so; the verdict is in the output.
    Tool_Run_Result stale = Run_Tool("trade " + LEAGUE + teams + " --a-items " + std::to_string(players_a + 60));
    ASSERT_EQ(stale.status, 0);
    EXPECT_EQ(Values(stale.output)["valid"], "no");
    EXPECT_EQ(Values(stale.output)["legal"], "no");

    // Team b filled to 100 players cannot take one more.
    for (int s = players_b; s < PLAYERS_PER_TEAM; ++s) {
        // The free slots are filled with copies of the player in slot 0. The change exists only in
        // this process until Save_Game writes full.brx, which is where the tool sees it.
        Copy_Player(static_cast<TNUM>(b), static_cast<INDEX>(s), static_cast<TNUM>(b), 0);
        // A copy would otherwise share the identifier of slot 0; adding the slot to 900000 gives
        // each copy a different one.
        Set_Player_Vital_Stat(static_cast<TNUM>(b), static_cast<INDEX>(s), VITAL_PLAYER_ID, 900000 + s);
    }
    ASSERT_EQ(Save_Game("full.brx", nullptr), 0);
    // Item 4 is a player of team a. Item 100 of a team with 100 players is its first pick, so b
    // would gain a player and give none up.
    Tool_Run_Result full = Run_Tool("trade full.brx" + teams + " --a-items 4 --b-items 100");
    ASSERT_EQ(full.status, 0);
    auto values = Values(full.output);
    // The offer is sound, since both items exist, but not legal, since b would end with 101
    // players.
    EXPECT_EQ(values["valid"], "yes");
    EXPECT_EQ(values["legal"], "no");
    char nickname[TEAM_STRING_SIZE];
    Get_Team_String(nickname, b, TEAM_NICKNAME);
    EXPECT_EQ(values["reason"], std::string("The ") + nickname + " do not have room for 1 more players.");
    // Judging an illegal offer ends with status 0, but being asked to carry one out ends with 1.
    EXPECT_EQ(Run_Tool("trade full.brx" + teams + " --a-items 4 --apply no.brx").status, 1);
}

TEST(FrontOfficeCommands, NeedsOfEveryTeam) {
    Scoped_Work_Dir dir;
    for (int team = 0; team < 32; ++team) {
        Tool_Run_Result run = Run_Tool("needs " + LEAGUE + " " + std::to_string(team));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(Count_Lines_Starting(run.output, "need."), 45);
        EXPECT_EQ(Count_Lines_Starting(run.output, "average."), 45);
        EXPECT_EQ(Count_Lines_Starting(run.output, "raw."), 45);
        // The raw lines and the commissioner line pass through this loop unchecked, since neither
        // prefix matches them. The bounds on a need, 400 and 2000, are themselves allowed values.
        for (const auto& [key, value] : Values(run.output)) {
            if (key.rfind("need.", 0) == 0) {
                EXPECT_GE(std::stoi(value), 400) << team << " " << key;
                EXPECT_LE(std::stoi(value), 2000) << team << " " << key;
            } else if (key.rfind("average.", 0) == 0) {
                EXPECT_GT(std::stoi(value), 0) << team << " " << key;
            }
        }
        EXPECT_EQ(Values(run.output)["commissioner"], "0");
    }
}

TEST(FrontOfficeCommands, BadArgumentsAreRefused) {
    Scoped_Work_Dir dir;
    // Several entries sit just past a limit: the cash amounts are one above the largest and one
    // below the smallest 32-bit integer, and the long list has sixteen items. Others leave out a
    // required argument, name an unknown team or leave an item empty between commas.
    const std::string refused[] = {
        "needs " + LEAGUE,
        "needs " + LEAGUE + " XYZ",
        "needs " + LEAGUE + " 40",
        "trade-value " + LEAGUE + " 3 100",
        "trade-value " + LEAGUE + " 3 -1",
        "trade-value " + LEAGUE + " 3 4 --to nobody",
        "trade " + LEAGUE + " --a 3",
        "trade " + LEAGUE + " --a 3 --b ZZZ",
        "trade " + LEAGUE + " --a 3 --b 4 --a-items 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16",
        "trade " + LEAGUE + " --a 3 --b 4 --a-items 1,,2",
        "trade " + LEAGUE + " --a 3 --b 4 --b-items 128",
        "trade " + LEAGUE + " --a 3 --b 4 --cash 2147483648",
        "trade " + LEAGUE + " --a 3 --b 4 --cash -2147483649",
        "finances " + LEAGUE + " --team 99",
        "finances",
    };
    for (const std::string& args : refused) {
        // Bad arguments must end with status 2 and show the usage line, so this needs the runner
        // whose output includes the error text.
        Tool_Run_Result run = Run_Tool_For_Errors(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.output.find("usage: reviz-tool "), std::string::npos) << args << ": " << run.output;
    }
    // A well-formed command shows that the refusals above come from their arguments and not from
    // the command itself. Only the presence of the keys is checked.
    Tool_Run_Result value = Run_Tool("trade-value " + LEAGUE + " 3 0 --to 4");
    ASSERT_EQ(value.status, 0);
    auto values = Values(value.output);
    for (const char* key : {"worth", "trade-value", "role", "value-to-team"})
        EXPECT_EQ(values.count(key), 1u) << key;
    // The smallest 32-bit integer is still accepted, one above the amount refused in the list.
    EXPECT_EQ(Run_Tool("trade " + LEAGUE + " --a 3 --b 4 --cash -2147483648").status, 0);
}

namespace {
// The trade worth of the first two games' teams as their rosters stand right after their
// games, where the settlement reads them.
Game_Engine real_engine;
// Four entries for two games of two teams each; -1 marks a free one.
int watched[4] = {-1, -1, -1, -1};
int64_t worth_after_game[MAX_LEAGUE_TEAMS];

// Stands in for the engine's play_game: it plays the real game first and then reads both rosters,
// so injuries or other changes made by the game are already counted. Entries fill from the front,
// so a team already noted is found before a free entry. The first game takes entries 0 and 1, the
// second 2 and 3; later teams find no match and are ignored.
int Play_And_Note_Worth(int home, int visitor, int week, GAME_STRUCTURE* game) {
    int result = real_engine.play_game(home, visitor, week, game);
    for (int team : {home, visitor})
        for (int& w : watched)
            if (w == -1 || w == team) {
                w = team;
                worth_after_game[team] = Get_Team_Trade_Worth(team);
                // Without this break one team would claim every free entry.
                break;
            }
    return result;
}
}  // namespace

// The first week of the built-in league: each team's owner dividends are the franchise
// value (with the players' trade worth as they stood after the game) spread over the
// season. The whole season with the same seed: 18 weekly media payments, and every need
// average computed.
TEST(FrontOfficeCommands, SeasonMoneyOfTheBuiltInLeague) {
    Scoped_Work_Dir dir;
    ASSERT_EQ(Load_Game(LEAGUE.c_str()), 1);
    Seed_Random_Number(2019);
    // The real engine has to be kept before the wrapper is installed, because the wrapper calls
    // through it. Copying it into noting leaves its other members unchanged.
    real_engine = Get_Game_Engine();
    Game_Engine noting = real_engine;
    noting.play_game = Play_And_Note_Worth;
    Install_Game_Engine(noting);
    Play_Weeks(1);
    // The engine is global, so it is put back at once; otherwise later games in this process would
    // still go through the wrapper.
    Install_Game_Engine(real_engine);
    ASSERT_EQ(Get_Week_Index(), 1);
    int checked = 0;
    for (int team : watched) {
        if (team < 0)
            continue;
        // The worth noted after the game is used, not the present one, because the roster may
        // change later in the week. The market, income, fan and stadium figures are read now, so
        // the check relies on them being the same as at the settlement.
        int64_t value = Inflate(Franchise_Value_Without_Players(team) + worth_after_game[team] / 1000);
        int games = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
        // Twenty parts of the team's own value and thirty of the inflated 1387400, divided by the
        // games of a season with the remainder dropped. If both amounts were 1318030 and a season
        // had 16 games, this would be 50 * 1318030 / 16 = 4118843.
        int64_t dividends = (20 * value + 30 * int64_t{Apply_Inflation_Factor(1387400)}) / games;
        EXPECT_EQ(Universe.teams[team].financial_stats[69], value) << Abbreviation(team);
        EXPECT_EQ(Universe.teams[team].financial_stats[57], dividends) << Abbreviation(team);
        EXPECT_EQ(Universe.teams[team].financial_stats[56], dividends) << Abbreviation(team);
        ++checked;
    }
    // The loop skips free entries, so without this count it could pass having checked nothing.
    EXPECT_EQ(checked, 4);

    // The tool starts again from the original file, so the week played above has no effect on this
    // season.
    Tool_Run_Result run = Run_Tool("play-season " + LEAGUE + " --seed 2019 --out season.brx");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(Load_Game("season.brx"), 1);
    int payment = Get_Universe_Stat(UNIVERSE_STAT_MEDIA_PAYMENT);
    // A payment of zero would make the comparison below hold for teams that were never paid.
    ASSERT_GT(payment, 0);
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        EXPECT_EQ(Get_Team_Financial_Stat(team, 10), 18 * payment) << Abbreviation(team);
    // The 45 averages lie one after another from PREFERENCE_STARTER_NEED_AVERAGE; an entry still
    // at 0 was not computed.
    for (int n = 0; n < 45; ++n)
        EXPECT_GT(Get_User_Preference(PREFERENCE_STARTER_NEED_AVERAGE + n), 0) << n;
}
