// The news ticker. Each message enters at the news bar's right edge and moves left one
// pixel a step (a step every 14 ms plus the paint) until it has left the bar; a pause of
// 1.9 seconds follows each message and another before the loop starts again with the
// welcome line. In week 0 of a league's first season the club rankings are left out:
// nobody has played.
#include "shell/news_ticker.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "league/game_date.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_totals.h"
#include "platform/window/timer.h"
#include "reports/league_leaders.h"
#include "shell/status_bars.h"

namespace {
constexpr int WELCOME = 0;
constexpr int LAST_LEADERS_MESSAGE = 3;
constexpr int LAST_MESSAGE = 5;
// The leaders page's categories of the three yards lists.
constexpr int LEADER_CATEGORIES[3] = {2, 11, 15};
const char* const LEADER_HEADINGS[3] = {"%d Passing Yards Leaders:   %s", "%d Rushing Yards Leaders:   %s",
                                        "%d Receiving Yards Leaders:   %s"};
// Team totals: rushing yards, passing yards; offense, passers, and their opponents.
constexpr int RUSH_YARDS_CODE = 8;
constexpr int PASS_YARDS_CODE = 5;

char messages[TICKER_MESSAGES][TICKER_MESSAGE_SIZE];
int season_row = 0;
int message_index = 0;
const char* current = nullptr;
int current_length = 0;
int x_position = -100;
int remaining = 0;
WINDOW_HANDLE ticker_bar = nullptr;
DC_HANDLE ticker_dc = nullptr;

// Appends to a message buffer, never past its end.
void Append(char* buffer, const char* text) {
    size_t used = std::strlen(buffer);
    if (used + 1 >= (size_t)TICKER_MESSAGE_SIZE)
        return;
    std::snprintf(buffer + used, (size_t)TICKER_MESSAGE_SIZE - used, "%s", text);
}

// "J. Smith": the first letter of the first name, a full stop and a blank, then the last
// name; the last name alone for a player without a first name.
void Ticker_Player_Name(int team, int slot, char* out, size_t size) {
    char first[FIRST_NAME_SIZE + 1] = "", last[LAST_NAME_SIZE + 1] = "";
    Get_Player_First_Name((TNUM)team, (INDEX)slot, first);
    Get_Player_Last_Name((TNUM)team, (INDEX)slot, last);
    if (first[0])
        std::snprintf(out, size, "%c. %s", first[0], last);
    else
        std::snprintf(out, size, "%s", last);
}

void Build_Leaders_List(int category, char* list) {
    LEADERS_RECORD record;
    Compute_League_Leaders(&record, 2, category, season_row);
    int shown = 0;
    while (shown < LEADERS_RECORD_ENTRIES && record.values[shown] != 0)
        ++shown;
    list[0] = 0;
    for (int k = 0; k < shown; ++k) {
        char name[64], club[TEAM_STRING_SIZE + 1] = "", item[160];
        Ticker_Player_Name(record.teams[k], record.slots[k], name, sizeof name);
        // Last season's figure names the club he played for then, not his club of today.
        Get_Team_String(club, record.clubs[k], TEAM_ABBREVIATION);
        std::snprintf(item, sizeof item, "%s (%s) %d%c    ", name, club, record.values[k], k + 1 < shown ? ',' : '.');
        Append(list, item);
    }
}

void Build_Teams_List(int kind, char* list) {
    LEADERS_RECORD record;
    Compute_Team_Leaders(&record, kind, season_row);
    int teams = 0;
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
        teams += Is_Active_Team(team) ? 1 : 0;
    int run_category = kind == TEAM_LEADERS_OFFENSE ? TOTALS_OFFENSE : TOTALS_OPPONENTS + TOTALS_OFFENSE;
    int pass_category = kind == TEAM_LEADERS_OFFENSE ? TOTALS_PASSING : TOTALS_OPPONENTS + TOTALS_PASSING;
    list[0] = 0;
    for (int k = 0; k < std::min(teams, LEADERS_RECORD_ENTRIES); ++k) {
        int team = record.teams[k];
        int run = Get_Team_Totals_Stat(team, run_category, season_row, RUSH_YARDS_CODE) +
                  Get_Team_Totals_Stat(team, pass_category, season_row, RUSH_YARDS_CODE);
        int pass = Get_Team_Totals_Stat(team, pass_category, season_row, PASS_YARDS_CODE);
        char club[TEAM_STRING_SIZE + 1] = "", item[200];
        Get_Team_String(club, team, TEAM_ABBREVIATION);
        std::snprintf(item, sizeof item, "%d. %s: %d total yards, %d run yards, %d pass yards.    ", k + 1, club,
                      run + pass, run, pass);
        Append(list, item);
    }
}

void Release_Ticker_DC() {
    if (ticker_dc)
        Release_DC(ticker_bar, ticker_dc);
    ticker_dc = nullptr;
}

int Last_Message_Of_Loop() {
    bool first_week_ever = Get_User_Preference(PREFERENCE_WEEK_INDEX) == 0 && Get_Season_Number() == 0;
    return first_week_ever ? LAST_LEADERS_MESSAGE : LAST_MESSAGE;
}
}  // namespace

void Build_Ticker_Messages() {
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    season_row = week == 0 || week == OFFSEASON_WEEK ? 1 : 0;
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_Season_Number() - season_row;
    static char list[TICKER_MESSAGE_SIZE];
    std::snprintf(messages[WELCOME], TICKER_MESSAGE_SIZE, "Welcome to Ruzoveri Reviz!");
    for (int n = 0; n < 3; ++n) {
        Build_Leaders_List(LEADER_CATEGORIES[n], list);
        std::snprintf(messages[1 + n], TICKER_MESSAGE_SIZE, LEADER_HEADINGS[n], year, list);
    }
    Build_Teams_List(TEAM_LEADERS_OFFENSE, list);
    std::snprintf(messages[4], TICKER_MESSAGE_SIZE, "Top %d NFL Offenses of %d:   %s", 10, year, list);
    Build_Teams_List(TEAM_LEADERS_DEFENSE, list);
    std::snprintf(messages[5], TICKER_MESSAGE_SIZE, "Top %d NFL Defenses of %d :   %s", 10, year, list);
}

const char* Get_Ticker_Message(int n) { return n >= 0 && n < TICKER_MESSAGES ? messages[n] : ""; }

int Get_News_Ticker_Season_Row() { return season_row; }

void Start_Ticker_Message(WINDOW_HANDLE news_bar) {
    if (!news_bar)
        return;
    ticker_bar = news_bar;
    current = messages[message_index];
    current_length = (int)std::strlen(current);
    SIZE size{0, 0};
    if (ticker_dc)
        Get_Text_Extent(ticker_dc, current, current_length, &size);
    RECT client{0, 0, 0, 0};
    Get_Client_Rect(news_bar, &client);
    x_position = client.right;
    remaining = client.right + size.cx;
    Set_Timer(news_bar, TICKER_STEP_TIMER, 0, News_Ticker_Timer_Proc);
}

void Stop_News_Ticker() {
    if (ticker_bar && Is_Window(ticker_bar))
        for (int id : {TICKER_STEP_TIMER, TICKER_PAUSE_TIMER, TICKER_RESTART_TIMER})
            Kill_Timer(ticker_bar, id);
    Release_Ticker_DC();
    current = nullptr;
    current_length = 0;
    remaining = 0;
    x_position = -100;
    message_index = 0;
}

void Restart_News_Ticker() {
    Build_Ticker_Messages();
    WINDOW_HANDLE bar = Get_News_Bar_Window();
    if (!bar)
        return;
    // One message in flight at a time: a pause under way ends here too.
    if (ticker_bar && Is_Window(ticker_bar))
        for (int id : {TICKER_STEP_TIMER, TICKER_PAUSE_TIMER, TICKER_RESTART_TIMER})
            Kill_Timer(ticker_bar, id);
    Release_Ticker_DC();
    ticker_bar = bar;
    ticker_dc = Get_DC(bar);
    Start_Ticker_Message(bar);
}

void News_Ticker_Timer_Proc(WINDOW_HANDLE news_bar, unsigned message, uintptr_t id, uint32_t tick) {
    switch (id) {
    case TICKER_STEP_TIMER: {
        Kill_Timer(news_bar, TICKER_STEP_TIMER);
        int before = remaining;
        --remaining;
        --x_position;
        if (before <= 1) {
            // The message has left the bar.
            x_position = remaining = -1;
            Set_Timer(news_bar, TICKER_PAUSE_TIMER, TICKER_PAUSE_MS, News_Ticker_Timer_Proc);
        } else {
            Invalidate_Rect(news_bar, nullptr, false);
        }
        return;
    }
    case TICKER_PAUSE_TIMER:
        Kill_Timer(news_bar, TICKER_PAUSE_TIMER);
        ++message_index;
        if (message_index > Last_Message_Of_Loop()) {
            message_index = 0;
            Set_Timer(news_bar, TICKER_RESTART_TIMER, TICKER_PAUSE_MS, News_Ticker_Timer_Proc);
        } else {
            Start_Ticker_Message(news_bar);
        }
        return;
    case TICKER_RESTART_TIMER:
        Kill_Timer(news_bar, TICKER_RESTART_TIMER);
        Start_Ticker_Message(news_bar);
        return;
    }
}

int Draw_Ticker_Message(DC_HANDLE dc) {
    if (!current || current_length <= 0)
        return 0;
    // In the pause after a message has left the bar (x and remaining both -1) the bar
    // stays empty: drawing it at x = -1 would show its first letters again and arm a step
    // whose end restarts the pause. The bar is still the ticker's, not the scores'.
    if (remaining < 0)
        return 1;
    // Over the bar's black, in the colour the bar chose.
    Set_Background_Mode(dc, TRANSPARENT);
    Text_Out(dc, x_position, 2, current, current_length);
    if (ticker_bar && Is_Window(ticker_bar))
        Set_Timer(ticker_bar, TICKER_STEP_TIMER, TICKER_STEP_MS, News_Ticker_Timer_Proc);
    return 1;
}

NEWS_TICKER_STATE Get_News_Ticker_State() {
    return NEWS_TICKER_STATE{message_index, current, current_length, x_position, remaining};
}
