// The statistics generator. Every season each club of the table holds at least the
// position minimums of a roster; players age, grow and decline by a hidden quality, leave
// for the free-agent pool or retire, and the gaps are filled from the pool and by the
// season's draft. Each club's season has the volume of its era (pass attempts and rushes per
// game) and the league's rates of the year (completions, touchdowns, interceptions, yards
// per completion and per rush, punting and field goals), shared out over its players by
// their place on the depth chart.
#include "tools/stats_maker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "players/name_pools.h"
#include "players/player_identity.h"
#include "season/league_events.h"
#include "season/season_rules.h"

namespace {
namespace fs = std::filesystem;

// The seasons 1930 to 1950 are played with the clubs of 1951 and get no rosters file, but their
// lines reach seasons.csv, so that the players of 1951 already have careers behind them.
constexpr int FIRST_SIMULATED_SEASON = 1930;
constexpr int POSITIONS = 15;
// The index in this list is the position code everywhere below: in the per-position tables, in the
// role tables of Play_Season, in the literal 13 (kicker) and 14 (punter), and in the code handed
// to the game's player services. A new order means changing all of them together.
constexpr const char* POSITION_TEXT[POSITIONS] = {"QB", "RB", "FB", "TE", "WR", "T",  "G", "C",
                                                  "DE", "DT", "LB", "CB", "S",  "K",  "P"};
// Off_Season lets a club release a spare veteran only from a position that holds more than this.
// Tackles, guards, centers, kickers and punters have a target equal to their minimum, so a club at
// its targets has no spare there.
constexpr int MINIMUM[POSITIONS] = {2, 3, 1, 2, 4, 4, 4, 2, 4, 3, 5, 4, 4, 1, 1};
// 58 players a club, one wide receiver above the game's own full roster of 57: a club of
// the game re-signs its expiring players only while it holds 58 or fewer, and signs free
// agents while a position is short of healthy players.
constexpr int TARGET[POSITIONS] = {3, 4, 2, 4, 7, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};
// Eleven on offense, eleven on defense, the kicker and the punter. The first so many of the depth
// chart count as starters, for games missed, games started and the club's strength.
constexpr int STARTERS[POSITIONS] = {1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 3, 2, 2, 1, 1};
// The bounds Off_Season steers the pool towards: below the low one long-unsigned players stay on
// and clubs release veterans, above the high one the oldest leave for good.
constexpr int FREE_AGENTS_LOW = 120;
constexpr int FREE_AGENTS_HIGH = 200;
// The free agents a season's rosters file lists (the best of the pool): a database starts
// with room in its 100-place pool, so that its first releases do not push players out.
constexpr int LISTED_FREE_AGENTS = 40;
// The last age at which a man can still play; Retires sends off anybody older without a draw.
constexpr int OLDEST = 40;
// The columns of a season line, numbered from 1. The header of seasons.csv is written up to the
// same number, so the two stay in step.
constexpr int COLUMNS = 95;
constexpr int FIRST_SALARIES_SEASON = 2017;
constexpr int LAST_PERSONNEL_SEASON = 2016;  // the fronts table of the builder holds from then
constexpr int FIRST_COMBINE_SEASON = 1987;
constexpr int FIRST_SUPER_BOWL_SEASON = 1966;
// The index here is the label number that Leader_Value switches on and that Season_Leaders is
// indexed by; a new label needs its case there at the same place.
constexpr const char* LEADER_LABELS[] = {
    "ATTEMPTS", "COMPLETIONS", "PASS_YARDS", "PASS_TOUCHDOWNS", "RUSHES", "RUSH_YARDS", "RUSH_TOUCHDOWNS",
    "RECEPTIONS", "RECEIVING_YARDS", "RECEIVING_TOUCHDOWNS", "TACKLES", "SACKS", "KNOCKDOWNS", "INTERCEPTIONS",
    "FIELD_GOALS"};
constexpr int LEADER_LABEL_COUNT = static_cast<int>(std::size(LEADER_LABELS));
// A player's figures of one game or one season.
enum Figure {
    // Sacks are counted in halves, so that a shared sack stays a whole number: a full one adds 2,
    // a shared one adds 1 to each man.
    F_ATTEMPTS, F_COMPLETIONS, F_PASS_YARDS, F_PASS_TDS, F_INTERCEPTIONS_THROWN, F_RUSHES, F_RUSH_YARDS, F_RUSH_TDS,
    F_RECEPTIONS, F_RECEIVING_YARDS, F_RECEIVING_TDS, F_FUMBLES, F_SOLO_TACKLES, F_ASSISTS, F_HALF_SACKS,
    F_PASSES_DEFENDED, F_INTERCEPTIONS, F_FG_ATTEMPTS, F_FG_MADE, F_XP_ATTEMPTS, F_XP_MADE, F_PUNTS, F_PUNT_YARDS,
    FIGURE_COUNT
};
using Figures = std::array<long, FIGURE_COUNT>;
// The first season whose lines carry tackles, sacks and passes defended (the import
// estimates them before).
constexpr int FIRST_TACKLES_SEASON = 1995;
constexpr int FIRST_SACKS_SEASON = 1982;
constexpr int FIRST_DEFENDED_SEASON = 2001;

// The value of a leader label as the game's lists hold it (tackles solo and assisted, sacks
// in tenths), -1 when the year's lines do not count it.
long Leader_Value(int label, const Figures& f, int year) {
    // The cases follow the order of LEADER_LABELS, the last label falling to the default. The year
    // matters only for the three defensive counts that early seasons do not carry.
    switch (label) {
    case 0: return f[F_ATTEMPTS];
    case 1: return f[F_COMPLETIONS];
    case 2: return f[F_PASS_YARDS];
    case 3: return f[F_PASS_TDS];
    case 4: return f[F_RUSHES];
    case 5: return f[F_RUSH_YARDS];
    case 6: return f[F_RUSH_TDS];
    case 7: return f[F_RECEPTIONS];
    case 8: return f[F_RECEIVING_YARDS];
    case 9: return f[F_RECEIVING_TDS];
    case 10: return year >= FIRST_TACKLES_SEASON ? f[F_SOLO_TACKLES] + f[F_ASSISTS] : -1;
    // Halves times 5 are tenths: three half sacks give 15, which is 1.5 sacks.
    case 11: return year >= FIRST_SACKS_SEASON ? f[F_HALF_SACKS] * 5 : -1;
    case 12: return year >= FIRST_DEFENDED_SEASON ? f[F_PASSES_DEFENDED] : -1;
    case 13: return f[F_INTERCEPTIONS];
    default: return f[F_FG_MADE];
    }
}
// The labels the leader lists name but our lines do not count: their sections stay empty.
constexpr const char* UNCOUNTED_LABELS[] = {
    "COMPLETION_PERCENTAGE", "YARDS_PER_ATTEMPT", "PASSER_RATING", "PASSING_PER_GAME", "KICK_RETURN_AVERAGE",
    "KICK_RETURN_TDS", "YARDS_PER_RUSH", "YARDS_PER_RECEPTION", "CATCH_RATE", "PUNT_RETURN_AVERAGE",
    "PUNT_RETURN_TDS", "FUMBLES_FORCED", "FIELD_GOAL_PERCENTAGE", "AVERAGE_PUNT", "SALARY_CAP_IMPACT"};

// ---------------------------------------------------------------- the table
std::vector<std::string> Split_Line(const std::string& line) {
    // Plain splitting with no quoting. Empty fields are kept, so "a,,b" gives three fields and an
    // empty line gives one empty field; the field counts that Read_Season_Table checks depend on
    // this.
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

// Takes digits alone, nine at most, so the value fits an int and is never negative; callers
// therefore need to check only the upper bound. On failure *value is left as it was.
bool Whole_Number(const std::string& text, int* value) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *value = std::atoi(text.c_str());
    return true;
}

// The "City,Nickname" form in which the league history and STRUCTURE_CHANGES name a club. Season
// lines use a space instead (Team_Text), so the two forms must not be mixed.
std::string Full_Name(const std::string& home, const std::string& nickname) {
    return home + "," + nickname;
}

// The club a team of one season is the next season: the history's moves, refoundings and
// new names, and the table's own renamings, else the same name.
// A refounded club takes over the old one's players but is a club of its own, so the name
// of its past seasons is not its name (refounded false).
std::string Next_Name(const std::string& name, int next_year, bool refounded = true) {
    // The name is compared again after each change, so two changes of one year chain in table
    // order: a club that moves in one row can be renamed by a later row that names it as moved.
    std::string result = name;
    for (const LEAGUE_EVENT& row : LEAGUE_EVENTS)
        if (row.year == next_year && result == row.team &&
            (row.type == EVENT_TEAM_MOVES || (refounded && row.type == EVENT_TEAM_REFOUNDED) ||
             row.type == EVENT_TEAM_RENAMED))
            result = row.text;
    // A comma in the text marks a new club name. Stadium changes have none and are passed over
    // here.
    for (const STRUCTURE_CHANGE& change : STRUCTURE_CHANGES)
        if (change.year == next_year && result == change.team && std::strchr(change.text, ','))
            result = change.text;
    return result;
}

// Gives every team season two numbers that last over the years: franchise, which follows the
// players, and club, which follows the name's identity. The map runs in year order, so the season
// before is already numbered when its numbers are handed on; the first season, having none before
// it, is numbered from 0 in table order.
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
                    // Without the refoundings the name does not carry over, so a refounded team
                    // keeps the franchise number (and with it the roster) but gets a club number
                    // of its own below.
                    if (Next_Name(name, year, false) == Full_Name(team.home, team.nickname))
                        team.club = before.club;
                }
            // Still negative means that no club of the season before became this one: it is new to
            // the league and takes the next free number.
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
    // The hidden rating, held within 25..95 by Develop. It orders the depth chart, decides who is
    // cut, and feeds club strength, salaries and forty-yard times; it is not written to any file
    // itself.
    double quality = 50;
    int franchise = -1;  // -1 a free agent, -2 retired
    // Counted up once each off-season in the pool and set back to 0 by To_Pool; above 3 the player
    // may be dropped.
    int seasons_free = 0;
    int first_season = 0;  // the first season he played
    double forty = 0;
    // One finished text line for each season played, oldest first. A player without lines is left
    // out of players.csv and the combine file.
    std::vector<std::string> lines;
    // For the leader lists: each season's value and best single game of every label (-1
    // where the season's lines do not count it).
    struct Season_Leaders {
        int year = 0;
        long season[LEADER_LABEL_COUNT] = {};
        long game[LEADER_LABEL_COUNT] = {};
    };
    std::vector<Season_Leaders> seasons;
};

// The whole population and the steps that carry it through the years. Start runs once, then for
// each year Off_Season and Play_Season; Team_Records, Salaries and Personnel read what those two
// left for that year, and Combine and Leaders run at the end. Players are held by their index in
// players, since the vector grows and moves its elements. The steps share one random generator, so
// an added draw or a changed order of calls changes everything drawn after it.
struct Maker {
    const Season_Table& table;
    std::mt19937 random;
    std::vector<Player> players;
    std::set<std::string> id_texts;
    // For each letter part of an identifier, the number to try next, so that a common name does
    // not start its search from 0 every time.
    std::map<std::string, int> id_counters;
    // Numbers are given in order of creation and never reused; Leaders settles equal values by the
    // lower one.
    int next_id = 100001;
    // Keyed by franchise and not by club, which is how a refounded team takes over the old one's
    // players.
    std::map<int, std::vector<int>> roster_of;  // franchise -> players
    std::vector<int> pool;                       // free agents
    Stats_Maker_Summary* summary;
    // Filled by Play_Season with the average quality of the club's starters. Team_Records and the
    // teams files read it, so they must come after that season's play.
    std::map<int, std::map<int, double>> strength;  // year -> franchise -> strength

    Maker(const Season_Table& t, unsigned seed, Stats_Maker_Summary* s) : table(t), random(seed), summary(s) {}

    double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }
    // A number in 0..n-1. For n of 1 or less it gives 0 without drawing, so callers may pass a
    // range that has shrunk to nothing.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }
    double Normal(double mean, double spread) { return std::normal_distribution<double>(mean, spread)(random); }

    // Years outside the table use its nearest season, so 1930 to 1950 are played by the league of
    // 1951.
    const Season_League& League_Of(int year) const {
        return table.at(std::clamp(year, FIRST_STRUCTURE_SEASON, LAST_STRUCTURE_SEASON));
    }

    // Counts by calendar year; month and day of birth play no part.
    int Age(const Player& p, int year) const { return year - p.birth_year; }

    // Up to four letters of the last name, then letters of the first until there are six, then a
    // number of two digits or more: John Smith becomes SmitJo00, the next one with the same
    // letters SmitJo01, and Sam Lee becomes LeeSam00. Anything but letters is skipped, which also
    // keeps commas out of the identifier.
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
        // The counter is a reference and is not advanced when a text is accepted. The next call
        // tries that taken number first, fails to insert it and moves on, so the set remains the
        // judge of what is unique.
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
        // The game's services work on a place in the league, so team 0's first place serves as a
        // workbench: it is cleared for each new player, filled step by step, and its values are
        // copied into p. Nothing may rely on what that place holds between calls.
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
        // Stand-by names for when the name services leave an empty text, so that the identifier
        // and the written rows always have a name to work with.
        if (p.first.empty())
            p.first = "Sam";
        if (p.last.empty())
            p.last = "Smith";
        // The weight call below gets only the place and not the position, so position and height
        // are stored there before it is asked.
        Set_Player_Vital_Stat(0, 0, VITAL_HEIGHT, Get_Random_Player_Height(position));
        p.height = Get_Player_Vital_Stat(0, 0, VITAL_HEIGHT);
        p.weight = Get_Random_Player_Weight(0, 0);
        Assign_Random_College(0, 0);
        Get_Player_College(0, 0, text);
        p.college = text;
        p.uniform = Get_Random_Uniform_Number(position);
        p.birth_year = year - age;
        p.birth_month = 1 + Below(12);
        // Days stop at 28, so that every month has them.
        p.birth_day = 1 + Below(28);
        p.id = next_id++;
        p.id_text = Make_Id_Text(p);
        p.quality = std::clamp(Normal(52, 8), 35.0, 80.0);
        // 0 means that he has not played yet; Play_Season sets the year with his first line, and
        // Off_Season does not release him to the pool before that.
        p.first_season = 0;
        // This may move every Player in memory: a Player reference taken before a call of
        // New_Player must not be used after it, whereas the returned index stays good for the
        // whole run.
        players.push_back(p);
        return static_cast<int>(players.size()) - 1;
    }

    // ------------------------------------------------------------ the off-season
    void Develop(Player& p, int year) {
        int age = Age(p, year);
        // The average change is +3 up to 24, +1 up to 27, none up to 30, and from then on a loss
        // that grows each year: -2 at 31, -6 at 35.
        double change = age <= 24 ? Normal(3, 2) : age <= 27 ? Normal(1, 1.5) : age <= 30 ? Normal(0, 1.5)
                                                                                 : Normal(-(age - 30) - 1.0, 1.5);
        p.quality = std::clamp(p.quality + change, 25.0, 95.0);
    }

    // Only decides; the caller marks the player as retired. Develop runs first in both callers'
    // loops, so this year's decline already counts.
    bool Retires(const Player& p, int year) {
        int age = Age(p, year);
        if (age > OLDEST)
            return true;
        // Kickers and punters (13 and 14) start to retire by age four years later than the others.
        int late = p.position >= 13 ? 34 : 30;
        // Each year past that age adds 8%, and a quality below 42 adds 15% at any age. A
        // quarterback of 35 has (35 - 30) * 0.08 = 40%, or 55% when he is also poor; a kicker of
        // 35 has 8%.
        double chance = std::max(0, age - late) * 0.08 + (p.quality < 42 ? 0.15 : 0.0);
        return Uniform() < chance;
    }

    // The position's players from the list, best first: index 0 is the first on the depth chart
    // and the back is the first to be cut. It is a copy, so a caller may change the list while
    // walking through the result.
    std::vector<int> Of_Position(const std::vector<int>& list, int position) {
        std::vector<int> out;
        for (int n : list)
            if (players[n].position == position)
                out.push_back(n);
        // Stable, so that players of equal quality keep the order of the list and a run with the
        // same draws gives the same depth chart.
        std::stable_sort(out.begin(), out.end(), [this](int a, int b) { return players[a].quality > players[b].quality; });
        return out;
    }

    // Marks the player free and adds him to the pool, but does not take him off his roster: the
    // caller must drop him there, or he would belong to both.
    void To_Pool(int n) {
        players[n].franchise = -1;
        players[n].seasons_free = 0;
        pool.push_back(n);
    }

    // Takes the league from the last season to this one, and leaves every club at its target
    // numbers, less one veteran at most, with the new players collected in rookies. The order
    // matters: players are aged before anybody is cut, so that nobody is aged twice, and all clubs
    // cut before any club signs.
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
            // These players go to the pool before it is aged below, so they develop and may retire
            // once this year like everybody else.
            for (int n : it->second)
                To_Pool(n);
            // erase gives the entry after the removed one, so only the branch that keeps a club
            // moves the iterator itself.
            it = roster_of.erase(it);
        }
        for (auto& [club, roster] : roster_of) {
            std::vector<int> kept;
            for (int n : roster) {
                Develop(players[n], year);
                // A retired player stays in players with the mark -2, because his past seasons are
                // still to be written and counted among the leaders.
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
            // Counted here, before the cuts: a player cut later in this off-season still stands at
            // 0 and reaches 1 next year.
            ++players[n].seasons_free;
            if (Retires(players[n], year))
                players[n].franchise = -2;
            else
                still_free.push_back(n);
        }
        pool.clear();
        // left is the number of free agents not yet looked at. pool.size() + left is therefore
        // what the pool would hold if this one went and all the later ones stayed. With 125 free
        // agents, all long unsigned, the first five go (124 down to 120 would remain) and the
        // sixth stays.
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
                // Best first, so those beyond the target are the weakest at the position. They go
                // to the pool after its ageing loop and can be signed by another club at once.
                std::vector<int> here = Of_Position(roster, position);
                for (size_t k = 0; k < here.size(); ++k) {
                    if (static_cast<int>(k) < TARGET[position])
                        kept.push_back(here[k]);
                    else
                        To_Pool(here[k]);
                }
            }
            roster = kept;
        }
        // A second pass over the clubs, so that the players cut by the last club are open to the
        // first one too.
        for (const Season_Team& team : league.teams) {
            std::vector<int>& roster = roster_of[team.franchise];
            for (int position = 0; position < POSITIONS; ++position) {
                int have = static_cast<int>(Of_Position(roster, position).size());
                for (; have < TARGET[position]; ++have) {
                    int signed_player = -1;
                    // A gap has a 45% chance of going to the best free agent of the position.
                    // Otherwise, or when the pool has nobody there, a new player of 21 to 23 is
                    // made, so this loop always fills the roster.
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
                        // Only year and club are known here; round and pick follow at the end,
                        // when the whole class can be put in order.
                        players[signed_player].draft_year = year;
                        players[signed_player].draft_team = team.abbreviation;
                        // Indexes are passed on because New_Player may move the players while the
                        // class is still growing.
                        rookies->push_back(signed_player);
                    }
                    players[signed_player].franchise = team.franchise;
                    roster.push_back(signed_player);
                }
            }
        }
        // The pool holds 120..200 players who have played: the clubs let a spare veteran go
        // when it runs short, one a club, so that a club keeps 57 players at least.
        std::set<int> let_go;
        // t runs through all clubs at one position before it goes to the next: with 30 clubs,
        // 0..29 are their quarterbacks and 30..59 their running backs. The bound of three rounds
        // over the positions ends the search when no club has anyone left to give.
        for (size_t t = 0; pool.size() < FREE_AGENTS_LOW && t < league.teams.size() * POSITIONS * 3; ++t) {
            const Season_Team& team = league.teams[t % league.teams.size()];
            if (let_go.count(team.franchise))
                continue;
            std::vector<int>& roster = roster_of[team.franchise];
            int position = static_cast<int>((t / league.teams.size()) % POSITIONS);
            std::vector<int> here = Of_Position(roster, position);
            if (static_cast<int>(here.size()) <= MINIMUM[position])
                continue;
            int last = here.back();
            // The newcomers of this off-season have no season behind them and are kept, so that a
            // released player has a past to show.
            if (players[last].first_season == 0 || players[last].first_season >= year)
                continue;
            roster.erase(std::find(roster.begin(), roster.end(), last));
            To_Pool(last);
            let_go.insert(team.franchise);
        }
        if (pool.size() > FREE_AGENTS_HIGH) {
            // Youngest first, so the cut at 200 falls on the oldest. They are marked retired
            // before the resize forgets their indexes.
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
            // The pick counts through the whole draft and does not start again in each round. With
            // 28 clubs, k = 27 is pick 28 of round 1 and k = 28 is pick 29 of round 2.
            p.draft_pick = static_cast<int>(k) + 1;
            p.draft_round = static_cast<int>(k) / teams + 1;
        }
    }

    // ------------------------------------------------------------ the season
    double Era(int year, const double (*anchors)[2], size_t count) {
        // Reads a table of {year, value} pairs in rising years: a straight line between two
        // neighbours, and the end value outside them. For passes in 1955 it lies halfway between
        // 26 (1950) and 29 (1960), which is 27.5.
        if (year <= anchors[0][0])
            return anchors[0][1];
        for (size_t k = 1; k < count; ++k)
            if (year <= anchors[k][0]) {
                double f = (year - anchors[k - 1][0]) / (anchors[k][0] - anchors[k - 1][0]);
                return anchors[k - 1][1] + f * (anchors[k][1] - anchors[k - 1][1]);
            }
        return anchors[count - 1][1];
    }

    // A factor spread evenly about 1: a spread of 0.07 gives 0.93 to 1.07.
    double Noise(double spread) { return 1.0 + (Uniform() * 2.0 - 1.0) * spread; }

    // The game's limits: what one player can reach in one game, whatever the era's volume.
    static constexpr long MOST_GAME_ATTEMPTS = 68, MOST_GAME_PASS_YARDS = 540, MOST_GAME_RUSHES = 45,
                          MOST_GAME_RECEPTIONS = 20, MOST_GAME_TEAM_RUSHES = 62, MOST_GAME_TOUCHDOWNS = 7,
                          MOST_GAME_INTERCEPTIONS = 6, MOST_GAME_FIELD_GOAL_TRIES = 8, MOST_GAME_PUNTS = 12;

    // How many of n tries succeed, never more than n. Empty or hopeless cases give 0 without a
    // draw, and p is capped at 1, since a noisy rate could leave the range the library's
    // distribution accepts.
    long Binomial(long n, double p) {
        if (n <= 0 || p <= 0)
            return 0;
        return std::binomial_distribution<long>(n, std::min(p, 1.0))(random);
    }
    long Poisson(double mean) { return mean <= 0 ? 0 : std::poisson_distribution<long>(mean)(random); }
    double Between(double low, double high) { return low + Uniform() * (high - low); }

    // Splits total in proportion to the weights, largest remainders first (the earlier on a
    // tie); all to nobody when no weight is above 0.
    static std::vector<long> Split(long total, const std::vector<double>& weights) {
        // The result adds up to total whenever some weight is above 0. 10 over three equal weights
        // is 3.33 each: the floors give 3, 3, 3, and the one left goes to the first, making 4, 3,
        // 3.
        std::vector<long> out(weights.size(), 0);
        double sum = 0;
        for (double w : weights)
            sum += std::max(0.0, w);
        if (total <= 0 || sum <= 0)
            return out;
        std::vector<std::pair<double, size_t>> rest;
        long given = 0;
        for (size_t k = 0; k < weights.size(); ++k) {
            double exact = total * std::max(0.0, weights[k]) / sum;
            out[k] = static_cast<long>(std::floor(exact));
            given += out[k];
            rest.emplace_back(exact - static_cast<double>(out[k]), k);
        }
        // The units left over equal the sum of the remainders, each below 1, so they are fewer
        // than the places with a remainder. One pass is enough, and a place of weight 0 gets
        // nothing.
        std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t k = 0; given < total && k < rest.size(); ++k, ++given)
            ++out[rest[k].second];
        return out;
    }

    // One of the weighted places at random, -1 when no weight is above 0.
    int Pick(const std::vector<double>& weights) {
        // Draws a point on the line of all weights laid end to end and walks along until it is
        // passed. A weight of 0 has no length and cannot be hit. When all weights are 0 nothing is
        // drawn.
        double sum = 0;
        for (double w : weights)
            sum += std::max(0.0, w);
        if (sum <= 0)
            return -1;
        double at = Uniform() * sum;
        for (size_t k = 0; k < weights.size(); ++k) {
            at -= std::max(0.0, weights[k]);
            if (at < 0)
                return static_cast<int>(k);
        }
        // Reached only when rounding leaves the point just past the end; the last place with a
        // weight then takes it.
        for (size_t k = weights.size(); k-- > 0;)
            if (weights[k] > 0)
                return static_cast<int>(k);
        return -1;
    }

    struct Line {
        // One place more than COLUMNS, so that the file's column numbers serve as indexes; place 0
        // stays empty and is not written. A column never set comes out as an empty field.
        std::vector<std::string> column = std::vector<std::string>(COLUMNS + 1);
        void Set(int c, long v) { column[c] = std::to_string(v); }
        void Set_Text(int c, const std::string& v) { column[c] = v; }
    };

    // The team text of a season line. Choose_Team_Texts builds its keys in this same form, and
    // With_Team_Text finds a line's replacement by it, so the three must change together.
    std::string Team_Text(const Season_Team& team) { return team.home + " " + team.nickname; }

    // A role of a game: the k-th player of the position who plays that game, with his share.
    struct Role {
        int position;
        // Counted among those who play the game and not on the season's depth chart: when the
        // first quarterback is out, the second one is depth 0.
        size_t depth;
        double share;
    };

    // Every club's season game by game: the club's volume of each game (its era's passes and
    // rushes per game, the league's rates of the year) goes to the players who play that
    // game by their place on the depth chart, so that a backup takes the volume of the games
    // his starter misses and no single game holds more than one game can.
    void Play_Season(int year) {
        // Works from the rosters as Off_Season or Start left them and writes one line for
        // everybody on them. It also fills strength for the year, sets first_season, and keeps
        // each player's season and best-game figures for the leader lists.
        const Season_League& league = League_Of(year);
        int games = Get_Generated_Season_Games(year);
        // Passes per game for a club, as points of a curve that Era reads; RUSHES and KICKS (field
        // goal tries) work the same way.
        static const double PASSES[][2] = {{1930, 16}, {1950, 26}, {1960, 29}, {1970, 26}, {1977, 24}, {1980, 31},
                                           {1990, 32}, {2000, 33}, {2010, 35}, {2020, 35}};
        static const double RUSHES[][2] = {{1930, 44}, {1950, 36}, {1960, 33}, {1970, 34}, {1977, 37}, {1980, 32},
                                           {1990, 29}, {2000, 28}, {2010, 27}, {2020, 26}};
        static const double KICKS[][2] = {{1930, 0.8}, {1960, 1.8}, {1980, 1.9}, {2020, 1.9}};
        // The historical averages are asked for from 1950 on, so the earlier seasons borrow the
        // rates of 1950 while their volumes still follow the curves above.
        int h = std::clamp(year, 1950, 2020);
        // The averages come as whole numbers. These divisors turn them into plain rates and yards,
        // so a stored 560 is a completion rate of 0.56.
        double completion = Get_Historical_Average_Stat(HISTORICAL_COMPLETION_PERCENTAGE, h) / 1000.0;
        double touchdown = Get_Historical_Average_Stat(HISTORICAL_TOUCHDOWN_RATE, h) / 1000.0;
        double interception = Get_Historical_Average_Stat(HISTORICAL_INTERCEPTION_RATE, h) / 1000.0;
        double per_completion = Get_Historical_Average_Stat(HISTORICAL_YARDS_PER_COMPLETION, h) / 100.0;
        double per_rush = Get_Historical_Average_Stat(HISTORICAL_YARDS_PER_RUSH, h) / 100.0;
        double punting = Get_Historical_Average_Stat(HISTORICAL_PUNTING_AVERAGE, h) / 10.0;
        double field_goals = Get_Historical_Average_Stat(HISTORICAL_FIELD_GOAL_PERCENTAGE, h) / 1000.0;
        // Each row is {position, depth, share}. Shares are relative, because Split divides by
        // their sum: when a row has nobody to fill it, the others take over its part.
        static const Role PASSERS[] = {{0, 0, 0.9}, {0, 1, 0.1}};
        static const Role CARRIERS[] = {{1, 0, 0.55}, {1, 1, 0.2}, {2, 0, 0.09}, {0, 0, 0.08}, {1, 2, 0.05}, {2, 1, 0.03}};
        static const Role RECEIVERS[] = {{4, 0, 0.24}, {4, 1, 0.18}, {3, 0, 0.13}, {1, 0, 0.11}, {4, 2, 0.10}, {1, 1, 0.05},
                                         {2, 0, 0.05}, {3, 1, 0.04}, {4, 3, 0.04}, {1, 2, 0.02}, {3, 2, 0.02}, {4, 4, 0.02}};
        static const Role DEFENDERS[] = {{10, 0, 0.14}, {10, 1, 0.12}, {12, 0, 0.1}, {10, 2, 0.09}, {12, 1, 0.09}, {11, 0, 0.08},
                                         {11, 1, 0.08}, {8, 0, 0.07},  {8, 1, 0.07},  {9, 0, 0.06},  {9, 1, 0.05},  {11, 2, 0.05}};
        // Read by the same index as DEFENDERS, as is PICK_SHARES: the eighth entry, 0.3, belongs
        // to the eighth row, the first defensive end. A row moved in one table must move in all
        // three.
        static const double SACK_SHARES[] = {0.08, 0.06, 0.02, 0.04, 0.01, 0.0, 0.0, 0.3, 0.25, 0.14, 0.1, 0.0};
        static const double PICK_SHARES[] = {0.07, 0.05, 0.2, 0.03, 0.15, 0.25, 0.2, 0.0, 0.0, 0.0, 0.0, 0.05};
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
            // An average over the starters found, so it stays on the quality scale of 25..95; a
            // club without players gets the middling 50.
            strength[year][team.franchise] = starters ? power / starters : 50;
            // The club's rates of the season.
            double passes = Era(year, PASSES, std::size(PASSES)) * Noise(0.07);
            double rushes = Era(year, RUSHES, std::size(RUSHES)) * Noise(0.07);
            double completion_rate = std::min(0.9, completion * Noise(0.03));
            double yards_per_completion = per_completion * Noise(0.03);
            double touchdown_rate = touchdown * Noise(0.08), interception_rate = interception * Noise(0.08);
            double yards_per_rush = per_rush * Noise(0.03), rush_touchdown_rate = 0.028 * Noise(0.15);
            double tackle_rate = 0.75 * Noise(0.05), assist_rate = 0.3 * Noise(0.05), sack_rate = 0.065 * Noise(0.1);
            double pick_rate = interception * Noise(0.1);
            double kicks = Era(year, KICKS, std::size(KICKS)) * Noise(0.1);
            double kick_rate = std::min(1.0, field_goals * Noise(0.05));
            double punts_per_game = 5.2 * Noise(0.1), punt_average = punting * Noise(0.02);

            // Who plays which game: a starter misses a stretch, a backup some games here and there.
            std::map<int, std::vector<bool>> plays;
            std::map<int, int> drawn_starts;
            for (int position = 0; position < POSITIONS; ++position)
                for (size_t k = 0; k < depth[position].size(); ++k) {
                    int n = depth[position][k];
                    bool starter = static_cast<int>(k) < STARTERS[position];
                    // With 16 games, one starter in four misses a stretch of 1 to 5 and the others
                    // play them all, while a backup plays 8 to 16. Nobody is drawn below one game.
                    int played = starter ? games - (Uniform() < 0.25 ? 1 + Below(games / 3) : 0)
                                         : std::max(1, games - Below(games / 2 + 1));
                    // A lower bound for the games started, compared further down with the starts
                    // really counted: a starter has all his games or one less, a backup one or
                    // two.
                    drawn_starts[n] = starter ? std::max(1, played - (Uniform() < 0.15 ? 1 : 0)) : std::min(played, 1 + Below(2));
                    std::vector<bool>& in = plays[n];
                    in.assign(games, true);
                    int missed = games - played;
                    if (starter) {
                        // The start is drawn so that the whole stretch fits into the season: with
                        // 16 games and 3 missed it lies in 0..13.
                        int from = Below(games - missed + 1);
                        for (int g = from; g < from + missed; ++g)
                            in[g] = false;
                    } else {
                        std::vector<int> order(games);
                        for (int g = 0; g < games; ++g)
                            order[g] = g;
                        // Shuffles the game numbers, so that the first `missed` of them are
                        // distinct games picked at random.
                        for (int g = games - 1; g > 0; --g)
                            std::swap(order[g], order[Below(g + 1)]);
                        for (int g = 0; g < missed; ++g)
                            in[order[g]] = false;
                    }
                }
            // All three are keyed by player index and add up over this club's games; best holds
            // the highest single game for each leader label.
            std::map<int, Figures> season;
            std::map<int, std::array<long, LEADER_LABEL_COUNT>> best;
            std::map<int, int> starts;
            for (int g = 0; g < games; ++g) {
                // The players of the game by position, in depth order; a position nobody is
                // fit for sends its first player anyway.
                std::vector<int> here[POSITIONS];
                for (int position = 0; position < POSITIONS; ++position) {
                    for (int n : depth[position])
                        if (plays[n][g])
                            here[position].push_back(n);
                    // Without this a game could have no quarterback or kicker at all. His plays
                    // entry is changed as well, so that the games in his season line include this
                    // one.
                    if (here[position].empty() && !depth[position].empty()) {
                        plays[depth[position][0]][g] = true;
                        here[position].push_back(depth[position][0]);
                    }
                    for (int k = 0; k < STARTERS[position] && k < static_cast<int>(here[position].size()); ++k)
                        ++starts[here[position][k]];
                }
                // Adds exactly one entry for each row of the table, -1 with a share of 0 when
                // nobody fills it. The results thus stay in line with the role table and with
                // tables beside it such as SACK_SHARES.
                auto Resolve = [&](const Role* roles, size_t count, std::vector<int>* who, std::vector<double>* share) {
                    for (size_t k = 0; k < count; ++k)
                        if (roles[k].depth < here[roles[k].position].size()) {
                            who->push_back(here[roles[k].position][roles[k].depth]);
                            share->push_back(roles[k].share);
                        } else {
                            who->push_back(-1);
                            share->push_back(0);
                        }
                };
                std::map<int, Figures> game;
                // Skips unfilled roles and zeros, so game holds only players who did something
                // that counts.
                auto Add = [&](int n, Figure f, long v) {
                    if (n >= 0 && v != 0)
                        game[n][f] += v;
                };
                // The club's volume of the game.
                long attempts = std::clamp(std::lround(passes * Normal(1, 0.18)), std::lround(passes * 0.4),
                                           std::min(std::lround(passes * 1.75), MOST_GAME_ATTEMPTS));
                // Drawn out of the attempts, so there are never more completions than passes.
                long completions = Binomial(attempts, completion_rate);
                // Completions times the average gain, with a swing for the day of 0.4 to 1.6
                // times, kept between 0 and the most one game can hold.
                long pass_yards = std::clamp(std::lround(completions * yards_per_completion * std::clamp(Normal(1, 0.18), 0.4, 1.6)),
                                             0L, MOST_GAME_PASS_YARDS);
                // A touchdown pass has to be a completed one, so their number is also held to the
                // completions.
                long pass_tds = std::min({Binomial(attempts, touchdown_rate), completions, MOST_GAME_TOUCHDOWNS});
                long thrown = std::min(Binomial(attempts, interception_rate), MOST_GAME_INTERCEPTIONS);
                // For a club that rushes 30 times a game: a normal spread about 30, never below 12
                // nor above 53. The limit of 62 bites only for the busiest rushing clubs.
                long carries = std::clamp(std::lround(rushes * Normal(1, 0.18)), std::lround(rushes * 0.4),
                                          std::min(std::lround(rushes * 1.75), MOST_GAME_TEAM_RUSHES));
                long rush_yards = std::max(0L, std::lround(carries * yards_per_rush * std::clamp(Normal(1, 0.3), 0.1, 2.2)));
                long rush_tds = std::min(Binomial(carries, rush_touchdown_rate), MOST_GAME_TOUCHDOWNS);
                // Passing.
                std::vector<int> who;
                std::vector<double> share;
                Resolve(PASSERS, std::size(PASSERS), &who, &share);
                std::vector<long> a = Split(attempts, share), c = Split(completions, share);
                std::vector<double> by_completions(who.size()), by_attempts(who.size());
                for (size_t k = 0; k < who.size(); ++k) {
                    // Attempts and completions are split separately, and rounding could hand a
                    // passer one completion too many. Cutting it off can bring the sum below
                    // completions, so what follows works from c.
                    c[k] = std::min(c[k], a[k]);
                    by_completions[k] = static_cast<double>(c[k]);
                    by_attempts[k] = static_cast<double>(a[k]);
                    Add(who[k], F_ATTEMPTS, a[k]);
                    Add(who[k], F_COMPLETIONS, c[k]);
                }
                // Split by completions, so a passer who completed nothing gets no yards.
                std::vector<long> y = Split(pass_yards, by_completions);
                for (size_t k = 0; k < who.size(); ++k)
                    Add(who[k], F_PASS_YARDS, y[k]);
                for (long t = 0; t < pass_tds; ++t) {
                    int k = Pick(by_completions);
                    if (k >= 0)
                        Add(who[k], F_PASS_TDS, 1);
                }
                for (long t = 0; t < thrown; ++t) {
                    // Interceptions follow the attempts, since a passer can be intercepted without
                    // completing a pass.
                    int k = Pick(by_attempts);
                    if (k >= 0)
                        Add(who[k], F_INTERCEPTIONS_THROWN, 1);
                }
                // The receivers share what the passers were credited with and not the club's first
                // draws, so catches, receiving yards and touchdowns start from the same totals as
                // the passing figures.
                long caught_completions = 0, caught_yards = 0, caught_tds = 0;
                for (size_t k = 0; k < who.size(); ++k) {
                    caught_completions += c[k];
                    caught_yards += y[k];
                }
                for (size_t k = 0; k < who.size(); ++k)
                    if (who[k] >= 0)
                        caught_tds += game[who[k]][F_PASS_TDS];
                // Carries or catches of the game shared among the players of the roles: each a
                // share of the count (at most `most`), the yards by count with some gaining more
                // a play than others, the touchdowns by count; a catch may be fumbled.
                struct Volume {
                    // The three totals to hand out, followed by the figures they are added to;
                    // this lets carries and catches go through the same code.
                    long count, yards, touchdowns;
                    Figure count_figure, yards_figure, touchdown_figure;
                };
                auto Share_Out = [&](const Role* roles, size_t roles_count, const Volume& volume, double share_low,
                                     double share_high, double gain_low, double gain_high, long most,
                                     double fumble_rate) {
                    who.clear();
                    share.clear();
                    Resolve(roles, roles_count, &who, &share);
                    // A new factor for each role in each game, so that the load moves between the
                    // players from week to week while the season stays near the table's shares.
                    for (double& s : share)
                        s *= Between(share_low, share_high);
                    std::vector<long> counts = Split(volume.count, share);
                    std::vector<double> by_count(who.size());
                    for (size_t k = 0; k < who.size(); ++k) {
                        // Capped before the yards are weighed, so that yards and touchdowns follow
                        // the count the player really gets.
                        counts[k] = std::min(counts[k], most);
                        // The second factor makes some gain more a play than others. It weighs the
                        // yards alone; the count itself is already settled.
                        by_count[k] = static_cast<double>(counts[k]) * Between(gain_low, gain_high);
                        Add(who[k], volume.count_figure, counts[k]);
                        if (fumble_rate > 0)
                            Add(who[k], F_FUMBLES, Binomial(counts[k], fumble_rate));
                    }
                    std::vector<long> yards = Split(volume.yards, by_count);
                    for (size_t k = 0; k < who.size(); ++k) {
                        // Back to the bare counts, so that the touchdown draws follow carries or
                        // catches without the gain factor.
                        by_count[k] = static_cast<double>(counts[k]);
                        Add(who[k], volume.yards_figure, yards[k]);
                    }
                    for (long t = 0; t < volume.touchdowns; ++t) {
                        int k = Pick(by_count);
                        if (k >= 0)
                            Add(who[k], volume.touchdown_figure, 1);
                    }
                };
                // Carries cannot be fumbled here (rate 0); the fumbles of a season line come from
                // catches, at 1 in 100.
                Share_Out(CARRIERS, std::size(CARRIERS), {carries, rush_yards, rush_tds, F_RUSHES, F_RUSH_YARDS, F_RUSH_TDS},
                          0.6, 1.5, 0.5, 1.6, MOST_GAME_RUSHES, 0);
                Share_Out(RECEIVERS, std::size(RECEIVERS),
                          {caught_completions, caught_yards, caught_tds, F_RECEPTIONS, F_RECEIVING_YARDS, F_RECEIVING_TDS},
                          0.5, 1.8, 0.6, 1.6, MOST_GAME_RECEPTIONS, 0.01);
                // Defense, against as many plays as the club's own.
                who.clear();
                share.clear();
                Resolve(DEFENDERS, std::size(DEFENDERS), &who, &share);
                std::vector<double> sacks(who.size()), picks(who.size()), tackles(who.size());
                for (size_t k = 0; k < who.size(); ++k) {
                    // An unfilled role gets weight 0 in all three lists, so neither Split nor Pick
                    // can choose it.
                    bool there = who[k] >= 0;
                    tackles[k] = there ? share[k] * Between(0.6, 1.5) : 0;
                    sacks[k] = there ? SACK_SHARES[k] : 0;
                    picks[k] = there ? PICK_SHARES[k] : 0;
                }
                // Solo and assisted tackles are split by the same weights, so a busy tackler leads
                // in both.
                std::vector<long> solo = Split(Binomial(attempts + carries, tackle_rate), tackles);
                std::vector<long> assisted = Split(Binomial(attempts + carries, assist_rate), tackles);
                for (size_t k = 0; k < who.size(); ++k) {
                    Add(who[k], F_SOLO_TACKLES, solo[k]);
                    Add(who[k], F_ASSISTS, assisted[k]);
                }
                for (long t = Binomial(attempts, sack_rate); t > 0; --t) {
                    int k = Pick(sacks);
                    // The weights do not change from one sack to the next, so a failed pick means
                    // that none of the remaining ones can be given either.
                    if (k < 0)
                        break;
                    if (Uniform() < 0.15) {  // a shared sack, half each
                        // The first man's weight is set to 0 in a copy, so that the second half
                        // goes to somebody else. If there is nobody else he gets both halves, and
                        // the sack still counts in full.
                        std::vector<double> others = sacks;
                        others[k] = 0;
                        int j = Pick(others);
                        Add(who[k], F_HALF_SACKS, 1);
                        Add(who[j >= 0 ? j : k], F_HALF_SACKS, 1);
                    } else {
                        Add(who[k], F_HALF_SACKS, 2);
                    }
                }
                for (long t = std::min(Binomial(attempts, pick_rate), MOST_GAME_INTERCEPTIONS); t > 0; --t) {
                    int k = Pick(picks);
                    if (k >= 0)
                        Add(who[k], F_INTERCEPTIONS, 1);
                }
                // Drawn at 4.5 times the interception rate but shared by the same weights, so
                // those who intercept most also defend most.
                for (long t = Binomial(attempts, pick_rate * 4.5); t > 0; --t) {
                    int k = Pick(picks);
                    if (k >= 0)
                        Add(who[k], F_PASSES_DEFENDED, 1);
                }
                // Kicking and punting.
                if (!here[13].empty()) {
                    int kicker = here[13][0];
                    long tries = std::min(Poisson(kicks), MOST_GAME_FIELD_GOAL_TRIES);
                    Add(kicker, F_FG_ATTEMPTS, tries);
                    Add(kicker, F_FG_MADE, Binomial(tries, kick_rate));
                    // Every touchdown by pass or rush brings one extra-point try, and 96% of them
                    // are good on average.
                    long extra = pass_tds + rush_tds;
                    Add(kicker, F_XP_ATTEMPTS, extra);
                    Add(kicker, F_XP_MADE, Binomial(extra, 0.96));
                }
                if (!here[14].empty()) {
                    int punter = here[14][0];
                    long punts = std::min(Poisson(punts_per_game), MOST_GAME_PUNTS);
                    Add(punter, F_PUNTS, punts);
                    // The punter's average moves by up to a tenth from game to game; no punts give
                    // 0 yards.
                    Add(punter, F_PUNT_YARDS, std::lround(punts * punt_average * Between(0.9, 1.1)));
                }
                for (const auto& [n, f] : game) {
                    Figures& total = season[n];
                    std::array<long, LEADER_LABEL_COUNT>& top = best[n];
                    for (int k = 0; k < FIGURE_COUNT; ++k)
                        total[k] += f[k];
                    // best starts at 0, so the -1 of an uncounted label leaves it there; the line
                    // loop below turns it back into -1.
                    for (int label = 0; label < LEADER_LABEL_COUNT; ++label)
                        top[label] = std::max(top[label], Leader_Value(label, f, year));
                }
            }
            // The season lines: everybody on the roster played.
            for (int position = 0; position < POSITIONS; ++position)
                for (size_t k = 0; k < depth[position].size(); ++k) {
                    int n = depth[position][k];
                    Player& p = players[n];
                    bool starter = static_cast<int>(k) < STARTERS[position];
                    const Figures& f = season[n];
                    Line l;
                    // Counted from the flags after the games, so that a game a player was sent
                    // into at the last moment is included.
                    int played = static_cast<int>(std::count(plays[n].begin(), plays[n].end(), true));
                    l.Set(10, played);
                    // The higher of the drawn and the counted starts, held to 1..played. This
                    // needs played to be 1 or more, which the draws of missed games guarantee.
                    l.Set(11, std::clamp(std::max(drawn_starts[n], starts[n]), 1, played));
                    if (f[F_ATTEMPTS] > 0) {
                        l.Set(12, f[F_ATTEMPTS]);
                        l.Set(13, f[F_COMPLETIONS]);
                        l.Set(14, f[F_PASS_YARDS]);
                        l.Set(15, f[F_PASS_TDS]);
                        l.Set(16, f[F_INTERCEPTIONS_THROWN]);
                        // Not drawn game by game but derived from the season: 500 attempts give 30
                        // sacks taken, and 7 yards each make 210.
                        long sacked = std::lround(f[F_ATTEMPTS] * 0.06);
                        l.Set(19, sacked);
                        l.Set(20, sacked * 7);
                    }
                    if (f[F_RUSHES] > 0) {
                        l.Set(21, f[F_RUSHES]);
                        l.Set(22, f[F_RUSH_YARDS]);
                        l.Set(23, f[F_RUSH_TDS]);
                    }
                    if (f[F_RECEPTIONS] > 0) {
                        l.Set(26, f[F_RECEPTIONS]);
                        l.Set(27, f[F_RECEIVING_YARDS]);
                        l.Set(28, f[F_RECEIVING_TDS]);
                        char after[16];
                        // Written with one decimal, hence as a text: the other setter takes whole
                        // numbers only.
                        std::snprintf(after, sizeof after, "%.1f", 4.0 + Uniform() * 2.0);
                        l.Set_Text(92, after);
                        if (f[F_FUMBLES] > 0) {
                            l.Set(30, f[F_FUMBLES]);
                            l.Set(31, f[F_FUMBLES] / 2);
                        }
                    }
                    if (year >= FIRST_TACKLES_SEASON && f[F_SOLO_TACKLES] + f[F_ASSISTS] > 0) {
                        l.Set(40, f[F_SOLO_TACKLES]);
                        l.Set(41, f[F_ASSISTS]);
                    }
                    // Halves back to sacks: 7 is written as 3.5 and 6 as 3.0.
                    if (year >= FIRST_SACKS_SEASON && f[F_HALF_SACKS] > 0)
                        l.Set_Text(43, std::to_string(f[F_HALF_SACKS] / 2) + (f[F_HALF_SACKS] % 2 ? ".5" : ".0"));
                    if (year >= FIRST_DEFENDED_SEASON && f[F_PASSES_DEFENDED] > 0)
                        l.Set(46, f[F_PASSES_DEFENDED]);
                    if (f[F_INTERCEPTIONS] > 0)
                        l.Set(51, f[F_INTERCEPTIONS]);
                    if (position == 13 && k == 0) {
                        l.Set(61, f[F_FG_ATTEMPTS]);
                        l.Set(62, f[F_FG_MADE]);
                        if (f[F_FG_MADE] > 0)
                            l.Set(63, 40 + Below(16));
                        l.Set(64, f[F_XP_MADE]);
                        l.Set(69, f[F_XP_ATTEMPTS]);
                    }
                    if (position == 14 && k == 0) {
                        l.Set(59, f[F_PUNTS]);
                        l.Set(60, f[F_PUNT_YARDS]);
                        l.Set(74, 52 + Below(18));
                    }
                    // A player of quality 60 gets 10 as a starter (6 * 1.6 = 9.6) and 3 as a
                    // backup; nobody gets less than 1.
                    int value = std::max(1, static_cast<int>(std::lround(p.quality / 10.0 * (starter ? 1.6 : 0.5))));
                    l.Set(95, value);
                    // From now on he counts as a veteran whom Off_Season may release to the pool.
                    if (p.first_season == 0)
                        p.first_season = year;
                    Player::Season_Leaders leaders;
                    leaders.year = year;
                    for (int label = 0; label < LEADER_LABEL_COUNT; ++label) {
                        leaders.season[label] = Leader_Value(label, f, year);
                        // A label the year does not count is -1 for the game as well, so that
                        // Leaders passes over both.
                        leaders.game[label] = leaders.season[label] < 0 ? -1 : best[n][label];
                    }
                    Record_Line(p, year, team, l, leaders);
                    summary->season_lines += 1;
                }
        }
    }

    // Completes the line with the columns that name the player, season and club, then joins
    // columns 1 to 95 with commas. p.lines and p.seasons grow together here, one entry a season.
    void Record_Line(Player& p, int year, const Season_Team& team, Line& l, const Player::Season_Leaders& leaders) {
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
        p.seasons.push_back(leaders);
    }

    // ------------------------------------------------------------ the other files
    // Each club's record from its strength: wins and losses balance over the league, the
    // division order follows the wins, and from 1966 the best club of each conference meets
    // the other's in the title game.
    std::string Team_Records(int year) {
        // Needs the strength that Play_Season left for the same year. The vectors below are all
        // indexed by the club's place in the league's table.
        const Season_League& league = League_Of(year);
        int games = Get_Generated_Season_Games(year);
        size_t n = league.teams.size();
        double mean = 0, spread = 0;
        for (const Season_Team& team : league.teams)
            mean += strength[year][team.franchise];
        mean /= static_cast<double>(n);
        for (const Season_Team& team : league.teams)
            spread += std::pow(strength[year][team.franchise] - mean, 2);
        // The standard deviation of the strengths, at least 0.5, so that a league of nearly equal
        // clubs is not blown up into extremes and equal ones do not divide by zero.
        spread = std::max(0.5, std::sqrt(spread / static_cast<double>(n)));
        std::vector<double> chance(n), expected(n);
        for (size_t k = 0; k < n; ++k) {
            double z = (strength[year][league.teams[k].franchise] - mean) / spread;
            // The chance to win a game: a club one deviation above the mean has about 0.7, give or
            // take 0.05, which makes about 11.2 wins expected in 16 games. Nobody goes below 0.08
            // or above 0.92.
            chance[k] = std::clamp(0.5 + 0.2 * z + (Uniform() - 0.5) * 0.1, 0.08, 0.92);
            expected[k] = chance[k] * games;
        }
        // Every game has one winner, so the wins must add up to half of clubs times games: 28
        // clubs with 14 games share 196.
        std::vector<int> wins = Balance_Wins(expected, games, static_cast<int>(n) * games / 2);
        std::vector<int> finish(n, 1), playoff(n, 0);  // playoff: 8 won, 7 lost the final, 6 lost a semifinal, 4 a division round
        // A club's place is 1 plus the clubs of its division that stand above it. Equal wins are
        // settled by the table's order, so no two clubs of a division share a place.
        for (size_t k = 0; k < n; ++k)
            for (size_t j = 0; j < n; ++j)
                if (j != k && league.teams[j].division == league.teams[k].division &&
                    (wins[j] > wins[k] || (wins[j] == wins[k] && j < k)))
                    ++finish[k];
        if (year >= FIRST_SUPER_BOWL_SEASON) {
            int best[2] = {-1, -1}, second[2] = {-1, -1};
            for (size_t k = 0; k < n; ++k) {
                // Divisions 0..3 are the first conference, 4..7 the second.
                int c = league.teams[k].division / 4;
                if (finish[k] == 1)
                    playoff[k] = 4;
                if (best[c] < 0 || wins[k] > wins[best[c]]) {
                    // The former best becomes the second best, so one walk finds both. Equal wins
                    // leave the earlier club in front.
                    second[c] = best[c];
                    best[c] = static_cast<int>(k);
                } else if (second[c] < 0 || wins[k] > wins[second[c]]) {
                    second[c] = static_cast<int>(k);
                }
            }
            if (best[0] >= 0 && best[1] >= 0) {
                // The title game goes to the stronger club, whatever the records say, and to the
                // first conference's when they are equal.
                int winner = strength[year][league.teams[best[0]].franchise] >= strength[year][league.teams[best[1]].franchise] ? 0 : 1;
                playoff[best[winner]] = 8;
                playoff[best[1 - winner]] = 7;
                // The codes are written after the division winners' 4 and replace it, so a club
                // ends with the furthest round it reached. A runner-up gets 6 whether or not it
                // won its division.
                for (int c = 0; c < 2; ++c)
                    if (second[c] >= 0)
                        playoff[second[c]] = 6;
            }
        }
        static const char* const PLAYOFF_TEXT[] = {"", "", "", "", "Lost Div", "", "Lost Conf", "Lost SB", "Won SB"};
        std::string text;
        for (size_t k = 0; k < n; ++k) {
            const Season_Team& team = league.teams[k];
            // 21 points a game, moved by the club's chance. At 0.7 it scores about 23.8 and allows
            // about 18.2 a game, or 381 and 291 over 16 games, before the random part.
            int scored = static_cast<int>(std::lround(games * (21 + 14 * (chance[k] - 0.5) + Normal(0, 1))));
            int allowed = static_cast<int>(std::lround(games * (21 - 14 * (chance[k] - 0.5) + Normal(0, 1))));
            static const char* const ORDINAL[] = {"th", "st", "nd", "rd"};
            // Only 1, 2 and 3 have an ending of their own; every later place takes "th", including
            // 11 to 13, the last a division can have.
            std::string place = std::to_string(finish[k]) + ORDINAL[finish[k] <= 3 ? finish[k] : 0];
            text += std::to_string(year) + ",," + team.home + " " + team.nickname + "," + std::to_string(wins[k]) + "," +
                    std::to_string(games - wins[k]) + ",0," + place + "," + PLAYOFF_TEXT[playoff[k]] + "," +
                    std::to_string(scored) + "," + std::to_string(allowed) + ",,,,,,\n";
        }
        return text;
    }

    // Years left on a contract: about a quarter of a league's players are in their last
    // year, as in the game's own leagues; a veteran signs for fewer years.
    int Contract_Years_Left(int age) {
        static const double WEIGHTS[] = {22, 27, 22, 15, 9, 5};  // 1..6 years
        // The longest term by age: six years up to 30, four at 31, three up to 33, two up to 35,
        // then one.
        int most = age <= 30 ? 6 : age <= 31 ? 4 : age <= 33 ? 3 : age <= 35 ? 2 : 1;
        // Only the first `most` weights take part, so a short limit raises the chance of a last
        // year: it is 22 in 100 up to 30 and 22 in 71 at 32.
        return 1 + Pick(std::vector<double>(std::begin(WEIGHTS), std::begin(WEIGHTS) + most));
    }

    // Contracts of the season's rostered players, each club's payroll about 84% of the cap
    // (about 89% once the builder raises salaries to the league minimum, as in the game's
    // own league, so that a club has room to trade and to re-sign), shared by quality above
    // the league minimum.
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
            // What is left of 84% of the cap once everybody has the minimum. With a cap of
            // 100,000,000 the minimum is 250,000, and 58 players leave 84,000,000 - 14,500,000 =
            // 69,500,000 to share.
            long long spare = cap * 84 / 100 - minimum * static_cast<long long>(roster.size());
            for (int n : roster) {
                const Player& p = players[n];
                long long salary = minimum + static_cast<long long>(spare * std::exp((p.quality - 50) / 7.0) / weights);
                int remaining = Contract_Years_Left(year - p.birth_year);
                // The full length is never below the years remaining: these are 6 at most, so the
                // limit of 7 cannot cut under them.
                int length = std::min(7, remaining + Below(3));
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
            // Computed from the franchise and a block of six years, such as 1984 to 1989, without
            // a random draw. A club thus keeps its sets through the block, whatever the seed is.
            unsigned era = static_cast<unsigned>(team.franchise * 7919 + (year - 1900) / 6 * 104729);
            // Before 1990 one value in five gives two running backs and the others the traditional
            // set; from 1990 all four sets are equally open.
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
            // The random draw comes last in the condition, so it is made only for players who have
            // played and were drafted in 1987 or later; about 30% of those are left out.
            if (p.lines.empty() || p.draft_year < FIRST_COMBINE_SEASON || Uniform() < 0.3)
                continue;
            // Quality above 55 makes a player faster: a wide receiver of 80 has 4.47 - 25 * 0.004
            // = 4.37 before the random part.
            double forty = std::clamp(BASE[p.position] - (p.quality - 55) * 0.004 + Normal(0, 0.04), 4.25, 5.7);
            char value[16];
            std::snprintf(value, sizeof value, "%.2f", forty);
            text += p.id_text + "," + std::to_string(p.id) + ",,,,,," + value + ",,,,,\n";
        }
        return text;
    }

    // The all-time leaders of our own population before 2020: careers, seasons and single
    // games (each season's best game of a player), in the units of the game's lists.
    std::string Leaders() {
        std::string text;
        static const char* const KINDS[] = {"ALL_TIME_LEADER_CAREER", "ALL_TIME_LEADER_SEASON", "ALL_TIME_LEADER_GAME"};
        for (int label = 0; label < LEADER_LABEL_COUNT; ++label)
            for (int kind = 0; kind < 3; ++kind) {
                struct Entry {
                    long value;
                    int year;
                    // Pointers are good here because no player is added any more.
                    const Player* player;
                };
                std::vector<Entry> entries;
                for (const Player& p : players)
                    for (const Player::Season_Leaders& season : p.seasons) {
                        if (season.year >= LAST_STRUCTURE_SEASON)
                            continue;
                        long value = kind == 2 ? season.game[label] : season.season[label];
                        // Leaves out zeros and the -1 of uncounted years, so that the latter
                        // cannot lower a career's sum.
                        if (value > 0)
                            entries.push_back({value, season.year, &p});
                    }
                if (kind == 0) {
                    // The map is ordered by address, which may differ between runs. The sort
                    // below, by value and then by identifier, is what makes the order of the list
                    // fixed.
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
                text += std::string(KINDS[kind]) + "," + LEADER_LABELS[label] + "\n";
                // At most 21 rows for a section; a section without entries is just its heading.
                for (size_t k = 0; k < entries.size() && k < 21; ++k) {
                    const Entry& e = entries[k];
                    text += e.player->first + "," + e.player->last + ",";
                    // A career belongs to no single year, so its rows have one field less.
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
        // Fills the rosters of the first season to their targets. The pool is still empty then;
        // the next off-season's cuts and releases start to fill it.
        const Season_League& first = League_Of(FIRST_SIMULATED_SEASON);
        for (const Season_Team& team : first.teams)
            for (int position = 0; position < POSITIONS; ++position)
                for (int k = 0; k < TARGET[position]; ++k) {
                    int n = New_Player(position, FIRST_SIMULATED_SEASON, 21 + Below(12));
                    players[n].franchise = team.franchise;
                    // Dated as if he had been drafted at 21: a man of 27 in 1930 gets 1924.
                    players[n].draft_year = FIRST_SIMULATED_SEASON - (Age(players[n], FIRST_SIMULATED_SEASON) - 21);
                    players[n].draft_team = team.abbreviation;
                    players[n].draft_round = 1 + Below(12);
                    // Twelve picks to a round, counted through the draft: round 3 gives a pick
                    // from 25 to 36.
                    players[n].draft_pick = (players[n].draft_round - 1) * 12 + 1 + Below(12);
                    roster_of[team.franchise].push_back(n);
                }
    }
};
}  // namespace

int Get_Generated_Season_Games(int year) {
    return year <= 1960 ? 12 : year <= 1977 ? 14 : 16;
}

// Turns expected wins into whole ones that add up to wanted: each is rounded and held to 0..games,
// then the total is moved one win at a time.
std::vector<int> Balance_Wins(const std::vector<double>& expected, int games, int wanted) {
    size_t n = expected.size();
    std::vector<int> wins(n);
    long total = 0;
    for (size_t k = 0; k < n; ++k) {
        wins[k] = static_cast<int>(std::clamp<long>(std::lround(expected[k]), 0, games));
        total += wins[k];
    }
    // Each turn brings the total one nearer to wanted, so the loop ends. If no club has room left
    // it stops early, and the sum then differs from wanted.
    while (total != wanted) {
        int step = total < wanted ? 1 : -1;
        // The club whose rounded record is furthest from its expectation in the step's direction.
        size_t pick = n;
        for (size_t k = 0; k < n; ++k) {
            if (wins[k] + step < 0 || wins[k] + step > games)
                continue;
            // When wins are missing, an expected 7.4 rounded to 7 is 0.4 short and goes before 5.2
            // rounded to 5. With its new win it stands 0.6 over, so the next one goes to another
            // club. The earlier club wins a tie.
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

// Reads both files and stops at the first row that breaks a rule, with the file and line in
// *fault; the table may then be partly filled and must not be used. The leagues come first,
// because a club's row is accepted only for a season that already has one.
bool Read_Season_Table(const std::string& folder, Season_Table* table, std::string* fault) {
    table->clear();
    std::set<std::string> cities;
    {
        // Read from the working folder and not from the table's. If it cannot be opened the set
        // stays empty, and the first club's row fails on its city.
        std::ifstream in("Cities.txt");
        for (std::string line; std::getline(in, line);) {
            // getline leaves the carriage return of a Windows line ending in place, and it would
            // become part of the last field.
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
    // The heading was taken off above, so the count starts at 2 and the fault names the line as an
    // editor shows it.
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
        // A row is the year, then twice a conference followed by its four divisions: fields 2..5
        // go to divisions 0..3, fields 7..10 to divisions 4..7.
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
        // A letter first and four characters at most. Choose_Team_Texts relies on this length to
        // tell an abbreviation from a name.
        if (f[1].empty() || !std::isalpha(static_cast<unsigned char>(f[1][0])) || f[1].size() > 4) {
            *fault = where + "the abbreviation " + f[1] + " is not a club's";
            return false;
        }
        Season_Team team;
        team.abbreviation = f[1];
        team.home = f[2];
        team.nickname = f[3];
        team.stadium = f[4];
        // Ten columns that nothing here needs to read; they are kept as one text and go into the
        // teams files unchanged.
        for (int c = 5; c <= 14; ++c)
            team.figures += (c > 5 ? "," : "") + f[c];
        team.division = division;
        team.city = f[16];
        Season_League& league = (*table)[year];
        league.teams.push_back(team);
        // The new club is already in the list, so the counts include it.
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
    // Later code looks up each season from 1951 to 2020 without a check, so a gap must be caught
    // here.
    for (int year = FIRST_STRUCTURE_SEASON; year <= LAST_STRUCTURE_SEASON; ++year)
        if (!table->count(year) || table->at(year).teams.empty()) {
            *fault = "the season " + std::to_string(year) + " is missing from the table";
            return false;
        }
    // Comes last because it compares each season with the one before and needs the whole table.
    Link_Franchises(table);
    return true;
}

namespace {
// How a database of the year reads a team text of a past season, as its season import does:
// an abbreviation, else a name through the franchise name changes.
int Read_Team_Text(const std::string& text) {
    // The searches get a buffer of their own, so the caller's text stays as it is.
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
    // The last season is left out: no database of the table reads it as a past one.
    for (int year = first_year; year < LAST_STRUCTURE_SEASON; ++year)
        for (const Season_Team& team : table.at(std::max(year, FIRST_STRUCTURE_SEASON)).teams)
            seasons.push_back({year, team.home + " " + team.nickname, team.abbreviation, team.club});
    std::vector<std::vector<std::string>> candidates(seasons.size());
    for (size_t k = 0; k < seasons.size(); ++k) {
        // In order of preference, since the first one that fits is taken. Later names are joined
        // by club and not by franchise, so a refounded team does not lend its name to the old one.
        candidates[k] = {seasons[k].name, seasons[k].abbreviation};
        for (const Club_Season& later : seasons)
            if (later.club == seasons[k].club && later.year > seasons[k].year)
                for (const std::string& text : {later.name, later.abbreviation})
                    if (std::find(candidates[k].begin(), candidates[k].end(), text) == candidates[k].end())
                        candidates[k].push_back(text);
    }
    // Every text counts as fitting until some database reads it wrongly, after which it is not
    // tried again.
    std::vector<std::vector<bool>> fits(seasons.size());
    for (size_t k = 0; k < seasons.size(); ++k)
        fits[k].assign(candidates[k].size(), true);
    for (const auto& [database, league] : table) {
        // Builds each season's league anew in the game's own memory, so whatever was loaded there
        // is lost. The clubs are created in table order, because club_of and name_of are indexed
        // by the team number that is read back below.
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
            // A database is tested only with the 24 seasons before it: that of 1990 with 1966 to
            // 1989.
            if (seasons[k].year >= database || seasons[k].year <= database - 25)
                continue;
            // Stays -1 when the club is not in that year's league; the text must then not lead to
            // some other club.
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
                // A text that leads to a club of the league must lead to this one, or to one of
                // exactly that name. One that leads to none is right only if the club is absent,
                // and it must be a full name (over four characters) or be read as a defunct team.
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
        // A season without a fitting text matters only if lines were written for it, so the
        // summary counts just those.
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
    // Finds the first five commas: the year lies after the third and the team text after the
    // fourth. A line with fewer comes back unchanged.
    size_t commas[5];
    size_t at = 0;
    for (int k = 0; k < 5; ++k) {
        at = line.find(',', k == 0 ? 0 : at + 1);
        if (at == std::string::npos)
            return line;
        commas[k] = at;
    }
    // atoi stops at the comma after the year, so the field need not be cut out first.
    int year = std::atoi(line.c_str() + commas[2] + 1);
    std::string text = line.substr(commas[3] + 1, commas[4] - commas[3] - 1);
    auto found = chosen.find({year, text});
    if (found == chosen.end() || found->second == text)
        return line;
    return line.substr(0, commas[3] + 1) + found->second + line.substr(commas[4]);
}

bool Write_File(const fs::path& path, const std::string& text, std::string* fault) {
    // Binary mode keeps each line ending as written, so the files are the same on every platform.
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        *fault = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Feet and inches: 74 becomes 6'2".
std::string Height_Text(int inches) {
    return std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
}
}  // namespace

bool Make_Statistics(const Season_Table& table, unsigned seed, const std::string& out, Stats_Maker_Summary* summary,
                     std::string* fault) {
    *summary = Stats_Maker_Summary{};
    Maker maker(table, seed, summary);
    // The league, the name pools and the two line counts are set up before Start, because
    // New_Player asks the game for names from the first player on.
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
        // The first season is played with the rosters Start has just made, so it has no off-season
        // and no rookies.
        if (year > FIRST_SIMULATED_SEASON)
            maker.Off_Season(year, &rookies);
        maker.Play_Season(year);
        // The early seasons are played for their lines alone; records, rosters and the rest begin
        // with the table's first season.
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
        // Sorted in a copy, since the order of the maker's own pool decides between equal free
        // agents next year.
        std::vector<int> listed = maker.pool;
        std::stable_sort(listed.begin(), listed.end(),
                         [&maker](int a, int b) { return maker.players[a].quality > maker.players[b].quality; });
        listed.resize(std::min<size_t>(listed.size(), LISTED_FREE_AGENTS));
        for (int n : listed)
            Row(n, "FA");
        summary->max_roster_lines = std::max(summary->max_roster_lines, lines);
        rosters[year] = text;
        // No record is drawn for the last season, whose clubs get a strength column in their teams
        // file instead.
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
    // An error is not looked at here; if the folders are missing, the first Write_File fails and
    // names the path.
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
                // 14 points for each point of quality above or below the league's average, so a
                // club 5 above gets 1070. The limits of 900 and 1100 are reached about 7 points
                // away.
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
            // Only the first five fields are wanted, so the rest of the 95 columns is cut off
            // before splitting.
            std::vector<std::string> f = Split_Line(line.substr(0, 200));
            if (f.size() > 4)
                ++line_counts[{std::atoi(f[3].c_str()), f[4]}];
        }
    // Must follow the last New_Player, since it clears the league in which new players are made.
    // The combine and leaders files, made later, do not need that league.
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
        // Players who never got a season line are unknown to seasons.csv, so they are left out
        // here too.
        if (p.lines.empty())
            continue;
        players_text += p.id_text + ",," + std::to_string(p.id) + ",," + std::to_string(p.uniform) + "," + p.first +
                        "," + p.last + ",," + POSITION_TEXT[p.position] + ",," + Height_Text(p.height) + "," +
                        std::to_string(p.weight) + "," + p.college + "," + std::to_string(p.lines.size()) + ",,,," +
                        p.draft_team + "," + std::to_string(p.draft_year) + "," + std::to_string(p.draft_round) + "," +
                        std::to_string(p.draft_pick) + ",,,," + std::to_string(p.birth_month) + "," +
                        std::to_string(p.birth_day) + "," + std::to_string(p.birth_year) + "\n";
        // The team text is exchanged only while writing; the lines in memory keep the season's own
        // name, which is the key it is looked up by.
        for (const std::string& line : p.lines)
            seasons_text += With_Team_Text(line, chosen) + "\n";
    }
    if (!Write_File(stats / "players.csv", players_text, fault) || !Write_File(stats / "seasons.csv", seasons_text, fault))
        return false;
    for (const auto& [year, text] : salaries)
        if (!Write_File(stats / (std::to_string(year) + "_salaries.csv"), text, fault))
            return false;
    // Evaluated from left to right and stopped at the first failure. Combine draws random numbers,
    // so its place after all other draws keeps it from changing the rest of the output.
    return Write_File(stats / "team_records.csv", records, fault) && Write_File(stats / "Personnel.csv", personnel, fault) &&
           Write_File(stats / "Combine_Results.csv", maker.Combine(), fault) &&
           Write_File(stats / "atl.txt", maker.Leaders(), fault);
}
