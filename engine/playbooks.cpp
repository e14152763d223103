// Playbook records and their accessors. A team's plays 0..53 live in its own offensive
// region; calls 54..59 always read the built-in plays, and team -1 reads the default
// playbook. A call or team number out of range reads an empty record, so no accessor
// ever reaches past a region.
#include "engine/playbooks.h"

#include <cstdio>
#include <cstring>

#include "engine/kicking.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/structure.h"
#include "league/text_utils.h"

namespace {
// Route and role names share this bound, which is the 32-byte destination the header promises
// callers.
constexpr int ROUTE_NAME_SIZE = 32;

const OFFENSIVE_PLAY EMPTY_OFFENSIVE_PLAY{};
const DEFENSIVE_PLAY EMPTY_DEFENSIVE_PLAY{};

// Templates converted to the same record layout as a team's stored plays, so one pointer type
// serves both sources.
struct Built_In_Records {
    OFFENSIVE_PLAY offense[OFFENSIVE_PLAYS];
    DEFENSIVE_PLAY defense[DEFENSIVE_PLAYS];
    OFFENSIVE_PLAY special_teams[NUMBER_OF_SPECIAL_TEAMS_PLAYS];
};

// The records are built on the first call and kept until the program ends, so pointers into them
// stay valid. C++ runs the initialiser of a local static once, even when several threads arrive
// together.
const Built_In_Records& Get_Built_In_Records() {
    static const Built_In_Records records = [] {
        Built_In_Records r{};
        for (int p = 0; p < OFFENSIVE_PLAYS; ++p)
            r.offense[p] = Make_Offensive_Play(DEFAULT_OFFENSIVE_PLAYS[p]);
        for (int p = 0; p < DEFENSIVE_PLAYS; ++p)
            r.defense[p] = Make_Defensive_Play(DEFAULT_DEFENSIVE_PLAYS[p]);
        for (int p = 0; p < NUMBER_OF_SPECIAL_TEAMS_PLAYS; ++p)
            r.special_teams[p] = Make_Offensive_Play(SPECIAL_TEAMS_PLAYS[p]);
        return r;
    }();
    return records;
}

// The same range as the null test in Get_Offensive_Playbook and Get_Defensive_Playbook, so a team
// that passes here has a region that can be dereferenced. DEFAULT_PLAYBOOK fails it, which keeps
// the setters off the default plays.
bool Is_Team_Region(int team) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS;
}

// Negative calls count from the end like the stored ones do: a call is read modulo 10.
const OFFENSIVE_PLAY& Special_Teams_Play(int play) {
    // The C++ remainder takes the sign of the dividend, so a negative call needs the correction
    // below: 23 gives 3, while -3 gives -3 and then 7. The index is thus within 0..9 for any int,
    // and no empty record is needed.
    int n = play % NUMBER_OF_SPECIAL_TEAMS_PLAYS;
    if (n < 0)
        n += NUMBER_OF_SPECIAL_TEAMS_PLAYS;
    return Get_Built_In_Records().special_teams[n];
}

bool Is_Valid_Route(int route) {
    return route >= 0 && route < NUMBER_OF_ROUTES;
}

bool Is_Valid_Role(int role) {
    return role >= 0 && role < NUMBER_OF_ROLES;
}

// The range test comes first so that the cast to TNUM and the lookup see nothing but real team
// numbers.
bool Is_Team_In_Use(int team) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && Is_Valid_Player_Team(static_cast<TNUM>(team));
}

// Reports only; the caller still returns the flags unchanged. The tests are independent, so one
// segment can log several errors: 0x409 on segment 0 holds NEW_PATH, DOTTED_LINE and WIGGLE and
// logs two.
void Log_Forbidden_Flag_Pairs(int flags, const char* accessor, int number, int segment) {
    if (segment == 0 && (flags & SEGMENT_NEW_PATH))
        Log_Error("NEW_PATH is not allowed at the start of a route in %s(%d,%d)", accessor, number, segment);
    if ((flags & SEGMENT_WIGGLE) && (flags & SEGMENT_DOTTED_LINE))
        Log_Error("WIGGLE and DOTTED_LINE are incompatable in %s(%d,%d)", accessor, number, segment);
    if ((flags & SEGMENT_TOP_SEMI) && (flags & SEGMENT_BOTTOM_SEMI))
        Log_Error("TOP_SEMI and BOTTOM_SEMI are incompatable in %s(%d,%d)", accessor, number, segment);
}

// Each point is the end of its segment, and the start is the point before it, or the origin for
// segment 0. With points (0,5), (3,10), (0,0), (0,0), segment 1 runs from (0,5) to (3,10), and
// segment 2 starts and ends at (3,10).
void Get_Segment_Ends(const FIELD_POINT* points, int segment, FIELD_POINT* start, FIELD_POINT* end) {
    FIELD_POINT s{0, 0};
    FIELD_POINT e{0, 0};
    // A segment number outside 0..3 skips this block and leaves both ends at the origin.
    if (segment >= 0 && segment < 4) {
        if (segment > 0)
            s = points[segment - 1];
        e = points[segment];
        // A point of exactly (0,0) marks an unused segment. It collapses to zero length at its
        // start; otherwise it would be a line back to the origin.
        if (e.x == 0 && e.y == 0)
            e = s;
    }
    // Either output may be null when the caller wants just one end.
    if (start)
        *start = s;
    if (end)
        *end = e;
}
}  // namespace

OFFENSIVE_PLAY Make_Offensive_Play(const PLAY_TEMPLATE& t) {
    OFFENSIVE_PLAY play{};
    safe_strncpy(play.name, t.name, sizeof play.name);
    // These two fields are one byte wide in the record, so a template value must lie in -128..127
    // to survive the cast.
    play.formation = static_cast<int8_t>(t.formation);
    play.alternate_hole = static_cast<int8_t>(t.alternate_hole);
    play.type = t.type;
    play.carrier = t.carrier;
    play.hole = t.hole;
    for (int r = 0; r < PLAY_RECEIVERS; ++r)
        play.routes[r] = t.routes[r];
    safe_strncpy(play.description, t.description, sizeof play.description);
    return play;
}

// Unlike the offensive record, formation is a full 32-bit field here, so nothing is narrowed. The
// value-initialised record supplies zeros for whatever the template does not carry.
DEFENSIVE_PLAY Make_Defensive_Play(const DEFENSE_TEMPLATE& t) {
    DEFENSIVE_PLAY play{};
    safe_strncpy(play.name, t.name, sizeof play.name);
    play.formation = t.formation;
    for (int s = 0; s < 11; ++s)
        play.roles[s] = t.roles[s];
    safe_strncpy(play.description, t.description, sizeof play.description);
    return play;
}

// Covers all 60 calls, the shared 54..59 included, because the template table holds both groups in
// one sequence.
const OFFENSIVE_PLAY* Get_Default_Offensive_Play(int play) {
    if (play < 0 || play >= OFFENSIVE_PLAYS)
        return &EMPTY_OFFENSIVE_PLAY;
    return &Get_Built_In_Records().offense[play];
}

const DEFENSIVE_PLAY* Get_Default_Defensive_Play(int play) {
    if (play < 0 || play >= DEFENSIVE_PLAYS)
        return &EMPTY_DEFENSIVE_PLAY;
    return &Get_Built_In_Records().defense[play];
}

const OFFENSIVE_PLAY* Read_Offensive_Play_Record(int team, int play) {
    if (play < 0 || play >= OFFENSIVE_PLAYS)
        return &EMPTY_OFFENSIVE_PLAY;
    // This must come before the region is indexed, since a region stores just 54 plays. It also
    // precedes the team check: team 99 with call 56 reads the built-in play, but with call 10 it
    // reads the empty record.
    if (play >= FIRST_BUILT_IN_PLAY || team == DEFAULT_PLAYBOOK)
        return Get_Default_Offensive_Play(play);
    if (!Is_Team_Region(team))
        return &EMPTY_OFFENSIVE_PLAY;
    return &Get_Offensive_Playbook(team)->plays[play];
}

// Defense has no shared built-in calls; all 30 live in the team's region, so only the team decides
// the source.
const DEFENSIVE_PLAY* Read_Defensive_Play_Record(int team, int play) {
    if (play < 0 || play >= DEFENSIVE_PLAYS)
        return &EMPTY_DEFENSIVE_PLAY;
    if (team == DEFAULT_PLAYBOOK)
        return Get_Default_Defensive_Play(play);
    if (!Is_Team_Region(team))
        return &EMPTY_DEFENSIVE_PLAY;
    return &Get_Defensive_Playbook(team)->plays[play];
}

void Get_Offensive_Play_Name(int team, int play, char* destination) {
    safe_strncpy(destination, Get_Offensive_Play_Record(team, play)->name, PLAY_NAME_SIZE);
}

// The field goal describes itself from the running game's line of scrimmage.
void Get_Offensive_Play_Description(int team, int play, char* destination) {
    // The template's own description for this call is bypassed, and the team number plays no part.
    if (play == HARD_CODED_FIELD_GOAL_PLAY) {
        const GAME_STRUCTURE* game = Get_Current_Game();
        // Set before the game test, so the caller gets an empty string when no game is running.
        destination[0] = '\0';
        if (game)
            std::snprintf(destination, PLAY_DESCRIPTION_SIZE, "%d-Yard Field Goal Attempt",
                          Get_Field_Goal_Distance(game));
        return;
    }
    safe_strncpy(destination, Get_Offensive_Play_Record(team, play)->description, PLAY_DESCRIPTION_SIZE);
}

// An out-of-range call returns -1 here because the empty record's type 0 would pass for PLAY_RUSH
// and make Is_Run_Play true.
int Get_Offensive_Play_Type(int team, int play) {
    if (play < 0 || play >= OFFENSIVE_PLAYS)
        return -1;
    return Get_Offensive_Play_Record(team, play)->type;
}

int Get_Offensive_Play_Formation(int team, int play) {
    return Get_Offensive_Play_Record(team, play)->formation;
}

// Records store the formation slot plus one. A stored 3 returns slot 2, the 0 of an empty record
// returns -1, and a stored -1 returns -2, so test for a negative result, not for -1 alone.
int Get_Offensive_Play_Ball_Carrier(int team, int play) {
    return Get_Offensive_Play_Record(team, play)->carrier - 1;
}

// Returns 1 when the carrier was written and 0 when refused. Calls 54..59 are refused because they
// have no place in the team's region.
int Set_Offensive_Play_Ball_Carrier(int team, int play, int slot) {
    if (!Is_Team_Region(team) || play < 0 || play >= FIRST_BUILT_IN_PLAY)
        return 0;
    // Adds back the one that the getter subtracts: slot 2 is stored as 3.
    Get_Offensive_Playbook(team)->plays[play].carrier = slot + 1;
    return 1;
}

int Get_Offensive_Play_Run_Hole(int team, int play) {
    return Get_Offensive_Play_Record(team, play)->hole;
}

int Get_Offensive_Play_Alternate_Hole(int team, int play) {
    return Get_Offensive_Play_Record(team, play)->alternate_hole;
}

// The receiver index is 0..4, where index 0 stands for formation slot 1. The -1 for a bad index
// equals the stored value for no route, so the log entry is what tells them apart.
int Get_Offensive_Play_Route(int team, int play, int receiver) {
    if (receiver < 0 || receiver >= PLAY_RECEIVERS) {
        Log_Error("Invalid nReceiver in Get_Offensive_Play_Route(%d, %d, [%d])", team, play, receiver);
        return -1;
    }
    return Get_Offensive_Play_Record(team, play)->routes[receiver];
}

// A bad receiver or a built-in call is logged, whereas a negative call or a team without a region,
// the default playbook included, is ignored silently.
void Set_Offensive_Play_Route(int team, int play, int receiver, int route) {
    if (receiver < 0 || receiver >= PLAY_RECEIVERS) {
        Log_Error("Invalid nReceiver in Set_Offensive_Play_Route(%d, %d, [%d], %d)", team, play, receiver, route);
        return;
    }
    if (play >= FIRST_BUILT_IN_PLAY) {
        Log_Error("Invalid nPlay in Set_Offensive_Play_Route(%d, [%d], %d, %d)", team, play, receiver, route);
        return;
    }
    if (!Is_Team_Region(team) || play < 0)
        return;
    Get_Offensive_Playbook(team)->plays[play].routes[receiver] = route;
}

// The run types are not contiguous in PLAY_TYPE (PLAY_COUNTER is 10, PLAY_DOUBLE_REVERSE 15,
// PLAY_REVERSE 22), hence a list rather than a range. The -1 of an invalid call falls to the
// default.
int Is_Run_Play_Type(int type) {
    switch (type) {
    case PLAY_RUSH: case PLAY_TOSS: case PLAY_SWEEP: case PLAY_DRAW: case PLAY_TRAP: case PLAY_END_AROUND:
    case PLAY_COUNTER: case PLAY_DOUBLE_REVERSE: case PLAY_REVERSE:
        return 1;
    default:
        return 0;
    }
}

int Is_Run_Play(int team, int play) {
    return Is_Run_Play_Type(Get_Offensive_Play_Type(team, play));
}

// Depends on the order of PLAY_TYPE: the passes are 6..9 and 11..14, split by PLAY_COUNTER at 10,
// which is a run. Kicks, kneel-downs and spikes are neither run nor pass.
int Is_Pass_Play(int team, int play) {
    int type = Get_Offensive_Play_Type(team, play);
    return (type >= PLAY_PASS && type <= PLAY_SCREEN) || (type >= PLAY_FLEA_FLICKER && type <= PLAY_FAKE_REVERSE);
}

int Is_Option_Pass_Play(int team, int play) {
    int type = Get_Offensive_Play_Type(team, play);
    return type == PLAY_ROLLOUT || type == PLAY_BOOTLEG;
}

int Is_Kneel_Down_Play(int team, int play) {
    return Get_Offensive_Play_Type(team, play) == PLAY_KNEEL_DOWN;
}

// A play is valid when its record has a name. The team must be in use, so the default playbook
// yields 0 here even though its records can be read.
int Is_Valid_Offensive_Play(int team, int play) {
    if (!Is_Team_In_Use(team) || play < 0 || play >= OFFENSIVE_PLAYS)
        return 0;
    return Get_Offensive_Play_Record(team, play)->name[0] != '\0';
}

void Get_Defensive_Play_Name(int team, int play, char* destination) {
    safe_strncpy(destination, Get_Defensive_Play_Record(team, play)->name, PLAY_NAME_SIZE);
}

void Get_Defensive_Play_Description(int team, int play, char* destination) {
    safe_strncpy(destination, Get_Defensive_Play_Record(team, play)->description, PLAY_DESCRIPTION_SIZE);
}

int Get_Defensive_Play_Formation(int team, int play) {
    return Get_Defensive_Play_Record(team, play)->formation;
}

int Get_Defensive_Play_Role(int team, int play, int slot) {
    if (slot < 0 || slot >= 11)
        return -1;
    return Get_Defensive_Play_Record(team, play)->roles[slot];
}

// Every defensive call can be written, as none is shared between teams. Only a bad slot is logged;
// a bad team or call is dropped silently.
void Set_Defensive_Play_Role(int team, int play, int slot, int role) {
    if (slot < 0 || slot >= 11) {
        Log_Error("Invalid nPlayer in Set_Defensive_Play_Role(%d, %d, [%d], %d)", team, play, slot, role);
        return;
    }
    if (!Is_Team_Region(team) || play < 0 || play >= DEFENSIVE_PLAYS)
        return;
    Get_Defensive_Playbook(team)->plays[play].roles[slot] = role;
}

int Is_Valid_Defensive_Play(int team, int play) {
    if (!Is_Team_In_Use(team) || play < 0 || play >= DEFENSIVE_PLAYS)
        return 0;
    return Get_Defensive_Play_Record(team, play)->name[0] != '\0';
}

void Get_Kickoff_Play_Name(int play, char* destination) {
    safe_strncpy(destination, Special_Teams_Play(play).name, PLAY_NAME_SIZE);
}

void Get_Kickoff_Play_Description(int play, char* destination) {
    safe_strncpy(destination, Special_Teams_Play(play).description, PLAY_DESCRIPTION_SIZE);
}

int Get_Kickoff_Play_Type(int play) {
    return Special_Teams_Play(play).type;
}

int Get_Kickoff_Play_Formation(int play) {
    return Special_Teams_Play(play).formation;
}

// The call wraps and needs no check, so the receiver is the only index that can be refused.
int Get_Kickoff_Play_Route(int play, int receiver) {
    if (receiver < 0 || receiver >= PLAY_RECEIVERS)
        return -1;
    return Special_Teams_Play(play).routes[receiver];
}

int Is_Valid_Kickoff_Play(int play) {
    return Special_Teams_Play(play).name[0] != '\0';
}

// An invalid route writes an empty string, so the destination is set either way.
void Get_Route_Name(int route, char* destination) {
    safe_strncpy(destination, Is_Valid_Route(route) ? PASS_ROUTES[route].name : "", ROUTE_NAME_SIZE);
}

FIELD_POINT Get_Route_Point(int route, int point) {
    if (!Is_Valid_Route(route) || point < 0 || point >= 4)
        return FIELD_POINT{0, 0};
    return PASS_ROUTES[route].points[point];
}

int Get_Route_Min_Depth(int route) {
    return Is_Valid_Route(route) ? PASS_ROUTES[route].min_depth : 0;
}

int Get_Route_Max_Depth(int route) {
    return Is_Valid_Route(route) ? PASS_ROUTES[route].max_depth : 0;
}

int Get_Route_Group(int route) {
    return Is_Valid_Route(route) ? PASS_ROUTES[route].group : 0;
}

void Get_Route_Segment(int route, int segment, FIELD_POINT* start, FIELD_POINT* end) {
    // Stands in for the points of an invalid route, which makes both ends come out at the origin.
    static const FIELD_POINT NO_POINTS[4] = {};
    Get_Segment_Ends(Is_Valid_Route(route) ? PASS_ROUTES[route].points : NO_POINTS, segment, start, end);
}

int Get_Route_Depth_Average(int route) {
    if (!Is_Valid_Route(route))
        return 0;
    // The added one rounds a half upward for sums of zero or more: depths 5 and 8 give 14 / 2 = 7
    // instead of 6.
    return (PASS_ROUTES[route].min_depth + PASS_ROUTES[route].max_depth + 1) / 2;
}

int Get_Pass_Route_Segment_Flag(int route, int segment) {
    if (!Is_Valid_Route(route) || segment < 0 || segment >= 4)
        return 0;
    int flags = PASS_ROUTES[route].flags[segment];
    // The check runs on every read, so a forbidden pair in the table is logged again each time its
    // segment is asked for.
    Log_Forbidden_Flag_Pairs(flags, "Get_Pass_Route_Segment_Flag", route, segment);
    return flags;
}

int Get_Run_Hole_Offset(int hole) {
    // Even holes lie on the positive side and odd ones on the negative, moving outward in pairs:
    // hole 4 gives 5 and hole 5 gives -5. The 0 for an invalid hole matches no real hole.
    static const int OFFSETS[10] = {1, -1, 3, -3, 5, -5, 7, -7, 9, -9};
    return hole >= 0 && hole < 10 ? OFFSETS[hole] : 0;
}

void Get_Role_Name(int role, char* destination) {
    safe_strncpy(destination, Is_Valid_Role(role) ? DEFENSIVE_ROLES[role].name : "", ROUTE_NAME_SIZE);
}

FIELD_POINT Get_Role_Point(int role, int point) {
    if (!Is_Valid_Role(role) || point < 0 || point >= 4)
        return FIELD_POINT{0, 0};
    return FIELD_POINT{DEFENSIVE_ROLES[role].points[point][0], DEFENSIVE_ROLES[role].points[point][1]};
}

int Get_Role_Segment_Flag(int role, int segment) {
    if (!Is_Valid_Role(role) || segment < 0 || segment >= 4)
        return 0;
    return DEFENSIVE_ROLES[role].flags[segment];
}

void Get_Role_Segment(int role, int segment, FIELD_POINT* start, FIELD_POINT* end) {
    // The role table keeps float pairs, so they are copied into FIELD_POINTs for the helper that
    // routes use too. An invalid role yields four zero points and therefore a segment at the
    // origin.
    FIELD_POINT points[4];
    for (int k = 0; k < 4; ++k)
        points[k] = Get_Role_Point(role, k);
    Get_Segment_Ends(points, segment, start, end);
}

// This range and the two after it split roles 0..18 without gaps, so reordering DEFENSIVE_ROLES
// means changing them as well.
int Is_Rush_Role(int role) {
    return role >= 0 && role <= 3;
}

int Is_Front_Role(int role) {
    return role >= 4 && role <= 7;
}

int Is_Coverage_Role(int role) {
    return role >= 8 && role <= 18;
}

// A subset of the coverage roles: 12..18 satisfy both tests, 8..11 just the wider one.
int Is_Man_Or_Double_Role(int role) {
    return role >= 12 && role <= 18;
}

// The default playbook has no region, so team -1 gets empty notes, as does any team out of range.
void Get_Offensive_Playbook_Notes(int team, char* destination) {
    const OFFENSIVE_PLAYBOOK* book = Get_Offensive_Playbook(team);
    safe_strncpy(destination, book ? book->notes : "", PLAYBOOK_NOTES_SIZE);
}

void Get_Defensive_Playbook_Notes(int team, char* destination) {
    const DEFENSIVE_PLAYBOOK* book = Get_Defensive_Playbook(team);
    safe_strncpy(destination, book ? book->notes : "", PLAYBOOK_NOTES_SIZE);
}

void Clear_Play_Usage_Entry(int team, int side, int play) {
    if (side == 0) {
        OFFENSIVE_PLAYBOOK* book = Get_Offensive_Playbook(team);
        if (!book || play < 0 || play >= OFFENSIVE_PLAYS)
            return;
        // The size is that of one call's row, here five int16_t or 10 bytes, so other calls keep
        // their figures. Calls 54..59 have rows too, although their records are not in the region.
        std::memset(book->usage_yards[play], 0, sizeof book->usage_yards[play]);
        std::memset(book->usage_plays[play], 0, sizeof book->usage_plays[play]);
        std::memset(book->usage_sacks[play], 0, sizeof book->usage_sacks[play]);
        std::memset(book->usage_touchdowns[play], 0, sizeof book->usage_touchdowns[play]);
        std::memset(book->usage_turnovers[play], 0, sizeof book->usage_turnovers[play]);
        std::memset(book->usage_first_downs[play], 0, sizeof book->usage_first_downs[play]);
        return;
    }
    DEFENSIVE_PLAYBOOK* book = Get_Defensive_Playbook(team);
    if (!book || play < 0 || play >= DEFENSIVE_PLAYS)
        return;
    std::memset(book->usage_yards[play], 0, sizeof book->usage_yards[play]);
    std::memset(book->usage_plays[play], 0, sizeof book->usage_plays[play]);
    std::memset(book->usage_sacks[play], 0, sizeof book->usage_sacks[play]);
    std::memset(book->usage_touchdowns[play], 0, sizeof book->usage_touchdowns[play]);
    std::memset(book->usage_turnovers[play], 0, sizeof book->usage_turnovers[play]);
    std::memset(book->usage_first_downs[play], 0, sizeof book->usage_first_downs[play]);
}

void Clear_Team_Play_Usage(int team, int side) {
    // The count must match the side, because the two books have different numbers of usage rows.
    // For a team without a region each call below returns without writing.
    int plays = side == 0 ? OFFENSIVE_PLAYS : DEFENSIVE_PLAYS;
    for (int play = 0; play < plays; ++play)
        Clear_Play_Usage_Entry(team, side, play);
}

void Clear_All_Play_Usage() {
    // Only teams below the current count are cleared; regions beyond it are left as they are.
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        Clear_Team_Play_Usage(team, 0);
        Clear_Team_Play_Usage(team, 1);
    }
}
