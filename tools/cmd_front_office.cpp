// reviz-tool commands on the front office: a team's needs, a player's trade values, one
// trade offer (its checks, its score and, asked, the trade carried out and saved) and the
// teams' finances. Teams are given as numbers or abbreviations; an unknown team, a slot
// outside 0..99, more than 15 items on a side or cash beyond 32 bits is refused with the
// usage line and exit code 2.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frontoffice/finances.h"
#include "frontoffice/implement_trade.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_needs.h"
#include "frontoffice/trade_evaluation.h"
#include "frontoffice/trade_values.h"
#include "frontoffice/trading_rules.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// The order follows the position numbers: Run_Needs uses one index p for this table, for the need
// getters and for the offsets into the averages and the needs. Moving an entry would mislabel the
// printed lines without any error.
const char* const POSITION_KEYS[NUMBER_OF_POSITIONS] = {"QB", "RB", "FB", "TE", "WR", "T",  "G", "C",
                                                        "DE", "DT", "LB", "CB", "S",  "K",  "P"};
// Indexed by need kind, in the same order as the rows of the needs table and the blocks of stored
// averages.
const char* const NEED_KIND_KEYS[NEED_KINDS] = {"starter", "depth", "future"};
// The stored figures of a team's money that the game uses; 80..109 are derived on reading.
const int STORED_FINANCE_SLOTS[] = {0,  1,  2,  3,  4,  9,  10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 27,
                                    28, 29, 30, 34, 35, 36, 37, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,
                                    63, 64, 68, 69, 70, 71, 72, 73, 74};

// Prints the fault itself when it fails, so callers only add their usage line. Any number of plain
// words is let through here, which is why each caller checks a.plain.size(). A bad number does not
// fail the read either: it counts as no value, so a caller that cares must compare Has_Tool_Option
// with Get_Tool_Number, as Run_Trade does for --cash.
bool Read_Args(const char* command, const std::vector<std::string>& args, std::initializer_list<Tool_Option> known,
               Tool_Args* out) {
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    rules.one_plain = false;
    rules.bad_number_stops = false;
    if (Read_Tool_Args(args, known, rules, out))
        return true;
    Print_Tool_Args_Fault(command, *out, "unknown option");
    return false;
}

// Returns the exit code for bad arguments, so that a command can leave with "return Usage(...)".
int Usage(const char* usage) {
    std::fprintf(stderr, "usage: reviz-tool %s\n", usage);
    return 2;
}

// Has to succeed before Find_Team or any other league getter is used, since those read the league
// now in memory. Callers turn false into exit code 1, against 2 for bad arguments.
bool Load_League(const char* command, const std::string& path) {
    if (!Load_Game(path.c_str())) {
        std::fprintf(stderr, "%s: could not load %s\n", command, path.c_str());
        return false;
    }
    return true;
}

// A league team by number or abbreviation (any case); -1 when none.
int Find_Team(const std::string& text) {
    // Text that reads as a number is settled as a number and never tried as an abbreviation. The
    // range is the whole of long so that 500 or -3 is still recognised as a number and refused
    // below, not passed on to the name search.
    long number = 0;
    if (Read_Tool_Number(text, LONG_MIN, LONG_MAX, &number))
        return number >= 0 && number < MAX_LEAGUE_TEAMS && Is_Active_Team(static_cast<int>(number))
                   ? static_cast<int>(number)
                   : -1;
    // The lowest team number wins if two active teams share an abbreviation.
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team) {
        if (!Is_Active_Team(team))
            continue;
        char abbreviation[TEAM_STRING_SIZE];
        Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
        // A team with an empty abbreviation is passed over; otherwise an empty argument would
        // match it.
        if (abbreviation[0] && strcasecmp(abbreviation, text.c_str()) == 0)
            return team;
    }
    return -1;
}

// Returns its own copy of the text, so several calls can stand in one printf without overwriting
// each other.
std::string Abbreviation(int team) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, TEAM_ABBREVIATION);
    return text;
}

// "3,61,4" into item codes 0..127, at most 15; false on anything else.
bool Parse_Items(const std::string& text, std::vector<int>* codes) {
    // For "3,61,4" start goes 0, 2, 5 and the words are "3", "61" and "4"; the last finds no comma
    // and ends the loop. The test is <= so that a trailing comma still yields an empty last word
    // for the number check, where < would drop it silently.
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string word = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        long code = 0;
        // The upper bound is INT8_MAX because Run_Trade stores each code in an int8_t.
        if (!Read_Tool_Number(word, 0, INT8_MAX, &code))
            return false;
        codes->push_back(static_cast<int>(code));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // The count is checked only after all words are read, so codes may already hold entries when
    // this returns false. Run_Trade relies on this limit when it copies the codes into the offer's
    // fixed rows.
    return codes->size() <= static_cast<size_t>(TRADE_ITEMS_PER_SIDE);
}

const char* Yes_No(int value) {
    return value ? "yes" : "no";
}

constexpr const char* NEEDS_USAGE = "needs FILE TEAM";

// Prints three blocks: the stored averages, the raw needs and the finished needs. The finished
// needs are fetched first, under the league's own commissioner setting, because that setting is
// switched for the raw block.
int Run_Needs(const std::vector<std::string>& args) {
    Tool_Args a;
    if (!Read_Args("needs", args, {}, &a) || a.plain.size() != 2)
        return Usage(NEEDS_USAGE);
    // The league is loaded before the team is looked up, since only the league tells which teams
    // are active and what they are called. An unknown team therefore gives exit code 2 only once
    // the file has loaded.
    if (!Load_League("needs", a.plain[0]))
        return 1;
    int team = Find_Team(a.plain[1]);
    if (team < 0)
        return Usage(NEEDS_USAGE);
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(static_cast<TNUM>(team), needs);
    int commissioner = Get_User_Preference(PREFERENCE_COMMISSIONER_MODE);
    // The averages lie in one run of preferences, a block of 15 positions per kind. Depth (kind 1)
    // for WR (position 4) is at 1 * 15 + 4 = 19 past the first.
    for (int kind = 0; kind < NEED_KINDS; ++kind)
        for (int p = 0; p < NUMBER_OF_POSITIONS; ++p)
            std::printf("average.%s.%s: %d\n", NEED_KIND_KEYS[kind], POSITION_KEYS[p],
                        Get_User_Preference(PREFERENCE_STARTER_NEED_AVERAGE + kind * NUMBER_OF_POSITIONS + p));
    // The raw needs as the table read them: without scouting error.
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    for (int kind = 0; kind < NEED_KINDS; ++kind)
        for (int p = 0; p < NUMBER_OF_POSITIONS; ++p) {
            TNUM t = static_cast<TNUM>(team);
            int raw = kind == NEED_STARTER ? Get_Team_Starter_Need(t, p)
                      : kind == NEED_DEPTH ? Get_Team_Depth_Need(t, p)
                                           : Get_Team_Future_Need(t, p);
            std::printf("raw.%s.%s: %d\n", NEED_KIND_KEYS[kind], POSITION_KEYS[p], raw);
        }
    // Puts back the setting read before the switch. It must stay after the raw loop, and no return
    // may come between the two calls, or the league in memory would keep the forced mode.
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, commissioner);
    // Same layout as the averages: the future need for QB is needs[2 * 15 + 0], entry 30.
    for (int kind = 0; kind < NEED_KINDS; ++kind)
        for (int p = 0; p < NUMBER_OF_POSITIONS; ++p)
            std::printf("need.%s.%s: %d\n", NEED_KIND_KEYS[kind], POSITION_KEYS[p],
                        needs[kind * NUMBER_OF_POSITIONS + p]);
    std::printf("commissioner: %d\n", commissioner);
    return 0;
}

constexpr const char* TRADE_VALUE_USAGE = "trade-value FILE TEAM SLOT [--to TEAM]";

// The slot is checked as a number before the load; whether a player is in it can only be asked
// afterwards. Without --to only the two values that need no receiving team are printed.
int Run_Trade_Value(const std::vector<std::string>& args) {
    Tool_Args a;
    long slot = 0;
    if (!Read_Args("trade-value", args, {{"--to", TOOL_TEXT, 0, 0}}, &a) || a.plain.size() != 3 ||
        !Get_Plain_Number(a, 2, 0, PLAYERS_PER_TEAM - 1, &slot))
        return Usage(TRADE_VALUE_USAGE);
    if (!Load_League("trade-value", a.plain[0]))
        return 1;
    int team = Find_Team(a.plain[1]);
    // Without --to the 0 is a filler that passes the test for an unknown team below. It is never
    // used as a team, because the receiver's lines are printed only when --to was given.
    int receiver = Has_Tool_Option(a, "--to") ? Find_Team(Get_Tool_Text(a, "--to")) : 0;
    if (team < 0 || receiver < 0)
        return Usage(TRADE_VALUE_USAGE);
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    // An empty slot is not a usage fault: the arguments were well formed, so it has its own
    // message and exit code 1.
    if (!Is_Valid_Player(t, s)) {
        std::fprintf(stderr, "trade-value: no player in team %s slot %ld\n", Abbreviation(team).c_str(), slot);
        return 1;
    }
    std::printf("worth: %d\n", Get_Player_Worth(t, s));
    std::printf("trade-value: %d\n", Get_Player_Trade_Value(t, s, 0));
    if (Has_Tool_Option(a, "--to")) {
        TNUM r = static_cast<TNUM>(receiver);
        std::printf("role: %d\n", Get_Player_Role_For_Team(r, t, s));
        // Each step of difficulty takes 50 off the factor: 450 at difficulty 0, 350 at 2, 250 at
        // 4.
        int factor = 450 - 50 * Get_User_Preference(PREFERENCE_DIFFICULTY);
        std::printf("value-to-team: %d\n", Get_Player_Value_To_Team(r, t, s, factor));
    }
    return 0;
}

constexpr const char* TRADE_USAGE =
    "trade FILE --a TEAM --b TEAM [--a-items c,..] [--b-items c,..] [--cash DOLLARS] [--apply OUT]";

// A player as he stood before the trade. The name and id are kept because his old slot no longer
// identifies him once the rosters have changed; the id finds him on the new team.
struct Moved_Player {
    int id;
    std::string name;
    int from, to;
};

// Side 0 is team a and side 1 team b throughout. The checks and the score are printed for any
// well-formed offer, so without --apply an illegal offer still ends with exit code 0; the league
// changes and is saved only with --apply.
int Run_Trade(const std::vector<std::string>& args) {
    Tool_Args a;
    long cash = 0;
    std::vector<int> items[2];
    // The item lists are filled while this condition is evaluated. The --cash test is needed
    // because a bad number counts as none: without it an unreadable amount would go on as a trade
    // with 0 cash.
    if (!Read_Args("trade", args,
                   {{"--a", TOOL_TEXT, 0, 0},
                    {"--b", TOOL_TEXT, 0, 0},
                    {"--a-items", TOOL_TEXT, 0, 0},
                    {"--b-items", TOOL_TEXT, 0, 0},
                    {"--cash", TOOL_NUMBER, INT32_MIN, INT32_MAX},
                    {"--apply", TOOL_TEXT, 0, 0}},
                   &a) ||
        a.plain.size() != 1 || !Has_Tool_Option(a, "--a") || !Has_Tool_Option(a, "--b") ||
        (Has_Tool_Option(a, "--cash") && !Get_Tool_Number(a, "--cash", &cash)) ||
        (Has_Tool_Option(a, "--a-items") && !Parse_Items(Get_Tool_Text(a, "--a-items"), &items[0])) ||
        (Has_Tool_Option(a, "--b-items") && !Parse_Items(Get_Tool_Text(a, "--b-items"), &items[1])))
        return Usage(TRADE_USAGE);
    if (!Load_League("trade", a.plain[0]))
        return 1;
    int team_a = Find_Team(Get_Tool_Text(a, "--a"));
    int team_b = Find_Team(Get_Tool_Text(a, "--b"));
    if (team_a < 0 || team_b < 0)
        return Usage(TRADE_USAGE);

    TRADE_OFFER offer;
    // Must come before the fields are set. Only the listed items are written over, so the
    // remaining entries of each side keep what this call gave them.
    Init_Trade_Offer(&offer);
    offer.team_a = static_cast<TNUM>(team_a);
    offer.team_b = static_cast<TNUM>(team_b);
    // The narrowing is lossless: Parse_Items has held the codes to 0..127 and each side to the
    // row's length, and the option's range holds the cash to 32 bits.
    for (int side = 0; side < 2; ++side)
        for (size_t n = 0; n < items[side].size(); ++n)
            offer.items[side][n] = static_cast<int8_t>(items[side][n]);
    offer.cash = static_cast<int32_t>(cash);

    int valid = Is_Valid_Trade_Offer(&offer);
    // Starts empty so that the test of reason[0] below holds even when the check writes no reason.
    char reason[TRADE_REASON_SIZE] = "";
    int legal = Check_Trade_Legality(&offer, reason);
    std::printf("valid: %s\n", Yes_No(valid));
    std::printf("legal: %s\n", Yes_No(legal));
    if (reason[0])
        std::printf("reason: %s\n", reason);
    std::printf("trading-allowed: %s\n", Yes_No(Is_Trading_Allowed()));
    std::printf("debt-rule: %s\n", Yes_No(Check_Trade_Debt_Rule(&offer)));
    // The needs handed to the score are those of team b, so swapping --a and --b asks a different
    // question.
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(offer.team_b, needs);
    std::printf("score: %d\n", Evaluate_Trade_Offer_As_Computer(&offer, needs));
    if (!Has_Tool_Option(a, "--apply"))
        return 0;
    // Only the legality result is tested here; the other lines above are printed but do not stop
    // the trade at this point.
    if (!legal) {
        std::fprintf(stderr, "trade: the offer is not legal; nothing is carried out\n");
        return 1;
    }

    // What will move, read before anything does.
    std::vector<std::string> picks;
    std::vector<Moved_Player> players;
    for (int side = 0; side < 2; ++side) {
        int from = Get_Trade_Side_Team(&offer, side), to = Get_Trade_Side_Team(&offer, 1 - side);
        // Codes below the giving team's player count are roster slots, and the rest number its
        // draft picks from 0. With 53 players, code 52 is the last player and code 61 is pick 61 -
        // 53 = 8. The count must be the one from before the trade, or the same codes would mean
        // other items.
        int count = Get_Number_Of_Players(static_cast<TNUM>(from));
        for (int code : items[side]) {
            if (code < count) {
                char name[FULL_NAME_SIZE];
                Get_Player_Full_Name(static_cast<TNUM>(from), static_cast<INDEX>(code), name);
                players.push_back({Get_Player_ID(static_cast<TNUM>(from), static_cast<INDEX>(code)), name, from, to});
                continue;
            }
            int draft = 0, round = 0, issuer = 0;
            // Rounds are numbered from 0, hence the + 1 in the text. A pick that is not found is
            // simply left out of the report.
            if (Get_Nth_Draft_Pick(from, code - count, &draft, &round, &issuer))
                picks.push_back(std::to_string(draft) + " " + std::to_string(round + 1) + " " + Abbreviation(issuer) +
                                " " + Abbreviation(from) + " -> " + Abbreviation(to));
        }
    }
    // A failure returns before the save, so OUT is not written, and before any moved line is
    // printed.
    if (!Implement_Trade(&offer)) {
        std::fprintf(stderr, "trade: the trade could not be carried out\n");
        return 1;
    }
    for (const std::string& pick : picks)
        std::printf("moved-pick: %s\n", pick.c_str());
    for (const Moved_Player& player : players) {
        // Stays -1, and is printed so, when the id is not found on the receiving roster.
        int slot = -1;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Get_Player_ID(static_cast<TNUM>(player.to), static_cast<INDEX>(s)) == player.id)
                slot = s;
        std::printf("moved-player: %s %s -> %s %d\n", player.name.c_str(), Abbreviation(player.from).c_str(),
                    Abbreviation(player.to).c_str(), slot);
    }
    std::printf("a.players: %d\n", Get_Number_Of_Players(offer.team_a));
    std::printf("b.players: %d\n", Get_Number_Of_Players(offer.team_b));
    std::printf("a.cash: %d\n", Universe.teams[team_a].financial_stats[FINANCE_CASH]);
    std::printf("b.cash: %d\n", Universe.teams[team_b].financial_stats[FINANCE_CASH]);
    // Saving comes last, so the report is already printed when it fails; the exit code 1 tells the
    // two outcomes apart.
    std::string out = Get_Tool_Text(a, "--apply");
    if (Save_Game(out.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "trade: could not save %s\n", out.c_str());
        return 1;
    }
    return 0;
}

constexpr const char* FINANCES_USAGE = "finances FILE [--team TEAM]";

// Prints each chosen team's stored and derived figures, then the league's own, which appear even
// when --team narrows the list.
int Run_Finances(const std::vector<std::string>& args) {
    Tool_Args a;
    if (!Read_Args("finances", args, {{"--team", TOOL_TEXT, 0, 0}}, &a) || a.plain.size() != 1)
        return Usage(FINANCES_USAGE);
    if (!Load_League("finances", a.plain[0]))
        return 1;
    // Here -1 can mean "all teams" or "team not found"; the next test asks for the option again to
    // tell them apart.
    int only = Has_Tool_Option(a, "--team") ? Find_Team(Get_Tool_Text(a, "--team")) : -1;
    if (Has_Tool_Option(a, "--team") && only < 0)
        return Usage(FINANCES_USAGE);
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        if (only >= 0 && team != only)
            continue;
        std::string key = Abbreviation(team);
        for (int code : STORED_FINANCE_SLOTS)
            std::printf("%s.%d: %d\n", key.c_str(), code, Get_Team_Financial_Stat(team, code));
        // Derived codes begin where the stored ones end, and the last code is itself valid, hence
        // the <=.
        for (int code = NUMBER_OF_FINANCIAL_STATS; code <= LAST_FINANCIAL_CODE; ++code)
            std::printf("%s.%d: %d\n", key.c_str(), code, Get_Team_Financial_Stat(team, code));
        std::printf("%s.trade-worth: %lld\n", key.c_str(), static_cast<long long>(Get_Team_Trade_Worth(team)));
        std::printf("%s.payroll-budget: %d\n", key.c_str(), Get_Team_Payroll_Budget(team));
    }
    std::printf("league.economy-index: %d\n", Compute_League_Economy_Index());
    std::printf("league.media-payment: %d\n", Get_Universe_Stat(UNIVERSE_STAT_MEDIA_PAYMENT));
    std::printf("league.inflation: %d\n", Get_Universe_Stat(UNIVERSE_STAT_INFLATION));
    std::printf("league.default-cash: %d\n", Get_Default_Team_Cash());
    return 0;
}
}  // namespace

// The usage text starts with the command's name, which is passed separately, so + 6 skips "needs "
// with its space. The offset must change if the name does.
const Tool_Command needs_command("needs", NEEDS_USAGE + 6, Run_Needs);
// The 12 skips "trade-value " with its space.
const Tool_Command trade_value_command("trade-value", TRADE_VALUE_USAGE + 12, Run_Trade_Value);
// The 6 skips "trade " with its space.
const Tool_Command trade_command("trade", TRADE_USAGE + 6, Run_Trade);
// The 9 skips "finances " with its space.
const Tool_Command finances_command("finances", FINANCES_USAGE + 9, Run_Finances);
