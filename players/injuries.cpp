// Injuries. The chance of a hurt on a play falls with the team's medical staff; the kind
// comes from two catalogue draws, the more severe kept only now and then (more often at a
// higher severity setting); a long injury may leave lasting damage to the ratings and
// the projected season. A suspension is served only in weeks the team plays.
#include "players/injuries.h"

#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>

#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "players/aging.h"
#include "players/predicted_stats.h"
#include "season/season_driver.h"

namespace {

constexpr int MEDICAL_LEVEL = 3;          // financial stat 3
constexpr int REPORT_SLOTS = 5;
constexpr int LAST_SCHEDULE_WEEK = 21;
constexpr int SEASON_ENDED_WEEKS = 52;
constexpr int OFFSEASON_WEEKS_TO_GAME = 19;
// Has to be changed together with the catalogue's weights: Draw_Catalogue_Code scales its draw by
// it, and a wrong total would make some codes too likely or out of reach.
constexpr int CATALOGUE_DRAW_TOTAL = 586;  // the sum of the squared weights

// A whole percent from 0 up, so a test for less than 50 holds half of the time.
int Percent_Draw() {
    return static_cast<int>(Get_Random_Real() * 100.0);
}

int Vital(TNUM team, INDEX slot, int code) {
    return Get_Player_Vital_Stat(team, slot, code);
}

// The codes are not an unbroken range: 183 is not one of them, so a test of bounds would not do.
bool Is_Suspension_Code(int code) {
    return code == 180 || code == 181 || code == 182 || code == 184;
}

// A code's chance grows with the square of its weight: weight 3 comes up nine times as often as
// weight 1, and weight 0 never, because it doesn't raise the running sum.
int Draw_Catalogue_Code() {
    // The top draw would land one past the last sum: it counts as the last unit.
    int x = static_cast<int>(Get_Random_Real() * CATALOGUE_DRAW_TOTAL);
    if (x > CATALOGUE_DRAW_TOTAL - 1)
        x = CATALOGUE_DRAW_TOTAL - 1;
    int sum = 0;
    for (int code = 0; code < NUMBER_OF_INJURY_CODES; ++code) {
        sum += INJURY_CATALOGUE[code].weight * INJURY_CATALOGUE[code].weight;
        if (sum > x)
            return code;
    }
    return 0;
}

// Only for comparing two codes: 2 to 4 weeks gives 6 and ranks above 1 to 3 weeks with 4.
int Severity(int code) {
    return INJURY_CATALOGUE[code].min_weeks + INJURY_CATALOGUE[code].max_weeks;
}

// Takes in the teams beyond the league's own as well, so free agents also heal and age through
// Advance_All_Injuries.
template <typename Visit>
void For_Each_Player(Visit visit) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        if (t < MAX_LEAGUE_TEAMS && !Is_Active_Team(t))
            continue;
        TNUM team = static_cast<TNUM>(t);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_ID(team, slot) != 0)
                visit(team, slot);
        }
    }
}

}  // namespace

int Check_Game_Injury(TNUM nTeam, INDEX nSlot) {
    // Drawn before the test for a player already out, so each call uses up this random number
    // whatever the outcome.
    int draw = static_cast<int>(Get_Random_Real() * 1000.0);
    if (Vital(nTeam, nSlot, VITAL_WEEKS_OUT) > 0)
        return 0;
    int f = Round_Mul_Div(100 + Get_Universe_Stat(UNIVERSE_STAT_INJURY_FREQUENCY_ADJUSTMENT), 40, 100);
    int teams = Get_Number_Of_Teams();
    // The chance is in thousandths. With no adjustment f is 40; rank 16 of 32 gives l = 1000 and a
    // chance of 160000 / 4000 = 40, while rank 32 gives l = 0 and 53.
    int l = Round_Mul_Div(teams - Get_Team_Financial_Rank(nTeam, MEDICAL_LEVEL), 2000, teams);
    int chance = Round_Mul_Div(f, 4000, l + 3000);
    if (draw >= chance)
        return 0;
    Injure_Player(nTeam, nSlot);
    return 1;
}

void Injure_Player(TNUM nTeam, INDEX nSlot) {
    int code = Get_Injury_Type_Choice(nTeam, nSlot);
    int low = Get_Injury_Weeks_Bound(code, 0);
    int high = Get_Injury_Weeks_Bound(code, 1);
    // Both bounds can come up: 2 to 4 weeks is 2 plus a whole number from 0 to 2.
    int weeks = low + static_cast<int>(static_cast<double>(high - low + 1) * Get_Random_Real());
    // 0 weeks out means healthy everywhere else, so an injury lasts at least one.
    if (weeks < 1)
        weeks = 1;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY, code);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_WEEKS_OUT, weeks);
    // The weeks out serve as the percent chance of lasting damage: 10 weeks give 10 percent, and
    // most short injuries end here.
    if (Percent_Draw() >= weeks)
        return;
    // Lasting damage: up to two points of ratings lost per week out.
    float damage = static_cast<float>(Get_Random_Real()) * 2.0f * static_cast<float>(weeks);
    if (damage < 0.0f)
        damage = 0.0f;
    // Damage of 6.0 gives a cut of -60. Below 0.1 the cast makes it 0 and the projected stats stay
    // as they are.
    int cut = static_cast<int>(-10.0f * damage);
    if (cut != 0) {
        Modify_Predicted_Player_Stats(nTeam, nSlot, 3, cut, code / 60, true);
        Limit_Predicted_Stats(nTeam, nSlot);
    }
    // The same damage as a fraction: 6.0 becomes -0.06.
    Modify_Player_Ratings(nTeam, nSlot, -damage / 100.0f, false);
    Modify_Player_Ratings(nTeam, nSlot, -damage / 100.0f, true);
}

int Get_Injury_Type_Choice(TNUM nTeam, INDEX nSlot) {
    int carried = Vital(nTeam, nSlot, VITAL_INJURY);
    // A code still on the record comes back half of the time. The percent is drawn only for such a
    // player.
    if (carried != NO_INJURY && Percent_Draw() < 50)
        return carried;
    int a = Draw_Catalogue_Code();
    int b = Draw_Catalogue_Code();
    // 30 percent without an adjustment, 45 with an adjustment of 50.
    int q = Round_Mul_Div(100 + Get_Universe_Stat(UNIVERSE_STAT_INJURY_SEVERITY_ADJUSTMENT), 30, 100);
    bool severe = Percent_Draw() < q;
    // Neither code is the worse one here, so the same draw just picks between the two.
    if (Severity(a) == Severity(b))
        return severe ? a : b;
    int more = Severity(a) > Severity(b) ? a : b;
    int less = more == a ? b : a;
    return severe ? more : less;
}

// An unknown code gives 0 for both bounds, which Injure_Player then raises to one week.
int Get_Injury_Weeks_Bound(int nCode, int nWhich) {
    if (nCode < 0 || nCode >= NUMBER_OF_INJURY_CODES)
        return 0;
    return nWhich == 0 ? INJURY_CATALOGUE[nCode].min_weeks : INJURY_CATALOGUE[nCode].max_weeks;
}

// Returns 1 when there is a text. NO_INJURY is tested ahead of the range check so that it gets its
// own wording. The buffer must have room for the longest catalogue name.
int Get_Injury_String(int nCode, char* buffer) {
    if (nCode == NO_INJURY)
        std::strcpy(buffer, "NO INJURY");
    else if (nCode < 0 || nCode >= NUMBER_OF_INJURY_CODES)
        buffer[0] = '\0';
    else
        std::strcpy(buffer, INJURY_CATALOGUE[nCode].name);
    return buffer[0] != '\0' ? 1 : 0;
}

int Find_Injury_By_String(const char* text) {
    if (text == nullptr || text[0] == '\0')
        return 0;
    // Upper and lower case don't matter and the first match wins. Codes without a name are passed
    // over, and a text that isn't found is logged and answered with 0.
    for (int code = 0; code < NUMBER_OF_INJURY_CODES; ++code)
        if (INJURY_CATALOGUE[code].name[0] != '\0' && strcasecmp(INJURY_CATALOGUE[code].name, text) == 0)
            return code;
    Log_Error("Injury String Not Found: %s", text);
    return 0;
}

void Get_Injury_Text(TNUM nTeam, INDEX nSlot, char* buffer) {
    if (Vital(nTeam, nSlot, VITAL_WEEKS_OUT) == 0)
        std::strcpy(buffer, "Healthy");
    else
        Get_Injury_String(Vital(nTeam, nSlot, VITAL_INJURY), buffer);
}

int Is_Player_Injured(TNUM nTeam, INDEX nSlot) {
    // The weeks decide, not the code, so suspended players and holdouts count as injured here too.
    return Vital(nTeam, nSlot, VITAL_WEEKS_OUT) > 0 ? 1 : 0;
}

int Is_Holding_Out(TNUM nTeam, INDEX nSlot) {
    return Is_Player_Injured(nTeam, nSlot) && Vital(nTeam, nSlot, VITAL_INJURY) == INJURY_HOLDOUT ? 1 : 0;
}

int Is_Player_Suspended(TNUM nTeam, INDEX nSlot) {
    return Is_Player_Injured(nTeam, nSlot) && Is_Suspension_Code(Vital(nTeam, nSlot, VITAL_INJURY)) ? 1 : 0;
}

int Will_Miss_Next_Game(TNUM nTeam, INDEX nSlot) {
    int weeks = Vital(nTeam, nSlot, VITAL_WEEKS_OUT);
    if (weeks <= 0)
        return 0;
    int week = Get_Week_Index();
    // During the season one week out is enough to miss the next game. In the offseason it takes 19
    // weeks, and after the season's end the rest of the 52: at week 22 that is 30.
    int to_next_game = week == OFFSEASON_WEEK ? OFFSEASON_WEEKS_TO_GAME
                       : Season_Is_Over()     ? SEASON_ENDED_WEEKS - week
                                              : 1;
    return weeks >= to_next_game ? 1 : 0;
}

void Clear_Player_Injury(TNUM nTeam, INDEX nSlot) {
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY, NO_INJURY);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_WEEKS_OUT, 0);
}

void Clear_All_Suspensions() {
    For_Each_Player([](TNUM team, INDEX slot) {
        if (Is_Player_Suspended(team, slot))
            Clear_Player_Injury(team, slot);
    });
}

void Advance_All_Injuries() {
    int week = Get_Week_Index();
    For_Each_Player([week](TNUM team, INDEX slot) {
        // Counted for every player, so it has to stand before the return for healthy ones.
        Set_Player_Vital_Stat(team, slot, VITAL_WEEKS_WITH_TEAM, Vital(team, slot, VITAL_WEEKS_WITH_TEAM) + 1);
        int weeks = Vital(team, slot, VITAL_WEEKS_OUT);
        if (weeks == 0)
            return;
        // A suspension is served in games missed: not in a bye week, not after the season.
        if (Is_Player_Suspended(team, slot) &&
            (week > LAST_SCHEDULE_WEEK || Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) == 0))
            return;
        // The last week clears the code as well as the weeks, so that a healed player doesn't
        // carry the injury into Get_Injury_Type_Choice.
        if (weeks <= 1)
            Clear_Player_Injury(team, slot);
        else
            Set_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT, weeks - 1);
    });
}

void Queue_User_Injury_Report(TNUM nTeam, INDEX nSlot, int nWeeks) {
    if (!Is_Human_Team(nTeam))
        return;
    int threshold = Get_User_Preference(PREFERENCE_INJURY_REPORT_THRESHOLD);
    // A threshold of 0 turns the reports off; with 3 the first injury reported is one of 4 weeks.
    if (threshold <= 0 || nWeeks <= threshold)
        return;
    // Without a player the entry is -1, which still takes up a place because only 0 marks a free
    // one.
    int id = nSlot == NO_PLAYER ? -1 : Get_Player_ID(nTeam, nSlot);
    for (int k = 0; k < REPORT_SLOTS; ++k) {
        // When all five places are taken the player is left out of the report, but the span is
        // still stopped.
        if (Get_User_Preference(PREFERENCE_INJURY_REPORT + k) == 0) {
            Set_User_Preference(PREFERENCE_INJURY_REPORT + k, id);
            break;
        }
    }
    // The span stops after this week; a game the user is watching goes on watched.
    Set_Stop_After_This_Week();
}

void Report_User_Injuries() {
    std::string text;
    int rest_of_year = Get_Season_Calendar_Value(4) - Get_Week_Index() + 1;
    for (int k = 0; k < REPORT_SLOTS; ++k) {
        uint16_t location = 0;
        if (!Find_Player_By_ID(&location, Get_User_Preference(PREFERENCE_INJURY_REPORT + k)))
            continue;
        TNUM team = Get_Location_Team(location);
        INDEX slot = Get_Location_Slot(location);
        // Read at the time of the report and not when it was queued, so a player who has healed
        // since gets no line.
        int weeks = Vital(team, slot, VITAL_WEEKS_OUT);
        if (weeks == 0)
            continue;
        char name[FULL_NAME_SIZE];
        Get_Player_Full_Name(team, slot, name);
        char injury[64];
        Get_Injury_String(Vital(team, slot, VITAL_INJURY), injury);
        // strchr also finds the terminating zero of its text, so an empty injury name needs the
        // second test to get "a".
        const char* article = std::strchr("aeiou", std::tolower(static_cast<unsigned char>(injury[0]))) != nullptr &&
                                      injury[0] != '\0'
                                  ? "an"
                                  : "a";
        char line[256];
        if (weeks > rest_of_year)
            std::snprintf(line, sizeof line, "%s will be injured for the rest of the year due to %s %s.", name, article,
                          injury);
        else
            std::snprintf(line, sizeof line, "%s will be injured for %d week%s due to %s %s.", name, weeks,
                          weeks > 1 ? "s" : "", article, injury);
        text += line;
        text += "\n";
    }
    // The text goes in as an argument, so a percent sign in a name is not taken for a format.
    if (!text.empty())
        Message_Box_Printf("Injury", "%s", text.c_str());
}
