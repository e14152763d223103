// League settings kept in the block: the universe statistics of the header and the user
// preferences (240 ints and 120 shorts), with their validating accessors, and the texts
// of the header (owner name, database notes, skin name).
#pragma once
#include "league/universe.h"

// The universe statistics (header, 20 ints), by slot.
enum UNIVERSE_STAT_SLOT {
    UNIVERSE_STAT_GAMES_PER_SEASON = 0,             // regular-season games per team; read back as at most 16
    UNIVERSE_STAT_WILD_CARD_TEAMS = 1,              // wild-card playoff teams per conference, 0..4
    UNIVERSE_STAT_SALARY_CAP = 2,                   // salary cap in dollars; 0 means no cap
    UNIVERSE_STAT_START_YEAR = 3,                   // calendar year of season index 0
    UNIVERSE_STAT_FANTASY_DRAFT = 4,                // fantasy draft in progress when at least 1
    UNIVERSE_STAT_FANTASY_DRAFT_COUNTER = 5,        // set when the fantasy draft starts, counted down by its picks
    UNIVERSE_STAT_FIXED_GROWTH = 6,                 // fixed growth parameters for new players when nonzero
    UNIVERSE_STAT_TRADE_GOODWILL = 7,               // computer teams' trade goodwill toward the user, -2,000..2,000
    UNIVERSE_STAT_INFLATION = 9,                    // inflation factor, 1,000 = the base season
    UNIVERSE_STAT_MEDIA_PAYMENT = 10,               // weekly media payment per team in dollars
    UNIVERSE_STAT_ECONOMY = 11,                     // league economy index, 1,000 = normal
    UNIVERSE_STAT_INTERCEPTION_RETURN_TDS = 12,     // touchdowns scored on interception returns
    UNIVERSE_STAT_FUMBLE_RETURN_TDS = 13,           // touchdowns scored on fumble-recovery returns
    UNIVERSE_STAT_AGING_ADJUSTMENT = 14,            // aging adjustment in percent
    UNIVERSE_STAT_DEMAND_ADJUSTMENT = 15,           // salary-demand adjustment in percent
    UNIVERSE_STAT_REVENUE_ADJUSTMENT = 16,          // league-revenue adjustment in percent
    UNIVERSE_STAT_INJURY_FREQUENCY_ADJUSTMENT = 17, // injury-frequency adjustment in percent
    UNIVERSE_STAT_INJURY_SEVERITY_ADJUSTMENT = 18,  // injury-severity adjustment in percent
    UNIVERSE_STAT_TALENT_ADJUSTMENT = 19,           // draft-talent adjustment in percent
};

constexpr int MAX_GAMES_PER_SEASON = 16;
constexpr int MAX_WILD_CARD_TEAMS = 4;
constexpr int MAX_TRADE_GOODWILL = 2000;

// The user preferences the game uses, by slot (0..239 ints, 240..359 shorts).
enum USER_PREFERENCE_SLOT {
    PREFERENCE_CARD_STAT_PAGE = 6,            // player card's season rows: 0 the first page, else the next
    PREFERENCE_SCOUTING_FACTOR = 16,          // cached scouting-error base of the selected team, 0 = compute again
    PREFERENCE_WAITING_FOR_CLICK = 17,        // the watched game waits for the user's click to continue
    PREFERENCE_FIND_DEPTH_CHARTS_SET = 18,    // Find Players has set the computer teams' depth charts once
    PREFERENCE_WEEK_UNDER_WAY = 20,           // a week's games were under way at the save; resuming finishes it first
    PREFERENCE_CURRENT_GAME_RECORD = 21,      // index of the game record being played
    PREFERENCE_SEASON_INDEX = 22,             // years since the start year
    PREFERENCE_WEEK_INDEX = 23,               // 0 the first week, regular season then playoffs; 100 the off-season
    PREFERENCE_CAREER_DIFFICULTY = 24,        // difficulty level recorded for the current career
    PREFERENCE_DIFFICULTY = 25,               // difficulty level in force, 0..3
    PREFERENCE_NEWS_PAGE = 26,                // news page shown: its menu command identifier
    PREFERENCE_STAT_PERIOD = 27,              // player-list view (default 1)
    PREFERENCE_VIEWED_TEAM = 28,              // viewed team
    PREFERENCE_CARD_TEAM = 29,                // team of the player on the player card
    PREFERENCE_CARD_SLOT = 30,                // roster slot of the player on the player card
    PREFERENCE_TRADE_PARTNER = 31,            // other team of the trade dialogs, NO_TEAM when none
    PREFERENCE_USER_TEAM = 32,                // selected team
    PREFERENCE_SPAN_RUNNING = 33,             // a span of weeks is being simulated
    PREFERENCE_SHOWN_GAME_RECORD = 34,        // game record shown on the games page; -1 the game being played
    PREFERENCE_DRAFT_ROUND = 36,              // current college-draft round, 7 when no draft is running
    PREFERENCE_DRAFT_PICK = 37,               // current pick within the round
    PREFERENCE_DRAFT_PAGE_ROUND = 38,         // round shown on the draft page, 1..7
    PREFERENCE_DRAFT_PAGE_YEAR = 39,          // year shown on the draft page
    PREFERENCE_EDIT_PLAYER_ROW = 40,          // season row selected in the Edit Player dialog
    PREFERENCE_SEASONS_IN_A_ROW = 41,         // number of seasons to play in a row (default 5, 1..100)
    PREFERENCE_CONFERENCE_SHOWN = 42,         // conference shown on the standings and finances pages
    PREFERENCE_EDITED_CITY = 43,              // city being edited
    PREFERENCE_CHOSEN_COLUMN = 44,            // slot of the page column a Choose Stat dialog fills
    PREFERENCE_OVERTIME_RULES = 45,           // "Overtime Rules": 1 the rule in force from 2013 on, else 0
    PREFERENCE_PLAYOFF_OVERTIME = 46,         // "Playoff Overtime": 3 from 2010 on, else 2
    PREFERENCE_SOUND = 47,                    // "Sound Effects"
    PREFERENCE_NEWS_BAR = 48,                 // "Show News Ticker" (default 1)
    PREFERENCE_COMMISSIONER_MODE = 50,        // the user controls every team and trading is always open
    PREFERENCE_OWNER_MODE = 51,               // 1 Owner Mode (the user sets the budget), 0 General Manager Mode
    PREFERENCE_COMPUTER_OFFERS_TRADES = 52,   // "Computer Offers Trades"
    PREFERENCE_PERFECT_SCOUTING = 53,         // ratings shown without scouting error
    PREFERENCE_SIMULATE_TO_PERIOD = 54,       // fast-forward target period of the watched game; cleared by every load
    PREFERENCE_INJURY_REPORT_THRESHOLD = 55,  // weeks out above which a user's injured player is reported
    PREFERENCE_OFFENSE_GROUP = 57,            // play group shown for the offensive call
    PREFERENCE_DEFENSE_GROUP = 58,            // play group shown for the defensive call
    PREFERENCE_OFFENSE_SELECTION = 59,        // offensive play under the mouse on the games page
    PREFERENCE_DEFENSE_SELECTION = 60,        // defensive play under the mouse on the games page
    PREFERENCE_SIMULATE_ALL_GAMES = 61,       // play the human teams' games without the matchup question
    PREFERENCE_FIND_OVERALL = 62,             // Find Players criterion: overall
    PREFERENCE_FIND_POSITION = 63,            // Find Players criterion: position
    PREFERENCE_FIND_MAX_AGE = 64,             // Find Players criterion: age limit
    PREFERENCE_FIND_KEY_RATINGS = 65,         // 65..69: Find Players criteria: key ratings
    PREFERENCE_FIND_SALARY = 70,              // Find Players criterion: salary
    PREFERENCE_FIND_PEAK = 71,                // Find Players criterion: peak
    PREFERENCE_STANDINGS_REPORT = 79,         // "Automatic Text Output" of the standings report
    PREFERENCE_AWARDS_REPORT = 80,            // "Automatic Text Output" of the awards and money reports
    PREFERENCE_DRAFT_LIST_ORDER = 84,         // free-agent pool mode 0..2 (bidding, pool sort, draft set-up)
    PREFERENCE_BOARD_SORT = 85,               // fantasy draft board: sort order
    PREFERENCE_BOARD_TEAM = 86,               // fantasy draft board: team filter, the team count for all
    // Slot 87 has three uses: the position filter of the open dialog (the fantasy draft board
    // or the player list), and the tuning value the database builder leaves in a new database.
    PREFERENCE_BOARD_POSITION = 87,           // fantasy draft board open: its position filter, 15 for any
    PREFERENCE_LIST_POSITION = 87,            // player list open: its position filter, 15 for any
    PREFERENCE_ENGINE_TUNING = 87,            // a new database: the builder's tuning value (15)
    PREFERENCE_OVERTIME_MINUTES = 88,         // "Overtime Period Length" in minutes
    PREFERENCE_OVERTIME_POSSESSION = 89,      // "Overtime Possession"
    PREFERENCE_AUTO_FILL_ROSTERS = 90,        // "Auto-Fill Incomplete Rosters" with free agents
    PREFERENCE_AUTO_SAVE = 91,                // "Enable Auto-Save" while playing weeks
    PREFERENCE_FIRST_NAME_LINES = 92,         // lines of the first-names file
    PREFERENCE_LAST_NAME_LINES = 93,          // lines of the last-names file
    PREFERENCE_TRADE_ACTIVITY = 94,           // trade activity marker; every load sets it to 0
    PREFERENCE_HOVER_CODE = 95,               // hover code of the last mouse move over a page, card or status bar
    PREFERENCE_ALL_COMPUTER_RUN = 96,         // every team is computer-run; cleared by every load
    PREFERENCE_REAL_SCHEDULES = 97,           // "Real Schedules" of the league editor
    PREFERENCE_TEAMS_CHECKSUM = 98,           // checksum of the teams at the last save
    PREFERENCE_BLOCK_WANTED = 99,             // what the Trading Block asks for
    STANDINGS_COLUMN_PREFERENCE = 100,        // 100..104: statistics of the standings page's columns
    FINANCE_COLUMN_PREFERENCE = 105,          // 105..112: statistics of the finances page's columns
    PREFERENCE_FINANCE_LAST_COLUMN = 112,     // statistic chosen for a page column (9 before 1966, else 1)
    LEADER_CATEGORY_PREFERENCE = 113,         // 113..116: categories of the leaders page's lists
    LEADERS_VIEW_PREFERENCE = 117,            // leaders page: 0, 1 a conference, 2 both, 3 all-time
    LEADERS_SCOPE_PREFERENCE = 118,           // leaders page, bytes: scope, expanded list, all-time kind
    CALENDAR_COLUMN_PREFERENCE = 119,         // 119..123: statistics of the calendar page's columns
    PREFERENCE_STARTER_NEED_AVERAGE = 125,    // 125..139: league average starter need by position, 0 = not yet computed
    PREFERENCE_DEPTH_NEED_AVERAGE = 140,      // 140..154: league average depth need by position
    PREFERENCE_FUTURE_NEED_AVERAGE = 155,     // 155..169: league average future need by position
    PLAYBOOK_SIDE_PREFERENCE = 170,           // playbook editor: side shown
    PLAYBOOK_FOLDER_PREFERENCE = 171,         // playbook editor: folder shown
    PLAYBOOK_PLAY_PREFERENCE = 172,           // playbook editor: play shown
    PREFERENCE_ANIMATION_SPEED = 173,         // "Text Display Speed" of the play-by-play (default 300)
    PREFERENCE_TWO_POINT_CONVERSIONS = 174,   // "2-Point Conversions" allowed
    PREFERENCE_REGULAR_SEASON_OVERTIME = 175, // "Overtime Games" in the regular season
    PREFERENCE_TIMELINE = 176,                // 176..179: timeline bar state
    PREFERENCE_KICKOFF_TOUCHBACK = 198,       // "Touchbacks on Kickoff"
    PREFERENCE_EXTRA_POINT_HASH = 199,        // "Extra Point Hash Mark"
    PREFERENCE_KICKOFF_LOCATION = 200,        // "Kickoff Location"
    PREFERENCE_DARK_TEXT = 201,               // "Dark Text" on the pages
    PREFERENCE_MISSED_FIELD_GOAL_SPOT = 202,  // "Spot After Missed Field Goal"
    PREFERENCE_INJURY_REPORT = 210,           // 210..214: the user's players hurt during the running span
    PREFERENCE_COMPUTER_CALLS_OFFENSE = 230,  // "Offensive Plays": automatic play calling of the human side
    PREFERENCE_COMPUTER_CALLS_DEFENSE = 231,  // "Defensive Plays": automatic play calling of the human side
    PREFERENCE_RECEIVING_RECORDS_START = 237, // first season of the receiving records (yards after the catch)
    PREFERENCE_LIST_COLUMNS = 240,            // 240..319: column choices of the four player-list kinds, 20 each
    PREFERENCE_BLOCK_COLUMN_COUNT = 320,      // Trading Block list: number of columns, 0 = its own seven
    PREFERENCE_BLOCK_SORT = 321,              // Trading Block list: column id + 1 of the sort, negative reversed
    PREFERENCE_BLOCK_COLUMNS = 322,           // 322..339: Trading Block list's column ids in display order, -1 empty
};
constexpr int PREFERENCE_LIST_STRIDE = 20;  // slots per player-list kind from PREFERENCE_LIST_COLUMNS

// Header text sizes, terminator included.
constexpr int OWNER_NAME_SIZE = 64;
constexpr int DATABASE_NOTES_SIZE = 512;
constexpr int SKIN_NAME_SIZE = 1024;

int Get_Universe_Stat(int n);
void Set_Universe_Stat(int n, int value);
void Increment_Universe_Stat(int n);
// value scaled by the percentage adjustment of statistic n (15..18).
int Modify_For_Universe_Stat(int value, int n);
void Adjust_Universe_Stat_7(int delta);

// Preferences 0..239 are ints, the rest shorts; an index outside them is logged and reads 0.
int Read_User_Preference_Outside(int index);
inline int Get_User_Preference(int index) {
    if (index >= 0 && index < NUMBER_OF_PREFERENCE_INTS)
        return Universe.preferences.ints[index];
    if (index >= NUMBER_OF_PREFERENCE_INTS && index < NUMBER_OF_USER_PREFERENCES)
        return Universe.preferences.shorts[index - NUMBER_OF_PREFERENCE_INTS];
    return Read_User_Preference_Outside(index);
}
void Set_User_Preference(int index, int value);

// The getters fill buffers of the field's size (or larger).
void Get_Owner_Name(char* text);
void Set_Owner_Name(const char* text);
void Get_Database_Notes(char* text);
void Set_Database_Notes(const char* text);
void Get_Skin_Name(char* text);
void Set_Skin_Name(const char* text);

// Stores the owner name in the career hall-of-fame file as well; 1 when written.
int Set_Fame_File_Owner_Name(const char* text);
