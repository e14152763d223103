// The league block: the whole league in one fixed-layout record of 22,975,272 bytes.
// The block is the body of the saved-game and database file, so every offset below is
// part of that file format. Each region is reached through the accessors of its own
// file (teams, cities, game records, preferences, standings, season lines...).
#pragma once
#include <cstddef>
#include <cstdint>

using TNUM = int8_t;   // team number: 0..35 league, 36 free agents, 37 hall of fame, 38..40 draft pool
using INDEX = int8_t;  // roster slot 0..99

constexpr TNUM NO_TEAM = -128;
// A club erased once its season was over: the finished season's games, schedule entries and
// bracket places that were its own name this number, of no club, until the next season's
// set-up clears them. No club ever takes it.
constexpr TNUM ERASED_TEAM = 127;
constexpr INDEX NO_PLAYER = -1;
constexpr int TOTAL_NUMBER_OF_TEAMS = 41;
constexpr int MAX_LEAGUE_TEAMS = 36;
constexpr TNUM FREE_AGENT_TEAM = 36;
constexpr TNUM HALL_OF_FAME_TEAM = 37;
constexpr TNUM FIRST_DRAFT_POOL_TEAM = 38;
constexpr int PLAYERS_PER_TEAM = 100;

constexpr int NUMBER_OF_GAME_RECORDS = 300;
constexpr int NUMBER_OF_CITIES = 100;
constexpr int NUMBER_OF_SEASON_LINES = 32768;
constexpr int NUMBER_OF_UNIVERSE_STATS = 20;
constexpr int NUMBER_OF_UNIVERSE_SHORTS = 128;
constexpr int NUMBER_OF_PREFERENCE_INTS = 240;
constexpr int NUMBER_OF_PREFERENCE_SHORTS = 120;
constexpr int NUMBER_OF_USER_PREFERENCES = NUMBER_OF_PREFERENCE_INTS + NUMBER_OF_PREFERENCE_SHORTS;

#pragma pack(push, 1)

// One player slot of a team; its accessors live with the player record (league/player.h).
struct PLAYER_STRUCTURE {
    char last_name[20];
    char first_name[12];
    char database_id[12];            // key in the external statistics database
    uint8_t uniform_number;
    uint8_t titles;
    uint8_t expanded_position;       // depth-chart position 0..42
    uint8_t import_code;
    int32_t vital_stats[30];         // VITAL_STAT 0..29
    int32_t season_stats[4][20];     // rows: current, previous, career, projection
    int32_t season_links[30];        // SEASON_LINE indices, -1 for none, packed from 0
    int32_t current_season_line;     // cached line of the current year and team, or -1
    int16_t card_values[6];          // carried unchanged by every copy
    float ratings[27];
    char college[24];                // "&" stored as "+"
};
static_assert(offsetof(PLAYER_STRUCTURE, last_name) == 0);
static_assert(offsetof(PLAYER_STRUCTURE, first_name) == 20);
static_assert(offsetof(PLAYER_STRUCTURE, database_id) == 32);
static_assert(offsetof(PLAYER_STRUCTURE, uniform_number) == 44);
static_assert(offsetof(PLAYER_STRUCTURE, titles) == 45);
static_assert(offsetof(PLAYER_STRUCTURE, expanded_position) == 46);
static_assert(offsetof(PLAYER_STRUCTURE, import_code) == 47);
static_assert(offsetof(PLAYER_STRUCTURE, vital_stats) == 48);
static_assert(offsetof(PLAYER_STRUCTURE, season_stats) == 168);
static_assert(offsetof(PLAYER_STRUCTURE, season_links) == 488);
static_assert(offsetof(PLAYER_STRUCTURE, current_season_line) == 608);
static_assert(offsetof(PLAYER_STRUCTURE, card_values) == 612);
static_assert(offsetof(PLAYER_STRUCTURE, ratings) == 624);
static_assert(offsetof(PLAYER_STRUCTURE, college) == 732);
static_assert(sizeof(PLAYER_STRUCTURE) == 756);

struct SCHEDULE_ENTRY {
    int32_t values[5];
};
static_assert(sizeof(SCHEDULE_ENTRY) == 20);

struct TEAM_STRUCTURE {
    char strings[8][32];                 // abbreviation, location, nickname, stadium, picture, manager, -, -
    PLAYER_STRUCTURE players[PLAYERS_PER_TEAM];
    INDEX returners[2];                  // [0] kick returner, [1] punt returner
    uint8_t returner_pad[2];
    int32_t season_totals[8][3][20];     // [category][row: current, previous, all seasons][statistic]
    int32_t team_stats[60];
    int32_t stadium_stats[20];
    int32_t financial_stats[80];         // TEAM_FINANCIAL_STATS
    int8_t yearly_bytes[100][32];        // [season][value]
    int32_t yearly_ints[100][4];
    SCHEDULE_ENTRY schedule[22];
    uint8_t offensive_playbook[19680];
    int32_t depth_chart[48][11];         // [formation][position]
    uint8_t defensive_playbook[9516];
};
static_assert(offsetof(TEAM_STRUCTURE, strings) == 0);
static_assert(offsetof(TEAM_STRUCTURE, players) == 256);
static_assert(offsetof(TEAM_STRUCTURE, returners) == 75856);
static_assert(offsetof(TEAM_STRUCTURE, returner_pad) == 75858);
static_assert(offsetof(TEAM_STRUCTURE, season_totals) == 75860);
static_assert(offsetof(TEAM_STRUCTURE, team_stats) == 77780);
static_assert(offsetof(TEAM_STRUCTURE, stadium_stats) == 78020);
static_assert(offsetof(TEAM_STRUCTURE, financial_stats) == 78100);
static_assert(offsetof(TEAM_STRUCTURE, yearly_bytes) == 78420);
static_assert(offsetof(TEAM_STRUCTURE, yearly_ints) == 81620);
static_assert(offsetof(TEAM_STRUCTURE, schedule) == 83220);
static_assert(offsetof(TEAM_STRUCTURE, offensive_playbook) == 83660);
static_assert(offsetof(TEAM_STRUCTURE, depth_chart) == 103340);
static_assert(offsetof(TEAM_STRUCTURE, defensive_playbook) == 105452);
static_assert(sizeof(TEAM_STRUCTURE) == 114968);

struct CITY_STRUCTURE {
    char name[20];
    char photo[12];
    int32_t stats[10];
};
static_assert(offsetof(CITY_STRUCTURE, photo) == 20);
static_assert(offsetof(CITY_STRUCTURE, stats) == 32);
static_assert(sizeof(CITY_STRUCTURE) == 72);

// One commentary event of a play; the meanings of types and numbers belong to the commentary.
struct GAME_EVENT {
    uint8_t type;         // 255: empty slot
    uint8_t variant;      // phrase variant 0..19
    int8_t number1;
    uint8_t number2;
    uint8_t number3;
    uint8_t reserved[3];
    int32_t player1;
    int32_t player2;
};
static_assert(offsetof(GAME_EVENT, number1) == 2);
static_assert(offsetof(GAME_EVENT, number3) == 4);
static_assert(offsetof(GAME_EVENT, player1) == 8);
static_assert(offsetof(GAME_EVENT, player2) == 12);
static_assert(sizeof(GAME_EVENT) == 16);

// A play: the one being run, and each recorded play of a game.
struct GAME_PLAY {
    int16_t clock;           // elapsed seconds at the snap
    int16_t reserved;
    int32_t player1;         // -1 none
    int32_t player2;         // -1 none
    int8_t offensive_play;   // -1 not yet called
    int8_t defensive_play;
    int8_t yards1;
    int8_t yards2;
    uint32_t result_word;    // down 0..7, to go 8..15, to goal 16..23, home ball 24, PLAY_RESULT 25..31
    GAME_EVENT events[10];
};
static_assert(offsetof(GAME_PLAY, player1) == 4);
static_assert(offsetof(GAME_PLAY, player2) == 8);
static_assert(offsetof(GAME_PLAY, offensive_play) == 12);
static_assert(offsetof(GAME_PLAY, defensive_play) == 13);
static_assert(offsetof(GAME_PLAY, yards1) == 14);
static_assert(offsetof(GAME_PLAY, yards2) == 15);
static_assert(offsetof(GAME_PLAY, result_word) == 16);
static_assert(offsetof(GAME_PLAY, events) == 20);
static_assert(sizeof(GAME_PLAY) == 180);

constexpr int GAME_ROSTER_PLACES = 80;   // roster slots 80..99 have no game line
constexpr int GAME_LINE_COUNTERS = 5;
constexpr int MAX_RECORDED_PLAYS = 256;

// One game record; side 0 of every per-side array is the visitor, side 1 the home team.
// Its accessors live with the game record.
struct GAME_STRUCTURE {
    TNUM visitor;
    TNUM home;
    // For a side that names ERASED_TEAM: 1 + the division that club finished the season in,
    // which its opponents' division and conference records need; 0 when not known (a file
    // saved before it was kept) and for every other side.
    uint8_t erased_division[2];
    int32_t score[2];
    int32_t timeouts[2];
    int32_t formation[2];
    int16_t year;
    int16_t spread;              // point spread + 1000
    int16_t week;
    int16_t over_under;          // the second spread + 1000
    int16_t kickoff;             // hhmm
    int16_t overtime_possession; // bit 0 visitor, bit 1 home has had the ball in overtime
    int16_t temperature;
    int16_t wind_speed;          // -1 indoors
    int16_t sky;
    int16_t wind_direction;      // -1 indoors
    int32_t attendance;
    uint8_t reserved2[8];
    int8_t team_game_stats[2][16];
    int16_t team_game_totals[2][20];
    int32_t player_ids[2][GAME_ROSTER_PLACES];
    int16_t player_lines[2][GAME_ROSTER_PLACES][GAME_LINE_COUNTERS];
    GAME_PLAY current_play;
    GAME_PLAY plays[MAX_RECORDED_PLAYS];
    int16_t play_count;
    int16_t elapsed;             // seconds; above 3600 in overtime
    int8_t runoff;
    int8_t gain;
    int8_t to_goal;
    int8_t to_go;
    int32_t situation;           // down or kind of snap in bits 0..7, flags above
    TNUM offense;                // the team in possession
    INDEX on_field[2][11];       // NO_PLAYER for an empty formation slot
    uint8_t reserved3;
};
static_assert(offsetof(GAME_STRUCTURE, visitor) == 0x0000);
static_assert(offsetof(GAME_STRUCTURE, home) == 0x0001);
static_assert(offsetof(GAME_STRUCTURE, erased_division) == 0x0002);
static_assert(offsetof(GAME_STRUCTURE, score) == 0x0004);
static_assert(offsetof(GAME_STRUCTURE, timeouts) == 0x000C);
static_assert(offsetof(GAME_STRUCTURE, formation) == 0x0014);
static_assert(offsetof(GAME_STRUCTURE, year) == 0x001C);
static_assert(offsetof(GAME_STRUCTURE, spread) == 0x001E);
static_assert(offsetof(GAME_STRUCTURE, week) == 0x0020);
static_assert(offsetof(GAME_STRUCTURE, over_under) == 0x0022);
static_assert(offsetof(GAME_STRUCTURE, kickoff) == 0x0024);
static_assert(offsetof(GAME_STRUCTURE, overtime_possession) == 0x0026);
static_assert(offsetof(GAME_STRUCTURE, temperature) == 0x0028);
static_assert(offsetof(GAME_STRUCTURE, wind_speed) == 0x002A);
static_assert(offsetof(GAME_STRUCTURE, sky) == 0x002C);
static_assert(offsetof(GAME_STRUCTURE, wind_direction) == 0x002E);
static_assert(offsetof(GAME_STRUCTURE, attendance) == 0x0030);
static_assert(offsetof(GAME_STRUCTURE, reserved2) == 0x0034);
static_assert(offsetof(GAME_STRUCTURE, team_game_stats) == 0x003C);
static_assert(offsetof(GAME_STRUCTURE, team_game_totals) == 0x005C);
static_assert(offsetof(GAME_STRUCTURE, player_ids) == 0x00AC);
static_assert(offsetof(GAME_STRUCTURE, player_lines) == 0x032C);
static_assert(offsetof(GAME_STRUCTURE, current_play) == 0x096C);
static_assert(offsetof(GAME_STRUCTURE, plays) == 0x0A20);
static_assert(offsetof(GAME_STRUCTURE, play_count) == 0xBE20);
static_assert(offsetof(GAME_STRUCTURE, elapsed) == 0xBE22);
static_assert(offsetof(GAME_STRUCTURE, runoff) == 0xBE24);
static_assert(offsetof(GAME_STRUCTURE, gain) == 0xBE25);
static_assert(offsetof(GAME_STRUCTURE, to_goal) == 0xBE26);
static_assert(offsetof(GAME_STRUCTURE, to_go) == 0xBE27);
static_assert(offsetof(GAME_STRUCTURE, situation) == 0xBE28);
static_assert(offsetof(GAME_STRUCTURE, offense) == 0xBE2C);
static_assert(offsetof(GAME_STRUCTURE, on_field) == 0xBE2D);
static_assert(offsetof(GAME_STRUCTURE, reserved3) == 0xBE43);
static_assert(sizeof(GAME_STRUCTURE) == 48708);

struct SEASON_LINE {
    int32_t year;       // 0 marks a free line
    int32_t level;      // 0 or more league season; -4..-1 college season
    TNUM team;
    uint8_t reserved[3];
    int32_t stats[20];
};
static_assert(offsetof(SEASON_LINE, level) == 4);
static_assert(offsetof(SEASON_LINE, team) == 8);
static_assert(offsetof(SEASON_LINE, stats) == 12);
static_assert(sizeof(SEASON_LINE) == 92);

// One place of an all-time leader list, with what the player was when he set the value.
struct ALL_TIME_LEADER_ENTRY {
    char last_name[20];
    char first_name[12];
    int32_t player_id;   // -1 once the player has left the league or was never identified
    int32_t value;       // 0 marks an empty place
    int32_t experience;  // years of experience
    int8_t age;
    int8_t week;         // week index
    int16_t year;
    TNUM team;           // NO_TEAM when not identified
    uint8_t reserved[3];
};
static_assert(offsetof(ALL_TIME_LEADER_ENTRY, first_name) == 20);
static_assert(offsetof(ALL_TIME_LEADER_ENTRY, player_id) == 32);
static_assert(offsetof(ALL_TIME_LEADER_ENTRY, value) == 36);
static_assert(offsetof(ALL_TIME_LEADER_ENTRY, experience) == 40);
static_assert(offsetof(ALL_TIME_LEADER_ENTRY, age) == 44);
static_assert(offsetof(ALL_TIME_LEADER_ENTRY, week) == 45);
static_assert(offsetof(ALL_TIME_LEADER_ENTRY, year) == 46);
static_assert(offsetof(ALL_TIME_LEADER_ENTRY, team) == 48);
static_assert(sizeof(ALL_TIME_LEADER_ENTRY) == 52);

struct USER_PREFERENCE_BLOCK {
    int32_t ints[NUMBER_OF_PREFERENCE_INTS];      // preferences 0..239
    int16_t shorts[NUMBER_OF_PREFERENCE_SHORTS];  // preferences 240..359
};
static_assert(sizeof(USER_PREFERENCE_BLOCK) == 1200);

struct UNIVERSE_HEADER {
    char saved_game_name[256];
    char owner_name[64];
    char database_notes[512];
    char skin_name[1024];
    int16_t shorts[NUMBER_OF_UNIVERSE_SHORTS];
    int32_t universe_stats[NUMBER_OF_UNIVERSE_STATS];
    int32_t reserved[40];
    char conference_names[2][16];
    char division_names[8][12];
};
static_assert(offsetof(UNIVERSE_HEADER, owner_name) == 256);
static_assert(offsetof(UNIVERSE_HEADER, database_notes) == 320);
static_assert(offsetof(UNIVERSE_HEADER, skin_name) == 832);
static_assert(offsetof(UNIVERSE_HEADER, shorts) == 1856);
static_assert(offsetof(UNIVERSE_HEADER, universe_stats) == 2112);
static_assert(offsetof(UNIVERSE_HEADER, reserved) == 2192);
static_assert(offsetof(UNIVERSE_HEADER, conference_names) == 2352);
static_assert(offsetof(UNIVERSE_HEADER, division_names) == 2384);
static_assert(sizeof(UNIVERSE_HEADER) == 2480);

// The scratch region that travels with the league.
constexpr size_t WORK_AREA_SIZE = 524288;
constexpr size_t WORK_DRAFT_PICK_RECORDS = 44288;  // 300 records of 4 bytes
constexpr size_t WORK_FANTASY_DRAFT_STATE = 45488; // 18,016 bytes
constexpr size_t FANTASY_DRAFT_STATE_SIZE = 18016;
constexpr size_t WORK_HTML_HEAD = 408408;          // 5,880 bytes
constexpr size_t WORK_HTML_PLAY_BY_PLAY = 414288;  // 75,000 bytes
constexpr size_t WORK_HTML_BOX_TABLES = 489288;    // 35,000 bytes

struct UNIVERSE_DATA {
    UNIVERSE_HEADER header;
    TEAM_STRUCTURE teams[TOTAL_NUMBER_OF_TEAMS];
    CITY_STRUCTURE cities[NUMBER_OF_CITIES];
    int8_t draft_picks[3][7][MAX_LEAGUE_TEAMS];   // owner of each pick [draft][round][issuing team]
    int8_t draft_order[MAX_LEAGUE_TEAMS];
    GAME_STRUCTURE games[NUMBER_OF_GAME_RECORDS];
    USER_PREFERENCE_BLOCK preferences;
    int8_t division_standings[8][13];
    int32_t unread_value;                         // kept as loaded; nothing reads it
    int8_t playoff_teams[31];
    uint8_t playoff_pad;
    int32_t playoff_scores[31];
    int32_t season_calendar[6];
    SEASON_LINE season_lines[NUMBER_OF_SEASON_LINES];
    uint8_t work_area[WORK_AREA_SIZE];
    ALL_TIME_LEADER_ENTRY all_time_leaders[3][30][21];
};
#pragma pack(pop)

static_assert(offsetof(UNIVERSE_DATA, header) == 0);
static_assert(offsetof(UNIVERSE_DATA, teams) == 2480);
static_assert(offsetof(UNIVERSE_DATA, cities) == 4716168);
static_assert(offsetof(UNIVERSE_DATA, draft_picks) == 4723368);
static_assert(offsetof(UNIVERSE_DATA, draft_order) == 4724124);
static_assert(offsetof(UNIVERSE_DATA, games) == 4724160);
static_assert(offsetof(UNIVERSE_DATA, preferences) == 19336560);
static_assert(offsetof(UNIVERSE_DATA, division_standings) == 19337760);
static_assert(offsetof(UNIVERSE_DATA, unread_value) == 19337864);
static_assert(offsetof(UNIVERSE_DATA, playoff_teams) == 19337868);
static_assert(offsetof(UNIVERSE_DATA, playoff_pad) == 19337899);
static_assert(offsetof(UNIVERSE_DATA, playoff_scores) == 19337900);
static_assert(offsetof(UNIVERSE_DATA, season_calendar) == 19338024);
static_assert(offsetof(UNIVERSE_DATA, season_lines) == 19338048);
static_assert(offsetof(UNIVERSE_DATA, work_area) == 22352704);
static_assert(offsetof(UNIVERSE_DATA, all_time_leaders) == 22876992);
static_assert(sizeof(UNIVERSE_DATA) == 22975272);
static_assert(sizeof(TEAM_STRUCTURE) * TOTAL_NUMBER_OF_TEAMS == 4713688);

// The live league. Static storage for the whole run; replaced whole by each load.
extern UNIVERSE_DATA Universe;

// Zeroes the whole block, then marks every league slot free (control, division, time
// zone and city -1). The pseudo-teams 36..40 stay all zeros.
void Clear_Universe_Data();

// Header shorts 0..127. Callers pass fixed indices; neither checks the index.
int Get_Universe_Short(int index);
void Set_Universe_Short(int index, int value);
