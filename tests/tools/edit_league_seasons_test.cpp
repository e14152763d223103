// The League Editor (worked by reviz-tool edit-league) between two seasons: at a season's
// week 0, or once its final is played and before the next season's set-up. Either way the
// season before stays as it was played: its games, standings, bracket, champion and the
// yearly records its off-season stores; the next season is scheduled for the league as
// edited and reaches its champion.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogs/league_editor.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "season/season_driver.h"
#include "season/standings_stats.h"
#include "tests/support/season_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/season_invariants.h"

namespace {
constexpr int CLUBS = 12;

std::string Name(int team) {
    char text[TEXT_BUFFER_SIZE] = "";
    Get_Team_Full_Name(team, text);
    return text;
}

// A season as a user sees it afterwards, clubs by name ("" for a club erased since).
struct Season_View {
    std::map<std::string, std::vector<int>> records;  // yearly bytes, then ints, of the season
    std::vector<std::vector<std::string>> standings;  // the rows each division shows
    std::vector<std::string> bracket;                 // each slot's club and score
    std::map<std::string, std::vector<std::string>> games;  // each club's week, opponent, site, score
};

std::vector<int> Yearly_Record(int team, int season) {
    std::vector<int> record;
    for (int index : {YEARLY_WINS, YEARLY_DIVISION_PLACE, YEARLY_LOSSES, YEARLY_TIES, YEARLY_HOME_WINS,
                      YEARLY_HOME_LOSSES, YEARLY_HOME_TIES, YEARLY_PLAYOFF_WINS, YEARLY_PLAYOFF_LOSSES})
        record.push_back(Get_Team_Yearly_Char(team, season, index));
    for (int index : {YEARLY_CASH_FLOW, YEARLY_PROFIT, YEARLY_WEEKLY_RANK, YEARLY_OUTCOME})
        record.push_back(Get_Team_Yearly_Int(team, season, index));
    return record;
}

// The clubs by name, a name some clubs share (the editor's new clubs) numbered after the first.
std::vector<std::string> Club_Keys() {
    std::vector<std::string> keys;
    std::map<std::string, int> seen;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team) {
        int n = seen[Name(team)]++;
        keys.push_back(Name(team) + (n == 0 ? "" : " #" + std::to_string(n + 1)));
    }
    return keys;
}

std::map<std::string, std::vector<int>> Records(int season) {
    std::map<std::string, std::vector<int>> records;
    std::vector<std::string> keys = Club_Keys();
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        records[keys[team]] = Yearly_Record(team, season);
    return records;
}

// The season being played or just finished, with its games (they go at the next set-up).
Season_View Current_Season_View() {
    Season_View view;
    view.records = Records(Get_Season_Number());
    for (int division = 0; division < NUMBER_OF_DIVISIONS; ++division) {
        std::vector<std::string> row;
        for (int place = 0; place < Count_Division_Standing_Rows(division); ++place)
            row.push_back(Name(Get_Division_Row_Team(division, place)));
        view.standings.push_back(row);
    }
    for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot)
        view.bracket.push_back(Name(Get_Playoff_Team(slot)) + " " + std::to_string(Get_Playoff_Score(slot)));
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        for (int week = 0; week < WEEKS_PER_SCHEDULE; ++week) {
            TNUM opponent = Get_Week_Opponent(team, week);
            int record = Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD);
            if (opponent == NO_TEAM || record < 0)
                continue;
            const GAME_STRUCTURE* game = Get_Game_Record(record);
            view.games[Name(team)].push_back(std::to_string(week) + " " + Name(opponent) + " " +
                                             std::to_string(Get_Team_Game_Site(team, week)) + " " +
                                             std::to_string(game->score[0]) + "-" + std::to_string(game->score[1]));
        }
    return view;
}

// The view as it must read once the clubs named are erased and those added: the erased
// clubs' rows, places and games go, their names read "" wherever their opponents', the
// bracket's and the games' lines name them; an added club has a record of zeros and nothing
// else.
Season_View Without(Season_View view, const std::set<std::string>& erased, const std::set<std::string>& added) {
    auto rename = [&](std::string text) {
        for (const std::string& name : erased)
            for (size_t at = text.find(name); at != std::string::npos; at = text.find(name))
                text.erase(at, name.size());
        return text;
    };
    for (const std::string& name : erased) {
        view.records.erase(name);
        view.games.erase(name);
    }
    for (const std::string& name : added)
        view.records[name] = std::vector<int>(13, 0);
    for (auto& row : view.standings)
        row.erase(std::remove_if(row.begin(), row.end(), [&](const std::string& n) { return erased.count(n) != 0; }),
                  row.end());
    for (std::string& slot : view.bracket)
        slot = rename(slot);
    for (auto& [club, lines] : view.games)
        for (std::string& line : lines)
            line = rename(line);
    return view;
}

std::set<std::string> Clubs() {
    std::vector<std::string> keys = Club_Keys();
    return std::set<std::string>(keys.begin(), keys.end());
}

std::set<std::string> Minus(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::set<std::string> rest;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(rest, rest.end()));
    return rest;
}

// The season just over as the play-seasons checks note it: champion, finalist, title game.
Finished_Season Note_Final() {
    Finished_Season season;
    int slot = Get_Champion_Slot();
    TNUM champion = Get_Playoff_Team(slot);
    int first = 2 * (slot - 16);
    TNUM finalist = Get_Playoff_Team(first) == champion ? Get_Playoff_Team(first + 1) : Get_Playoff_Team(first);
    season.champion = champion == NO_TEAM ? -1 : champion;
    season.champion_name = Team_Abbreviation(champion);
    season.finalist_name = Team_Abbreviation(finalist);
    Note_Finished_Season(&season);
    return season;
}

// The rules of a new week 0 the edit bears on: the title game of the season before, and the
// new season's schedule of every club.
void Expect_Checks_Pass(const char* when, const Finished_Season& season, std::initializer_list<const char*> rules) {
    Invariant_Checks checks;
    for (const char* rule : rules)
        ASSERT_TRUE(Check_One_Invariant(checks, rule, season));
    EXPECT_EQ(checks.failures, 0) << when << ": " << (checks.lines.empty() ? "" : checks.lines[0]);
}

void Expect_Same_Season(const Season_View& seen, const Season_View& expected) {
    EXPECT_EQ(seen.records, expected.records);
    EXPECT_EQ(seen.standings, expected.standings);
    EXPECT_EQ(seen.bracket, expected.bracket);
    EXPECT_EQ(seen.games, expected.games);
}

// The clubs renamed to sort last, so that --keep erases them alone; their former names.
std::vector<std::string> Put_Last(const std::vector<int>& teams) {
    std::vector<std::string> names;
    for (int team : teams) {
        names.push_back(Name(team));
        Set_Team_String("Zzyzx", team, TEAM_LOCATION);
    }
    Sort_Teams_By_Name();
    return names;
}

// Two clubs of the season: the champion (outcome 8) and another, or two others; neither of
// the others reached the final.
std::vector<int> Two_Clubs(int season, bool champion) {
    std::vector<int> clubs;
    for (int team = 0; team < Get_Number_Of_Teams() && clubs.empty(); ++team)
        if ((Get_Team_Yearly_Int(team, season, YEARLY_OUTCOME) == 8) == champion)
            clubs.push_back(team);
    for (int team = 0; team < Get_Number_Of_Teams() && clubs.size() == 1; ++team)
        if (Get_Team_Yearly_Int(team, season, YEARLY_OUTCOME) < 7 && team != clubs[0])
            clubs.push_back(team);
    return clubs;
}
}  // namespace

// Each edit made once the final is played, and at the next season's week 0: the season
// before reads as played (an erased club's rows go and its name with it, an added club has
// nothing in it), through a save and a load and the next season's set-up, and the season
// after it is scheduled for the league as edited and reaches its champion.
TEST(EditLeagueSeasons, TheSeasonBeforeStaysAsPlayed) {
    Scoped_Work_Dir dir;
    Copy_Game_Folder_Files(dir, {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt",
                                 "Input/DraftStrategy.txt", "playbooks/4-3.dpb", "playbooks/3-4.dpb"});
    Make_Season_League(CLUBS, 1979);  // one division a conference; no history in 1980
    Install_Division_Upset_Engine();
    Play_Until([] { return Season_Is_Over() != 0; });
    ASSERT_EQ(Save_Game("final.brx", nullptr), 0);
    Play_Until([] { return At_Week_Zero_Of(1); });
    ASSERT_EQ(Save_Game("week0.brx", nullptr), 0);
    // The records the set-up stored for the season as played, unedited.
    const auto stored = Records(0);

    // Clubs come and go two at a time, as the schedule of a league of an odd number of clubs
    // may leave a club a game short; the clubs to erase are renamed first to sort last, where
    // --keep erases them.
    enum Edit { ADD, ERASE, ERASE_CHAMPION, MOVE, GAMES };
    const struct {
        const char* what;
        Edit edit;
        const char* args;
    } edits[] = {
        {"add", ADD, "--add 2"},
        {"erase", ERASE, "--keep 10"},
        {"erase the champion", ERASE_CHAMPION, "--keep 10"},
        {"move a division", MOVE, "--division 0:4"},
        {"games changed", GAMES, "--games 14"},
    };
    for (bool after_final : {true, false}) {
        for (const auto& e : edits) {
            SCOPED_TRACE(std::string(after_final ? "after the final: " : "at week 0: ") + e.what);
            ASSERT_EQ(Load_Game(after_final ? "final.brx" : "week0.brx"), 1);
            auto expected = stored;
            if (e.edit == ERASE || e.edit == ERASE_CHAMPION) {
                std::vector<int> two = Two_Clubs(0, e.edit == ERASE_CHAMPION);
                ASSERT_EQ(two.size(), 2u);
                for (const std::string& name : Put_Last(two))
                    expected.erase(name);
            }
            ASSERT_EQ(Save_Game("before.brx", nullptr), 0);
            const Season_View before = Current_Season_View();
            const std::set<std::string> clubs = Clubs();
            Tool_Run_Result run = Run_Tool(std::string("edit-league before.brx ") + e.args + " --out edited.brx");
            ASSERT_EQ(run.status, 0) << run.output;
            ASSERT_EQ(Load_Game("edited.brx"), 1);
            std::set<std::string> erased = Minus(clubs, Clubs()), added = Minus(Clubs(), clubs);
            ASSERT_EQ(erased.size() + added.size(), e.edit == ADD || e.edit == ERASE || e.edit == ERASE_CHAMPION ? 2u : 0u);
            for (const std::string& name : erased)
                expected.erase(name);
            for (const std::string& name : added)
                expected[name] = std::vector<int>(13, 0);
            Finished_Season none;
            none.champion = 0;
            if (after_final) {
                ASSERT_EQ(Season_Is_Over(), 1);
                Expect_Same_Season(Current_Season_View(), Without(before, erased, added));
                Finished_Season season = Note_Final();
                Play_Until([] { return At_Week_Zero_Of(1); });
                Expect_Checks_Pass("the set-up", season, {"title", "season"});
            } else {
                Expect_Checks_Pass("the edit", none, {"season"});  // Done scheduled the season as before
            }
            EXPECT_EQ(Records(0), expected);

            // The next season plays to its champion, the season before left as it was.
            Play_Until([] { return Season_Is_Over() != 0; });
            EXPECT_TRUE(Is_Active_Team(Get_Playoff_Team(Get_Champion_Slot())));
            Expect_Checks_Pass("the next final", Note_Final(), {"title"});
            EXPECT_EQ(Records(0), expected);
        }
    }
}

namespace {
// The column kinds measured against the clubs listed, not read from a club's own games: the
// ranks and the grades given by rank.
bool Is_Rank_Kind(int kind) {
    return (kind >= 18 && kind <= 23) || (kind >= 40 && kind <= 44);
}

// Each row the standings show, by club: W, L, T, Pct. and every column kind read from the
// club's own season.
std::map<std::string, std::vector<std::string>> Standings_Figures() {
    std::map<std::string, std::vector<std::string>> figures;
    char text[TEXT_BUFFER_SIZE];
    for (int division = 0; division < NUMBER_OF_DIVISIONS; ++division)
        for (int row = 0; row < Count_Division_Standing_Rows(division); ++row) {
            int team = Get_Division_Row_Team(division, row);
            std::vector<std::string>& cells = figures[Name(team)];
            for (int column = 1; column <= 4; ++column) {
                Format_Standings_Cell(division, row, column, text, sizeof text);
                cells.push_back(text);
            }
            for (int kind = 0; kind < STANDINGS_KINDS; ++kind)
                if (!Is_Rank_Kind(kind)) {
                    Format_Team_Standings_Stat(team, kind, text, sizeof text);
                    cells.push_back(std::to_string(kind) + ": " + text);
                }
        }
    return figures;
}

// A past season's division tables as the encyclopedia lists them.
std::vector<std::vector<std::string>> Past_Tables(int season) {
    std::vector<std::vector<std::string>> tables;
    const std::vector<std::string> keys = Club_Keys();
    for (int division = 0; division < NUMBER_OF_DIVISIONS; ++division) {
        std::vector<std::string> table;
        for (int place = 0; place < Count_Division_Teams(division); ++place) {
            TNUM team = Get_Past_Division_Standing(division, place, season);
            table.push_back(team >= 0 && team < (int)keys.size() ? keys[team] : Name(team));
        }
        tables.push_back(table);
    }
    return tables;
}

// The tables list every club once; two clubs that finished in one division come in the order
// they finished (finish: the division tables as the season ended), and a club that did not
// play the season (added since) comes after those that did.
void Expect_Finish_Order(const char* when, const std::vector<std::vector<std::string>>& tables,
                         const std::vector<std::vector<std::string>>& finish) {
    std::map<std::string, std::pair<size_t, size_t>> finished;  // division, place
    for (size_t d = 0; d < finish.size(); ++d)
        for (size_t p = 0; p < finish[d].size(); ++p)
            finished[finish[d][p]] = {d, p};
    std::set<std::string> listed;
    for (const std::vector<std::string>& table : tables) {
        bool newcomer = false;
        for (size_t i = 0; i < table.size(); ++i) {
            EXPECT_TRUE(listed.insert(table[i]).second) << when << ": " << table[i] << " listed twice";
            auto at = finished.find(table[i]);
            if (at == finished.end()) {
                newcomer = true;
                continue;
            }
            EXPECT_FALSE(newcomer) << when << ": " << table[i] << " below a club that did not play";
            for (size_t j = 0; j < i; ++j) {
                auto above = finished.find(table[j]);
                if (above != finished.end() && above->second.first == at->second.first) {
                    EXPECT_LT(above->second.second, at->second.second) << when << ": " << table[j] << " above " << table[i];
                }
            }
        }
    }
    EXPECT_EQ(listed, Clubs()) << when;
}

// Clubs of the conference's first divisions, one a division, that did not reach the season's
// final: of each, the club numbered highest from the middle of the league down.
std::vector<int> Clubs_Of_Divisions(int season, int conference, int count) {
    std::vector<int> clubs;
    for (int division = 4 * conference; division < 4 * conference + 4 && (int)clubs.size() < count; ++division)
        for (int team = Get_Number_Of_Teams() / 2; team > 0; --team)
            if (Get_Team_Division(team) == division && Get_Team_Yearly_Int(team, season, YEARLY_OUTCOME) < 7) {
                clubs.push_back(team);
                break;
            }
    return clubs;
}

int Champion(int season) {
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        if (Get_Team_Yearly_Int(team, season, YEARLY_OUTCOME) == 8)
            return team;
    return -1;
}
}  // namespace

// Each edit made once the final is played leaves the finished season's standings as the final
// left them, through a save and a load: every club's W, L, T, Pct. and each column of its own
// season (streak, Last 3 and 5, home, away, division and conference records, points...),
// whoever its opponents were, with clubs erased from several divisions, moved to other
// divisions or added. The past seasons' tables list the clubs in the order they finished,
// before the next season's set-up and after it. The league has two divisions a conference.
TEST(EditLeagueSeasons, TheFinishedSeasonsStandingsStayAsAtTheFinal) {
    Scoped_Work_Dir dir;
    Copy_Game_Folder_Files(dir, {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt",
                                 "Input/DraftStrategy.txt", "playbooks/4-3.dpb", "playbooks/3-4.dpb"});
    Make_Season_League(16, 1979);
    Install_Division_Upset_Engine();
    Play_Until([] { return Season_Is_Over() != 0; });
    Play_Until([] { return At_Week_Zero_Of(1); });
    Play_Until([] { return Season_Is_Over() != 0; });
    ASSERT_EQ(Save_Game("final.brx", nullptr), 0);

    // TOOL: edit-league; IN_THE_MIDDLE: the League Editor's Erase Team and Done, which reach
    // clubs numbered below others; UNKEPT: the same in a file whose games kept no erased
    // club's division (an older release's).
    enum Edit { TOOL, IN_THE_MIDDLE, UNKEPT };
    const struct {
        const char* what;
        Edit edit;
        const char* args;
        std::function<std::vector<int>()> erased;  // the clubs erased
    } edits[] = {
        {"add two clubs", TOOL, "--add 2", [] { return std::vector<int>{}; }},
        {"erase two clubs of two divisions", TOOL, "--keep 14", [] { return Clubs_Of_Divisions(1, 0, 2); }},
        {"erase the champion and a club of another division", TOOL, "--keep 14",
         [] {
             int champion = Champion(1);
             std::vector<int> others = Clubs_Of_Divisions(1, Get_Team_Conference(champion), 2);
             return std::vector<int>{champion, others[Get_Team_Division(others[0]) == Get_Team_Division(champion)]};
         }},
        {"erase a whole division, the next closed up", TOOL, "--keep 12",
         [] {
             std::vector<int> division;
             for (int row = 0; row < 4; ++row)
                 division.push_back(Get_Division_Row_Team(0, row));
             return division;
         }},
        {"move a club to the other division and one to the other conference", TOOL,
         "--division 0:1 --division 1:4", [] { return std::vector<int>{}; }},
        {"erase two clubs of two divisions in the middle", IN_THE_MIDDLE, "",
         [] { return Clubs_Of_Divisions(1, 1, 2); }},
        {"erase a club in the middle, its division not kept", UNKEPT, "", [] { return Clubs_Of_Divisions(1, 0, 1); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        ASSERT_EQ(Load_Game("final.brx"), 1);
        std::vector<int> erased = e.erased();
        if (e.edit == TOOL)
            Put_Last(erased);
        const auto final_figures = Standings_Figures();
        const std::vector<std::vector<std::string>> finish = Current_Season_View().standings;
        const auto season_before = Past_Tables(0);
        Expect_Finish_Order("at the final", season_before, season_before);
        if (e.edit == TOOL) {
            ASSERT_EQ(Save_Game("before.brx", nullptr), 0);
            Tool_Run_Result run = Run_Tool(std::string("edit-league before.brx ") + e.args + " --out edited.brx");
            ASSERT_EQ(run.status, 0) << run.output;
        } else {
            std::sort(erased.rbegin(), erased.rend());
            ASSERT_FALSE(erased.empty());
            ASSERT_LT(erased[0], Get_Number_Of_Teams() - 2);
            for (int team : erased)
                ASSERT_EQ(Erase_Team(team, 1), 1);
            if (e.edit == UNKEPT)
                for (GAME_STRUCTURE& game : Universe.games)
                    game.erased_division[0] = game.erased_division[1] = 0;
            ASSERT_EQ(Close_League_Edit(true), 1);
            ASSERT_EQ(Save_Game("edited.brx", nullptr), 0);
        }
        ASSERT_EQ(Load_Game("edited.brx"), 1);
        ASSERT_EQ(Season_Is_Over(), 1);
        auto expected = final_figures;
        for (const auto& [name, cells] : final_figures)
            if (Clubs().count(name) == 0)
                expected.erase(name);
        EXPECT_EQ(expected.size() + erased.size(), final_figures.size());
        EXPECT_EQ(Standings_Figures(), expected);
        Expect_Finish_Order("after the edit", Past_Tables(0), season_before);

        Play_Until([] { return At_Week_Zero_Of(2); });
        Expect_Finish_Order("the season before, after the set-up", Past_Tables(0), season_before);
        Expect_Finish_Order("the finished season, after the set-up", Past_Tables(1), finish);
    }
}
