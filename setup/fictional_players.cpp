// Fictional Players: the invented careers of the real players.
#include "setup/fictional_players.h"

#include <algorithm>
#include <iterator>

#include "frontoffice/computer_trades.h"
#include "frontoffice/depth_chart.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "players/player_creation.h"
#include "players/player_identity.h"
#include "players/player_value.h"
#include "players/salaries.h"
#include "setup/new_league.h"

namespace {
// Turns the players of a loaded league into an invented population and holds the arithmetic for
// it. Create_Fictional_Players runs the stages in order: names, shuffle, trades, then for the
// teams in turn roster filling and new careers, and last depth charts, salaries and the emptied
// draft pool. Invent_Player_Career does the work for one player: it merges his season lines,
// rebuilds last season's row from them, blurs both and derives experience and draft data from the
// result. The season lines live in the shared Universe and are edited in place, so each stage sees
// what the one before it left.
constexpr int ROUND_THRESHOLDS[] = {59, 63, 66, 69, 75, 80, 85, 90, 93};
constexpr int KICKER = 13;
constexpr int PUNTER = 14;
constexpr int LATEST_ROUND = 6;
constexpr int MERGE_PASSES = 3;
constexpr int CATEGORY_BALL_CARRIERS = 0;
constexpr int CATEGORY_DEFENSE = 2;

// Gives a reference into the league's own storage, so writing through it changes the saved line.
// The number must come from a player's linked lines.
SEASON_LINE& Line_Record(int line) { return Universe.season_lines[line]; }

// The cap an invented career puts on one statistic of the previous season's line.
int Capped_Stat(int category, int stat, int value) {
    if (category == CATEGORY_DEFENSE && stat == 4)
        return std::min(value, 26);
    if (category == CATEGORY_BALL_CARRIERS && stat == 5)
        return std::min(value, 3900);
    if (category == CATEGORY_BALL_CARRIERS && stat == 8)
        return std::min(value, 1600);
    return value;
}
}  // namespace

// Each two points of thresholds reached plus draw move the player up one round. Potential 70
// reaches four thresholds; with draw 2 that gives 6 - (4 + 2) / 2 = round 3.
int Get_Fictional_Draft_Round(int potential, int draw, int position) {
    int reached = 0;
    for (int threshold : ROUND_THRESHOLDS) {
        // The thresholds must stay in ascending order, because counting stops at the first one not
        // reached.
        if (potential < threshold)
            break;
        ++reached;
    }
    int round = LATEST_ROUND - (reached + draw) / 2;
    // Squeezes rounds 0 to 6 into 3 to 6 for these two positions: a round 3 becomes (3 + 1) / 2 +
    // 3 = 5.
    if (position == KICKER || position == PUNTER)
        round = (round + 1) / 2 + 3;
    // The best prospects with the best draw would reach round 0, whose picks read as
    // "Signed" on the card: they are first-rounders.
    return std::max(round, 1);
}

void Assign_Fictional_Draft_Slot(TNUM team, INDEX slot) {
    // At least one team, so that the draw and the pick arithmetic below have a usable range.
    int teams = std::max(Get_Number_Of_Teams(), 1);
    int potential = static_cast<int>(Get_Player_Potential(team, slot));
    int draw = std::min(Get_Random_Int(5), 4);
    int round = Get_Fictional_Draft_Round(potential, draw, Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
    // The pick counts through the whole draft, not within the round. With 32 teams round 3 covers
    // picks 65 to 96, so pick 70 is stored as 300070.
    int pick = (round - 1) * teams + std::min(Get_Random_Int(teams), teams - 1) + 1;
    Set_Player_Vital_Stat(team, slot, VITAL_DRAFT_SLOT, round * 100000 + pick);
}

// Only neighbouring lines are compared, and only by year. Statistics are summed, games and starts
// among them, so a season split over two teams can exceed the season length until the blur step
// trims it.
void Merge_Player_Season_Lines(TNUM team, INDEX slot) {
    int n = Count_Player_Season_Lines(team, slot);
    int passes = std::min(n, MERGE_PASSES);
    for (int pass = 0; pass < passes; ++pass)
        for (int k = 0; k + 1 < n;) {
            // The line numbers are looked up again at each step, since a deletion changes which
            // line stands at k + 1.
            int earlier = Get_Player_Season_Line(team, slot, k);
            int later = Get_Player_Season_Line(team, slot, k + 1);
            if (Line_Record(earlier).year != Line_Record(later).year) {
                ++k;
                continue;
            }
            for (int s = 0; s < SEASON_LINE_STATS; ++s)
                Line_Record(earlier).stats[s] += Line_Record(later).stats[s];
            // k stays where it is after a merge, so a third line of the same year is folded into
            // the same record next.
            Delete_Player_Season_Line(team, slot, k + 1);
            --n;
        }
}

// Expects merged lines: two parts of 15 sacks each would pass the cap of 26 singly, while their
// sum of 30 is cut to 26.
void Settle_Previous_Season_Line(TNUM team, INDEX slot, int year) {
    int n = Count_Player_Season_Lines(team, slot);
    for (int k = 0; k < n; ++k) {
        SEASON_LINE& line = Line_Record(Get_Player_Season_Line(team, slot, k));
        // A negative level marks a college season, which keeps its own team and stays out of the
        // league rows.
        if (line.level >= 0)
            line.team = team;
    }
    // Cleared before the loop that adds, because the row is built up from nothing out of the
    // matching lines.
    Clear_Player_Season_Stats(team, slot, SEASON_PREVIOUS);
    int category = Get_Position_Category(Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
    for (int k = 0; k < n; ++k) {
        SEASON_LINE& line = Line_Record(Get_Player_Season_Line(team, slot, k));
        if (line.year != year - 1 || line.level < 0)
            continue;
        for (int s = 0; s < SEASON_LINE_STATS; ++s) {
            // The cap is stored in the line before it is added to the row, so both start the blur
            // from the same figure.
            line.stats[s] = Capped_Stat(category, s, line.stats[s]);
            Add_To_Player_Stat(team, slot, SEASON_PREVIOUS, s, line.stats[s]);
        }
    }
}

namespace {
constexpr int MAX_FICTIONAL_GAMES = 16;
constexpr int TRADE_ROUNDS = 580;
constexpr int MOST_SEASONS_OF_EXPERIENCE = 30;
// Players each league team must hold at positions QB..P.
constexpr int POSITION_MINIMUMS[NUMBER_OF_POSITIONS] = {1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 3, 2, 2, 1, 1};

bool Holds_Player(int team, int slot) {
    return Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_PLAYER_ID) != 0;
}

// Goes through the league slot by slot across the teams, so the bar moves evenly. Every fourth
// slot adds a second step, which makes five steps for four slots.
void Name_Every_Player() {
    bool opened = Open_Progress_Window("Creating Players (Step 1 of 3)", 100) != 0;
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
        for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
            if (Is_Valid_Team(team) && Holds_Player(team, slot))
                Assign_Random_Name(static_cast<TNUM>(team), static_cast<INDEX>(slot));
        Step_Progress_Window(1);
        if (slot % 4 == 2)
            Step_Progress_Window(1);
    }
    // Closes the window only if this call opened it.
    if (opened)
        Close_Progress_Window();
}

// 580 rounds with a step at every tenth make 58 steps. The caller spends the rest of its window of
// 100 on one step per team and one after the depth charts.
void Trade_For_Seasons() {
    for (int round = 1; round <= TRADE_ROUNDS; ++round) {
        Run_Computer_Trades();
        if (round % 10 == 0)
            Step_Progress_Window(1);
        Pump_Messages();
    }
}
}  // namespace

// Positions are served in index order, so when the free slots run out it is the later positions
// that stay short.
void Fill_Fictional_Position_Minimums(TNUM team) {
    if (!Is_Active_Team(team))
        return;
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        for (;;) {
            // Counted afresh after each addition. The loop relies on the fabricated player holding
            // an id and the wanted position; otherwise the count would not rise.
            int held = 0;
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
                if (Holds_Player(team, s) &&
                    Get_Player_Vital_Stat(team, static_cast<INDEX>(s), VITAL_POSITION) == position)
                    ++held;
            if (held >= POSITION_MINIMUMS[position])
                break;
            INDEX free_slot = Find_Empty_Player_Slot(team);
            if (free_slot == NO_PLAYER)
                return;
            Fabricate_Position_Player(team, free_slot, position, 0);
        }
    }
}

// For value 200, v is 20; draws 0.75 and 0.25 give 15 - 5 = 10, and a starter then gets 10 - 20 =
// -10. Without the starter's deduction the change stays within 19 either way; with it the range is
// -39 to -1, so a starter's larger totals always shrink.
int Blur_Amount(int value, double first, double second, int games_started) {
    // Integer division cuts toward zero, hence the extra one for negatives: 123 gives 12, 4 gives
    // 0, and -12 gives 0 - 1 = -1.
    int v = value == 0 ? 0 : (value + 5) / 10 - (value < 0 ? 1 : 0);
    // A draw of exactly 1 stands for the top of [0, 1): it still falls short of v.
    auto part = [v](double u) {
        int t = static_cast<int>(u * static_cast<double>(v));
        return t == v && v != 0 ? t - (v > 0 ? 1 : -1) : t;
    };
    int e = part(first) - part(second);
    if (games_started >= 14)
        e -= v;
    return e;
}

int Share_Of_Blur(int amount, int lines) {
    if (lines <= 0)
        return 0;
    // To the nearest whole number, halves upward.
    int twice = 2 * amount + lines;
    int divisor = 2 * lines;
    // Rounds down for negative sums too, which plain division would not: 5 over 2 lines gives 12 /
    // 4 = 3, and -5 over 2 gives -(11 / 4) = -2.
    return twice >= 0 ? twice / divisor : -((-twice + divisor - 1) / divisor);
}

namespace {
// Pairs of a line's statistics where the second counts the successes of the first.
struct Made_Of_Attempts {
    int position;  // -1: every defender
    int attempts;
    int made;
};
constexpr Made_Of_Attempts MADE_OF_ATTEMPTS[] = {
    {POS_QB, SEASON_STAT_PASS_ATTEMPTS, SEASON_STAT_COMPLETIONS},
    {KICKER, SEASON_STAT_PAT_ATTEMPTS, SEASON_STAT_PATS_MADE},
    {KICKER, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1, SEASON_STAT_FIELD_GOALS_MADE_BAND_1},
    {KICKER, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2, SEASON_STAT_FIELD_GOALS_MADE_BAND_2},
    {KICKER, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_3, SEASON_STAT_FIELD_GOALS_MADE_BAND_3},
    {KICKER, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4, SEASON_STAT_FIELD_GOALS_MADE_BAND_4},
    {-1, SEASON_STAT_PASSES_AGAINST, SEASON_STAT_COMPLETIONS_ALLOWED},
};

// The attempts of which statistic s of a line counts the successes, or -1.
int Attempts_Of(int position, int s) {
    bool defender = Get_Position_Category(position) == CATEGORY_DEFENSE;
    for (const Made_Of_Attempts& pair : MADE_OF_ATTEMPTS)
        if (pair.made == s && (pair.position == position || (pair.position == -1 && defender)))
            return pair.attempts;
    return -1;
}
}  // namespace

void Blur_Player_Season_Lines(TNUM team, INDEX slot, int year) {
    int season_length = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    int lines = Count_Player_Season_Lines(team, slot);
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    for (int k = 0; k < lines; ++k) {
        SEASON_LINE& line = Line_Record(Get_Player_Season_Line(team, slot, k));
        // Copied first, because the loop below blurs these two entries as well, while the starter
        // test must use the same value for all statistics.
        int games = line.stats[0];
        int started = line.stats[1];
        int before[SEASON_LINE_STATS];
        std::copy(std::begin(line.stats), std::end(line.stats), before);
        // A college season is in none of his rows: its blur stays in the line.
        bool in_rows = line.level >= 0;
        for (int s = 0; s < SEASON_LINE_STATS; ++s) {
            // Two separate statements fix the order of the draws; as function arguments their
            // order would be unspecified. They are taken even for a zero statistic, so the number
            // of draws depends only on the number of lines.
            double first = Get_Random_Real();
            double second = Get_Random_Real();
            int e = Blur_Amount(line.stats[s], first, second, started);
            // Made counts come after their attempts: a line that made no more than it
            // tried still does once both are blurred.
            int attempts = Attempts_Of(position, s);
            // With 100 attempts blurred to 92 and 95 completions left unchanged, e becomes 92 - 95
            // = -3. A line that already had more made than tried is not corrected.
            if (attempts >= 0 && before[s] <= before[attempts] && line.stats[s] + e > line.stats[attempts])
                e = line.stats[attempts] - line.stats[s];
            line.stats[s] += e;
            if (!in_rows)
                continue;
            Add_To_Player_Stat(team, slot, SEASON_CAREER, s, e);
            if (line.year == year - 1)
                Add_To_Player_Stat(team, slot, SEASON_PREVIOUS, s, e);
            // Each line passes on its change divided by the number of lines, rounded by itself, so
            // the projection moves by roughly the average change.
            Add_To_Player_Stat(team, slot, SEASON_PROJECTION, s, Share_Of_Blur(e, lines));
        }
        line.stats[0] = std::min(games, season_length);
        // Keeps starts <= games <= season length: 17 games and 17 starts become 16 and 16 in a
        // 16-game season.
        line.stats[1] = std::min({games, started, season_length});
    }
}

// Expects the player on his final team, since that team goes into his season lines and his draft
// record.
void Invent_Player_Career(TNUM team, INDEX slot, int year) {
    Assign_Random_College(team, slot);
    Assign_Uniform_Number(team, slot);
    Set_Player_Vital_Stat(team, slot, VITAL_HEIGHT,
                          Get_Random_Player_Height(Get_Player_Vital_Stat(team, slot, VITAL_POSITION)));
    Set_Player_Vital_Stat(team, slot, VITAL_WEIGHT, Get_Random_Player_Weight(team, slot));
    Merge_Player_Season_Lines(team, slot);
    Settle_Previous_Season_Line(team, slot, year);
    Blur_Player_Season_Lines(team, slot, year);
    int seasons = Count_NFL_Seasons(team, slot);
    Set_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE, std::min(seasons, MOST_SEASONS_OF_EXPERIENCE));
    Recompute_Player_Contract_Fields(team, slot);
    // Packs the drafting team and year into one number: team 4 with three seasons before 2000
    // gives 5 * 10000 + 1997 = 51997. The full season count is used here, not the one limited to
    // 30.
    Set_Player_Vital_Stat(team, slot, VITAL_DRAFT_RECORD, (team + 1) * 10000 + year - seasons);
    Assign_Fictional_Draft_Slot(team, slot);
}

void Create_Fictional_Players() {
    // Done before any career is invented, because the blur trims games to this setting.
    if (Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON) > MAX_FICTIONAL_GAMES)
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, MAX_FICTIONAL_GAMES);
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    Name_Every_Player();
    Shuffle_Players("Analyzing Data (Step 2 of 3)");
    bool opened = Open_Progress_Window("Simulating Seasons (Step 3 of 3)", 100) != 0;
    // Trades come before the careers, so that season lines are labelled with the team a player
    // ends up on.
    Trade_For_Seasons();
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team) {
        TNUM t = static_cast<TNUM>(team);
        // Filled before the loop below, so that fabricated players get an invented career as well.
        Fill_Fictional_Position_Minimums(t);
        if (Is_Valid_Team(team))
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
                if (Holds_Player(team, s)) {
                    Invent_Player_Career(t, static_cast<INDEX>(s), year);
                    Pump_Messages();
                }
        Step_Progress_Window(1);
    }
    // Waits until the rosters are complete; a chart set inside the loop would come before later
    // teams were filled.
    Auto_Set_All_Depth_Charts(0);
    Step_Progress_Window(1);
    Rescale_Salaries_To_Cap();
    if (opened)
        Close_Progress_Window();
    Empty_College_Draft_Pool();
}

void Empty_College_Draft_Pool() {
    for (int team = FIRST_DRAFT_POOL_TEAM; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM t = static_cast<TNUM>(team);
            INDEX slot = static_cast<INDEX>(s);
            // An empty slot's links mean nothing: a record left all zeros would name line
            // 0, which is some other player's season.
            if (Holds_Player(team, s))
                Clear_Player_Season_Lines(t, slot);
            // Comes after the lines are freed, while the slot still told whose lines they were.
            Clear_Player(t, slot);
        }
}
