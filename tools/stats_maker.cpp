// The statistics generator. Every season each club of the table holds at least the
// position minimums of a roster; players age, grow and decline by a hidden quality, leave
// for the free-agent pool or retire, and the gaps are filled from the pool and by the
// season's draft. Each club's season has the volume of its era (pass attempts and rushes per
// game) and the league's rates of the year (completions, touchdowns, interceptions, yards
// per completion and per rush, punting and field goals), shared out over its players by
// their place on the depth chart.
#include "tools/stats_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "import/text_lines.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "players/name_pools.h"
#include "players/player_identity.h"
#include "season/league_events.h"
#include "season/season_rules.h"

namespace {
namespace fs = std::filesystem;

constexpr int FIRST_SIMULATED_SEASON = 1930;
constexpr int POSITIONS = 15;
constexpr const char* POSITION_TEXT[POSITIONS] = {"QB", "RB", "FB", "TE", "WR", "T",  "G", "C",
                                                  "DE", "DT", "LB", "CB", "S",  "K",  "P"};
constexpr int MINIMUM[POSITIONS] = {3, 4, 2, 4, 6, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};
constexpr int TARGET[POSITIONS] = {3, 5, 2, 4, 7, 5, 5, 2, 6, 4, 8, 6, 5, 1, 1};
// A small league keeps more spare players, so that its free-agent pool can fill.
constexpr int SMALL_LEAGUE_EXTRA[POSITIONS] = {0, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0};
constexpr int SMALL_LEAGUE = 24;
constexpr int STARTERS[POSITIONS] = {1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 3, 2, 2, 1, 1};
constexpr int FREE_AGENTS_LOW = 120;
constexpr int FREE_AGENTS_HIGH = 200;
constexpr int OLDEST = 40;
constexpr int COLUMNS = 95;
constexpr int FIRST_SALARIES_SEASON = 2017;
constexpr int LAST_PERSONNEL_SEASON = 2016;  // the fronts table of the builder holds from then
constexpr int FIRST_COMBINE_SEASON = 1987;
constexpr int FIRST_SUPER_BOWL_SEASON = 1966;
constexpr const char* LEADER_LABELS[] = {
    "ATTEMPTS", "COMPLETIONS", "PASS_YARDS", "PASS_TOUCHDOWNS", "RUSHES", "RUSH_YARDS", "RUSH_TOUCHDOWNS",
    "RECEPTIONS", "RECEIVING_YARDS", "RECEIVING_TOUCHDOWNS", "TACKLES", "SACKS", "KNOCKDOWNS", "INTERCEPTIONS",
    "FIELD_GOALS"};
// The labels the leader lists name but our lines do not count: their sections stay empty.
constexpr const char* UNCOUNTED_LABELS[] = {
    "COMPLETION_PERCENTAGE", "YARDS_PER_ATTEMPT", "PASSER_RATING", "PASSING_PER_GAME", "KICK_RETURN_AVERAGE",
    "KICK_RETURN_TDS", "YARDS_PER_RUSH", "YARDS_PER_RECEPTION", "CATCH_RATE", "PUNT_RETURN_AVERAGE",
    "PUNT_RETURN_TDS", "FUMBLES_FORCED", "FIELD_GOAL_PERCENTAGE", "AVERAGE_PUNT", "SALARY_CAP_IMPACT"};

// ---------------------------------------------------------------- the table
std::vector<std::string> Split_Line(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return fields;
}

bool Whole_Number(const std::string& text, int* value) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *value = std::atoi(text.c_str());
    return true;
}

std::string Full_Name(const std::string& home, const std::string& nickname) {
    return home + "," + nickname;
}

// The club a team of one season is the next season: the history's moves, refoundings and
// new names, and the table's own renamings, else the same name.
// A refounded club takes over the old one's players but is a club of its own, so the name
// of its past seasons is not its name (refounded false).
std::string Next_Name(const std::string& name, int next_year, bool refounded = true) {
    std::string result = name;
    for (const LEAGUE_EVENT& row : LEAGUE_EVENTS)
        if (row.year == next_year && result == row.team &&
            (row.type == EVENT_TEAM_MOVES || (refounded && row.type == EVENT_TEAM_REFOUNDED) ||
             row.type == EVENT_TEAM_RENAMED))
            result = row.text;
    for (const STRUCTURE_CHANGE& change : STRUCTURE_CHANGES)
        if (change.year == next_year && result == change.team && std::strchr(change.text, ','))
            result = change.text;
    return result;
}

void Link_Franchises(Season_Table* table) {
    int next_franchise = 0, next_club = 0;
    for (auto& [year, league] : *table) {
        auto previous = table->find(year - 1);
        for (Season_Team& team : league.teams) {
            if (previous != table->end())
                for (const Season_Team& before : previous->second.teams) {
                    std::string name = Full_Name(before.home, before.nickname);
                    if (Next_Name(name, year) == Full_Name(team.home, team.nickname))
                        team.franchise = before.franchise;
                    if (Next_Name(name, year, false) == Full_Name(team.home, team.nickname))
                        team.club = before.club;
                }
            if (team.franchise < 0)
                team.franchise = next_franchise++;
            if (team.club < 0)
                team.club = next_club++;
        }
    }
}

// ---------------------------------------------------------------- the population
struct Player {
    std::string id_text;
    int id = 0;
    std::string first, last, college;
    int position = 0;
    int height = 0, weight = 0, uniform = 0;
    int birth_year = 0, birth_month = 1, birth_day = 1;
    int draft_year = 0, draft_round = 0, draft_pick = 0;
    std::string draft_team;
    double quality = 50;
    int franchise = -1;  // -1 a free agent, -2 retired
    int seasons_free = 0;
    int first_season = 0;  // the first season he played
    double forty = 0;
    std::vector<std::string> lines;
    // Totals for the leader lists.
    std::map<std::string, long> career;
    std::vector<std::pair<int, std::map<std::string, long>>> seasons;
};

struct Maker {
    const Season_Table& table;
    std::mt19937 random;
    std::vector<Player> players;
    std::set<std::string> id_texts;
    std::map<std::string, int> id_counters;
    int next_id = 100001;
    std::map<int, std::vector<int>> roster_of;  // franchise -> players
    std::vector<int> pool;                       // free agents
    Stats_Maker_Summary* summary;
    std::map<int, std::map<int, double>> strength;  // year -> franchise -> strength

    Maker(const Season_Table& t, unsigned seed, Stats_Maker_Summary* s) : table(t), random(seed), summary(s) {}

    double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }
    double Normal(double mean, double spread) { return std::normal_distribution<double>(mean, spread)(random); }

    const Season_League& League_Of(int year) const {
        return table.at(std::clamp(year, FIRST_STRUCTURE_SEASON, LAST_STRUCTURE_SEASON));
    }

    int Age(const Player& p, int year) const { return year - p.birth_year; }

    std::string Make_Id_Text(const Player& p) {
        std::string base;
        for (char c : p.last)
            if (std::isalpha(static_cast<unsigned char>(c)) && base.size() < 4)
                base += c;
        for (char c : p.first)
            if (std::isalpha(static_cast<unsigned char>(c)) && base.size() < 6)
                base += c;
        if (base.empty() || !std::isalpha(static_cast<unsigned char>(base[0])))
            base = "X" + base;
        for (int& n = id_counters[base];; ++n) {
            char text[16];
            std::snprintf(text, sizeof text, "%s%02d", base.c_str(), n);
            if (id_texts.insert(text).second)
                return text;
        }
    }

    // A new player of the position, aged for the season, named and measured by the game's
    // own player-making services.
    int New_Player(int position, int year, int age) {
        Player p;
        p.position = position;
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, std::max(year, 1950));
        Clear_Player(0, 0);
        Set_Player_Vital_Stat(0, 0, VITAL_PLAYER_ID, 1);
        Set_Player_Vital_Stat(0, 0, VITAL_POSITION, position);
        Universe.teams[0].players[0].expanded_position = static_cast<uint8_t>(position);
        Assign_Random_Name(0, 0);
        char text[TEXT_BUFFER_SIZE];
        Get_Player_First_Name(0, 0, text);
        p.first = text;
        Get_Player_Last_Name(0, 0, text);
        p.last = text;
        if (p.first.empty())
            p.first = "Sam";
        if (p.last.empty())
            p.last = "Smith";
        Set_Player_Vital_Stat(0, 0, VITAL_HEIGHT, Get_Random_Player_Height(position));
        p.height = Get_Player_Vital_Stat(0, 0, VITAL_HEIGHT);
        p.weight = Get_Random_Player_Weight(0, 0);
        Assign_Random_College(0, 0);
        Get_Player_College(0, 0, text);
        p.college = text;
        p.uniform = Get_Random_Uniform_Number(position);
        p.birth_year = year - age;
        p.birth_month = 1 + Below(12);
        p.birth_day = 1 + Below(28);
        p.id = next_id++;
        p.id_text = Make_Id_Text(p);
        p.quality = std::clamp(Normal(52, 8), 35.0, 80.0);
        p.first_season = 0;
        players.push_back(p);
        return static_cast<int>(players.size()) - 1;
    }

    // ------------------------------------------------------------ the off-season
    void Develop(Player& p, int year) {
        int age = Age(p, year);
        double change = age <= 24 ? Normal(3, 2) : age <= 27 ? Normal(1, 1.5) : age <= 30 ? Normal(0, 1.5)
                                                                                 : Normal(-(age - 30) - 1.0, 1.5);
        p.quality = std::clamp(p.quality + change, 25.0, 95.0);
    }

    bool Retires(const Player& p, int year) {
        int age = Age(p, year);
        if (age > OLDEST)
            return true;
        int late = p.position >= 13 ? 34 : 30;
        double chance = std::max(0, age - late) * 0.08 + (p.quality < 42 ? 0.15 : 0.0);
        return Uniform() < chance;
    }

    std::vector<int> Of_Position(const std::vector<int>& list, int position) {
        std::vector<int> out;
        for (int n : list)
            if (players[n].position == position)
                out.push_back(n);
        std::stable_sort(out.begin(), out.end(), [this](int a, int b) { return players[a].quality > players[b].quality; });
        return out;
    }

    int Target(int position, int year) const {
        return TARGET[position] + (static_cast<int>(League_Of(year).teams.size()) < SMALL_LEAGUE ? SMALL_LEAGUE_EXTRA[position] : 0);
    }

    void To_Pool(int n) {
        players[n].franchise = -1;
        players[n].seasons_free = 0;
        pool.push_back(n);
    }

    void Off_Season(int year, std::vector<int>* rookies) {
        const Season_League& league = League_Of(year);
        std::set<int> clubs;
        for (const Season_Team& team : league.teams)
            clubs.insert(team.franchise);
        // Clubs gone from the league leave their players free.
        for (auto it = roster_of.begin(); it != roster_of.end();) {
            if (clubs.count(it->first)) {
                ++it;
                continue;
            }
            for (int n : it->second)
                To_Pool(n);
            it = roster_of.erase(it);
        }
        for (auto& [club, roster] : roster_of) {
            std::vector<int> kept;
            for (int n : roster) {
                Develop(players[n], year);
                if (Retires(players[n], year))
                    players[n].franchise = -2;
                else
                    kept.push_back(n);
            }
            roster = kept;
        }
        // A free agent gives up after a few seasons unsigned, unless the pool is short.
        std::vector<int> still_free;
        for (int n : pool) {
            if (players[n].franchise != -1)
                continue;
            Develop(players[n], year);
            ++players[n].seasons_free;
            if (Retires(players[n], year))
                players[n].franchise = -2;
            else
                still_free.push_back(n);
        }
        pool.clear();
        size_t left = still_free.size();
        for (int n : still_free) {
            --left;
            if (players[n].seasons_free > 3 && pool.size() + left >= FREE_AGENTS_LOW)
                players[n].franchise = -2;
            else
                pool.push_back(n);
        }
        // Each club cuts down to its target at every position, then fills its gaps from the
        // pool or the draft.
        for (const Season_Team& team : league.teams) {
            std::vector<int>& roster = roster_of[team.franchise];
            std::vector<int> kept;
            for (int position = 0; position < POSITIONS; ++position) {
                std::vector<int> here = Of_Position(roster, position);
                for (size_t k = 0; k < here.size(); ++k) {
                    if (static_cast<int>(k) < Target(position, year))
                        kept.push_back(here[k]);
                    else
                        To_Pool(here[k]);
                }
            }
            roster = kept;
        }
        for (const Season_Team& team : league.teams) {
            std::vector<int>& roster = roster_of[team.franchise];
            for (int position = 0; position < POSITIONS; ++position) {
                int have = static_cast<int>(Of_Position(roster, position).size());
                for (; have < Target(position, year); ++have) {
                    int signed_player = -1;
                    if (Uniform() < 0.45) {
                        std::vector<int> free = Of_Position(pool, position);
                        for (int n : free)
                            if (Age(players[n], year) <= OLDEST) {
                                signed_player = n;
                                break;
                            }
                    }
                    if (signed_player >= 0) {
                        pool.erase(std::find(pool.begin(), pool.end(), signed_player));
                    } else {
                        signed_player = New_Player(position, year, 21 + Below(3));
                        players[signed_player].draft_year = year;
                        players[signed_player].draft_team = team.abbreviation;
                        rookies->push_back(signed_player);
                    }
                    players[signed_player].franchise = team.franchise;
                    roster.push_back(signed_player);
                }
            }
        }
        // The pool holds 120..200 players who have played: the clubs let their spare
        // veterans go when it runs short.
        for (size_t t = 0; pool.size() < FREE_AGENTS_LOW && t < league.teams.size() * POSITIONS * 3; ++t) {
            const Season_Team& team = league.teams[t % league.teams.size()];
            std::vector<int>& roster = roster_of[team.franchise];
            int position = static_cast<int>((t / league.teams.size()) % POSITIONS);
            std::vector<int> here = Of_Position(roster, position);
            if (static_cast<int>(here.size()) <= MINIMUM[position])
                continue;
            int last = here.back();
            if (players[last].first_season == 0 || players[last].first_season >= year)
                continue;
            roster.erase(std::find(roster.begin(), roster.end(), last));
            To_Pool(last);
        }
        if (pool.size() > FREE_AGENTS_HIGH) {
            std::stable_sort(pool.begin(), pool.end(), [this](int a, int b) { return players[a].birth_year > players[b].birth_year; });
            for (size_t k = FREE_AGENTS_HIGH; k < pool.size(); ++k)
                players[pool[k]].franchise = -2;
            pool.resize(FREE_AGENTS_HIGH);
        }
        // The draft: the class best first.
        std::stable_sort(rookies->begin(), rookies->end(), [this](int a, int b) { return players[a].quality > players[b].quality; });
        int teams = static_cast<int>(league.teams.size());
        for (size_t k = 0; k < rookies->size(); ++k) {
            Player& p = players[(*rookies)[k]];
            p.draft_pick = static_cast<int>(k) + 1;
            p.draft_round = static_cast<int>(k) / teams + 1;
        }
    }

    // ------------------------------------------------------------ the season
    double Era(int year, const double (*anchors)[2], size_t count) {
        if (year <= anchors[0][0])
            return anchors[0][1];
        for (size_t k = 1; k < count; ++k)
            if (year <= anchors[k][0]) {
                double f = (year - anchors[k - 1][0]) / (anchors[k][0] - anchors[k - 1][0]);
                return anchors[k - 1][1] + f * (anchors[k][1] - anchors[k - 1][1]);
            }
        return anchors[count - 1][1];
    }

    double Noise(double spread) { return 1.0 + (Uniform() * 2.0 - 1.0) * spread; }

    // Splits total over the shares (which sum to about 1), the remainder to the first.
    std::vector<long> Share(long total, const std::vector<double>& shares) {
        std::vector<long> out(shares.size(), 0);
        long given = 0;
        for (size_t k = 0; k < shares.size(); ++k) {
            out[k] = static_cast<long>(std::floor(total * shares[k]));
            given += out[k];
        }
        if (!out.empty())
            out[0] += total - given;
        return out;
    }

    struct Line {
        std::vector<std::string> column = std::vector<std::string>(COLUMNS + 1);
        void Set(int c, long v) { column[c] = std::to_string(v); }
        void Set_Text(int c, const std::string& v) { column[c] = v; }
    };

    std::string Team_Text(const Season_Team& team) { return team.home + " " + team.nickname; }

    void Play_Season(int year) {
        const Season_League& league = League_Of(year);
        int games = Get_Generated_Season_Games(year);
        static const double PASSES[][2] = {{1930, 16}, {1950, 26}, {1960, 29}, {1970, 26}, {1977, 24}, {1980, 31},
                                           {1990, 32}, {2000, 33}, {2010, 35}, {2020, 35}};
        static const double RUSHES[][2] = {{1930, 44}, {1950, 36}, {1960, 33}, {1970, 34}, {1977, 37}, {1980, 32},
                                           {1990, 29}, {2000, 28}, {2010, 27}, {2020, 26}};
        int h = std::clamp(year, 1950, 2020);
        double completion = Get_Historical_Average_Stat(HISTORICAL_COMPLETION_PERCENTAGE, h) / 1000.0;
        double touchdown = Get_Historical_Average_Stat(HISTORICAL_TOUCHDOWN_RATE, h) / 1000.0;
        double interception = Get_Historical_Average_Stat(HISTORICAL_INTERCEPTION_RATE, h) / 1000.0;
        double per_completion = Get_Historical_Average_Stat(HISTORICAL_YARDS_PER_COMPLETION, h) / 100.0;
        double per_rush = Get_Historical_Average_Stat(HISTORICAL_YARDS_PER_RUSH, h) / 100.0;
        double punting = Get_Historical_Average_Stat(HISTORICAL_PUNTING_AVERAGE, h) / 10.0;
        double field_goals = Get_Historical_Average_Stat(HISTORICAL_FIELD_GOAL_PERCENTAGE, h) / 1000.0;
        for (const Season_Team& team : league.teams) {
            std::vector<int>& roster = roster_of[team.franchise];
            std::vector<int> depth[POSITIONS];
            double power = 0;
            int starters = 0;
            for (int position = 0; position < POSITIONS; ++position) {
                depth[position] = Of_Position(roster, position);
                for (int k = 0; k < STARTERS[position] && k < static_cast<int>(depth[position].size()); ++k) {
                    power += players[depth[position][k]].quality;
                    ++starters;
                }
            }
            strength[year][team.franchise] = starters ? power / starters : 50;
            long attempts = std::lround(Era(year, PASSES, std::size(PASSES)) * games * Noise(0.07));
            long completions = std::lround(attempts * completion * Noise(0.03));
            long pass_yards = std::lround(completions * per_completion * Noise(0.03));
            long pass_tds = std::lround(attempts * touchdown * Noise(0.08));
            long interceptions = std::lround(attempts * interception * Noise(0.08));
            long rushes = std::lround(Era(year, RUSHES, std::size(RUSHES)) * games * Noise(0.07));
            long rush_yards = std::lround(rushes * per_rush * Noise(0.03));
            long rush_tds = std::lround(rushes * 0.028 * Noise(0.15));
            long plays = attempts + rushes;
            std::map<int, Line> lines;
            auto At = [&](int position, size_t k) { return k < depth[position].size() ? depth[position][k] : -1; };
            // Passing.
            std::vector<double> passers = {0.9, 0.1};
            auto a = Share(attempts, passers), c = Share(completions, passers), y = Share(pass_yards, passers),
                 t = Share(pass_tds, passers), i = Share(interceptions, passers);
            for (size_t k = 0; k < passers.size(); ++k) {
                int n = At(0, k);
                if (n < 0 || a[k] == 0)
                    continue;
                Line& l = lines[n];
                l.Set(12, a[k]);
                l.Set(13, std::min(c[k], a[k]));
                l.Set(14, y[k]);
                l.Set(15, t[k]);
                l.Set(16, i[k]);
                long sacked = std::lround(a[k] * 0.06);
                l.Set(19, sacked);
                l.Set(20, sacked * 7);
            }
            // Rushing.
            std::vector<std::pair<int, int>> carriers = {{1, 0}, {1, 1}, {2, 0}, {0, 0}, {1, 2}, {2, 1}};
            std::vector<double> rush_shares = {0.55, 0.2, 0.09, 0.08, 0.05, 0.03};
            auto r = Share(rushes, rush_shares), ry = Share(rush_yards, rush_shares), rt = Share(rush_tds, rush_shares);
            for (size_t k = 0; k < carriers.size(); ++k) {
                int n = At(carriers[k].first, carriers[k].second);
                if (n < 0 || r[k] == 0)
                    continue;
                lines[n].Set(21, r[k]);
                lines[n].Set(22, ry[k]);
                lines[n].Set(23, rt[k]);
            }
            // Receiving.
            std::vector<std::pair<int, int>> receivers = {{4, 0}, {4, 1}, {3, 0}, {1, 0}, {4, 2}, {1, 1},
                                                          {2, 0}, {3, 1}, {4, 3}, {1, 2}, {3, 2}, {4, 4}};
            std::vector<double> catch_shares = {0.24, 0.18, 0.13, 0.11, 0.10, 0.05, 0.05, 0.04, 0.04, 0.02, 0.02, 0.02};
            auto rc = Share(completions, catch_shares), rcy = Share(pass_yards, catch_shares),
                 rct = Share(pass_tds, catch_shares);
            for (size_t k = 0; k < receivers.size(); ++k) {
                int n = At(receivers[k].first, receivers[k].second);
                if (n < 0 || rc[k] == 0)
                    continue;
                lines[n].Set(26, rc[k]);
                lines[n].Set(27, rcy[k]);
                lines[n].Set(28, rct[k]);
                char after[16];
                std::snprintf(after, sizeof after, "%.1f", 4.0 + Uniform() * 2.0);
                lines[n].Set_Text(92, after);
                long fumbles = std::lround(rc[k] * 0.01);
                if (fumbles > 0) {
                    lines[n].Set(30, fumbles);
                    lines[n].Set(31, fumbles / 2);
                }
            }
            // Defense: tackles and assists from 1995, sacks from 1982, passes defended from
            // 2001 (the import estimates them before); interceptions always.
            std::vector<std::pair<int, int>> defenders = {{10, 0}, {10, 1}, {12, 0}, {10, 2}, {12, 1}, {11, 0},
                                                          {11, 1}, {8, 0},  {8, 1},  {9, 0},  {9, 1},  {11, 2}};
            std::vector<double> tackle_shares = {0.14, 0.12, 0.1, 0.09, 0.09, 0.08, 0.08, 0.07, 0.07, 0.06, 0.05, 0.05};
            auto tk = Share(std::lround(plays * 0.75 * Noise(0.05)), tackle_shares);
            auto as = Share(std::lround(plays * 0.3 * Noise(0.05)), tackle_shares);
            std::vector<double> sack_shares = {0.08, 0.06, 0.02, 0.04, 0.01, 0.0, 0.0, 0.3, 0.25, 0.14, 0.1, 0.0};
            auto sk = Share(std::lround(attempts * 0.065 * Noise(0.1)), sack_shares);
            std::vector<double> pick_shares = {0.07, 0.05, 0.2, 0.03, 0.15, 0.25, 0.2, 0.0, 0.0, 0.0, 0.0, 0.05};
            long defended_interceptions = std::lround(attempts * interception * Noise(0.1));
            auto pk = Share(defended_interceptions, pick_shares);
            auto pd = Share(std::lround(defended_interceptions * 4.5), pick_shares);
            for (size_t k = 0; k < defenders.size(); ++k) {
                int n = At(defenders[k].first, defenders[k].second);
                if (n < 0)
                    continue;
                if (year >= 1995) {
                    lines[n].Set(40, tk[k]);
                    lines[n].Set(41, as[k]);
                }
                if (year >= 1982 && sk[k] > 0)
                    lines[n].Set(43, sk[k]);
                if (year >= 2001 && pd[k] > 0)
                    lines[n].Set(46, pd[k]);
                if (pk[k] > 0)
                    lines[n].Set(51, pk[k]);
            }
            // Kicking and punting.
            int kicker = At(13, 0), punter = At(14, 0);
            if (kicker >= 0) {
                static const double KICKS[][2] = {{1930, 0.8}, {1960, 1.8}, {1980, 1.9}, {2020, 1.9}};
                long attempted = std::lround(games * Era(year, KICKS, std::size(KICKS)) * Noise(0.1));
                long made = std::lround(attempted * field_goals * Noise(0.05));
                made = std::min(made, attempted);
                lines[kicker].Set(61, attempted);
                lines[kicker].Set(62, made);
                if (made > 0)
                    lines[kicker].Set(63, 40 + Below(16));
                long touchdowns = pass_tds + rush_tds;
                lines[kicker].Set(64, std::lround(touchdowns * 0.96));
                lines[kicker].Set(69, touchdowns);
            }
            if (punter >= 0) {
                long punts = std::lround(games * 5.2 * Noise(0.1));
                lines[punter].Set(59, punts);
                lines[punter].Set(60, std::lround(punts * punting * Noise(0.02)));
                lines[punter].Set(74, 52 + Below(18));
            }
            // Everybody on the roster played: games, starts and a season value.
            for (int position = 0; position < POSITIONS; ++position)
                for (size_t k = 0; k < depth[position].size(); ++k) {
                    int n = depth[position][k];
                    Player& p = players[n];
                    bool starter = static_cast<int>(k) < STARTERS[position];
                    int played = starter ? games - (Uniform() < 0.25 ? 1 + Below(games / 3) : 0)
                                         : std::max(1, games - Below(games / 2 + 1));
                    int started = starter ? std::max(1, played - (Uniform() < 0.15 ? 1 : 0)) : std::min(played, 1 + Below(2));
                    Line& l = lines[n];
                    l.Set(10, played);
                    l.Set(11, started);
                    int value = std::max(1, static_cast<int>(std::lround(p.quality / 10.0 * (starter ? 1.6 : 0.5))));
                    l.Set(95, value);
                    if (p.first_season == 0)
                        p.first_season = year;
                    Record_Line(p, year, team, l);
                    summary->season_lines += 1;
                }
        }
    }

    void Record_Line(Player& p, int year, const Season_Team& team, Line& l) {
        l.Set_Text(1, p.id_text);
        l.Set(2, p.id);
        l.Set(4, year);
        l.Set_Text(5, Team_Text(team));
        l.Set(6, p.uniform);
        l.Set_Text(7, p.first + " " + p.last);
        l.Set_Text(8, POSITION_TEXT[p.position]);
        std::string text;
        for (int c = 1; c <= COLUMNS; ++c) {
            if (c > 1)
                text += ',';
            text += l.column[c];
        }
        p.lines.push_back(text);
        std::map<std::string, long> season;
        const std::pair<const char*, int> LEADER_COLUMNS[] = {
            {"ATTEMPTS", 12}, {"COMPLETIONS", 13}, {"PASS_YARDS", 14}, {"PASS_TOUCHDOWNS", 15},
            {"RUSHES", 21}, {"RUSH_YARDS", 22}, {"RUSH_TOUCHDOWNS", 23}, {"RECEPTIONS", 26},
            {"RECEIVING_YARDS", 27}, {"RECEIVING_TOUCHDOWNS", 28}, {"TACKLES", 40}, {"SACKS", 43},
            {"KNOCKDOWNS", 46}, {"INTERCEPTIONS", 51}, {"FIELD_GOALS", 62}, {"GAMES", 10}};
        for (const auto& [label, column] : LEADER_COLUMNS)
            if (!l.column[column].empty()) {
                long v = std::atol(l.column[column].c_str());
                season[label] = v;
                p.career[label] += v;
            }
        p.seasons.emplace_back(year, season);
    }

    // ------------------------------------------------------------ the other files
    // Each club's record from its strength: wins and losses balance over the league, the
    // division order follows the wins, and from 1966 the best club of each conference meets
    // the other's in the title game.
    std::string Team_Records(int year) {
        const Season_League& league = League_Of(year);
        int games = Get_Generated_Season_Games(year);
        size_t n = league.teams.size();
        double mean = 0, spread = 0;
        for (const Season_Team& team : league.teams)
            mean += strength[year][team.franchise];
        mean /= static_cast<double>(n);
        for (const Season_Team& team : league.teams)
            spread += std::pow(strength[year][team.franchise] - mean, 2);
        spread = std::max(0.5, std::sqrt(spread / static_cast<double>(n)));
        std::vector<double> chance(n), expected(n);
        for (size_t k = 0; k < n; ++k) {
            double z = (strength[year][league.teams[k].franchise] - mean) / spread;
            chance[k] = std::clamp(0.5 + 0.2 * z + (Uniform() - 0.5) * 0.1, 0.08, 0.92);
            expected[k] = chance[k] * games;
        }
        std::vector<int> wins = Balance_Wins(expected, games, static_cast<int>(n) * games / 2);
        std::vector<int> finish(n, 1), playoff(n, 0);  // playoff: 8 won, 7 lost the final, 6 lost a semifinal, 4 a division round
        for (size_t k = 0; k < n; ++k)
            for (size_t j = 0; j < n; ++j)
                if (j != k && league.teams[j].division == league.teams[k].division &&
                    (wins[j] > wins[k] || (wins[j] == wins[k] && j < k)))
                    ++finish[k];
        if (year >= FIRST_SUPER_BOWL_SEASON) {
            int best[2] = {-1, -1}, second[2] = {-1, -1};
            for (size_t k = 0; k < n; ++k) {
                int c = league.teams[k].division / 4;
                if (finish[k] == 1)
                    playoff[k] = 4;
                if (best[c] < 0 || wins[k] > wins[best[c]]) {
                    second[c] = best[c];
                    best[c] = static_cast<int>(k);
                } else if (second[c] < 0 || wins[k] > wins[second[c]]) {
                    second[c] = static_cast<int>(k);
                }
            }
            if (best[0] >= 0 && best[1] >= 0) {
                int winner = strength[year][league.teams[best[0]].franchise] >= strength[year][league.teams[best[1]].franchise] ? 0 : 1;
                playoff[best[winner]] = 8;
                playoff[best[1 - winner]] = 7;
                for (int c = 0; c < 2; ++c)
                    if (second[c] >= 0)
                        playoff[second[c]] = 6;
            }
        }
        static const char* const PLAYOFF_TEXT[] = {"", "", "", "", "Lost Div", "", "Lost Conf", "Lost SB", "Won SB"};
        std::string text;
        for (size_t k = 0; k < n; ++k) {
            const Season_Team& team = league.teams[k];
            int scored = static_cast<int>(std::lround(games * (21 + 14 * (chance[k] - 0.5) + Normal(0, 1))));
            int allowed = static_cast<int>(std::lround(games * (21 - 14 * (chance[k] - 0.5) + Normal(0, 1))));
            static const char* const ORDINAL[] = {"th", "st", "nd", "rd"};
            std::string place = std::to_string(finish[k]) + ORDINAL[finish[k] <= 3 ? finish[k] : 0];
            text += std::to_string(year) + ",," + team.home + " " + team.nickname + "," + std::to_string(wins[k]) + "," +
                    std::to_string(games - wins[k]) + ",0," + place + "," + PLAYOFF_TEXT[playoff[k]] + "," +
                    std::to_string(scored) + "," + std::to_string(allowed) + ",,,,,,\n";
        }
        return text;
    }

    // Contracts of the season's rostered players, each club's payroll about 88% of the cap,
    // shared by quality above the league minimum.
    std::string Salaries(int year) {
        std::string text = "VardenID,PlayerID,2020 Team,Uniform,FirstName,LastName,Position,Depth Chart,Weeks Out,"
                           "Reason Out,Years Remaining,Average Salary,Signing Bonus,Contract Years,Cap Hit\n";
        long long cap = Get_Season_Salary_Cap(year);
        long long minimum = cap / 400;
        for (const Season_Team& team : League_Of(year).teams) {
            const std::vector<int>& roster = roster_of[team.franchise];
            double weights = 0;
            for (int n : roster)
                weights += std::exp((players[n].quality - 50) / 7.0);
            long long spare = cap * 88 / 100 - minimum * static_cast<long long>(roster.size());
            for (int n : roster) {
                const Player& p = players[n];
                long long salary = minimum + static_cast<long long>(spare * std::exp((p.quality - 50) / 7.0) / weights);
                int age = year - p.birth_year;
                int remaining = std::clamp(33 - age, 1, 5) > 1 ? 1 + Below(std::clamp(33 - age, 1, 5)) : 1;
                int length = remaining + Below(2);
                long long bonus = salary / 5;
                text += p.id_text + "," + std::to_string(p.id) + "," + team.abbreviation + "," + std::to_string(p.uniform) +
                        "," + p.first + "," + p.last + "," + POSITION_TEXT[p.position] + ",,,," + std::to_string(remaining) +
                        ",$" + std::to_string(salary) + ",$" + std::to_string(bonus) + "," + std::to_string(length) +
                        ",$" + std::to_string(salary) + "\n";
            }
        }
        return text;
    }

    // Each club's offensive set and defensive front, kept for a few seasons at a time.
    std::string Personnel(int year) {
        static const char* const SETS[] = {"Traditional", "3 Wideouts", "2 Tight Ends", "2 Running Backs"};
        std::string text;
        for (const Season_Team& team : League_Of(year).teams) {
            unsigned era = static_cast<unsigned>(team.franchise * 7919 + (year - 1900) / 6 * 104729);
            int set = year < 1990 ? (era % 5 == 0 ? 3 : 0) : static_cast<int>(era % 4);
            bool three_four = year >= 1974 && era % 10 < 3;
            text += "'" + std::to_string(year) + ",'" + team.abbreviation + ",'" + SETS[set] + ",'" +
                    (three_four ? "3-4" : "4-3") + "\n";
        }
        return text;
    }

    // Forty-yard times of most players who came in since the combine began.
    std::string Combine() {
        static const double BASE[POSITIONS] = {4.85, 4.52, 4.75, 4.75, 4.47, 5.25, 5.28, 5.25,
                                                4.8,  5.05, 4.7,  4.45, 4.55, 4.95, 4.95};
        std::string text = "ID,PlayerID,Year,Name,Position,College,Height,Forty,Bench,Vertical,Broad,Shuttle,Cone\n";
        for (Player& p : players) {
            if (p.lines.empty() || p.draft_year < FIRST_COMBINE_SEASON || Uniform() < 0.3)
                continue;
            double forty = std::clamp(BASE[p.position] - (p.quality - 55) * 0.004 + Normal(0, 0.04), 4.25, 5.7);
            char value[16];
            std::snprintf(value, sizeof value, "%.2f", forty);
            text += p.id_text + "," + std::to_string(p.id) + ",,,,,," + value + ",,,,,\n";
        }
        return text;
    }

    // The all-time leaders of our own population before 2020: careers, seasons, and single
    // games as a season's best share of his games.
    std::string Leaders() {
        std::string text;
        static const char* const KINDS[] = {"ALL_TIME_LEADER_CAREER", "ALL_TIME_LEADER_SEASON", "ALL_TIME_LEADER_GAME"};
        for (const char* label : LEADER_LABELS)
            for (int kind = 0; kind < 3; ++kind) {
                struct Entry {
                    long value;
                    int year;
                    const Player* player;
                };
                std::vector<Entry> entries;
                for (const Player& p : players)
                    for (const auto& [year, season] : p.seasons) {
                        if (year >= LAST_STRUCTURE_SEASON)
                            continue;
                        auto found = season.find(label);
                        if (found == season.end() || found->second <= 0)
                            continue;
                        long value = found->second;
                        if (kind == 2) {
                            long games = std::max(1L, season.count("GAMES") ? season.at("GAMES") : 1L);
                            value = value * 22 / (games * 10);
                        }
                        entries.push_back({value, year, &p});
                    }
                if (kind == 0) {
                    std::map<const Player*, long> careers;
                    for (const Entry& e : entries)
                        careers[e.player] += e.value;
                    entries.clear();
                    for (const auto& [player, value] : careers)
                        entries.push_back({value, 0, player});
                }
                std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
                    return a.value != b.value ? a.value > b.value : a.player->id < b.player->id;
                });
                text += std::string(KINDS[kind]) + "," + label + "\n";
                for (size_t k = 0; k < entries.size() && k < 21; ++k) {
                    const Entry& e = entries[k];
                    text += e.player->first + "," + e.player->last + ",";
                    if (kind > 0)
                        text += std::to_string(e.year) + ",";
                    text += std::to_string(e.value) + "\n";
                }
            }
        for (const char* label : UNCOUNTED_LABELS)
            for (const char* kind : {"ALL_TIME_LEADER_CAREER", "ALL_TIME_LEADER_SEASON", "ALL_TIME_LEADER_GAME"})
                text += std::string(kind) + "," + label + "\n";
        return text;
    }

    // ------------------------------------------------------------ the run
    void Start() {
        const Season_League& first = League_Of(FIRST_SIMULATED_SEASON);
        for (const Season_Team& team : first.teams)
            for (int position = 0; position < POSITIONS; ++position)
                for (int k = 0; k < Target(position, FIRST_SIMULATED_SEASON); ++k) {
                    int n = New_Player(position, FIRST_SIMULATED_SEASON, 21 + Below(12));
                    players[n].franchise = team.franchise;
                    players[n].draft_year = FIRST_SIMULATED_SEASON - (Age(players[n], FIRST_SIMULATED_SEASON) - 21);
                    players[n].draft_team = team.abbreviation;
                    players[n].draft_round = 1 + Below(12);
                    players[n].draft_pick = (players[n].draft_round - 1) * 12 + 1 + Below(12);
                    roster_of[team.franchise].push_back(n);
                }
    }
};
}  // namespace

int Get_Generated_Season_Games(int year) {
    return year <= 1960 ? 12 : year <= 1977 ? 14 : 16;
}

std::vector<int> Balance_Wins(const std::vector<double>& expected, int games, int wanted) {
    size_t n = expected.size();
    std::vector<int> wins(n);
    long total = 0;
    for (size_t k = 0; k < n; ++k) {
        wins[k] = static_cast<int>(std::clamp<long>(std::lround(expected[k]), 0, games));
        total += wins[k];
    }
    while (total != wanted) {
        int step = total < wanted ? 1 : -1;
        // The club whose rounded record is furthest from its expectation in the step's direction.
        size_t pick = n;
        for (size_t k = 0; k < n; ++k) {
            if (wins[k] + step < 0 || wins[k] + step > games)
                continue;
            if (pick == n || step * (expected[k] - wins[k]) > step * (expected[pick] - wins[pick]))
                pick = k;
        }
        if (pick == n)
            break;  // no club can take another win (or loss)
        wins[pick] += step;
        total += step;
    }
    return wins;
}

bool Read_Season_Table(const std::string& folder, Season_Table* table, std::string* fault) {
    table->clear();
    std::set<std::string> cities;
    {
        std::ifstream in("Cities.txt");
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                cities.insert(line.substr(0, line.find(',')));
        }
    }
    std::string leagues_path = folder + "/" + STRUCTURE_LEAGUES_FILE;
    std::string teams_path = folder + "/" + STRUCTURE_TEAMS_FILE;
    std::ifstream leagues(leagues_path), teams(teams_path);
    if (!leagues || !teams) {
        *fault = "cannot read the season-structure table in " + folder;
        return false;
    }
    std::string line;
    std::getline(leagues, line);
    for (int number = 2; std::getline(leagues, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> f = Split_Line(line);
        int year = 0;
        if (f.size() != 11 || !Whole_Number(f[0], &year) || year < FIRST_STRUCTURE_SEASON || year > LAST_STRUCTURE_SEASON) {
            *fault = std::string(STRUCTURE_LEAGUES_FILE) + " line " + std::to_string(number) + ": not a season's league";
            return false;
        }
        Season_League& league = (*table)[year];
        league.conference[0] = f[1];
        league.conference[1] = f[6];
        for (int d = 0; d < 4; ++d) {
            league.division[d] = f[2 + d];
            league.division[4 + d] = f[7 + d];
        }
    }
    std::getline(teams, line);
    for (int number = 2; std::getline(teams, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> f = Split_Line(line);
        std::string where = std::string(STRUCTURE_TEAMS_FILE) + " line " + std::to_string(number) + ": ";
        int year = 0, division = 0;
        if (f.size() != 18 || !Whole_Number(f[0], &year) || !table->count(year)) {
            *fault = where + "not a club of a season of the table";
            return false;
        }
        if (!Whole_Number(f[15], &division) || division > 7) {
            *fault = where + "division " + f[15] + " is not 0..7";
            return false;
        }
        if (!cities.count(f[16])) {
            *fault = where + "the city " + f[16] + " is not in Cities.txt";
            return false;
        }
        if (f[1].empty() || !std::isalpha(static_cast<unsigned char>(f[1][0])) || f[1].size() > 4) {
            *fault = where + "the abbreviation " + f[1] + " is not a club's";
            return false;
        }
        Season_Team team;
        team.abbreviation = f[1];
        team.home = f[2];
        team.nickname = f[3];
        team.stadium = f[4];
        for (int c = 5; c <= 14; ++c)
            team.figures += (c > 5 ? "," : "") + f[c];
        team.division = division;
        team.city = f[16];
        Season_League& league = (*table)[year];
        league.teams.push_back(team);
        int in_division = 0, in_conference = 0;
        for (const Season_Team& other : league.teams) {
            in_division += other.division == division;
            in_conference += other.division / 4 == division / 4;
        }
        if (in_division > 13 || in_conference > 18) {
            *fault = where + "more than 13 clubs in a division or 18 in a conference";
            return false;
        }
    }
    for (int year = FIRST_STRUCTURE_SEASON; year <= LAST_STRUCTURE_SEASON; ++year)
        if (!table->count(year) || table->at(year).teams.empty()) {
            *fault = "the season " + std::to_string(year) + " is missing from the table";
            return false;
        }
    Link_Franchises(table);
    return true;
}

namespace {
// How a database of the year reads a team text of a past season, as its season import does:
// an abbreviation, else a name through the franchise name changes.
int Read_Team_Text(const std::string& text) {
    char copy[TEXT_BUFFER_SIZE];
    safe_strncpy(copy, text.c_str(), sizeof copy);
    int team = Get_Team_From_Abbreviation(copy, 0);
    if (team == NO_TEAM)
        team = Get_Team_From_Historical_Name(copy, sizeof copy);
    return team;
}

struct Team_Season_Key {
    int year;
    std::string text;
    bool operator<(const Team_Season_Key& other) const {
        return year != other.year ? year < other.year : text < other.text;
    }
};

// For every team season, the first text every database that reads the season as a past one
// resolves to the club (or the club of that very name), or to no club where the club is not
// in the league: the season's own name, its abbreviation, then the club's later names and
// abbreviations. A season no text suits keeps its name and is counted.
std::map<Team_Season_Key, std::string> Choose_Team_Texts(const Season_Table& table, int first_year,
                                                         const std::map<Team_Season_Key, int>& lines,
                                                         Stats_Maker_Summary* summary) {
    struct Club_Season {
        int year;
        std::string name, abbreviation;
        int club;
    };
    std::vector<Club_Season> seasons;
    for (int year = first_year; year < LAST_STRUCTURE_SEASON; ++year)
        for (const Season_Team& team : table.at(std::max(year, FIRST_STRUCTURE_SEASON)).teams)
            seasons.push_back({year, team.home + " " + team.nickname, team.abbreviation, team.club});
    std::vector<std::vector<std::string>> candidates(seasons.size());
    for (size_t k = 0; k < seasons.size(); ++k) {
        candidates[k] = {seasons[k].name, seasons[k].abbreviation};
        for (const Club_Season& later : seasons)
            if (later.club == seasons[k].club && later.year > seasons[k].year)
                for (const std::string& text : {later.name, later.abbreviation})
                    if (std::find(candidates[k].begin(), candidates[k].end(), text) == candidates[k].end())
                        candidates[k].push_back(text);
    }
    std::vector<std::vector<bool>> fits(seasons.size());
    for (size_t k = 0; k < seasons.size(); ++k)
        fits[k].assign(candidates[k].size(), true);
    for (const auto& [database, league] : table) {
        Clear_Universe_Data();
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, database);
        std::vector<int> club_of;
        std::vector<std::string> name_of;
        for (const Season_Team& team : league.teams) {
            int made = Create_Expansion_Team(Full_Name(team.home, team.nickname).c_str(), team.division,
                                             team.abbreviation.c_str(), team.stadium.c_str());
            Set_Team_Stat(made, TEAM_CONTROL, CONTROL_COMPUTER);
            club_of.push_back(team.club);
            name_of.push_back(team.home + " " + team.nickname);
        }
        for (size_t k = 0; k < seasons.size(); ++k) {
            if (seasons[k].year >= database || seasons[k].year <= database - 25)
                continue;
            int expected = -1;
            for (size_t t = 0; t < club_of.size(); ++t)
                if (club_of[t] == seasons[k].club)
                    expected = static_cast<int>(t);
            for (size_t c = 0; c < candidates[k].size(); ++c) {
                if (!fits[k][c])
                    continue;
                const std::string& text = candidates[k][c];
                int read = Read_Team_Text(text);
                bool league_team = read >= 0 && read < static_cast<int>(club_of.size());
                bool right = league_team ? read == expected || name_of[read] == text
                                         : expected < 0 && (text.size() > 4 || read == DEFUNCT_TEAM);
                fits[k][c] = right;
            }
        }
    }
    std::map<Team_Season_Key, std::string> chosen;
    for (size_t k = 0; k < seasons.size(); ++k) {
        Team_Season_Key key{seasons[k].year, seasons[k].name};
        auto found = std::find(fits[k].begin(), fits[k].end(), true);
        if (found != fits[k].end()) {
            chosen[key] = candidates[k][found - fits[k].begin()];
            continue;
        }
        chosen[key] = seasons[k].name;
        auto count = lines.find(key);
        if (count != lines.end() && count->second > 0) {
            summary->unresolved += count->second;
            summary->unresolved_names.push_back(std::to_string(seasons[k].year) + " " + seasons[k].name);
        }
    }
    return chosen;
}

// The line with its team column (the fifth) replaced.
std::string With_Team_Text(const std::string& line, const std::map<Team_Season_Key, std::string>& chosen) {
    size_t commas[5];
    size_t at = 0;
    for (int k = 0; k < 5; ++k) {
        at = line.find(',', k == 0 ? 0 : at + 1);
        if (at == std::string::npos)
            return line;
        commas[k] = at;
    }
    int year = std::atoi(line.c_str() + commas[2] + 1);
    std::string text = line.substr(commas[3] + 1, commas[4] - commas[3] - 1);
    auto found = chosen.find({year, text});
    if (found == chosen.end() || found->second == text)
        return line;
    return line.substr(0, commas[3] + 1) + found->second + line.substr(commas[4]);
}

bool Write_File(const fs::path& path, const std::string& text, std::string* fault) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        *fault = "cannot write " + path.string();
        return false;
    }
    return true;
}

std::string Height_Text(int inches) {
    return std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
}
}  // namespace

bool Make_Statistics(const Season_Table& table, unsigned seed, const std::string& out, Stats_Maker_Summary* summary,
                     std::string* fault) {
    *summary = Stats_Maker_Summary{};
    Maker maker(table, seed, summary);
    Clear_Universe_Data();
    Clear_Name_Pools();
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, Count_File_Lines(FIRST_NAME_FILE));
    Set_User_Preference(PREFERENCE_LAST_NAME_LINES, Count_File_Lines(LAST_NAME_FILE));
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_COMPUTER);
    maker.Start();
    std::map<int, std::string> rosters, salaries;
    std::string records = "Year,Unused,Team,W,L,T,Finish,Playoffs,PF,PA,Unused,Unused,Unused,Unused,Unused,Unused\n";
    std::string personnel;
    for (int year = FIRST_SIMULATED_SEASON; year <= LAST_STRUCTURE_SEASON; ++year) {
        std::vector<int> rookies;
        if (year > FIRST_SIMULATED_SEASON)
            maker.Off_Season(year, &rookies);
        maker.Play_Season(year);
        if (year < FIRST_STRUCTURE_SEASON)
            continue;
        summary->rookies[year] = static_cast<int>(rookies.size());
        const Season_League& league = table.at(year);
        std::string text = "ID,PlayerID,First,Last,Team,Position,Height,Weight,Age,College,Experience,WeeksOut,"
                           "ReasonOut,Status,FullName\n";
        int lines = 0;
        auto Row = [&](int n, const std::string& club) {
            const Player& p = maker.players[n];
            text += p.id_text + "," + std::to_string(p.id) + "," + p.first + "," + p.last + "," + club + "," +
                    POSITION_TEXT[p.position] + "," + Height_Text(p.height) + "," + std::to_string(p.weight) + "," +
                    std::to_string(year - p.birth_year) + "," + p.college + ",,,,," + p.first + " " + p.last + "\n";
            ++lines;
        };
        for (const Season_Team& team : league.teams)
            for (int n : maker.roster_of[team.franchise])
                Row(n, team.abbreviation);
        for (int n : maker.pool)
            Row(n, "FA");
        summary->max_roster_lines = std::max(summary->max_roster_lines, lines);
        rosters[year] = text;
        if (year < LAST_STRUCTURE_SEASON)
            records += maker.Team_Records(year);
        if (year >= FIRST_SALARIES_SEASON)
            salaries[year] = maker.Salaries(year);
        if (year < LAST_PERSONNEL_SEASON)
            personnel += maker.Personnel(year);
    }
    summary->seasons = LAST_STRUCTURE_SEASON - FIRST_STRUCTURE_SEASON + 1;
    summary->players = static_cast<int>(maker.players.size());
    for (const Player& p : maker.players)
        summary->max_window_lines = std::max(summary->max_window_lines, static_cast<int>(p.lines.size()));

    fs::path stats = fs::path(out) / "Input/Stats";
    std::error_code error;
    fs::create_directories(stats / "Leagues", error);
    for (const auto& [year, text] : rosters)
        if (!Write_File(stats / (std::to_string(year) + "_rosters.csv"), text, fault))
            return false;
    for (const auto& [year, league] : table) {
        std::string text = "League,Division 1,Division 2,Division 3,Division 4\n";
        for (int c = 0; c < 2; ++c)
            text += league.conference[c] + "," + league.division[c * 4] + "," + league.division[c * 4 + 1] + "," +
                    league.division[c * 4 + 2] + "," + league.division[c * 4 + 3] + "\n";
        if (!Write_File(stats / "Leagues" / (std::to_string(year) + "_league.csv"), text, fault))
            return false;
        std::string teams = "Abbreviation,Home,Nickname,Stadium,Capacity,Roof,Surface,Built,Value,Convenience,Comfort,"
                            "Sight Lines,Fan Loyalty,Ticket Price,Division,City,Strength\n";
        double mean = 0;
        for (const Season_Team& team : league.teams)
            mean += maker.strength[year][team.franchise] / static_cast<double>(league.teams.size());
        for (const Season_Team& team : league.teams) {
            // The last season has no record yet: its strength column, on the scale a record
            // gives (about 1,000 for an even one), comes from the club's own strength.
            std::string strength;
            if (year == LAST_STRUCTURE_SEASON) {
                double s = maker.strength[year][team.franchise];
                strength = std::to_string(std::clamp(static_cast<int>(std::lround(1000 + (s - mean) * 14)), 900, 1100));
            }
            teams += team.abbreviation + "," + team.home + "," + team.nickname + "," + team.stadium + "," +
                     team.figures + "," + std::to_string(team.division) + "," + team.city + "," + strength + "\n";
        }
        if (!Write_File(stats / (std::to_string(year) + "_teams.csv"), teams, fault))
            return false;
    }
    std::map<Team_Season_Key, int> line_counts;
    for (const Player& p : maker.players)
        for (const std::string& line : p.lines) {
            std::vector<std::string> f = Split_Line(line.substr(0, 200));
            if (f.size() > 4)
                ++line_counts[{std::atoi(f[3].c_str()), f[4]}];
        }
    std::map<Team_Season_Key, std::string> chosen =
        Choose_Team_Texts(table, FIRST_SIMULATED_SEASON, line_counts, summary);
    std::string players_text = "ID,ID2,PlayerID,Unused,Uniform,First,Last,Unused,Position,Unused,Height,Weight,"
                               "College,Experience,Unused,Age,Unused,DraftTeam,DraftYear,DraftRound,DraftPick,"
                               "Unused,Unused,Unused,BirthMonth,BirthDay,BirthYear\n";
    std::string seasons_text = "ID,PlayerID,Type,Year,Team,Uniform,Name,Position";
    for (int c = 9; c <= COLUMNS; ++c)
        seasons_text += ",C" + std::to_string(c);
    seasons_text += "\n";
    for (const Player& p : maker.players) {
        if (p.lines.empty())
            continue;
        players_text += p.id_text + ",," + std::to_string(p.id) + ",," + std::to_string(p.uniform) + "," + p.first +
                        "," + p.last + ",," + POSITION_TEXT[p.position] + ",," + Height_Text(p.height) + "," +
                        std::to_string(p.weight) + "," + p.college + "," + std::to_string(p.lines.size()) + ",,,," +
                        p.draft_team + "," + std::to_string(p.draft_year) + "," + std::to_string(p.draft_round) + "," +
                        std::to_string(p.draft_pick) + ",,,," + std::to_string(p.birth_month) + "," +
                        std::to_string(p.birth_day) + "," + std::to_string(p.birth_year) + "\n";
        for (const std::string& line : p.lines)
            seasons_text += With_Team_Text(line, chosen) + "\n";
    }
    if (!Write_File(stats / "players.csv", players_text, fault) || !Write_File(stats / "seasons.csv", seasons_text, fault))
        return false;
    for (const auto& [year, text] : salaries)
        if (!Write_File(stats / (std::to_string(year) + "_salaries.csv"), text, fault))
            return false;
    return Write_File(stats / "team_records.csv", records, fault) && Write_File(stats / "Personnel.csv", personnel, fault) &&
           Write_File(stats / "Combine_Results.csv", maker.Combine(), fault) &&
           Write_File(stats / "atl.txt", maker.Leaders(), fault);
}
