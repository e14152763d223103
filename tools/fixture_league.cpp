// The fixture league. Every value comes from one small generator seeded by the options,
// never from the game's own random numbers, so building a fixture leaves the game's
// sequence alone. Names are made of syllables, so they resemble nobody.
#include "tools/fixture_league.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "league/game_record.h"
#include "league/log.h"
#include "league/load_repairs.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "platform/files.h"
#include "players/college_draft.h"
#include "season/all_time_leaders.h"

namespace {
// The roster minimums of a new team, QB..P.
constexpr int POSITION_COUNTS[15] = {3, 4, 2, 4, 6, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};
constexpr int FREE_AGENTS = 24;
constexpr int DRAFT_PROSPECTS = 40;
constexpr int FIXTURE_GAMES = 16;

// League rules and options of a new game that the fixture sets (index, value).
constexpr int PREFERENCE_DEFAULTS[][2] = {
    {PREFERENCE_CAREER_DIFFICULTY, 1}, {PREFERENCE_DIFFICULTY, 1}, {PREFERENCE_STAT_PERIOD, 1},
    {PREFERENCE_SEASONS_IN_A_ROW, 5}, {PREFERENCE_OVERTIME_RULES, 1}, {PREFERENCE_PLAYOFF_OVERTIME, 3},
    {PREFERENCE_NEWS_BAR, 1}, {PREFERENCE_OVERTIME_MINUTES, 10}, {PREFERENCE_ANIMATION_SPEED, 300},
    {PREFERENCE_TWO_POINT_CONVERSIONS, 1}, {PREFERENCE_REGULAR_SEASON_OVERTIME, 1}, {PREFERENCE_KICKOFF_TOUCHBACK, 1},
    {PREFERENCE_EXTRA_POINT_HASH, 1}, {PREFERENCE_KICKOFF_LOCATION, 1}, {PREFERENCE_MISSED_FIELD_GOAL_SPOT, 0},
};

const char* const SYLLABLES[] = {"ka", "ro", "ve", "ri", "mon", "tas", "el", "dor", "an", "bru", "sel", "ti",
                                 "gar", "o", "lin", "sto", "ne", "wa", "zu", "ham", "bel", "cor", "di", "fen"};
const char* const DIVISION_WORDS[] = {"East", "North", "South", "West"};

// A xorshift generator whose output is the top half of a multiplied 64-bit state. One instance is
// passed by reference through the whole build, so adding, dropping or moving a draw shifts the
// values drawn after it.
struct Fixture_Draw {
    uint64_t state;
    // A state of zero would stay zero for good. The seed is widened before 1 is added, so even
    // 0xFFFFFFFF gives 2^32 and not 0, and an odd multiplier can't turn that into zero modulo
    // 2^64.
    explicit Fixture_Draw(uint32_t seed) : state((uint64_t{seed} + 1) * 0x9E3779B97F4A7C15ull) {}
    uint32_t Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return static_cast<uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 32);
    }
    // Both ends are included: Between(2, 3) is 2 plus Next() % 2. Equal ends give that value but
    // still use up a draw. high must not be below low: one below would make the divisor zero.
    int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<uint32_t>(high - low + 1)); }
};

std::string Make_Name(Fixture_Draw& draw, int syllables, size_t limit) {
    std::string name;
    for (int i = 0; i < syllables; ++i)
        name += SYLLABLES[draw.Next() % (sizeof SYLLABLES / sizeof SYLLABLES[0])];
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name.substr(0, limit);
}

// Distinct names: a repeated one gets the next unused syllable count.
std::vector<std::string> Make_Distinct_Names(Fixture_Draw& draw, int count, size_t limit) {
    std::vector<std::string> names;
    // A name already in the list is dropped and drawn afresh. Names are compared after the cut to
    // limit, so two that differ only past it count as the same.
    while (static_cast<int>(names.size()) < count) {
        std::string name = Make_Name(draw, draw.Between(2, 3), limit);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

// Clears the entire field first, so no rest of a longer old text stays behind. At most size - 1
// bytes are copied, which keeps a terminating zero; size must be at least 1.
void Store_Text(char* field, size_t size, const std::string& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// Divisions of both conferences, as many as the league fills with at least two teams.
int Get_Fixture_Division(int n, int teams) {
    // Rounded down to an even number so that both conferences get the same count: 20 teams give 5,
    // then 4; 36 give 9, held to 8.
    int divisions = std::clamp(teams / 4, 2, 8);
    divisions -= divisions % 2;
    // Teams are dealt out in turn. With 16 teams there are 4 divisions, 2 per conference: team 5
    // gets k = 1 and division 1, team 6 gets k = 2 and division 4, where the second conference
    // begins.
    int k = n % divisions;
    int per_conference = divisions / 2;
    return k < per_conference ? k : 4 + (k - per_conference);
}

void Set_Up_City(int city, const std::string& name, Fixture_Draw& draw) {
    CITY_STRUCTURE& record = Universe.cities[city];
    // This also wipes the name that Set_Up_Fixture_Team has just stored for the city, so it is
    // written again below.
    std::memset(&record, 0, sizeof record);
    Store_Text(record.name, sizeof record.name, name);
    Store_Text(record.photo, sizeof record.photo, "Default");
    record.stats[0] = draw.Between(400, 4000) * 1000;
    record.stats[1] = record.stats[0] + draw.Between(500, 5000) * 1000;
    record.stats[2] = draw.Between(5, 40) * 1000;
    record.stats[3] = draw.Between(20, 45) * 1000;
    record.stats[4] = draw.Between(0, 5000);
    record.stats[5] = draw.Between(70, 122) * 1000;
    record.stats[6] = draw.Between(26, 47) * 1000;
    // Build_Fixture_League copies this value into the team's time zone.
    record.stats[7] = draw.Between(0, 3);
}

void Set_Up_Stadium(int team, Fixture_Draw& draw, int year) {
    static const int QUALITY[] = {800, 900, 1000, 1100, 1200};
    Set_Team_Stadium_Stat(team, STADIUM_CAPACITY, draw.Between(55, 82) * 1000);
    Set_Team_Stadium_Stat(team, STADIUM_STRUCTURE, draw.Between(0, 2));
    Set_Team_Stadium_Stat(team, STADIUM_SURFACE, draw.Between(0, 1));
    Set_Team_Stadium_Stat(team, STADIUM_YEAR_BUILT, year - draw.Between(0, 60));
    Set_Team_Stadium_Stat(team, STADIUM_VALUE, draw.Between(200, 1500) * 1000000);
    Set_Team_Stadium_Stat(team, STADIUM_CONVENIENCE, QUALITY[draw.Between(0, 4)]);
    Set_Team_Stadium_Stat(team, STADIUM_COMFORT, QUALITY[draw.Between(0, 4)]);
    Set_Team_Stadium_Stat(team, STADIUM_SIGHT_LINES, QUALITY[draw.Between(0, 4)]);
}

// Every player gets an identifier from his first slot; a roster slot base never repeats.
int Make_Player_ID(int team, int slot, Fixture_Draw& draw) {
    // The base leaves room for 100 slots per team; slot 100 of team 0 would share its base with
    // slot 0 of team 1. Team 3, slot 7 gives 10408 * 256 = 2664448 plus a random low byte.
    return (team * 100 + slot + 10101) * 256 + static_cast<int>(draw.Next() & 0xFF);
}

// A negative experience marks a college prospect: aged 21, with no bonus, salary or contract and
// with the prospect flag set.
void Add_Player(int team, int slot, int position, int experience, Fixture_Draw& draw, int year) {
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    Clear_Player(t, s);
    Set_Player_Last_Name(t, s, Make_Name(draw, draw.Between(2, 3), LAST_NAME_SIZE - 1).c_str());
    Set_Player_First_Name(t, s, Make_Name(draw, 2, FIRST_NAME_SIZE - 1).c_str());
    char college[COLLEGE_SIZE];
    std::snprintf(college, sizeof college, "%s State", Make_Name(draw, 2, 12).c_str());
    Set_Player_College(t, s, college);
    int age = experience < 0 ? 21 : 22 + experience;
    // The date as one number, yyyymmdd: in 2019 a player with 3 years of experience is 25, so 15
    // July gives 19940715. Days stop at 28 so that the date exists in every month.
    int birth = (year - age) * 10000 + draw.Between(1, 12) * 100 + draw.Between(1, 28);
    int contract = draw.Between(1, 5);
    // The elements of a braced list are evaluated in order, so the draws follow the rows; moving a
    // row that draws changes the fixture of a given seed.
    const int vitals[][2] = {
        {VITAL_PLAYER_ID, Make_Player_ID(team, slot, draw)},
        {VITAL_POSITION, position},
        {VITAL_HEIGHT, draw.Between(68, 79)},
        {VITAL_WEIGHT, draw.Between(180, 330)},
        {VITAL_FORTY_TIME, draw.Between(440, 540)},
        {VITAL_BIRTH_DATE, birth},
        {VITAL_WEEKS_WITH_TEAM, 22},
        {VITAL_EXPERIENCE, experience},
        {VITAL_SIGNING_BONUS, experience < 0 ? 0 : draw.Between(0, 40) * 50},
        {VITAL_SALARY, experience < 0 ? 0 : draw.Between(6, 200) * 50},
        {VITAL_CONTRACT_YEARS_LEFT, experience < 0 ? 0 : contract},
        {VITAL_DRAFT_RECORD, 0},
        {VITAL_INJURY, -1},
        {VITAL_DRAFT_SLOT, 0},
        {VITAL_DECLINE_RATE, 100},
        {VITAL_GROWTH_RATE, 100},
        {VITAL_GROWTH_END_AGE, 25},
        {VITAL_DECLINE_START_AGE, 29},
        {VITAL_COLLEGE_PROSPECT, experience < 0 ? 1 : 0},
        {VITAL_CONTRACT_LENGTH, experience < 0 ? 0 : contract},
        {VITAL_DESTINATION_TEAM, NO_TEAM},
    };
    for (const auto& vital : vitals)
        Set_Player_Vital_Stat(t, s, vital[0], vital[1]);
    for (int rating = 0; rating < NUMBER_OF_RATINGS; ++rating)
        Set_Player_Rating(t, s, static_cast<float>(draw.Between(400, 950)) / 10.0f, rating);
}

// Slots are handed out without gaps in position order, so a position's first slot is the sum of
// the counts before it. The table adds up to 57 players, slots 0..56.
void Fill_Fixture_Roster(int team, Fixture_Draw& draw, int year) {
    int slot = 0;
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
        for (int n = 0; n < POSITION_COUNTS[position]; ++n)
            Add_Player(team, slot++, position, draw.Between(0, 12), draw, year);
    // The first running back returns kicks, the first wide receiver punts.
    int first_rb = POSITION_COUNTS[POS_QB];
    // The counts 3, 4, 2 and 4 put the first wide receiver in slot 13. This holds only while the
    // roster is filled in that order.
    int first_wr = first_rb + POSITION_COUNTS[POS_RB] + POSITION_COUNTS[POS_FB] + POSITION_COUNTS[POS_TE];
    Set_Team_Returner(team, KICK_RETURNER, first_rb);
    Set_Team_Returner(team, PUNT_RETURNER, first_wr);
}

// Positions are random here, so some may have nobody. Equal experience bounds fix the value: the
// draft pool passes -1 twice and so holds prospects only.
void Fill_Pseudo_Team(int team, int players, int experience_low, int experience_high, Fixture_Draw& draw, int year) {
    for (int slot = 0; slot < players; ++slot)
        Add_Player(team, slot, draw.Between(0, NUMBER_OF_POSITIONS - 1), draw.Between(experience_low, experience_high),
                   draw, year);
}

// The circle method: every team meets every other once a cycle, home and away alternating
// by cycle; with an odd number of teams one team rests each week.
void Schedule_Round_Robin(int teams) {
    // An odd league gets one more place, held by -1, and whoever is paired with it rests. Five
    // teams make six places.
    int slots = teams + teams % 2;
    std::vector<int> ring(static_cast<size_t>(slots));
    for (int i = 0; i < slots; ++i)
        ring[static_cast<size_t>(i)] = i < teams ? i : -1;
    for (int week = 0; week < FIXTURE_GAMES; ++week) {
        int game = 0;
        // Pairs the ring from its two ends inward: with four teams, week 0 pairs 0 with 3 and 1
        // with 2.
        for (int i = 0; i < slots / 2; ++i) {
            int a = ring[static_cast<size_t>(i)];
            int b = ring[static_cast<size_t>(slots - 1 - i)];
            if (a < 0 || b < 0)
                continue;
            // week / (slots - 1) is the number of finished cycles. Of four teams, 0 and 3 meet in
            // week 0 as (0, 3) and in week 3 as (3, 0). Adding i also varies the sides within one
            // week.
            bool flip = (week / (slots - 1) + i) % 2 == 1;
            Schedule_Game(flip ? b : a, flip ? a : b, week, game++);
        }
        // The first place stays fixed, the last entry moves to place 1 and the others shift up by
        // one. After slots - 1 weeks the ring is back where it began, and a new cycle starts.
        std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
    }
    // Reads the schedule back to find the last week with a game; an opponent of 0 counts as none.
    // If that is week 15, the calendar values become 16, 17, 18 and so on.
    int last = 0;
    for (int week = 0; week < WEEKS_PER_SCHEDULE; ++week)
        for (int team = 0; team < teams; ++team)
            if (Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) != 0)
                last = week + 1;
    for (int k = 0; k < NUMBER_OF_CALENDAR_VALUES; ++k)
        Set_Season_Calendar_Value(k, last + k);
}

void Mark_Unplayed_Weeks(int teams) {
    for (int team = 0; team < teams; ++team)
        for (int week = 0; week < WEEKS_PER_SCHEDULE; ++week)
            Set_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD, NO_GAME_RECORD);
}

// Cities follow their teams' alphabetical order, which is the cities' own order too.
void Number_Cities_After_Sort(int teams) {
    for (int team = 0; team < teams; ++team) {
        char location[TEAM_STRING_SIZE];
        Get_Team_String(location, team, TEAM_LOCATION);
        for (int city = 0; city < teams; ++city)
            if (std::strcmp(Universe.cities[city].name, location) == 0)
                Set_Team_Stat(team, TEAM_CITY, city);
    }
}

void Set_Up_Header(const Fixture_Options& options, int teams) {
    static const int SHORT_DEFAULTS[][2] = {{0, 420}, {1, 625}, {2, 1120}, {3, 2350}, {5, 1}, {9, 1}};
    for (const auto& s : SHORT_DEFAULTS)
        Set_Universe_Short(s[0], s[1]);
    Set_Universe_Name("Fixture League");
    Set_Owner_Name("Fixture Owner");
    Set_Skin_Name("ice");
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, FIXTURE_GAMES);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 198200000);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, options.start_year);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    Set_Universe_Stat(UNIVERSE_STAT_ECONOMY, 1000);
    Set_League_Abbreviation(0, "RFC");
    Set_League_Abbreviation(1, "VFC");
    for (int division = 0; division < 8; ++division) {
        char name[DIVISION_NAME_SIZE];
        std::snprintf(name, sizeof name, "%s %s", division < 4 ? "RFC" : "VFC", DIVISION_WORDS[division % 4]);
        Set_Division_Name(division, name);
    }
    // Two wild cards unless the league's limits rule that out: a minimum of 3 gives 3, a maximum
    // of 1 gives 1.
    int wild_cards = std::clamp(2, Get_League_Min_Wild_Card_Teams(), Get_League_Max_Wild_Card_Teams());
    Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, wild_cards);
    for (const auto& p : PREFERENCE_DEFAULTS)
        Set_User_Preference(p[0], p[1]);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    Set_User_Preference(PREFERENCE_TRADE_PARTNER, NO_TEAM);
    // Players made later in this league draw from the name lists: keep their lengths as the
    // league tools do, where the lists are at hand.
    const std::pair<int, const char*> name_lists[] = {{PREFERENCE_FIRST_NAME_LINES, "names\\first.txt"},
                                                       {PREFERENCE_LAST_NAME_LINES, "names\\last.txt"}};
    for (const auto& [preference, file] : name_lists)
        if (Game_File_Exists(file))
            Set_User_Preference(preference, Count_File_Lines(file));
    // Each team owns its own pick in every round. Slots past the last team get NO_TEAM, since 0 is
    // a real team number.
    for (int draft = 0; draft < NUMBER_OF_DRAFTS; ++draft)
        for (int round = 0; round < NUMBER_OF_DRAFT_ROUNDS; ++round)
            for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
                Set_Draft_Pick_Owner(draft, round, team, team < teams ? team : NO_TEAM);
    for (int position = 0; position < MAX_LEAGUE_TEAMS; ++position)
        Set_Draft_Order_Team(position, position < teams ? teams - 1 - position : NO_TEAM);
    for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot) {
        Set_Playoff_Team(slot, NO_TEAM);
        Set_Playoff_Score(slot, 0);
    }
}
}  // namespace

int Get_Fixture_Position_Count(int position) {
    return position >= 0 && position < NUMBER_OF_POSITIONS ? POSITION_COUNTS[position] : 0;
}

// Doesn't clear the slot first, and of the city it writes only the name. Build_Fixture_League
// later replaces the time zone and, after sorting, the city number.
void Set_Up_Fixture_Team(int team, int division, const char* location, const char* nickname, int control) {
    Set_Team_Stat(team, TEAM_CONTROL, control);
    Set_Team_Stat(team, TEAM_DIVISION, division);
    Set_Team_Stat(team, TEAM_TIME_ZONE, division % 4);
    Set_Team_Stat(team, TEAM_CITY, team);
    Set_Team_Stat(team, TEAM_RUN_PASS_BALANCE, 10);
    Set_Team_String(location, team, TEAM_LOCATION);
    Set_Team_String(nickname, team, TEAM_NICKNAME);
    // "Karo" and "Velin" give "KAV"; a location of one letter, "O", gives "OXV". location must not
    // be empty, as its second character is read without a test of the first.
    char abbreviation[4] = {location[0], location[1] ? location[1] : 'X', nickname[0], 0};
    for (char& c : abbreviation)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    Set_Team_String(abbreviation, team, TEAM_ABBREVIATION);
    Store_Text(Universe.cities[team].name, sizeof Universe.cities[team].name, location);
}

int Build_Fixture_League(const Fixture_Options& options) {
    int teams = options.teams;
    // Tested before anything is cleared, so a refused call leaves the live league as it was.
    if (teams < 2 || teams > MAX_LEAGUE_TEAMS)
        return 0;
    Fixture_Draw draw(options.seed);
    Clear_Universe_Data();
    std::vector<std::string> cities = Make_Distinct_Names(draw, teams, 19);
    std::vector<std::string> nicknames = Make_Distinct_Names(draw, teams, 31);
    for (int team = 0; team < teams; ++team) {
        const std::string& city = cities[static_cast<size_t>(team)];
        Set_Up_Fixture_Team(team, Get_Fixture_Division(team, teams), city.c_str(),
                            nicknames[static_cast<size_t>(team)].c_str(), team == 0 ? CONTROL_HUMAN : CONTROL_COMPUTER);
        Set_Up_City(team, city, draw);
        Set_Team_Stat(team, TEAM_TIME_ZONE, Universe.cities[team].stats[7]);
        Set_Team_Stat(team, TEAM_DEFENSIVE_FRONT, draw.Between(0, 1));
        Set_Team_Stat(team, TEAM_OFFENSIVE_SET, draw.Between(0, 3));
        Set_Team_String((city + " Field").c_str(), team, TEAM_STADIUM_NAME);
        Set_Team_String("Default", team, TEAM_STADIUM_PICTURE);
        Set_Team_String(team == 0 ? "Fixture Owner" : "", team, TEAM_MANAGER_NAME);
        Set_Up_Stadium(team, draw, options.start_year);
        Set_Team_Financial_Stat(team, FINANCE_CASH, 24775000);
        // At most 2,000,000,000, just below the 2,147,483,647 that a 32-bit int can hold.
        Set_Team_Financial_Stat(team, FINANCE_FRANCHISE_VALUE, draw.Between(500, 2000) * 1000000);
    }
    Set_Up_Header(options, teams);
    // Players are drawn after all the draws for the teams, so a seed gives the same cities,
    // nicknames and stadiums with or without rosters.
    if (options.rosters) {
        for (int team = 0; team < teams; ++team)
            Fill_Fixture_Roster(team, draw, options.start_year);
        Fill_Pseudo_Team(FREE_AGENT_TEAM, FREE_AGENTS, 1, 10, draw, options.start_year);
        Fill_Pseudo_Team(FIRST_DRAFT_POOL_TEAM, DRAFT_PROSPECTS, -1, -1, draw, options.start_year);
    }
    // Sorting changes which team has which number, so it comes before the steps below that work by
    // team number: city links, schedule, standings and records.
    Sort_Teams_By_Name();
    // The cities were made in team order; sorting them by name sorts them like the teams.
    std::sort(Universe.cities, Universe.cities + teams,
              [](const CITY_STRUCTURE& a, const CITY_STRUCTURE& b) { return std::strcmp(a.name, b.name) < 0; });
    Number_Cities_After_Sort(teams);
    Update_Team_Count_Cache();
    Mark_Unplayed_Weeks(teams);
    Schedule_Round_Robin(teams);
    Rebuild_Division_Standings();
    // As every load leaves a league: the records and the draft order from the schedule,
    // the receiving records' first season, no skill player slower than 40, the careers'
    // all-time leaders.
    Rebuild_Records_From_Schedule();
    Set_Draft_Order();
    Update_Receiving_Start_Season();
    Repair_Skill_Player_Speed();
    Update_All_Time_Leaders(ATL_CAREER_LIST | ATL_RESET_ELIGIBILITY);
    return 1;
}

// Save_Game reports success as 0, which becomes 1 here. A result of 0 means bad options or a
// failed save; after a failed save the live league has already been replaced.
int Write_Fixture_League(const Fixture_Options& options, const char* path) {
    if (!Build_Fixture_League(options))
        return 0;
    return Save_Game(path, nullptr) == 0;
}
