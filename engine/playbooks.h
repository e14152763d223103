// Playbook records: every team's offensive and defensive playbook regions (also the
// ".opb" and ".dpb" files byte for byte), the six built-in plays every team shares, the
// special-teams plays, the route and defensive-role tables, and the accessors over them.
// Team -1 in an accessor means the default playbook.
#pragma once
#include <cstddef>
#include <cstdint>

#include "league/universe.h"

constexpr int DEFAULT_PLAYBOOK = -1;
constexpr int OFFENSIVE_PLAYS = 60;       // calls 0..59
// A region holds records for these calls only, although its usage tables and card deck have an
// entry for all 60.
constexpr int STORED_OFFENSIVE_PLAYS = 54;
// Must equal STORED_OFFENSIVE_PLAYS: the accessors use this limit before indexing an array sized
// by the other constant.
constexpr int FIRST_BUILT_IN_PLAY = 54;
constexpr int DEFENSIVE_PLAYS = 30;
constexpr int NUMBER_OF_SPECIAL_TEAMS_PLAYS = 10;
// Index 0..4 in a routes array corresponds to formation slots 1..5.
constexpr int PLAY_RECEIVERS = 5;
constexpr int OFFENSIVE_FOLDERS = 6;
constexpr int DEFENSIVE_FOLDERS = 3;
// This size and the name, description and notes sizes below are part of the stored layout.
// Changing one moves the fields behind it and trips the offset assertions.
constexpr int FOLDER_NAME_SIZE = 32;
constexpr int PLAY_NAME_SIZE = 54;
constexpr int PLAY_DESCRIPTION_SIZE = 128;
constexpr int PLAYBOOK_NOTES_SIZE = 512;
constexpr int PLAYBOOK_NAME_SIZE = 38;
constexpr int OFFENSIVE_SITUATIONS = 5;
constexpr int DEFENSIVE_CATEGORIES = 6;
constexpr int NUMBER_OF_ROUTES = 57;
// Routes 43..56 still exist in the table and can be used by plays; ROUTE_BUILT_IN_SCREEN is one of
// them.
constexpr int EDITOR_ROUTES = 43;          // routes 0..42 are offered in the editor
constexpr int NUMBER_OF_ROLES = 19;
// One more than PLAY_REVERSE, the last type, so a new type has to raise it.
constexpr int NUMBER_OF_PLAY_TYPES = 23;

// Built-in plays.
constexpr int KNEEL_DOWN_PLAY = 54;
constexpr int FAKE_PUNT_RUN_PLAY = 55;
constexpr int FAKE_PUNT_ROLLOUT_PLAY = 56;
constexpr int FAKE_FIELD_GOAL_PLAY = 57;
constexpr int HARD_CODED_PUNT_PLAY = 58;
// The description of this call is composed when it is read, from the current game's field goal
// distance.
constexpr int HARD_CODED_FIELD_GOAL_PLAY = 59;

// Special-teams calls (the call modulo 10).
constexpr int NORMAL_KICKOFF_PLAY = 0;
// Because calls wrap, 1, 11 and -9 all select this play.
constexpr int SQUIB_KICK_PLAY = 1;
constexpr int ONSIDE_KICK_PLAY = 2;

// Play types.
enum PLAY_TYPE {
    // These values are stored in the type field of each record and so in playbook files;
    // renumbering would change the meaning of saved plays. Is_Pass_Play also relies on the order,
    // so a new type belongs at the end.
    PLAY_RUSH, PLAY_TOSS, PLAY_SWEEP, PLAY_DRAW, PLAY_TRAP, PLAY_END_AROUND,
    PLAY_PASS, PLAY_ROLLOUT, PLAY_BOOTLEG, PLAY_SCREEN, PLAY_COUNTER, PLAY_FLEA_FLICKER,
    PLAY_HALFBACK_PASS, PLAY_RECEIVER_PASS, PLAY_FAKE_REVERSE, PLAY_DOUBLE_REVERSE,
    PLAY_PUNT, PLAY_FIELD_GOAL, PLAY_KICKOFF, PLAY_ONSIDE_KICK, PLAY_KNEEL_DOWN, PLAY_SPIKE,
    // Sits apart from PLAY_DOUBLE_REVERSE, which is why Is_Run_Play_Type names its types one by
    // one.
    PLAY_REVERSE
};

// Routes the engine asks for by number.
constexpr int ROUTE_SCREEN = 11;
// Route numbers are indexes into PASS_ROUTES and are also saved in play records, so the table
// order cannot change without changing saved plays.
constexpr int ROUTE_SWING = 12;
constexpr int ROUTE_BENCH = 13;
constexpr int ROUTE_FLARE = 27;
constexpr int ROUTE_PLAY_ACTION_DUMP = 31;
constexpr int ROUTE_PLAY_ACTION_FLAT = 32;
constexpr int ROUTE_UNDER = 33;
constexpr int ROUTE_WHEEL = 34;
constexpr int ROUTE_PLAY_ACTION = 37;
constexpr int ROUTE_PASS_BLOCK = 39;
constexpr int ROUTE_LEAD_BLOCK = 40;
constexpr int ROUTE_BUILT_IN_SCREEN = 55;

// Defensive roles.
constexpr int ROLE_DEEP_ZONE = 8;
// The highest role number, and the upper end of the ranges in Is_Coverage_Role and
// Is_Man_Or_Double_Role.
constexpr int ROLE_DOUBLE_TEAM = 18;

// Segment flags of routes and roles.
constexpr int SEGMENT_WIGGLE = 0x1;
// The flags are single bits and combine with OR. This one may not be paired with
// SEGMENT_DOTTED_LINE.
constexpr int SEGMENT_HITCH = 0x2;
constexpr int SEGMENT_ARROW = 0x4;
constexpr int SEGMENT_DOTTED_LINE = 0x8;
constexpr int SEGMENT_BLOCK_MARK = 0x10;
// Mutually exclusive with SEGMENT_BOTTOM_SEMI on the same segment.
constexpr int SEGMENT_TOP_SEMI = 0x20;
constexpr int SEGMENT_BOTTOM_SEMI = 0x40;
constexpr int SEGMENT_ALT_SEGMENT = 0x80;
// Not allowed on segment 0, which already begins a path.
constexpr int SEGMENT_NEW_PATH = 0x400;

#pragma pack(push, 1)
// One stored call, laid out exactly as in the file. The fields before type add up to 54 + 9 + 1 +
// 1 + 1 + 2 = 68 bytes, three integers reach 80, five routes reach 100, and the description ends
// the record at 228.
struct OFFENSIVE_PLAY {
    char name[PLAY_NAME_SIZE];            // empty: an empty play slot
    uint8_t card[9];
    uint8_t reserved1;
    int8_t formation;
    int8_t alternate_hole;                // taken when a read option keeps the ball the other way
    // Fills the gap up to offset 68, so the 32-bit fields start on a multiple of four within the
    // record even though packing is on.
    uint8_t reserved2[2];
    int32_t type;
    int32_t carrier;                      // formation slot + 1; -1 none
    int32_t hole;                         // run hole 0..9; -1 none
    int32_t routes[PLAY_RECEIVERS];       // of formation slots 1..5; -1 none
    char description[PLAY_DESCRIPTION_SIZE];
};
static_assert(offsetof(OFFENSIVE_PLAY, card) == 54);
static_assert(offsetof(OFFENSIVE_PLAY, formation) == 64);
static_assert(offsetof(OFFENSIVE_PLAY, alternate_hole) == 65);
static_assert(offsetof(OFFENSIVE_PLAY, type) == 68);
static_assert(offsetof(OFFENSIVE_PLAY, carrier) == 72);
static_assert(offsetof(OFFENSIVE_PLAY, hole) == 76);
static_assert(offsetof(OFFENSIVE_PLAY, routes) == 80);
static_assert(offsetof(OFFENSIVE_PLAY, description) == 100);
static_assert(sizeof(OFFENSIVE_PLAY) == 228);

// Not interchangeable with the offensive record: formation takes four bytes here, and eleven roles
// bring the description to 68 + 44 = 112 and the size to 240.
struct DEFENSIVE_PLAY {
    char name[PLAY_NAME_SIZE];
    uint8_t card[9];
    uint8_t reserved;
    int32_t formation;
    // Indexed by player slot 0..10; each value is an index into DEFENSIVE_ROLES.
    int32_t roles[11];
    char description[PLAY_DESCRIPTION_SIZE];
};
static_assert(offsetof(DEFENSIVE_PLAY, card) == 54);
static_assert(offsetof(DEFENSIVE_PLAY, formation) == 64);
static_assert(offsetof(DEFENSIVE_PLAY, roles) == 68);
static_assert(offsetof(DEFENSIVE_PLAY, description) == 112);
static_assert(sizeof(DEFENSIVE_PLAY) == 240);

// An overlay on the raw bytes of a team's region, not a separate copy. The plays occupy 54 * 228 =
// 12312 bytes after the 192 bytes of folder names, which puts reserved1 at 12504.
struct OFFENSIVE_PLAYBOOK {
    char folders[OFFENSIVE_FOLDERS][FOLDER_NAME_SIZE];
    OFFENSIVE_PLAY plays[STORED_OFFENSIVE_PLAYS];
    uint8_t reserved1[2120];
    // One row per call, built-in calls included, and one column per situation: 60 * 5 * 2 = 600
    // bytes. Yards are signed and can hold a loss.
    int16_t usage_yards[OFFENSIVE_PLAYS][OFFENSIVE_SITUATIONS];
    int16_t usage_plays[OFFENSIVE_PLAYS][OFFENSIVE_SITUATIONS];
    // The one-byte counters hold at most 255 per call and situation.
    uint8_t usage_sacks[OFFENSIVE_PLAYS][OFFENSIVE_SITUATIONS];
    uint8_t usage_touchdowns[OFFENSIVE_PLAYS][OFFENSIVE_SITUATIONS];
    uint8_t usage_turnovers[OFFENSIVE_PLAYS][OFFENSIVE_SITUATIONS];
    uint8_t usage_first_downs[OFFENSIVE_PLAYS][OFFENSIVE_SITUATIONS];
    char notes[PLAYBOOK_NOTES_SIZE];
    char name[PLAYBOOK_NAME_SIZE];
    uint8_t reserved2[2];
    uint8_t card_deck[OFFENSIVE_PLAYS];
    // Pads the book to the full region: 17636 + 2044 = 19680 bytes. A new field should be taken
    // out of reserved space so that the total stays the same.
    uint8_t reserved3[2044];
};
static_assert(offsetof(OFFENSIVE_PLAYBOOK, plays) == 192);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, reserved1) == 12504);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, usage_yards) == 14624);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, usage_plays) == 15224);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, usage_sacks) == 15824);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, usage_touchdowns) == 16124);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, usage_turnovers) == 16424);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, usage_first_downs) == 16724);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, notes) == 17024);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, name) == 17536);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, reserved2) == 17574);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, card_deck) == 17576);
static_assert(offsetof(OFFENSIVE_PLAYBOOK, reserved3) == 17636);
// Ties the overlay to the region it is cast onto; if either size changes alone, the build stops
// here.
static_assert(sizeof(OFFENSIVE_PLAYBOOK) == sizeof(TEAM_STRUCTURE::offensive_playbook));

// The defensive counterpart, with all 30 calls stored: 96 + 30 * 240 = 7296, where the usage
// tables begin. Those have six columns per call instead of five.
struct DEFENSIVE_PLAYBOOK {
    char folders[DEFENSIVE_FOLDERS][FOLDER_NAME_SIZE];
    DEFENSIVE_PLAY plays[DEFENSIVE_PLAYS];
    int16_t usage_yards[DEFENSIVE_PLAYS][DEFENSIVE_CATEGORIES];
    int16_t usage_plays[DEFENSIVE_PLAYS][DEFENSIVE_CATEGORIES];
    uint8_t usage_sacks[DEFENSIVE_PLAYS][DEFENSIVE_CATEGORIES];
    uint8_t usage_touchdowns[DEFENSIVE_PLAYS][DEFENSIVE_CATEGORIES];
    uint8_t usage_turnovers[DEFENSIVE_PLAYS][DEFENSIVE_CATEGORIES];
    uint8_t usage_first_downs[DEFENSIVE_PLAYS][DEFENSIVE_CATEGORIES];
    char notes[PLAYBOOK_NOTES_SIZE];
    char name[PLAYBOOK_NAME_SIZE];
    // Brings the book from 9286 to 9516 bytes, the size the region must have.
    uint8_t reserved[230];
};
static_assert(offsetof(DEFENSIVE_PLAYBOOK, plays) == 96);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, usage_yards) == 7296);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, usage_plays) == 7656);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, usage_sacks) == 8016);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, usage_touchdowns) == 8196);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, usage_turnovers) == 8376);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, usage_first_downs) == 8556);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, notes) == 8736);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, name) == 9248);
static_assert(offsetof(DEFENSIVE_PLAYBOOK, reserved) == 9286);
static_assert(sizeof(DEFENSIVE_PLAYBOOK) == sizeof(TEAM_STRUCTURE::defensive_playbook));
#pragma pack(pop)

// Declared after the packing is switched off, so it has natural alignment; it is used by the
// tables and results, not by the stored records.
struct FIELD_POINT {
    double x;
    double y;
};

// The built-in tables. A play template is the readable form of a record; the records
// themselves are made from it once.
struct PLAY_TEMPLATE {
    const char* name;
    int formation;
    int type;
    // Already in the record's encoding, slot plus one, since Make_Offensive_Play copies it
    // unchanged.
    int carrier;
    int hole;
    int routes[PLAY_RECEIVERS];
    const char* description;
    // Last and defaulted, so a table row can leave it out and get hole 0.
    int alternate_hole = 0;
};
struct DEFENSE_TEMPLATE {
    const char* name;
    int formation;
    int roles[11];
    const char* description;
};
// Entry k of points is where segment k ends, and entry k of flags describes that same segment. A
// (0,0) point marks a segment that is not used.
struct PASS_ROUTE {
    const char* name;
    FIELD_POINT points[4];
    int flags[4];
    int group;
    int min_depth;
    int max_depth;
};
// Follows the same segment scheme as PASS_ROUTE, but with points as float pairs of x then y, which
// Get_Role_Point widens to double.
struct DEFENSIVE_ROLE {
    const char* name;
    float points[4][2];
    int flags[4];
};
// Records 0..53 are the default playbook, 54..59 the built-in plays.
extern const PLAY_TEMPLATE DEFAULT_OFFENSIVE_PLAYS[OFFENSIVE_PLAYS];
extern const DEFENSE_TEMPLATE DEFAULT_DEFENSIVE_PLAYS[DEFENSIVE_PLAYS];
extern const PLAY_TEMPLATE SPECIAL_TEAMS_PLAYS[NUMBER_OF_SPECIAL_TEAMS_PLAYS];
// Accessors index this directly after checking against NUMBER_OF_ROUTES, so the table and the
// constant must grow together.
extern const PASS_ROUTE PASS_ROUTES[NUMBER_OF_ROUTES];
extern const DEFENSIVE_ROLE DEFENSIVE_ROLES[NUMBER_OF_ROLES];
extern const char* const PLAY_TYPE_NAMES[NUMBER_OF_PLAY_TYPES];
extern const char* const RUN_HOLE_NAMES[10];

// A record made from its template; card bytes and reserved bytes zero.
OFFENSIVE_PLAY Make_Offensive_Play(const PLAY_TEMPLATE& play);
DEFENSIVE_PLAY Make_Defensive_Play(const DEFENSE_TEMPLATE& play);

// The team's regions; null for a team outside 0..40.
inline OFFENSIVE_PLAYBOOK* Get_Offensive_Playbook(int team) {
    // Team -1 is null here too, because the default playbook is built from templates and has no
    // region.
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return nullptr;
    // The packed structs have an alignment of one, so the overlay fits at any byte address. Writes
    // through the pointer change the team's data in Universe at once.
    return reinterpret_cast<OFFENSIVE_PLAYBOOK*>(Universe.teams[team].offensive_playbook);
}
inline DEFENSIVE_PLAYBOOK* Get_Defensive_Playbook(int team) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return nullptr;
    return reinterpret_cast<DEFENSIVE_PLAYBOOK*>(Universe.teams[team].defensive_playbook);
}
// The record a call reads: the team's own, the default one for team -1, the built-in one
// for calls 54..59; an empty record for a call outside 0..59 or a team outside -1..40.
// A team's own stored call is read in place; the rest through the full readers.
const OFFENSIVE_PLAY* Read_Offensive_Play_Record(int team, int play);
const DEFENSIVE_PLAY* Read_Defensive_Play_Record(int team, int play);
// The inline test serves a team's stored calls without a function call; the rest goes to the full
// reader, which repeats the range checks. The result is never null, but for a stored call it
// points into Universe, so later edits show through it.
inline const OFFENSIVE_PLAY* Get_Offensive_Play_Record(int team, int play) {
    if (play >= 0 && play < FIRST_BUILT_IN_PLAY && team >= 0 && team < TOTAL_NUMBER_OF_TEAMS)
        return &Get_Offensive_Playbook(team)->plays[play];
    return Read_Offensive_Play_Record(team, play);
}
// The short path covers every call of a real team, leaving the default playbook and out-of-range
// input to the full reader.
inline const DEFENSIVE_PLAY* Get_Defensive_Play_Record(int team, int play) {
    if (play >= 0 && play < DEFENSIVE_PLAYS && team >= 0 && team < TOTAL_NUMBER_OF_TEAMS)
        return &Get_Defensive_Playbook(team)->plays[play];
    return Read_Defensive_Play_Record(team, play);
}
const OFFENSIVE_PLAY* Get_Default_Offensive_Play(int play);
const DEFENSIVE_PLAY* Get_Default_Defensive_Play(int play);

// destination: PLAY_NAME_SIZE and PLAY_DESCRIPTION_SIZE bytes.
void Get_Offensive_Play_Name(int team, int play, char* destination);
void Get_Offensive_Play_Description(int team, int play, char* destination);
int Get_Offensive_Play_Type(int team, int play);
int Get_Offensive_Play_Formation(int team, int play);
int Get_Offensive_Play_Ball_Carrier(int team, int play);
// The slot is the plain formation slot, as the getter returns it, without the offset used in the
// record.
int Set_Offensive_Play_Ball_Carrier(int team, int play, int slot);
int Get_Offensive_Play_Run_Hole(int team, int play);
int Get_Offensive_Play_Alternate_Hole(int team, int play);
int Get_Offensive_Play_Route(int team, int play, int receiver);
void Set_Offensive_Play_Route(int team, int play, int receiver, int route);
// Run types: rush, toss, sweep, draw, trap, end around, counter and both reverses.
int Is_Run_Play_Type(int type);
int Is_Run_Play(int team, int play);
int Is_Pass_Play(int team, int play);
int Is_Option_Pass_Play(int team, int play);
int Is_Kneel_Down_Play(int team, int play);
// Returns 0 for an unnamed call and for a team not in use.
int Is_Valid_Offensive_Play(int team, int play);

void Get_Defensive_Play_Name(int team, int play, char* destination);
void Get_Defensive_Play_Description(int team, int play, char* destination);
int Get_Defensive_Play_Formation(int team, int play);
int Get_Defensive_Play_Role(int team, int play, int slot);
void Set_Defensive_Play_Role(int team, int play, int slot, int role);
int Is_Valid_Defensive_Play(int team, int play);

// The kickoff accessors take any call number, since it is wrapped into 0..9.
void Get_Kickoff_Play_Name(int play, char* destination);
void Get_Kickoff_Play_Description(int play, char* destination);
int Get_Kickoff_Play_Type(int play);
int Get_Kickoff_Play_Formation(int play);
int Get_Kickoff_Play_Route(int play, int receiver);
int Is_Valid_Kickoff_Play(int play);

// Routes 0..56; destination 32 bytes.
void Get_Route_Name(int route, char* destination);
FIELD_POINT Get_Route_Point(int route, int point);
int Get_Route_Min_Depth(int route);
int Get_Route_Max_Depth(int route);
int Get_Route_Group(int route);
// Pass null for an end that is not needed.
void Get_Route_Segment(int route, int segment, FIELD_POINT* start, FIELD_POINT* end);
int Get_Route_Depth_Average(int route);
// Unlike Get_Role_Segment_Flag, this one also logs forbidden flag combinations.
int Get_Pass_Route_Segment_Flag(int route, int segment);
int Get_Run_Hole_Offset(int hole);

// Roles 0..18; destination 32 bytes.
void Get_Role_Name(int role, char* destination);
FIELD_POINT Get_Role_Point(int role, int point);
int Get_Role_Segment_Flag(int role, int segment);
void Get_Role_Segment(int role, int segment, FIELD_POINT* start, FIELD_POINT* end);
int Is_Rush_Role(int role);
int Is_Front_Role(int role);
int Is_Coverage_Role(int role);
int Is_Man_Or_Double_Role(int role);

// destination: PLAYBOOK_NOTES_SIZE bytes.
void Get_Offensive_Playbook_Notes(int team, char* destination);
void Get_Defensive_Playbook_Notes(int team, char* destination);

// side 0 offense, otherwise defense.
void Clear_Play_Usage_Entry(int team, int side, int play);
void Clear_Team_Play_Usage(int team, int side);
// Clears both sides for each team below Get_Number_Of_Teams and leaves plays, notes and names
// alone.
void Clear_All_Play_Usage();
