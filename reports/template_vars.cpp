// Template variables: the dispatch of the 77 names and the variables of the page, the
// league, the teams, the schedule and the playoffs. Every key value comes from a template,
// so record indices are checked here and season arithmetic is done in 64 bits.
#include "reports/template_vars.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/game_over.h"
#include "engine/team_logo.h"
#include "frontoffice/team_finance_model.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_totals.h"
#include "league/text_utils.h"
#include "reports/template_tables.h"
#include "reports/template_var_parts.h"
#include "season/season_driver.h"

namespace {
// Replaces the variable tags of a template page with their values. A tag is stripped to its name
// and keys, the name is looked up in one table, and the entry's handler writes a value that is
// escaped unless the entry is marked as markup; an unknown name or a handler that returns false
// leaves the bare name. Handlers read league data through the keys and share the link and name
// builders further down. While a page memo is open, logos, page names and offense leaders are kept
// for reuse. The design file and date are settings that stay until set again.
std::string design_file = "default.css";
// A year of 0 means that no date is set, and Var_Date then reads the clock.
int pinned_year = 0, pinned_month = 0, pinned_day = 0;

const char* const MONTH_NAMES[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

int Key(const TEMPLATE_PARAMS& p, int key) {
    return Get_Tag_Parameter(p, key);
}

// ---- page and league ----

bool Var_Link_To_CSS(const TEMPLATE_PARAMS& p, std::string* v) {
    *v = "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"";
    // TYPE 1 is for a page one folder down: it gets ..\Images\default.css where other types get
    // Images\default.css.
    if (Key(p, KEY_TYPE) == 1)
        *v += "..\\";
    *v += "Images\\" + design_file + "\">";
    return true;
}

bool Var_Year(const TEMPLATE_PARAMS& p, std::string* v) {
    // The season key counts back from the current year, so 2020 with key 3 gives 2017. The
    // subtraction is done in 64 bits because the key can be any int.
    Append_Printf(v, "%lld", static_cast<long long>(Get_Template_Current_Year()) - Key(p, KEY_SEASON));
    return true;
}

bool Var_Date(const TEMPLATE_PARAMS&, std::string* v) {
    int year = pinned_year, month = pinned_month, day = pinned_day;
    // Just the year decides: with a date set, the clock is not read and a page comes out the same
    // on any day.
    if (year == 0) {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // The C library counts years from 1900 and months from 0, while Format_Template_Date wants
        // the full year and months from 1.
        year = local.tm_year + 1900;
        month = local.tm_mon + 1;
        day = local.tm_mday;
    }
    *v = Format_Template_Date(year, month, day);
    return true;
}

bool Var_Brixo_Name(const TEMPLATE_PARAMS&, std::string* v) {
    const char* name = Universe.header.owner_name;
    // The name fills a fixed array and may lack a closing null, so the length is bounded by the
    // size of the field.
    v->assign(name, strnlen(name, sizeof Universe.header.owner_name));
    return true;
}

bool Var_League(const TEMPLATE_PARAMS& p, std::string* v) {
    int league = Key(p, KEY_LEAGUE);
    // League 2 stands for both leagues together and has no name to look up. Get_League_Part_Name
    // and the league list of Var_Select use the same number.
    if (league == 2) {
        *v = "Overall";
        return true;
    }
    // The buffer starts empty so that the value is an empty text if the look-up writes nothing.
    // The other name variables do the same.
    char name[TEXT_BUFFER_SIZE] = "";
    Get_League_Name(league, name);  // logs a league outside 0..1
    *v = name;
    return true;
}

bool Var_Division(const TEMPLATE_PARAMS& p, std::string* v) {
    char name[TEXT_BUFFER_SIZE] = "";
    Get_Division_Name(Key(p, KEY_DIVIS), name);  // logs a division outside 0..7
    *v = name;
    return true;
}

bool Var_Team_Full_Name(const TEMPLATE_PARAMS& p, std::string* v) {
    char name[TEXT_BUFFER_SIZE] = "";
    Get_Team_Full_Name(Key(p, KEY_TEAM), name);
    *v = name;
    return true;
}

bool Var_Team_City_Name(const TEMPLATE_PARAMS& p, std::string* v) {
    char name[TEXT_BUFFER_SIZE] = "";
    Get_Team_City_Name(name, Key(p, KEY_TEAM));
    *v = name;
    return true;
}

bool Var_Team_Name(const TEMPLATE_PARAMS& p, std::string* v) {
    char name[TEXT_BUFFER_SIZE] = "";
    Get_Team_Nickname(Key(p, KEY_TEAM), name);
    *v = name;
    return true;
}

// The key counts seasons back, but the yearly figures are asked for by season index: with season
// index 10, key 3 reads season 7.
bool Yearly_Char(const TEMPLATE_PARAMS& p, std::string* v, int index) {
    Append_Printf(v, "%d", Get_Team_Yearly_Char(Key(p, KEY_TEAM), Get_Template_Season(Key(p, KEY_SEASON)), index));
    return true;
}
bool Var_Team_Wins(const TEMPLATE_PARAMS& p, std::string* v) { return Yearly_Char(p, v, YEARLY_WINS); }
bool Var_Team_Losses(const TEMPLATE_PARAMS& p, std::string* v) { return Yearly_Char(p, v, YEARLY_LOSSES); }
bool Var_Team_Ties(const TEMPLATE_PARAMS& p, std::string* v) { return Yearly_Char(p, v, YEARLY_TIES); }

bool Var_Team_Record(const TEMPLATE_PARAMS& p, std::string* v) {
    char record[16] = "";
    // Any season beyond a million back or ahead reads as no season all the same.
    long long seasons_back = Key(p, KEY_SEASON);
    if (seasons_back > 1000000)
        seasons_back = 1000000;
    if (seasons_back < -1000000)
        seasons_back = -1000000;
    Get_Team_Yearly_Record_String(record, Key(p, KEY_TEAM), static_cast<int>(seasons_back));
    *v = record;
    return true;
}

// Points a team scored (against: its opponents scored) in all 300 game records.
long long Team_Points(int team, bool against) {
    long long points = 0;
    for (const GAME_STRUCTURE& game : Universe.games) {
        if (game.visitor == team)
            points += game.score[against ? 1 : 0];
        if (game.home == team)
            points += game.score[against ? 0 : 1];
    }
    return points;
}

bool Points(const TEMPLATE_PARAMS& p, std::string* v, bool against) {
    // Points are summed from the current game records, so any other season shows a dash.
    if (Key(p, KEY_SEASON) != 0) {
        *v = "-";
        return true;
    }
    int team = Key(p, KEY_TEAM);
    // A team number outside -128 to 127 gets 0 without a walk through the records.
    Append_Printf(v, "%lld", team >= -128 && team <= 127 ? Team_Points(team, against) : 0LL);
    return true;
}
bool Var_Team_Points_For(const TEMPLATE_PARAMS& p, std::string* v) { return Points(p, v, false); }
bool Var_Team_Points_Against(const TEMPLATE_PARAMS& p, std::string* v) { return Points(p, v, true); }

// The rank is one more than the number of clubs that did strictly better, so equal clubs share it:
// 30, 24, 24 and 10 points rank 1, 2, 2 and 4. For points against, fewer is better. The season key
// is not read.
bool Points_Rank(const TEMPLATE_PARAMS& p, std::string* v, bool against) {
    int team = Key(p, KEY_TEAM);
    long long own = team >= -128 && team <= 127 ? Team_Points(team, against) : 0;
    int rank = 1;
    int teams = Get_Number_Of_Teams();
    for (int t = 0; t < teams; ++t) {
        // Each rank walks all game records once for every club, plus once for the club itself.
        long long other = Team_Points(t, against);
        rank += against ? other < own : other > own;
    }
    Append_Printf(v, "%d", rank);
    return true;
}
bool Var_Team_Points_For_Rank(const TEMPLATE_PARAMS& p, std::string* v) { return Points_Rank(p, v, false); }
bool Var_Team_Points_Against_Rank(const TEMPLATE_PARAMS& p, std::string* v) { return Points_Rank(p, v, true); }

bool Var_Team_Offense(const TEMPLATE_PARAMS& p, std::string* v) {
    int stat = Key(p, KEY_STAT);
    int value = Get_Team_Totals_Stat(Key(p, KEY_TEAM), TOTALS_OFFENSE, 0, stat);
    // Statistic 103 is a whole number of tenths and 112 of hundredths: 74 prints as 7.4 and 412 as
    // 4.12. Other statistics print as they are.
    if (stat == 103)
        Append_Printf(v, "%.1f", value / 10.0);
    else if (stat == 112)
        Append_Printf(v, "%.2f", value / 100.0);
    else
        Append_Printf(v, "%d", value);
    return true;
}

bool Var_Team_Defense(const TEMPLATE_PARAMS& p, std::string* v) {
    int stat = Key(p, KEY_STAT);
    int value = Get_Team_Totals_Stat(Key(p, KEY_TEAM), TOTALS_DEFENSE, 0, stat);
    // Statistic 143 is held in tenths, so 35 prints as 3.5.
    if (stat == 143)
        Append_Printf(v, "%.1f", value / 10.0);
    else
        Append_Printf(v, "%d", value);
    return true;
}

bool Var_Team_Offense_Rank(const TEMPLATE_PARAMS& p, std::string* v) {
    // The rank comes back counted from 0 and is shown from 1. Adding 1LL makes the sum 64 bits
    // wide, so that it cannot overflow.
    Append_Printf(v, "%lld", Get_Team_Totals_Rank(Key(p, KEY_TEAM), TOTALS_OFFENSE, Key(p, KEY_STAT)) + 1LL);
    return true;
}

bool Var_Team_Defense_Rank(const TEMPLATE_PARAMS& p, std::string* v) {
    Append_Printf(v, "%lld", Get_Team_Totals_Rank(Key(p, KEY_TEAM), TOTALS_DEFENSE, Key(p, KEY_STAT)) + 1LL);
    return true;
}

bool Var_Overall_Teams(const TEMPLATE_PARAMS&, std::string* v) {
    Append_Printf(v, "%d", Get_Number_Of_Teams());
    return true;
}

bool Var_Team_Logo(const TEMPLATE_PARAMS& p, std::string* v) {
    *v = Get_Team_Logo_Image(Key(p, KEY_TEAM));
    return true;
}

bool Var_Team_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    *v = Get_Team_Ref_Link(Key(p, KEY_TEAM), Key(p, KEY_SEASON), Key(p, KEY_TYPE));
    return true;
}

// The flag tells a result already found from an entry just created. It is needed because a
// finished search may also have ended in a text such as No leader.
struct Kept_Leader {
    bool known = false;
    std::string name;
};
// Declared ahead because the memo it reads is defined further down in the file.
Kept_Leader* Page_Offense_Leader(int stat, int team, int seasons_back, long long year);
void Find_Team_Offense_Leader(int stat, int team, int seasons_back, long long year, std::string* v);

bool Var_Team_Offense_Leader(const TEMPLATE_PARAMS& p, std::string* v) {
    int stat = Key(p, KEY_STAT);
    int team = Key(p, KEY_TEAM);
    int seasons_back = Key(p, KEY_SEASON);
    // The season lines are matched by calendar year, not by seasons back, so the key is turned
    // into a year here.
    long long year = static_cast<long long>(Get_Template_Current_Year()) - seasons_back;
    // A team page names a leader in every row: the whole league is read once a page for each.
    Kept_Leader* kept = Page_Offense_Leader(stat, team, seasons_back, year);
    if (kept && kept->known) {
        *v = kept->name;
        return true;
    }
    // Reached when no page memo is open or when this leader is asked for the first time. The
    // search does not touch the memo, so the entry pointer still holds afterwards.
    Find_Team_Offense_Leader(stat, team, seasons_back, year, v);
    if (kept) {
        kept->name = *v;
        kept->known = true;
    }
    return true;
}

void Find_Team_Offense_Leader(int stat, int team, int seasons_back, long long year, std::string* v) {
    // The column tells which positions are worth reading. A code without a column gives 0, the
    // Games column, and then players of all positions are read.
    int column = Get_Stat_Column(0, stat);
    // Starting at 0 with a strict comparison means that a leader needs a figure above zero, and
    // that of equal figures the first one found stays: the lower team number, then the lower slot.
    int best = 0;
    TNUM best_team = NO_TEAM;
    INDEX best_slot = NO_PLAYER;
    // The hall of fame's members keep their season lines (a retired leader is still named),
    // in the order of their votes, so its whole roster is read.
    for (int t = 0; t <= HALL_OF_FAME_TEAM; ++t) {
        TNUM nTeam = static_cast<TNUM>(t);
        // For the clubs, just the first slots up to the size of the offense are read; the inner
        // loop also stops at the roster size.
        int unit = t == HALL_OF_FAME_TEAM ? PLAYERS_PER_TEAM : Count_Unit_Players(nTeam, UNIT_OFFENSE);
        for (int s = 0; s < unit && s < PLAYERS_PER_TEAM; ++s) {
            INDEX nSlot = static_cast<INDEX>(s);
            if (!Is_Valid_Player(nTeam, nSlot) ||
                !Position_Shows_Stat_Column(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION), column))
                continue;
            // A row of every team's leader reads every line of every player: the links
            // are read in one go.
            int lines[MAX_PLAYER_SEASON_LINES];
            Get_Player_Season_Lines(nTeam, nSlot, lines);
            for (int n = MAX_PLAYER_SEASON_LINES - 1; n >= 0; --n) {
                int line = lines[n];
                // An entry of -1 is an empty link. The team compared is the one on the season
                // line, not the player's present team, so a player who has moved still counts for
                // his old club.
                if (line == -1 || Get_Season_Line_Year(line) != year || Get_Season_Line_Team(line) != team)
                    continue;
                int value = Get_Season_Line_Stat(line, stat);
                if (value > best) {
                    best = value;
                    best_team = nTeam;
                    best_slot = nSlot;
                }
            }
        }
    }
    // No player was found: for a past season the text says Retired, for the current one No leader.
    if (best_slot == NO_PLAYER) {
        *v = seasons_back != 0 ? "Retired" : "No leader";
        return;
    }
    char name[FULL_NAME_SIZE] = "";
    Get_Player_Full_Name(best_team, best_slot, name);
    *v = name;
}

// ---- schedule and playoffs ----

bool Var_Count(const TEMPLATE_PARAMS& p, std::string* v) {
    // Weeks count from 0 in the keys and from 1 on the page, so week 0 shows as 1.
    Append_Printf(v, "%lld", Key(p, KEY_WEEK) + 1LL);
    return true;
}

bool Var_At(const TEMPLATE_PARAMS& p, std::string* v) {
    int week = Key(p, KEY_WEEK);
    // A negative opponent in the schedule marks an away game. Weeks above 21 are not looked up and
    // count as not away.
    bool away = week <= 21 && Get_Team_Schedule_Stat(Key(p, KEY_TEAM), week, SCHEDULE_OPPONENT) < 0;
    *v = away ? "at" : "  ";
    return true;
}

// The team's game record of the week and the other team in it.
const GAME_STRUCTURE* Week_Game(const TEMPLATE_PARAMS& p, int* opponent) {
    int team = Key(p, KEY_TEAM);
    const GAME_STRUCTURE* game = Find_Team_Game_In_Week(Key(p, KEY_WEEK), team);
    if (game != nullptr && opponent != nullptr)
        *opponent = game->visitor == team ? game->home : game->visitor;
    return game;
}

bool Var_Opponent_Name(const TEMPLATE_PARAMS& p, std::string* v) {
    int opponent = 0;
    // Without a game the value stays empty and the result is still true, so the tag vanishes from
    // the page instead of showing its bare name.
    if (Week_Game(p, &opponent) != nullptr) {
        char name[TEXT_BUFFER_SIZE] = "";
        Get_Team_Full_Name(opponent, name);
        *v = name;
    }
    return true;
}

bool Var_Opponent_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    int opponent = 0;
    if (Week_Game(p, &opponent) != nullptr && opponent != ERASED_TEAM)  // a club erased since has no page
        *v = Get_Team_Ref_Link(opponent, -1, Key(p, KEY_TYPE));
    return true;
}

bool Var_Game_Result(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = Week_Game(p, nullptr);
    if (game == nullptr)
        return true;
    // The result is told from the side of the team in the tag: a home team that won 21-17 gets W,
    // and the same game read for the visitor gives L.
    int team = Key(p, KEY_TEAM);
    int winner = -1;
    if (game->score[0] > game->score[1])
        winner = game->visitor;
    else if (game->score[1] > game->score[0])
        winner = game->home;
    else if (!Is_Game_Over(game))
        winner = game->home;
    if (winner == -1)
        *v = "T";
    else
        *v = winner == team ? "W" : "L";
    return true;
}

bool Var_Game_Score(const TEMPLATE_PARAMS& p, std::string* v) {
    const GAME_STRUCTURE* game = Week_Game(p, nullptr);
    if (game == nullptr)
        return true;
    // The team's own points come first whichever side it played on: for the home team of a 14-20
    // game the text is 20-14.
    int own = game->visitor == Key(p, KEY_TEAM) ? 0 : 1;
    Append_Printf(v, "%d-%d", game->score[own], game->score[1 - own]);
    return true;
}

// The name of playoff round week - B, or null outside the four rounds.
const char* Playoff_Round_Name(int week) {
    // The round counts from the first playoff week: if that is week 17, week 19 is round 2,
    // Championship Games. The subtraction is 64 bits wide because the week is a template's number.
    long long round = static_cast<long long>(week) - Get_First_Playoff_Week();
    static const char* const NAMES[4] = {"Wildcard Games", "Divisional Playoff", "Championship Games", "Super Bowl"};
    return round >= 0 && round < 4 ? NAMES[round] : nullptr;
}

bool Var_Is_Playoff(const TEMPLATE_PARAMS& p, std::string* v) {
    int week = Key(p, KEY_WEEK);
    if (week < Get_First_Playoff_Week()) {
        *v = "Regular Games";
        return true;
    }
    const char* name = Playoff_Round_Name(week);
    // A week after the fourth round has no name, and the tag's bare name is left on the page.
    if (name == nullptr)
        return false;
    *v = name;
    return true;
}

bool Var_Playoff_Game_Name(const TEMPLATE_PARAMS& p, std::string* v) {
    const char* name = Playoff_Round_Name(Key(p, KEY_WEEK));
    // Here regular season weeks leave the bare name too, while Var_Is_Playoff gives them a text of
    // their own.
    if (name == nullptr)
        return false;
    *v = name;
    return true;
}

// A conference final (slot 24 or 26) or the final (28) of a season before this one, as its
// clubs' yearly finishes keep it: NO_TEAM for a side no club's finish names (a club erased
// since), and whether the season had that game. A season before is over: every game of its
// bracket was played, so what the clubs left cannot show, the league's make-up tells.
struct Past_Playoff_Game {
    int winner = NO_TEAM;
    int loser = NO_TEAM;
    bool played = false;
};

// Rebuilds one pairing of a past season from what the clubs' yearly finishes still say. The two
// conference finals are read for any slot, because the answer for the final depends on them as
// well.
Past_Playoff_Game Find_Past_Playoff_Game(int slot, int season) {
    int years_ago = Get_Season_Number() - season;
    auto find = [years_ago](int kind, bool winner) {
        int team = Find_Team_With_Yearly_Int(kind, winner, years_ago);
        // Any negative answer becomes NO_TEAM, so the tests below need to compare with one value.
        return team < 0 ? NO_TEAM : team;
    };
    const int conference_finals[2] = {FIND_CONFERENCE_0_FINALIST, FIND_CONFERENCE_1_FINALIST};
    int finalist[2], beaten[2];
    for (int conference = 0; conference < 2; ++conference) {
        // The winner of a conference final is that conference's finalist, and the loser is the
        // club it beat.
        finalist[conference] = find(conference_finals[conference], true);
        beaten[conference] = find(conference_finals[conference], false);
    }
    int champion = find(FIND_CHAMPION, true), final_loser = find(FIND_CHAMPION, false);
    bool had_clubs[2] = {false, false};
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        int conference = Get_Team_Conference(team);
        // The conference is a club's present one and the season a past one. The range check guards
        // the two-element array.
        if (conference >= 0 && conference <= 1)
            had_clubs[conference] = had_clubs[conference] || Team_Played_Season(team, season);
    }
    // A conference held its final when its loser is known, or its finalist won a game before
    // the final (a conference of one playoff club sends it on directly); with neither left,
    // when it had clubs that season and seeds more than one.
    auto conference_final = [&](int conference) {
        int team = finalist[conference];
        if (beaten[conference] != NO_TEAM)
            return true;
        // A champion's count includes the final itself, so one win is taken off. A champion with
        // one playoff win gives 0 and had no conference final; one with three gives 2 and had one.
        if (team != NO_TEAM)
            return Get_Team_Yearly_Char(team, season, YEARLY_PLAYOFF_WINS) - (team == champion ? 1 : 0) > 0;
        return had_clubs[conference] && Get_League_Playoff_Teams(conference) > 1;
    };
    if (slot == 24 || slot == 26) {
        int conference = slot == 24 ? 0 : 1;
        return {finalist[conference], beaten[conference], conference_final(conference)};
    }
    // Any other slot returns the default: no clubs and not played.
    if (slot != 28)
        return {};
    // A champion is proof enough that the final was played, even when the loser is no longer
    // known.
    if (champion != NO_TEAM)
        return {champion, final_loser, true};
    // No champion left: he was erased, or the season had no final. Two conference champions
    // (finish 7 in both conferences) played none; else a final was played when the league has
    // one and each conference had a club to send to it.
    if ((finalist[0] != NO_TEAM && finalist[1] != NO_TEAM) || Get_Champion_Slot() != CHAMPION_SLOT)
        return {};
    // Each conference must have supplied someone, either a finalist still known or clubs that
    // played that season.
    bool played = true;
    for (int conference = 0; conference < 2; ++conference)
        played = played && (finalist[conference] != NO_TEAM || had_clubs[conference]);
    return {NO_TEAM, final_loser, played};
}

bool Var_Playoff_Game(const TEMPLATE_PARAMS& p, std::string* v) {
    int slot = Key(p, KEY_GAME);
    int seasons_back = Key(p, KEY_SEASON);
    int first = NO_TEAM, second = NO_TEAM;
    std::string first_score, second_score;
    bool first_won;
    // Past seasons come from the clubs' finishes, which give a winner and a loser but no points.
    // The current season comes from the playoff bracket with its scores.
    if (seasons_back != 0) {
        // Slots below 24 belong to pairings that Find_Past_Playoff_Game does not cover.
        if (slot < 24) {
            *v = "Result not available";
            return true;
        }
        Past_Playoff_Game game = Find_Past_Playoff_Game(slot, Get_Template_Season(seasons_back));
        if (!game.played) {
            *v = "Not played yet";
            return true;
        }
        // A side no club's finish names was erased since: shown without a name.
        first = game.winner == NO_TEAM ? ERASED_TEAM : game.winner;
        second = game.loser == NO_TEAM ? ERASED_TEAM : game.loser;
        first_score = "W";
        second_score = "L";
        first_won = true;  // the first team is the winner of the pairing
    } else {
        // A pairing is two neighbouring slots, so slot 24 plays slot 25. The test keeps the
        // largest int from overflowing.
        int next = slot < INT32_MAX ? slot + 1 : slot;
        first = Get_Playoff_Team(slot);  // logs a slot outside the bracket
        second = Get_Playoff_Team(next);
        // Slots come from the template, so the range is checked before a score is read; a slot
        // outside the bracket counts as 0 points.
        auto score = [](int k) { return k >= 0 && k < NUMBER_OF_PLAYOFF_SLOTS ? Get_Playoff_Score(k) : 0; };
        int a = score(slot);
        int b = score(next);
        // Two zero scores are taken as a game that has not been played.
        if (a == 0 && b == 0) {
            *v = "Not played yet";
            return true;
        }
        Append_Printf(&first_score, "%d", a);
        Append_Printf(&second_score, "%d", b);
        first_won = a > b;
    }
    if (first < 0 || second < 0) {
        *v = "Not played yet";
        return true;
    }
    // Writes one side of the pairing: the link, the escaped name and the score. The entry is
    // marked as markup, so nothing escapes the name later.
    auto part = [](int team, const std::string& score) {
        char name[TEXT_BUFFER_SIZE] = "";
        Get_Team_Full_Name(team, name);
        if (team == ERASED_TEAM)
            return Html_Text(name) + " " + score;  // a club erased since the final has no page
        return Get_Team_Ref_Link(team, -1, 0) + Html_Text(name) + "</a> " + score;
    };
    // The winner's half is the one set in bold: first for a past season, and by the scores for the
    // current one.
    if (first_won)
        *v = "<b>" + part(first, first_score) + ", </b>" + part(second, second_score);
    else
        *v = part(first, first_score) + ", <b>" + part(second, second_score) + "</b>";
    return true;
}

bool Var_Playoff_Star(const TEMPLATE_PARAMS& p, std::string* v) {
    int team = Key(p, KEY_TEAM);
    int seasons_back = Key(p, KEY_SEASON);
    int outcome = 0;
    if (seasons_back != 0) {
        // In the offseason week one more season is taken off: with season index 10 and key 1,
        // season 8 is read instead of 9.
        long long season = static_cast<long long>(Get_Template_Season(seasons_back)) -
                           (Get_Week_Index() == OFFSEASON_WEEK ? 1 : 0);
        outcome = Get_Team_Yearly_Int(team, Clamp_Template_Int(season), YEARLY_OUTCOME);
    } else {
        // A club the final standings do not list was added since: it played no part.
        if (Get_Week_Index() < Get_First_Playoff_Week() || !Is_Active_Team(team) || Find_Team_Division_Standing(team) < 0)
            return true;
        // Reached from the first playoff week on, for a club that is active and listed in its
        // division's standings. Other clubs have returned above with an empty value.
        outcome = Get_Team_Season_Outcome(team);
    }
    // An outcome of 4 or more earns the star; 3 and below leave the value empty.
    if (outcome > 3)
        *v = "*";
    return true;
}

bool Var_League_Leaders_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    int season = Key(p, KEY_SEASON);
    // TYPE 1 gives -1 and -2 the opposite meaning. They are swapped here so that below -2 is the
    // by-season page and -1 the page without a suffix.
    if (Key(p, KEY_TYPE) == 1 && (season == -1 || season == -2))
        season = season == -1 ? -2 : -1;
    *v = "<a href=\"" + Get_League_Part_Name(Key(p, KEY_LEAGUE)) + " Leaders";
    // Any other key counts seasons back and puts a year in the page name: in 2020, key 2 links to
    // the 2018 page.
    if (season == -2)
        *v += " By Season";
    else if (season != -1)
        Append_Printf(v, " %lld", static_cast<long long>(Get_Template_Current_Year()) - season);
    *v += ".htm\">";
    return true;
}

bool Var_Most_Recent_Leaders_Ref(const TEMPLATE_PARAMS& p, std::string* v) {
    int type = Key(p, KEY_TYPE);
    // TYPE tells where the linking page lies: 0 above the leaders folder, 1 in a folder beside it,
    // anything else in the leaders folder itself.
    const char* folder = type == 0 ? "leagueleaders\\" : type == 1 ? "..\\leagueleaders\\" : "";
    Append_Printf(v, "<a href=\"%sNFL Leaders %d.htm\">", folder, Get_Template_Current_Year());
    return true;
}

bool Var_Time_Leader_Category(const TEMPLATE_PARAMS& p, std::string* v) {
    int season = Key(p, KEY_SEASON);
    // The same swap of -1 and -2 for TYPE 1 as in Var_League_Leaders_Ref; the two must agree, or a
    // heading would not fit its link. Ordinary seasons give an empty text.
    int all_time = Key(p, KEY_TYPE) == 1 ? -2 : -1;
    if (season == all_time)
        *v = "All Time";
    else if (season == -1 || season == -2)
        *v = "Best Season";
    return true;
}

// The option's value is the club's page name, with the year added for a season page as
// Get_Team_Ref_Link does, while the visible text is the full name. Clubs with equal names thus
// still lead to different pages.
void Team_Options(std::string* v, bool with_year) {
    int teams = Get_Number_Of_Teams();
    for (int t = 0; t < teams; ++t) {
        char name[TEXT_BUFFER_SIZE] = "";
        Get_Team_Full_Name(t, name);
        *v += "<option value=\"" + Html_Text(Get_Team_Page_Name(t));
        if (with_year)
            Append_Printf(v, " %d", Get_Template_Current_Year());
        *v += "\">" + Html_Text(name) + "</option>\n";
    }
}

bool Var_Select(const TEMPLATE_PARAMS& p, std::string* v) {
    // Indexed by TYPE and completing the tag left open just below. Entry 0 is null and is not
    // reached, since types outside 1 to 9 return before the array is read.
    static const char* const NAME_PARTS[10] = {
        nullptr,
        "name=\"week\">\n",
        "name=\"season_year\">\n",
        "name=\"leaders_year\">\n",
        "name=\"alltime_team\">\n",
        "name=\"season_team\">\n",
        "name=\"leaders\">\n",
        "name=\"player_pos\">\n",
        "name=\"player_name\">\n",
        "name=\"player_team\">\n"};
    int type = Key(p, KEY_TYPE);
    *v = "<select onChange='OnChange(this)' ";
    if (type < 1 || type > 9) {
        *v += "</select>\n";
        return true;
    }
    *v += NAME_PARTS[type];
    *v += "<option value=\"-100\" selected></option>";
    int year = Get_Template_Current_Year();
    int season_index = Get_Season_Number();
    switch (type) {
    case 1: {
        // Weeks are listed up to the week index, at most 21. The last one listed carries the value
        // -1 instead of its number: with week index 5, weeks 1 to 4 keep their numbers and week 5
        // gets -1.
        int n = Get_Week_Index() + 1;
        if (n > 22)
            n = 22;
        for (int w = 1; w <= n - 1; ++w) {
            if (w == n - 1)
                Append_Printf(v, "<option value=\"-1\">Week %d</option>\n", w);
            else
                Append_Printf(v, "<option value=\"%d\">Week %d</option>\n", w, w);
        }
        break;
    }
    case 2:
        // The current season has the value -1 and earlier ones their year: in 2020 with season
        // index 2 the values are -1, 2019 and 2018.
        Append_Printf(v, "<option value=\"-1\">\n%d</option>\n", year);
        for (int l = 1; l <= season_index; ++l)
            Append_Printf(v, "<option value=\"%d\">%d</option>\n", year - l, year - l);
        break;
    case 3:
        // Unlike the season list above, the current year keeps its own number as value.
        for (int i = 0; i <= season_index; ++i)
            Append_Printf(v, "<option value=\"%d\" >%d</option>\n", year - i, year - i);
        break;
    case 4:
    case 9:
        Team_Options(v, false);
        break;
    case 5:
        Team_Options(v, true);
        break;
    case 6: {
        *v += "<option value=\"2\">NFL</option>\n";
        // The combined entry written before this has value 2, the number that Var_League and
        // Get_League_Part_Name treat as both leagues.
        int leagues = Get_Number_Of_Leagues();
        for (int l = 0; l < leagues; ++l) {
            char name[TEXT_BUFFER_SIZE] = "";
            Get_League_Name(l, name);
            // The escaped name is a temporary that lives until the call has finished, which is
            // long enough for the formatting to read it.
            Append_Printf(v, "<option value=\"%d\">%s</option>\n", l, Html_Text(name).c_str());
        }
        break;
    }
    case 7:
        *v += "<option value=\"0\">Quarterbacks</option>\n"
              "<option value=\"1\">Running Backs</option>\n"
              "<option value=\"2\">Wide Receivers</option>\n"
              "<option value=\"3\">Tight Ends</option>\n"
              "<option value=\"4\">Offensive Line</option>\n"
              "<option value=\"5\">Defensive Line</option>\n"
              "<option value=\"6\">Kickers</option>\n"
              "<option value=\"7\">Punters</option>\n";
        break;
    case 8:
        for (char c = 'A'; c <= 'Z'; ++c)
            Append_Printf(v, "<option value=\"%c\">\n%c</option>\n", c, c);
        break;
    }
    *v += "</select>\n";
    return true;
}

// A variable writes either text, escaped here as it goes into the page, or markup
// (links, images, table cells, option lists) that escapes the texts inside it itself.
enum Variable_Value { TEXT, MARKUP };

// An entry without a third field is TEXT and gets escaped. A handler that writes tags must be
// marked MARKUP, or its tags would show up as plain text, and it must then escape the names it
// inserts.
struct Variable_Entry {
    const char* name;
    Template_Variable expand;
    Variable_Value value = TEXT;
};

// Names match whole and with their case, so PlayoffGame and PlayoffGameName do not get in each
// other's way and the order of the entries does not matter to them.
const Variable_Entry VARIABLES[] = {
    {"LinkToCSS", Var_Link_To_CSS, MARKUP},
    {"Year", Var_Year},
    {"Date", Var_Date},
    {"BrixoName", Var_Brixo_Name},
    {"League", Var_League},
    {"Division", Var_Division},
    {"TeamFullName", Var_Team_Full_Name},
    {"TeamCityName", Var_Team_City_Name},
    {"TeamName", Var_Team_Name},
    {"TeamWins", Var_Team_Wins},
    {"TeamLosses", Var_Team_Losses},
    {"TeamTies", Var_Team_Ties},
    {"TeamPointsFor", Var_Team_Points_For},
    {"TeamPointsAgainst", Var_Team_Points_Against},
    {"TeamOffenseLeader", Var_Team_Offense_Leader},
    {"PlayoffGame", Var_Playoff_Game, MARKUP},
    {"Game", Var_Game, MARKUP},
    {"isPlayoff", Var_Is_Playoff},
    {"PlayoffStar", Var_Playoff_Star},
    {"PlayoffGameName", Var_Playoff_Game_Name},
    {"TeamRef", Var_Team_Ref, MARKUP},
    {"OpponentRef", Var_Opponent_Ref, MARKUP},
    {"PlayerRef", Var_Player_Ref, MARKUP},
    {"LeagueLeadersRef", Var_League_Leaders_Ref, MARKUP},
    {"LeaderRef", Var_Leader_Ref, MARKUP},
    {"LeaderTeamRef", Var_Leader_Team_Ref, MARKUP},
    {"PlayerTeamRef", Var_Player_Team_Ref, MARKUP},
    {"MostRecentLeadersRef", Var_Most_Recent_Leaders_Ref, MARKUP},
    {"GameLeaderRef", Var_Game_Leader_Ref, MARKUP},
    {"ScheduleLeaderRef", Var_Schedule_Leader_Ref, MARKUP},
    {"GameDetailRef", Var_Game_Detail_Ref, MARKUP},
    {"GameTeamRef", Var_Game_Team_Ref, MARKUP},
    {"TeamRecord", Var_Team_Record},
    {"TeamPointsForRank", Var_Team_Points_For_Rank},
    {"TeamPointsAgainstRank", Var_Team_Points_Against_Rank},
    {"OverallTeams", Var_Overall_Teams},
    {"Count", Var_Count},
    {"at", Var_At},
    {"OpponentName", Var_Opponent_Name},
    {"GameResult", Var_Game_Result},
    {"GameScore", Var_Game_Score},
    {"TeamOffense", Var_Team_Offense},
    {"TeamDefense", Var_Team_Defense},
    {"TeamOffenseRank", Var_Team_Offense_Rank},
    {"TeamDefenseRank", Var_Team_Defense_Rank},
    {"PlayerName", Var_Player_Name},
    {"PlayerStat", Var_Player_Stat, MARKUP},
    {"LeaderName", Var_Leader_Name},
    {"LeaderTeam", Var_Leader_Team},
    {"LeaderStat", Var_Leader_Stat},
    {"LeaderStatYear", Var_Leader_Stat_Year},
    {"GameLeaderName", Var_Game_Leader_Name},
    {"GameLeaderStat", Var_Game_Leader_Stat},
    {"GameTeam", Var_Game_Team},
    {"GameTeamLogo", Var_Game_Team_Logo, MARKUP},
    {"GamePoints", Var_Game_Points},
    {"QuarterBegin", Var_Quarter_Begin},
    {"PlayTime", Var_Play_Time},
    {"PlayOffensiveTeam", Var_Play_Offensive_Team},
    {"PlayDown", Var_Play_Down},
    {"PlayYardline", Var_Play_Yardline},
    {"PlayOffensivePlay", Var_Play_Offensive_Play},
    {"PlayDefensivePlay", Var_Play_Defensive_Play},
    {"PlayResult", Var_Play_Result},
    {"PlayTD", Var_Play_TD, MARKUP},
    {"PlayInjury", Var_Play_Injury, MARKUP},
    {"ScheduleLeaderName", Var_Schedule_Leader_Name},
    {"ScheduleLeaderStat", Var_Schedule_Leader_Stat},
    {"PlayerVitalStat", Var_Player_Vital_Stat},
    {"PlayerCollege", Var_Player_College},
    {"PlayerTeam", Var_Player_Team},
    {"SeasonYear", Var_Season_Year},
    {"TableStatCaption", Var_Table_Stat_Caption, MARKUP},
    {"Select", Var_Select, MARKUP},
    {"TeamLogo", Var_Team_Logo, MARKUP},
    {"PositionName", Var_Position_Name},
    {"TimeLeaderCategory", Var_Time_Leader_Category},
};
// Adding or removing a variable means changing this number too, which catches an entry dropped by
// accident.
static_assert(sizeof VARIABLES / sizeof VARIABLES[0] == 77);
}  // namespace

// Adds to the end of the text and keeps what is there. Short results go through a buffer on the
// stack; longer ones are measured by the first pass and formatted again.
void Append_Printf(std::string* text, const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0)
        return;
    // The count leaves out the closing null, so 511 characters still fit in the buffer and 512 do
    // not.
    if (static_cast<size_t>(n) < sizeof buffer) {
        text->append(buffer, static_cast<size_t>(n));
        return;
    }
    // The extra byte is for the null that vsnprintf writes; it is taken off again before the text
    // is added.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    // The first pass has used up the argument list, so it has to be started anew.
    va_start(args, format);
    std::vsnprintf(big.data(), big.size(), format, args);
    va_end(args);
    big.pop_back();
    text->append(big);
}

int Clamp_Template_Int(long long value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

int Get_Template_Current_Year() {
    // Season index 0 is the start year: a league begun in 2000 is in 2003 at index 3.
    return Clamp_Template_Int(static_cast<long long>(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR)) + Get_Season_Number());
}

int Get_Template_Season(int seasons_back) {
    return Clamp_Template_Int(static_cast<long long>(Get_Season_Number()) - seasons_back);
}

const char* Get_Template_Up(int type) {
    return type == 1 ? "..\\" : ".\\";
}

// The link is left open: the caller adds the visible text and the closing tag, as the part
// function of Var_Playoff_Game does. The page name is escaped here.
std::string Get_Team_Ref_Link(int team, int season, int type) {
    std::string name = Html_Text(Get_Team_Page_Name(team));
    std::string link = std::string("<a href=\"") + Get_Template_Up(type) + "\\";
    if (season == -1) {
        link += "teams\\" + name + ".htm\">";
    } else {
        link += "TeamsDetail\\" + name;
        Append_Printf(&link, " %d.htm\">", Get_Template_Current_Year());
    }
    return link;
}

namespace {
// What the open page memos keep. The logos by team; a team outside the block reads its name
// again each time (reading it logs), and its file is memoed by that name.
struct Page_Memo {
    // Counts the memos open at the moment. While it is 0, nothing below is read or added to.
    int depth = 0;
    bool known[TOTAL_NUMBER_OF_TEAMS] = {};
    std::string image[TOTAL_NUMBER_OF_TEAMS];
    // The transparent comparison lets a name be looked up as a string_view without making a string
    // first.
    std::map<std::string, std::string, std::less<>> by_name;
    // The team offense leaders found during the open page memos, by stat, team, seasons back
    // and year. A page writes no season line, roster or position, which is all a leader reads.
    std::map<std::tuple<int, int, int, long long>, Kept_Leader> leaders;
    // Every club's page name, read once a page (a page links to clubs in every row).
    std::vector<std::string> team_pages;
};
Page_Memo page_memo;

// Returns null when no memo is open. Otherwise a missing entry is created with its flag unset, and
// the pointer holds until the next outermost memo clears the map, since a std::map does not move
// its entries.
Kept_Leader* Page_Offense_Leader(int stat, int team, int seasons_back, long long year) {
    if (page_memo.depth == 0)
        return nullptr;
    return &page_memo.leaders[std::make_tuple(stat, team, seasons_back, year)];
}

std::string Logo_Image(const char* file) {
    // The image path goes one folder up from the page, and the file name is escaped because it
    // ends up inside an attribute.
    return std::string("<img src=\"..\\") + Html_Text(file) + "\" border=\"0\">";
}

std::string Look_Up_Team_Logo_Image(int team) {
    char file[TEAM_LOGO_PATH_SIZE] = "";
    Get_Team_Logo_File(file, team, LOGO_FOR_PAGES);
    return Logo_Image(file);
}
}  // namespace

Template_Page_Memo::Template_Page_Memo() {
    // Just the outermost memo clears what was kept: depth 0 to 1 starts afresh, while a memo
    // opened inside another shares its contents. The old image texts may stay, as their flags are
    // cleared.
    if (page_memo.depth++ == 0) {
        for (bool& known : page_memo.known)
            known = false;
        page_memo.by_name.clear();
        page_memo.leaders.clear();
        page_memo.team_pages.clear();
    }
}

Template_Page_Memo::~Template_Page_Memo() {
    // Nothing is freed here. What was kept goes unread at depth 0 and is cleared when the next
    // outermost memo opens.
    --page_memo.depth;
}

std::string Get_Team_Logo_Image(int team) {
    if (page_memo.depth == 0)
        return Look_Up_Team_Logo_Image(team);
    // Such a number cannot index the arrays, so the logo's name is the key: several numbers that
    // give the same name share one file search.
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS) {
        char name[TEAM_LOGO_NAME_SIZE] = "";
        Get_Team_Logo_Name(name, team);
        auto known = page_memo.by_name.find(std::string_view(name));
        if (known == page_memo.by_name.end()) {
            char file[TEAM_LOGO_PATH_SIZE] = "";
            Find_Logo_File(file, name, LOGO_FOR_PAGES);
            // The iterator of the new entry is taken over, so found and new names leave through
            // the same return.
            known = page_memo.by_name.emplace(name, Logo_Image(file)).first;
        }
        return known->second;
    }
    // The first request in a page looks the logo up, and later ones copy the text already kept.
    if (!page_memo.known[team]) {
        page_memo.image[team] = Look_Up_Team_Logo_Image(team);
        page_memo.known[team] = true;
    }
    return page_memo.image[team];
}

namespace {
std::string Safe_Team_Name(int team) {
    char name[TEXT_BUFFER_SIZE] = "";
    Get_Team_Full_Name(team, name);
    return Make_Html_Name_Safe(name);
}

// A page name as the game's file look-up compares it: without regard to letter case.
std::string File_Key(std::string name) {
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Gives each club a page name that differs from all others even when case is ignored. The result
// depends on the names and the order of the clubs alone, so links built at different times agree
// as long as neither changes.
std::vector<std::string> Team_Page_Names() {
    int teams = Get_Number_Of_Teams();
    std::vector<std::string> names;
    // Every club's own name stays taken, so that no number given makes a page name another
    // club reads already.
    std::set<std::string> taken;
    for (int team = 0; team < teams; ++team) {
        names.push_back(Safe_Team_Name(team));
        taken.insert(File_Key(names.back()));
    }
    std::set<std::string> kept;
    for (std::string& name : names) {
        // The first club with a name keeps it, and later ones get a number. With clubs Rovers,
        // Rovers and Rovers (2), the second becomes Rovers (3), because the third club's own name
        // was set aside in the first pass.
        if (kept.insert(File_Key(name)).second)
            continue;
        for (int n = 2;; ++n) {
            std::string numbered = name + " (" + std::to_string(n) + ")";
            // The insert both tests and reserves the name, so two renamed clubs cannot end up with
            // the same number.
            if (taken.insert(File_Key(numbered)).second) {
                name = numbered;
                break;
            }
        }
    }
    return names;
}
}  // namespace

std::string Get_Team_Page_Name(int team) {
    int teams = Get_Number_Of_Teams();
    // A number outside the league's clubs, such as that of an erased club, gets its plain name
    // without the check for doubles.
    if (team < 0 || team >= teams)
        return Safe_Team_Name(team);
    // Without a memo the names of all clubs are built for this one answer, since a number in a
    // name depends on the other clubs.
    if (page_memo.depth == 0)
        return Team_Page_Names()[static_cast<size_t>(team)];
    // A different size means that the names were not read yet for this page or that the number of
    // clubs has changed.
    if (page_memo.team_pages.size() != static_cast<size_t>(teams))
        page_memo.team_pages = Team_Page_Names();
    return page_memo.team_pages[static_cast<size_t>(team)];
}

std::string Get_League_Part_Name(int league) {
    if (league == 2)
        return "NFL";
    char name[TEXT_BUFFER_SIZE] = "";
    Get_League_Name(league, name);  // logs a league outside 0..1
    // Characters that do not suit a file name are replaced first, and what remains is escaped
    // because it goes into a link. An ampersand, for one, passes the first step and needs the
    // second.
    return Html_Text(Make_Html_Name_Safe(name));
}

// On false the team and slot are left unset. True says that the numbers are in range, not that the
// slot holds a player.
bool Get_Template_Player(const TEMPLATE_PARAMS& params, TNUM* team, INDEX* slot) {
    int t = Get_Tag_Parameter(params, KEY_TEAM);
    int s = Get_Tag_Parameter(params, KEY_PLAYER);
    if (t < 0 || t >= TOTAL_NUMBER_OF_TEAMS || s < 0 || s >= PLAYERS_PER_TEAM)
        return false;
    *team = static_cast<TNUM>(t);
    *slot = static_cast<INDEX>(s);
    return true;
}

namespace {
// The names looked up in a table made once (the first entry of a name wins, as the walk
// down the list did): a page expands a variable in every cell of every row, and comparing
// each with the names one by one was a fifth of a page's time.
const Variable_Entry* Find_Variable(std::string_view name) {
    // The keys point into the name literals of VARIABLES, which last as long as the program, so no
    // names are copied.
    static const std::unordered_map<std::string_view, const Variable_Entry*> by_name = [] {
        std::unordered_map<std::string_view, const Variable_Entry*> names;
        for (const Variable_Entry& entry : VARIABLES)
            names.emplace(entry.name, &entry);
        return names;
    }();
    auto found = by_name.find(name);
    return found == by_name.end() ? nullptr : found->second;
}
}  // namespace

void Expand_Template_Variable(std::string* tag) {
    Strip_Template_Tag(tag, TAG_VARIABLE);
    TEMPLATE_PARAMS params;
    Parse_Tag_Parameters(tag, &params);
    // A separate string is needed: the name passed along is a view of the tag, which must not
    // change while it is read.
    std::string value;
    if (Write_Template_Variable(Find_Template_Variable(*tag), *tag, params, &value))
        *tag = std::move(value);
}

const Template_Variable_Ref* Find_Template_Variable(std::string_view name) {
    // The entry type stays private to this file, and callers get an opaque pointer that
    // Write_Template_Variable casts back. It points into a fixed table and can be kept for use in
    // many rows.
    return reinterpret_cast<const Template_Variable_Ref*>(Find_Variable(name));
}

bool Write_Template_Variable(const Template_Variable_Ref* variable, std::string_view name,
                             const TEMPLATE_PARAMS& params, std::string* out) {
    // The name is written in place of a value, so an unknown variable stays visible on the page.
    // The caller learns of it from the result.
    if (variable == nullptr) {
        out->append(name);
        return false;
    }
    const Variable_Entry& entry = *reinterpret_cast<const Variable_Entry*>(variable);
    // One value buffer for every variable of a page: a variable never expands another.
    static std::string value;
    // Clearing is needed because handlers may add to the value instead of assigning it, and the
    // last variable's text is still in the buffer.
    value.clear();
    // Whatever a failing handler had written is dropped, and the bare name goes out instead.
    if (!entry.expand(params, &value)) {
        out->append(name);
        return false;
    }
    if (entry.value == MARKUP)
        out->append(value);
    else
        Append_Html_Text(out, value);
    return true;
}

void Set_Template_Design_File(const char* name) {
    // The name is copied, and null becomes an empty name.
    design_file = name != nullptr ? name : "";
}

const char* Get_Template_Design_File() {
    // The pointer is good until the next Set_Template_Design_File.
    return design_file.c_str();
}

void Set_Template_Date(int year, int month, int day) {
    pinned_year = year;
    pinned_month = month;
    pinned_day = day;
}

std::string Format_Template_Date(int year, int month, int day) {
    // Month 7, day 4 and year 2021 give July 4, 2021. A month outside 1 to 12 has no name, and the
    // text then starts with the blank before the day.
    std::string text = month >= 1 && month <= 12 ? MONTH_NAMES[month - 1] : "";
    Append_Printf(&text, " %d, %d", day, year);
    return text;
}

// Makes a text fit for a file name by replacing characters one for one, so its length stays the
// same: A/B: C becomes A_B_ C. Different names can become equal this way, which Team_Page_Names
// settles for the clubs.
std::string Make_Html_Name_Safe(const std::string& name) {
    std::string safe = name;
    for (char& c : safe) {
        unsigned char u = static_cast<unsigned char>(c);
        // The unsigned value keeps bytes above 127 from counting as control characters, so
        // accented letters stay. A null byte is caught by the first test, before strchr could
        // match it with the end of the list.
        if (u < 32 || u == 127 || std::strchr("/\\\"#?%:*<>|", c) != nullptr)
            c = '_';
    }
    return safe;
}

