// The rules an unattended run of seasons keeps (reviz-tool play-seasons --check). Some are
// checked as the game goes, through its observer hooks (which are empty in the game):
// the positions' minimums after every automatic signing, the cap after every pool signing
// and random move, the experience and contract years each off-season takes, the free
// agents' retirements; each finished game's box scores are summed through the engine's
// finish step, and checked against the season once it ends. The rest are checked at each
// new week 0, and the saved file once the last season is over. No check makes a read that draws a random number or leaves a
// trace in the league, so a run writes the same file with and without them.
//
// Every rule is one function of a table (its name is the one the failures print); a new
// rule is one more row.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct Invariant_Checks {
    bool print = false;  // print each failure as "invariant-failed: <name>: <detail>"
    int failures = 0;
    std::vector<std::string> lines;  // every failure's line, printed or not
    void Fail(const char* name, const std::string& detail);
    // The run's exit code as far as the checks decide it: 1 when a printed check failed.
    int Exit_Code() const { return print && failures > 0 ? 1 : 0; }
};

// What the week-0 checks need to know of the season just played.
struct Finished_Season {
    int champion = -1;       // the champion's team, -1 when the champion's slot stayed empty
    int new_year = 0;        // the year of the new week 0
    size_t messages = 0;     // message boxes shown during the season
    size_t errors = 0;       // error lines logged before the season (Get_Watched_Error_Lines)
    // The champion and finalist as the run names them (abbreviations, "-" for none), and
    // the title game as its box holds it: the champion's last playoff game.
    std::string champion_name = "-";
    std::string finalist_name = "-";
    bool title_game = false;
    std::string title_winner = "-";
    std::string title_loser = "-";
};

// Installs the hooks that check during play (and count the pool's signings); Stop takes
// them out again. The checks report to checks, which must outlive the watch.
void Start_Invariant_Watch(Invariant_Checks* checks);
void Stop_Invariant_Watch();
// Pool players signed by bidding and automatic signings since the watch started.
int Get_Watched_Pool_Signings();
// Error lines logged since the watch started (they still go to standard error), and the
// text of the n-th of them ("" for one not kept).
size_t Get_Watched_Error_Lines();
std::string Get_Watched_Error_Line(size_t n);

// A league club's abbreviation, "-" for no club.
std::string Team_Abbreviation(int team);

// Notes the title game's box of a season that is over (season->champion's last playoff
// game), before the off-season adds and re-sorts clubs. The champion's and finalist's
// names are the caller's.
void Note_Finished_Season(Finished_Season* season);

// The rules of a new week 0, each in turn (ids, rosters, roster-size, aging, retirement,
// contracts, draft, lines, season, title, leaders, game-leaders, quiet).
void Check_New_Week_Zero(Invariant_Checks& checks, const Finished_Season& season);
// The rules that hold at the end of the league's last season, which no off-season
// follows: those of a new week 0 less the off-season's own (aging, retirement, contracts,
// draft).
void Check_Last_Season(Invariant_Checks& checks, const Finished_Season& season);
// box-scores: a season's games as their box scores print them against what the season
// kept: every player's figures of the regular-season games, summed by identifier, against
// his regular-season row, counter by counter, and each club's figures of all its games
// against its season totals. The watch adds each game as it finishes; a season whose
// first game it did not see is not checked. Starts the next season's sums.
void Check_Season_Box_Scores(Invariant_Checks& checks);
// The saved league loads again with no message and nothing repaired ("file"). It replaces
// the league in memory.
void Check_Saved_League(Invariant_Checks& checks, const char* path);

// One week-0 rule by name (for the tests); false when no rule has that name.
bool Check_One_Invariant(Invariant_Checks& checks, const char* name, const Finished_Season& season);
