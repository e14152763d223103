// Offensive play calling. The special snaps are settled first (kickoff kind, the try,
// kicks at the end of a half or of an overtime possession, kneeling); any other snap
// draws a run, a draw or a pass from the run tendency of the men on the field, the score
// and the clock, and the yards it wants, and the playbook's plays of that category are
// weighed by distance, repetition, the team's set and the carrier's workload. The draws
// happen in a fixed order and only where the rules reach them: the defensive caller runs
// this caller five times more, and every later draw of the game depends on the count.
#include "engine/offensive_play_calling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/default_playbooks.h"
#include "engine/formations.h"
#include "engine/game_over.h"
#include "engine/game_view.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"
#include "engine/situational_decisions.h"
#include "engine/team_table.h"
#include "engine/weighted_choice.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "players/player_creation.h"

namespace {
constexpr int SIDES = 2;
constexpr int BASE_WEIGHT = 4096;
constexpr int REDUNDANCY_FLOOR = 500;
constexpr int CALIBRATION_SHORT_PASS_PER_RUSH = 3;
// Rating 27: the ball-carrier composite.
constexpr int RATING_CARRYING = RATING_BALL_CARRIER;

int offensive_calls[SIDES][OFFENSIVE_PLAYS];
int defensive_calls[SIDES][DEFENSIVE_PLAYS];
int last_offensive_call = -1;
int last_defensive_call = -1;

int Offense_Trails_By(const GAME_STRUCTURE* game) {
    return game->score[Get_Defense_Side(game)] - game->score[Get_Offense_Side(game)];
}

bool Is_Scrimmage_Down(int down) {
    return down >= 0 && down <= 3;
}

int Team_Balance(int team) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS ? Get_Team_Stat(team, TEAM_RUN_PASS_BALANCE) : 0;
}

int Week_Index() {
    return Get_User_Preference(PREFERENCE_WEEK_INDEX);
}

// The x in 0..n-1 of a random fraction: "random below n" where the rules ask for a fraction.
int Random_Fraction_Below(int n) {
    return static_cast<int>(Get_Random_Fraction() * n);
}

// "Hail Mary" whatever its case; the whole name must match.
bool Is_Hail_Mary(const char* name) {
    static const char HAIL_MARY[] = "Hail Mary";
    return std::strlen(name) == sizeof HAIL_MARY - 1 && Find_Text_No_Case(name, HAIL_MARY) == 0;
}

// B halved n times; past 31 halvings nothing is left.
int Halve(int value, int times) {
    return times >= 31 ? 0 : value >> times;
}

int Player_Position(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
}

// The workload cut of a quarterback carrier: big runners take more snaps.
int Quarterback_Run_Factor(const GAME_STRUCTURE* game, TNUM team, INDEX carrier) {
    int q = static_cast<int>(Get_Player_Rating(team, carrier, RATING_CARRYING));
    int k = std::max(q - 55, (q - 5) * (q - 65) / 20);
    float power = Get_Player_Rating(team, carrier, RATING_POWER);
    if (game->to_go < 3 && static_cast<int>(power) > 50)
        k = static_cast<int>(static_cast<float>(k) + static_cast<float>(3 - game->to_go) * (power - 50.0f));
    if (game->to_goal < 7)
        k = Round_Mul_Div(k, 8, game->to_goal + 1);
    return std::max(0, k + k / 2);
}

// A back's workload: his attempts and the most he should have had by now.
void Get_Play_Weight_Limit(int team, int player, int* limit, int* attempts) {
    TNUM t = static_cast<TNUM>(team);
    INDEX p = static_cast<INDEX>(player);
    int games = Get_Player_Stat(t, p, SEASON_CURRENT, SEASON_STAT_GAMES) + 1;
    float durability = Get_Player_Rating(t, p, RATING_DURABILITY);
    int c = Round_Mul_Div(13 * games, static_cast<int>(durability), 85);
    int year = Get_Season_Year();
    int allowance = c + (year < 2017 ? (2017 - year) * 3 : 0);
    *limit = std::min(allowance, (c + 240) / 2);
    *attempts = Get_Player_Stat(t, p, SEASON_CURRENT, SEASON_STAT_RUSHES);
}

// The watched game's shift of the repetition modifier: a human offense repeats itself at
// a cost, a computer one the more freely, by the difficulty level.
int Redundancy_Shift(const GAME_STRUCTURE* game) {
    if (!Is_Watched_Game(game))
        return 0;
    int e = 25 * (Get_User_Preference(PREFERENCE_DIFFICULTY) + 1);
    int offense = game->offense;
    bool human = offense >= 0 && offense < MAX_LEAGUE_TEAMS && Get_Team_Stat(offense, TEAM_CONTROL) == CONTROL_HUMAN &&
                 !Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN);
    return human ? -e : e;
}

inline int Redundancy_Modifier(int calls, int shift) {
    // 20000 / (calls + 20) is asked for every play at every snap: the few counts a game
    // reaches are divided once.
    static int divided[64];
    int base;
    if (calls >= 0 && calls < 64) {
        if (divided[calls] == 0)
            divided[calls] = Round_Mul_Div(20000, 1, calls + 20);
        base = divided[calls];
    } else {
        base = Round_Mul_Div(20000, 1, calls + 20);
    }
    int m = base + shift;
    if (m < 0)
        Log_Error("Negative nModifier calculated by Get_Offensive_Play_Redundancy_Modifier()");
    return std::max(m, REDUNDANCY_FLOOR);
}

// What the weighing of the playbook reads that does not depend on the category and yards
// asked for. The defensive caller asks for five offensive calls at every snap on top of
// the real one, and nothing they read changes within the snap, so this is worked out
// once per snap: the snap is known by the game's situation and players and by a count
// that moves whenever a call is counted.
struct Play_Facts {
    bool eligible;      // named, callable, its kick wanted, not the last call
    int category;
    int yards;
    bool hail_mary;
    int match;
    int8_t carrier_slot;  // 0..10, FORMATION_SLOTS for a play without a carrier slot
    int modifier;         // only while the snap's modifiers are worked out as gathered
};

// The man in a carrier slot, as the plays he carries see him.
struct Slot_Facts {
    INDEX carrier;
    int position;
    bool second_back;   // the second running back of a "2 Running Backs" set
    bool first_receiver;
};

struct Snap_Key {
    const GAME_STRUCTURE* game;
    uint32_t generation;
    int32_t situation, score[2], timeouts[2], formation[2];
    int16_t elapsed;
    int8_t to_go, to_goal;
    TNUM offense;
    INDEX on_field[2][FORMATION_SLOTS];
    int32_t team_stats[2][4];
    int32_t watched, difficulty, week;
};

// The weights of a category and need, as the plays that weigh anything (in play order) and
// the running total of the weights up to each: the plays of weight 0 add nothing to the
// running total and are never picked, so they are left out of the list the pick walks.
struct Weighed_Plays {
    int category, need;
    int count;
    int8_t plays[OFFENSIVE_PLAYS];
    int totals[OFFENSIVE_PLAYS];
};
constexpr int WEIGHED_PER_SNAP = 8;
// 4096 halved 0..12 times, and 0.
constexpr int BASE_WEIGHTS = 14;

struct Snap_Facts {
    Snap_Key key;
    bool valid = false;
    Play_Facts plays[OFFENSIVE_PLAYS];
    int threat = -1;        // the receiver threat, once a play needs it
    int tendency = -1;      // the run tendency, once a call needs it
    int team_games = -1;    // the offense's games played, once a tight end needs them
    int weighed = 0;
    Weighed_Plays weighed_plays[WEIGHED_PER_SNAP];
    // The carrier slots the eligible plays name, read as the first of them is met;
    // FORMATION_SLOTS stands for the plays without one.
    bool slot_read[FORMATION_SLOTS + 1];
    Slot_Facts slots[FORMATION_SLOTS + 1];
    // The repetition modifier's shift, and whether the modifiers were worked out while
    // gathering (a negative shift, whose modifier may log) rather than as weighed.
    int side;
    int shift;
    bool modifiers_gathered;
    uint16_t weight_known[OFFENSIVE_PLAYS];  // bit k: weight_of[p][k] is known
    int weight_of[OFFENSIVE_PLAYS][BASE_WEIGHTS];
    // What the carrier's workload cut reads of him, the same for every base weight and
    // every play he carries: kept per carrier slot when reading it logged nothing, else
    // per play (read again for each play, as the log has it).
    bool load_known[OFFENSIVE_PLAYS];
    int load[OFFENSIVE_PLAYS][2];
    bool slot_load_known[FORMATION_SLOTS + 1];
    int slot_load[FORMATION_SLOTS + 1][2];
    // The eligible plays of the run, draw and pass categories, in play order.
    int8_t listed[3][OFFENSIVE_PLAYS];
    int listed_count[3];
    // Whether a field goal and a punt are wanted, once a call or a kicking play asks.
    bool kick_known, punt_known;
    int kick, punt;
    // A call of the snap found it no special snap (no try, kick, end of a half, overtime
    // kick or kneel) without reading the kicker's range or logging: the special snaps read
    // only the game, which the calls leave alone, so the later calls of the snap find the same.
    bool no_special_snap;
};

// The list of the run, draw and pass categories; -1 for the others.
int Category_List(int category) {
    return category == CATEGORY_RUN ? 0 : category == CATEGORY_DRAW ? 1 : category == CATEGORY_PASS ? 2 : -1;
}

uint32_t snap_generation = 0;
Snap_Facts snap_facts;

// What a play's facts read of its own record does not change from snap to snap: whether
// it is named, its category and formation, its yards, whether it is the Hail Mary, and
// its set match. They are kept per team for as long as the team's book, its use and its
// set stay as they were; the parts of the book they read are compared at every snap. A
// value whose working-out wrote to the log (a broken record) is worked out again every
// time, so the log reads as it always has.
struct Play_Record_Facts {
    // PLAY_UNREAD until every value below is kept (or the play is never called):
    // PLAY_NEVER_CALLED for a play the caller never weighs (unnamed or built-in), PLAY_KEPT
    // when all are kept and the snap only adds what changes with it.
    int8_t state = 0;
    bool named;       // Is_Valid_Offensive_Play
    bool categorized;
    int category;
    bool has_yards;
    int yards;
    int hail_mary_name = -1;
    bool has_match;
    int match;
    int8_t kick;          // KICK_NONE, KICK_PUNT or KICK_FIELD_GOAL: its formation
    int8_t carrier_slot;  // the record's carrier slot, FORMATION_SLOTS for none
};
constexpr int8_t PLAY_UNREAD = 0;
constexpr int8_t PLAY_NEVER_CALLED = 1;
constexpr int8_t PLAY_KEPT = 2;
constexpr int8_t KICK_NONE = 0;
constexpr int8_t KICK_PUNT = 1;
constexpr int8_t KICK_FIELD_GOAL = 2;

// The bytes of a stored play the kept values read: the name's first ten (whether it is
// named, and whether it is "Hail Mary" and nothing more: a longer name has a tenth
// character), and the formation, type, carrier, hole and routes (bytes 64..99). Card,
// description and the rest are not read. Kept as four 16-byte pieces: 0..15, 64..79,
// 80..95 and 84..99.
typedef uint64_t Piece __attribute__((vector_size(16)));
constexpr int READ_PIECES = 4;
constexpr int READ_PIECE_AT[READ_PIECES] = {0, 64, 80, 84};
static_assert(offsetof(OFFENSIVE_PLAY, formation) == 64 && offsetof(OFFENSIVE_PLAY, description) == 100,
              "the pieces cover the formation through the routes");
struct Read_Bytes {
    Piece pieces[READ_PIECES];
};

inline Piece Load_Piece(const char* at) {
    Piece piece;
    std::memcpy(&piece, at, sizeof piece);
    return piece;
}

struct Book_Facts {
    int team = -1;
    int in_use, set;
    Read_Bytes book[STORED_OFFENSIVE_PLAYS];  // what the kept values read of each stored play
    bool named_known[OFFENSIVE_PLAYS];
    Play_Record_Facts plays[OFFENSIVE_PLAYS];
    // Once every play is kept or never called, a snap's facts start from these: each play's
    // facts as a snap that wants every kick, has the Hail Mary closed and no last call finds
    // them, and the lists of the run, draw and pass plays; the snap only takes out what
    // it does not want.
    bool ready = false;
    Play_Facts facts[OFFENSIVE_PLAYS];
    int8_t listed[3][OFFENSIVE_PLAYS];
    int listed_count[3];
    int8_t list_place[OFFENSIVE_PLAYS];  // a listed play's place in its list
    int8_t kick_plays[OFFENSIVE_PLAYS];  // the kept plays of a kicking formation, in play order
    int kick_play_count;
    int8_t kick_order[2];                // their kicks in the order the first of each comes
    int kick_kinds;
    int8_t hail_marys[OFFENSIVE_PLAYS];  // the kept plays named "Hail Mary"
    int hail_mary_count;
    bool slot_used[FORMATION_SLOTS + 1];  // the carrier slots of the kept plays
};

// Every team's book, and one more for a team outside the league's (read as no book).
Book_Facts book_facts[TOTAL_NUMBER_OF_TEAMS + 1];

// Whether the stored plays still read as they did when their bytes were kept.
bool Same_Read_Bytes(const Read_Bytes* kept, const OFFENSIVE_PLAY* plays) {
    Piece differs = {0, 0};
    for (int p = 0; p < STORED_OFFENSIVE_PLAYS; ++p) {
        const char* record = reinterpret_cast<const char*>(&plays[p]);
        for (int k = 0; k < READ_PIECES; ++k)
            differs |= Load_Piece(record + READ_PIECE_AT[k]) ^ kept[p].pieces[k];
    }
    return (differs[0] | differs[1]) == 0;
}

Book_Facts& Get_Book_Facts(int team) {
    // Is_Valid_Offensive_Play's test of the team.
    int in_use = team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && Is_Valid_Player_Team(static_cast<TNUM>(team));
    int set = team >= 0 && team < TOTAL_NUMBER_OF_TEAMS ? Get_Team_Stat(team, TEAM_OFFENSIVE_SET) : 0;
    const OFFENSIVE_PLAYBOOK* playbook = in_use ? Get_Offensive_Playbook(team) : nullptr;
    Book_Facts& facts = book_facts[team >= 0 && team < TOTAL_NUMBER_OF_TEAMS ? team : TOTAL_NUMBER_OF_TEAMS];
    bool same = facts.team == team && facts.in_use == in_use && facts.set == set &&
                (!playbook || Same_Read_Bytes(facts.book, playbook->plays));
    if (same)
        return facts;
    facts.team = team;
    facts.in_use = in_use;
    facts.set = set;
    for (int p = 0; p < STORED_OFFENSIVE_PLAYS; ++p)
        for (int k = 0; k < READ_PIECES; ++k)
            facts.book[p].pieces[k] =
                playbook ? Load_Piece(reinterpret_cast<const char*>(&playbook->plays[p]) + READ_PIECE_AT[k]) : Piece{0, 0};
    for (int p = 0; p < OFFENSIVE_PLAYS; ++p) {
        facts.named_known[p] = false;
        facts.plays[p] = Play_Record_Facts{};
    }
    facts.ready = false;
    return facts;
}

// Makes the starting facts of a book whose every play is kept or never called.
void Make_Book_Start(Book_Facts& book) {
    book.listed_count[0] = book.listed_count[1] = book.listed_count[2] = 0;
    book.kick_play_count = book.kick_kinds = book.hail_mary_count = 0;
    std::memset(book.slot_used, 0, sizeof book.slot_used);
    for (int p = 0; p < OFFENSIVE_PLAYS; ++p) {
        const Play_Record_Facts& r = book.plays[p];
        Play_Facts& f = book.facts[p];
        f = Play_Facts{};
        if (r.state != PLAY_KEPT)
            continue;
        f.eligible = true;
        f.category = r.category;
        f.yards = r.yards;
        f.hail_mary = r.hail_mary_name != 0;
        f.match = r.match;
        f.carrier_slot = r.carrier_slot;
        int list = Category_List(r.category);
        if (list >= 0) {
            book.list_place[p] = static_cast<int8_t>(book.listed_count[list]);
            book.listed[list][book.listed_count[list]++] = static_cast<int8_t>(p);
        }
        if (r.kick != KICK_NONE) {
            book.kick_plays[book.kick_play_count++] = static_cast<int8_t>(p);
            bool asked = false;
            for (int k = 0; k < book.kick_kinds; ++k)
                asked = asked || book.kick_order[k] == r.kick;
            if (!asked)
                book.kick_order[book.kick_kinds++] = r.kick;
        }
        if (r.hail_mary_name != 0)
            book.hail_marys[book.hail_mary_count++] = static_cast<int8_t>(p);
        book.slot_used[r.carrier_slot] = true;
    }
    book.ready = true;
}

// A value is kept only when working it out logged nothing.
template <typename Work>
int Keep_If_Quiet(bool* kept, int* value, Work work) {
    if (*kept)
        return *value;
    unsigned lines = Get_Log_Line_Count();
    int v = work();
    if (Get_Log_Line_Count() == lines) {
        *value = v;
        *kept = true;
    }
    return v;
}

Snap_Key Make_Snap_Key(const GAME_STRUCTURE* game) {
    Snap_Key key;
    std::memset(&key, 0, sizeof key);
    key.game = game;
    key.generation = snap_generation;
    key.situation = game->situation;
    for (int side = 0; side < 2; ++side) {
        key.score[side] = game->score[side];
        key.timeouts[side] = game->timeouts[side];
        key.formation[side] = game->formation[side];
        std::memcpy(key.on_field[side], game->on_field[side], sizeof key.on_field[side]);
        TNUM team = side ? game->home : game->visitor;
        if (team >= 0 && team < TOTAL_NUMBER_OF_TEAMS) {
            key.team_stats[side][0] = Get_Team_Stat(team, TEAM_CONTROL);
            key.team_stats[side][1] = Get_Team_Stat(team, TEAM_DEFENSIVE_FRONT);
            key.team_stats[side][2] = Get_Team_Stat(team, TEAM_OFFENSIVE_SET);
            key.team_stats[side][3] = Get_Team_Stat(team, TEAM_RUN_PASS_BALANCE);
        }
    }
    key.elapsed = game->elapsed;
    key.to_go = game->to_go;
    key.to_goal = game->to_goal;
    key.offense = game->offense;
    key.watched = Is_Watched_Game(game);
    key.difficulty = Get_User_Preference(PREFERENCE_DIFFICULTY);
    key.week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    return key;
}

// Should_Kick_Field_Goal and Should_Punt for the snap: nothing they read changes within
// it, except by a path that logs (a kicker made for a team without one).
int Snap_Kick_Field_Goal(Snap_Facts& facts, const GAME_STRUCTURE* game) {
    return Keep_If_Quiet(&facts.kick_known, &facts.kick, [game] { return Should_Kick_Field_Goal(game); });
}

int Snap_Punt(Snap_Facts& facts, const GAME_STRUCTURE* game) {
    return Keep_If_Quiet(&facts.punt_known, &facts.punt, [game] { return Should_Punt(game); });
}

void Gather_Play_Facts(GAME_STRUCTURE* game, Snap_Facts* facts) {
    TNUM offense = game->offense;
    int side = Get_Offense_Side(game);
    bool league_team = offense >= 0 && offense < TOTAL_NUMBER_OF_TEAMS;
    bool two_backs = league_team && Get_Team_Stat(offense, TEAM_OFFENSIVE_SET) == SET_TWO_RUNNING_BACKS;
    INDEX second_back = two_backs ? Find_Team_Position_Player(offense, POS_RB, 1) : NO_PLAYER;
    INDEX first_receiver = Find_Team_Position_Player(offense, POS_WR, 0);
    bool hail_mary_closed = game->to_go < 30 && (Get_Time_Left_In_Half(game) > 15 || game->to_goal < 30);
    int punt_wanted = -1, field_goal_wanted = -1;
    int shift = Redundancy_Shift(game);
    Book_Facts& book = Get_Book_Facts(offense);
    const int* calls = offensive_calls[side];
    // Without a negative shift a modifier is never negative and never logs: it is worked
    // out when a play is weighed, not for every play here.
    bool modifiers_gathered = shift < 0;
    facts->side = side;
    facts->shift = shift;
    facts->modifiers_gathered = modifiers_gathered;
    // Some fifty plays share the eleven men on the field: each man is read once (his
    // position is a read of his record, which the snap has often not touched yet).
    std::memset(facts->slot_read, 0, sizeof facts->slot_read);
    auto read_slot = [&](int carrier_slot) {
        Slot_Facts& slot = facts->slots[carrier_slot];
        slot.carrier = carrier_slot < FORMATION_SLOTS ? game->on_field[side][carrier_slot] : NO_PLAYER;
        slot.position = Player_Position(offense, slot.carrier);
        slot.second_back = two_backs && slot.carrier == second_back;
        slot.first_receiver = first_receiver != NO_PLAYER && slot.carrier == first_receiver;
        facts->slot_read[carrier_slot] = true;
    };
    if (book.ready && !modifiers_gathered) {
        // Every play is kept or never called: the snap starts from the book's facts. The
        // kicks are asked in the order the plays would ask them (nothing else the plays
        // read does anything), then the plays the snap does not want are taken out.
        std::memcpy(facts->plays, book.facts, sizeof facts->plays);
        std::memcpy(facts->listed, book.listed, sizeof facts->listed);
        std::memcpy(facts->listed_count, book.listed_count, sizeof facts->listed_count);
        bool wanted[3] = {true, true, true};
        for (int k = 0; k < book.kick_kinds; ++k) {
            int kick = book.kick_order[k];
            wanted[kick] = (kick == KICK_PUNT ? Snap_Punt(*facts, game) : Snap_Kick_Field_Goal(*facts, game)) != 0;
        }
        // A play taken out leaves its list; from the last play back, so the places of the
        // plays before it in its list stay as they are.
        auto take_out = [&](int p) {
            Play_Facts& f = facts->plays[p];
            if (!f.eligible)
                return;
            f.eligible = false;
            int list = Category_List(f.category);
            if (list < 0)
                return;
            int place = book.list_place[p];
            int8_t* plays = facts->listed[list];
            int count = --facts->listed_count[list];
            for (int k = place; k < count; ++k)
                plays[k] = plays[k + 1];
        };
        int last = last_offensive_call >= 0 && last_offensive_call < OFFENSIVE_PLAYS ? last_offensive_call : -1;
        for (int k = book.kick_play_count - 1; k >= 0; --k) {
            int p = book.kick_plays[k];
            if (last > p) {
                take_out(last);
                last = -1;
            }
            if (!wanted[book.plays[p].kick])
                take_out(p);
        }
        if (last >= 0)
            take_out(last);
        if (!hail_mary_closed)
            for (int k = 0; k < book.hail_mary_count; ++k)
                facts->plays[book.hail_marys[k]].hail_mary = false;
        // The men in the carrier slots of all the kept plays: reading them does nothing else.
        for (int s = 0; s <= FORMATION_SLOTS; ++s)
            if (book.slot_used[s])
                read_slot(s);
        return;
    }
    // The eligible plays of the run, draw and pass categories are listed as they are met.
    // The counts are kept apart (not in an array indexed by the list): each append would
    // otherwise wait for the one before it through memory.
    int runs = 0, draws = 0, passes = 0;
    // The carrier's slot, read the first time a play names it; and the play's list.
    auto add_carrier = [&](Play_Facts& f, const Play_Record_Facts& r, int p) {
        int carrier_slot = r.carrier_slot;
        f.carrier_slot = static_cast<int8_t>(carrier_slot);
        if (!facts->slot_read[carrier_slot])
            read_slot(carrier_slot);
        int8_t play = static_cast<int8_t>(p);
        if (f.category == CATEGORY_RUN)
            facts->listed[0][runs++] = play;
        else if (f.category == CATEGORY_DRAW)
            facts->listed[1][draws++] = play;
        else if (f.category == CATEGORY_PASS)
            facts->listed[2][passes++] = play;
    };
    // Whether a kicking play is wanted, asked the first time one is met.
    auto kick_wanted = [&](int kick) {
        if (kick == KICK_PUNT) {
            if (punt_wanted < 0)
                punt_wanted = Snap_Punt(*facts, game);
            return punt_wanted != 0;
        }
        if (kick == KICK_FIELD_GOAL) {
            if (field_goal_wanted < 0)
                field_goal_wanted = Snap_Kick_Field_Goal(*facts, game);
            return field_goal_wanted != 0;
        }
        return true;
    };
    for (int p = 0; p < OFFENSIVE_PLAYS; ++p) {
        Play_Facts& f = facts->plays[p];
        Play_Record_Facts& r = book.plays[p];
        if (r.state == PLAY_NEVER_CALLED) {
            f.eligible = false;
            continue;
        }
        if (r.state == PLAY_KEPT) {
            if (!kick_wanted(r.kick) || p == last_offensive_call) {
                f.eligible = false;
                continue;
            }
            f.eligible = true;
            f.category = r.category;
            f.yards = r.yards;
            f.hail_mary = hail_mary_closed && r.hail_mary_name != 0;
            if (modifiers_gathered)
                f.modifier = Redundancy_Modifier(calls[p], shift);
            f.match = r.match;
            add_carrier(f, r, p);
            continue;
        }
        // A play met for the first time with this book, or one whose values log.
        f = Play_Facts{};
        f.eligible = p != KNEEL_DOWN_PLAY && p != HARD_CODED_PUNT_PLAY && p != HARD_CODED_FIELD_GOAL_PLAY;
        if (f.eligible && !book.named_known[p]) {
            r.named = Is_Valid_Offensive_Play(offense, p) != 0;
            book.named_known[p] = true;
        }
        f.eligible = f.eligible && r.named;
        if (!f.eligible) {
            r.state = PLAY_NEVER_CALLED;
            continue;
        }
        f.category = Keep_If_Quiet(&r.categorized, &r.category, [&] { return Get_Play_Call_Category(offense, p); });
        const OFFENSIVE_PLAY* play = Get_Offensive_Play_Record(offense, p);
        r.kick = play->formation == FORMATION_PUNT         ? KICK_PUNT
                 : play->formation == FORMATION_FIELD_GOAL ? KICK_FIELD_GOAL
                                                           : KICK_NONE;
        r.carrier_slot = static_cast<int8_t>(
            play->carrier - 1 >= 0 && play->carrier - 1 < FORMATION_SLOTS ? play->carrier - 1 : FORMATION_SLOTS);
        f.eligible = kick_wanted(r.kick);
        if (!f.eligible || p == last_offensive_call) {
            f.eligible = false;
            continue;
        }
        f.yards = Keep_If_Quiet(&r.has_yards, &r.yards, [&] { return Get_Play_Yardage(offense, p); });
        // The name is read whether or not the Hail Mary is open now: reading it does nothing else.
        if (r.hail_mary_name < 0)
            r.hail_mary_name = Is_Hail_Mary(play->name);
        f.hail_mary = hail_mary_closed && r.hail_mary_name != 0;
        if (modifiers_gathered)
            f.modifier = Redundancy_Modifier(calls[p], shift);
        f.match = Keep_If_Quiet(&r.has_match, &r.match,
                                [&] { return Get_Team_Offensive_System_Match(offense, play->formation); });
        add_carrier(f, r, p);
        if (r.categorized && r.has_yards && r.has_match)
            r.state = PLAY_KEPT;
    }
    facts->listed_count[0] = runs;
    facts->listed_count[1] = draws;
    facts->listed_count[2] = passes;
    bool all_settled = true;
    for (int p = 0; p < OFFENSIVE_PLAYS; ++p)
        all_settled = all_settled && book.plays[p].state != PLAY_UNREAD;
    if (all_settled)
        Make_Book_Start(book);
}

Snap_Facts& Get_Snap_Facts(GAME_STRUCTURE* game) {
    Snap_Key key = Make_Snap_Key(game);
    if (!snap_facts.valid || std::memcmp(&key, &snap_facts.key, sizeof key) != 0) {
        snap_facts.key = key;
        snap_facts.threat = -1;
        snap_facts.tendency = -1;
        snap_facts.team_games = -1;
        snap_facts.weighed = 0;
        snap_facts.kick_known = snap_facts.punt_known = false;
        snap_facts.no_special_snap = false;
        std::memset(snap_facts.weight_known, 0, sizeof snap_facts.weight_known);
        std::memset(snap_facts.load_known, 0, sizeof snap_facts.load_known);
        std::memset(snap_facts.slot_load_known, 0, sizeof snap_facts.slot_load_known);
        Gather_Play_Facts(game, &snap_facts);
        snap_facts.valid = true;
    }
    return snap_facts;
}

int Weigh_From_Base(GAME_STRUCTURE* game, Snap_Facts& facts, int p, int category, int base);
int Weigh_New_Base(GAME_STRUCTURE* game, Snap_Facts& facts, int p, int category, int base, int k);
int Find_Play_With(GAME_STRUCTURE* game, Snap_Facts* facts, int category, int yards_needed);

// The weight of play p for the requested category and need; 0 when it is not eligible.
// listed: p comes from the snap's list of the category, so it is eligible and of it.
inline __attribute__((always_inline)) int Weigh_Offensive_Play(GAME_STRUCTURE* game, Snap_Facts& facts, int p,
                                                               int category, int need, bool listed) {
    const Play_Facts& f = facts.plays[p];
    if (!listed && (!f.eligible || f.category != category))
        return 0;
    if (f.yards > need && f.yards > game->to_goal + 5)
        return 0;
    int base = f.hail_mary ? 0 : BASE_WEIGHT;
    int n = std::abs(f.yards - need);
    if (need > 10)
        n /= 3;
    else if (need > 4)
        n /= 2;
    if (need < f.yards && f.yards < 2 * need)
        n /= std::max(1, (need + 1) / 2);
    // What follows depends only on the base weight, 4096 halved n times: the weight of
    // each base is worked out once a snap, unless working it out logs.
    int k = base == 0 ? BASE_WEIGHTS - 1 : std::min(n, BASE_WEIGHTS - 1);
    base = Halve(base, n);
    if (facts.weight_known[p] & (1u << k))
        return facts.weight_of[p][k];
    return Weigh_New_Base(game, facts, p, category, base, k);
}

// A base weight not weighed yet this snap; kept unless weighing it logs.
__attribute__((noinline)) int Weigh_New_Base(GAME_STRUCTURE* game, Snap_Facts& facts, int p, int category, int base,
                                             int k) {
    unsigned lines = Get_Log_Line_Count();
    int w = Weigh_From_Base(game, facts, p, category, base);
    if (Get_Log_Line_Count() == lines) {
        facts.weight_of[p][k] = w;
        facts.weight_known[p] = static_cast<uint16_t>(facts.weight_known[p] | (1u << k));
    }
    return w;
}

// The carrier's workload values for play p: read once for his slot in the snap, unless
// reading them logs, when they are read once for each play as before. Read reads into
// its two arguments.
template <typename Read>
const int* Carrier_Load(Snap_Facts& facts, int p, Read read) {
    int slot = facts.plays[p].carrier_slot;
    if (facts.slot_load_known[slot])
        return facts.slot_load[slot];
    if (facts.load_known[p])
        return facts.load[p];
    unsigned lines = Get_Log_Line_Count();
    read(&facts.load[p][0], &facts.load[p][1]);
    facts.load_known[p] = true;
    if (Get_Log_Line_Count() == lines) {
        facts.slot_load[slot][0] = facts.load[p][0];
        facts.slot_load[slot][1] = facts.load[p][1];
        facts.slot_load_known[slot] = true;
    }
    return facts.load[p];
}

// Round_Mul_Div for the weighing's factors: with both factors non-negative and the divisor
// positive (as they nearly always are) the rounding is a plain add and divide; any other
// goes through the general one.
inline int Mul_Div_Rounded(int a, int b, int c) {
    if ((a | b) < 0 || c <= 0)
        return Round_Mul_Div(a, b, c);
    uint64_t q = (static_cast<uint64_t>(a) * static_cast<uint64_t>(b) + static_cast<uint64_t>(c / 2)) /
                 static_cast<uint64_t>(c);
    return static_cast<int>(static_cast<uint32_t>(q));
}

int Weigh_From_Base(GAME_STRUCTURE* game, Snap_Facts& facts, int p, int category, int base) {
    const Play_Facts& f = facts.plays[p];
    const Slot_Facts& slot = facts.slots[f.carrier_slot];
    TNUM offense = game->offense;
    int modifier =
        facts.modifiers_gathered ? f.modifier : Redundancy_Modifier(offensive_calls[facts.side][p], facts.shift);
    int w = Mul_Div_Rounded(base * modifier, modifier, 1000000);
    w = Mul_Div_Rounded(w, f.match, 1000);
    if (slot.second_back)
        w *= 2;
    if (category == CATEGORY_PASS) {
        if (slot.position == POS_FB) {
            w = Mul_Div_Rounded(w, 35, 100);
        } else if (slot.position == POS_TE) {
            w = Mul_Div_Rounded(w, 65, 100);
            const int* load = Carrier_Load(facts, p, [&](int* limit, int* yards_caught) {
                if (facts.team_games < 0)
                    facts.team_games = Get_Team_Games_Played(offense);
                *limit = 50 * (facts.team_games + 1);
                *yards_caught = Get_Player_Stat(offense, slot.carrier, SEASON_CURRENT, SEASON_STAT_RECEIVING_YARDS);
            });
            int limit = load[0];
            int yards_caught = load[1];
            if (yards_caught > limit)
                w = Mul_Div_Rounded(w, limit, yards_caught);
        }
        if (slot.first_receiver) {
            if (facts.threat < 0)
                facts.threat = Get_Receiver_Threat(game);
            if (facts.threat > 0)
                w = Mul_Div_Rounded(w, 8, facts.threat + 8);
        }
    } else if (slot.position == POS_FB) {
        const int* load = Carrier_Load(facts, p, [&](int* projected, int*) {
            *projected = Get_Player_Stat(offense, slot.carrier, SEASON_PROJECTION, SEASON_STAT_RUSHES) + 10;
        });
        w = Mul_Div_Rounded(w, load[0], 35);
    } else if (slot.position == POS_RB) {
        const int* load = Carrier_Load(
            facts, p, [&](int* limit, int* attempts) { Get_Play_Weight_Limit(offense, slot.carrier, limit, attempts); });
        int limit = load[0];
        int attempts = load[1];
        if (attempts > limit)
            w = Mul_Div_Rounded(w, limit, attempts);
    } else if (slot.position == POS_QB) {
        const int* load = Carrier_Load(
            facts, p, [&](int* factor, int*) { *factor = Quarterback_Run_Factor(game, offense, slot.carrier); });
        w = Mul_Div_Rounded(w, load[0], 100);
    }
    if (w < 0) {
        Log_Error("Negative nChance in Find_Offensive_Play()");
        w = 0;
    }
    return w;
}

// With nothing to weigh the offense keeps play 0; an empty slot 0 hands the call to the
// next named play of the team's own book, so the snap never runs an empty record.
int First_Named_Play_From(int team, int start) {
    for (int k = 0; k < STORED_OFFENSIVE_PLAYS; ++k) {
        int p = (start + k) % STORED_OFFENSIVE_PLAYS;
        if (Get_Offensive_Play_Record(team, p)->name[0])
            return p;
    }
    return start;
}

// The composites of Evaluate_Offense_Tendency, all single precision.
float Rushing_Composite(TNUM team, INDEX slot, int position) {
    auto r = [team, slot](int rating) { return Get_Player_Rating(team, slot, rating); };
    float e = 0.2f * r(RATING_SPEED) + 0.2f * r(RATING_POWER) + 0.25f * r(RATING_QUICKNESS) + 0.25f * r(RATING_VISION) +
              0.1f * r(RATING_HANDS);
    return position == POS_QB ? (r(RATING_MOBILITY) + e) * 0.5f : e;
}

float Receiving_Composite(TNUM team, INDEX slot) {
    auto r = [team, slot](int rating) { return Get_Player_Rating(team, slot, rating); };
    return 0.1f * (r(RATING_SPEED) + r(RATING_QUICKNESS) + r(RATING_POWER) + r(RATING_VISION) + r(RATING_HANDS) +
                   r(RATING_RED_ZONE)) +
           0.4f * r(RATING_RECEIVING);
}

float Passing_Composite(TNUM team, INDEX slot) {
    auto r = [team, slot](int rating) { return Get_Player_Rating(team, slot, rating); };
    return 0.3f * r(RATING_ACCURACY) + 0.3f * r(RATING_CONTROL) + 0.2f * r(RATING_DISTANCE) + 0.2f * r(RATING_RED_ZONE);
}

int Positive(float x) {
    return static_cast<int>(std::max(0.0f, x));
}

// The overall of a wide receiver for the threat; a roster without him reads 0. A rating
// set that has gone bad is made again first, as the player card does.
int Receiver_Overall(TNUM team, INDEX slot) {
    if (slot == NO_PLAYER)
        return 0;
    int position = Player_Position(team, slot);
    float overall = Get_Position_Overall_Rating(team, slot, position);
    if (overall < 25.0f) {
        // Ratings made again change what the snap's calls read: its facts are gathered anew.
        snap_facts.valid = false;
        std::memset(snap_facts.slot_load_known, 0, sizeof snap_facts.slot_load_known);
        Generate_Player_Ratings(team, slot);
        overall = Get_Position_Overall_Rating(team, slot, position);
    }
    return static_cast<int>(overall);
}

void Add_Usage(int16_t& counter, int amount) {
    counter = static_cast<int16_t>(static_cast<uint16_t>(counter) + static_cast<uint16_t>(amount));
}

void Add_Usage(uint8_t& counter) {
    counter = static_cast<uint8_t>(counter + 1);
}
}  // namespace

int Get_Play_Call_Category(int team, int play) {
    int type = Get_Offensive_Play_Type(team, play);
    switch (type) {
    case PLAY_RUSH: case PLAY_TOSS: case PLAY_SWEEP: case PLAY_TRAP: case PLAY_COUNTER: case PLAY_DOUBLE_REVERSE:
    case PLAY_REVERSE:
        return CATEGORY_RUN;
    case PLAY_ROLLOUT: case PLAY_BOOTLEG: case PLAY_SCREEN: case PLAY_FLEA_FLICKER: case PLAY_HALFBACK_PASS:
    case PLAY_RECEIVER_PASS: case PLAY_FAKE_REVERSE:
        return CATEGORY_PASS;
    default:
        return type;
    }
}

namespace {
// trusted: the log's line count when the caller had the snap's facts checked, with
// nothing since that changes what the check reads; null to check them here.
int Call_Play(GAME_STRUCTURE* game, const unsigned* trusted) {
    int down = Get_Game_Down_Byte(game);
    int to_goal = game->to_goal;
    int category;
    int need;
    bool skip_special = trusted && snap_facts.valid && snap_facts.no_special_snap && snap_facts.key.game == game &&
                        Get_Log_Line_Count() == *trusted;
    unsigned entry = Get_Log_Line_Count();
    bool range_read = false;
    if (!skip_special) {
        if (down == CONVERSION_ATTEMPT) {
            if (!Choose_Two_Point_Conversion(game))
                return HARD_CODED_FIELD_GOAL_PLAY;
            int u = Random_Fraction_Below(100);
            if (u < 6 * Team_Balance(game->offense))
                return Find_Offensive_Play(game, CATEGORY_PASS, 3);
            if (u % 10 == 8 || u % 10 == 9)
                return Find_Offensive_Play(game, CATEGORY_DRAW, 2);
            return Find_Offensive_Play(game, CATEGORY_RUN, 2);
        }
        if (down == DOWN_KICKOFF) {
            if (Should_Kick_Onside(game))
                return ONSIDE_KICK_PLAY;
            return Should_Squib_Kick(game) ? SQUIB_KICK_PLAY : NORMAL_KICKOFF_PLAY;
        }
        if (down == DOWN_FREE_KICK)
            return NORMAL_KICKOFF_PLAY;
        if (Is_Scrimmage_Down(down) && Is_Overtime_Possession_Done(game)) {
            range_read = true;
            if (to_goal <= Get_Field_Goal_Range(game) - 10)
                return HARD_CODED_FIELD_GOAL_PLAY;
        }

        bool first_half = game->elapsed < HALF_LENGTH;
        if (Is_Scrimmage_Down(down) && Is_Last_Play_Of_Half(game)) {
            int range = Get_Field_Goal_Range(game);
            if ((Offense_Trails_By(game) <= 3 || first_half) && to_goal <= range + 12)
                return HARD_CODED_FIELD_GOAL_PLAY;
            if (first_half || to_goal >= 50 || to_goal <= 2) {
                category = CATEGORY_RUN;
                need = game->to_go;
            } else {
                category = CATEGORY_PASS;
                need = to_goal + 3;
            }
            return Find_Offensive_Play(game, category, std::min(need, to_goal + 5) - 1);
        }
        if (Should_Kneel(game))
            return KNEEL_DOWN_PLAY;
    }
    bool special_quiet = !range_read && Get_Log_Line_Count() == entry;

    bool checked = trusted && snap_facts.valid && snap_facts.key.game == game && Get_Log_Line_Count() == *trusted;
    Snap_Facts& facts = checked ? snap_facts : Get_Snap_Facts(game);
    if (special_quiet && facts.valid)
        facts.no_special_snap = true;
    unsigned lines = Get_Log_Line_Count();
    if (facts.tendency < 0)
        facts.tendency = Evaluate_Offense_Tendency(game);
    int tendency = facts.tendency;
    if (Get_Random_Int(1000) >= tendency)
        category = CATEGORY_PASS;
    else if (Get_Random_Int(1000) < tendency)
        category = CATEGORY_RUN;
    else
        category = Get_Random_Int(100) < 25 && game->to_go > 4 ? CATEGORY_DRAW : CATEGORY_RUN;
    need = game->to_go;

    int trailing = Offense_Trails_By(game);
    if (Get_Time_Left_In_Half(game) < 60 && Is_Scrimmage_Down(down) && trailing >= 0 && trailing <= 15 &&
        game->timeouts[Get_Offense_Side(game)] <= 0 && !(Is_Last_Seconds_Of_Half(game) && to_goal <= 1))
        category = CATEGORY_PASS;
    switch (down) {
    case 0:
        if (Get_Random_Int(1000) < 700)
            need /= 2;
        else if (category == CATEGORY_PASS && Get_Random_Int(1000) < 400 - 20 * game->to_go)
            need = game->to_go + 15;
        break;
    case 1:
        if (Get_Random_Int(1000) < 350 && category == CATEGORY_RUN)
            need /= 2;
        else if (category == CATEGORY_PASS && Get_Random_Int(1000) < 400 - 60 * game->to_go)
            need = game->to_go + 15;
        break;
    case 2:
        if (category == CATEGORY_PASS && Get_Random_Int(1000) < 200)
            need *= 2;
        break;
    case 3:
        if (facts.valid ? Snap_Kick_Field_Goal(facts, game) : Should_Kick_Field_Goal(game))
            return HARD_CODED_FIELD_GOAL_PLAY;
        if (facts.valid ? Snap_Punt(facts, game) : Should_Punt(game))
            return HARD_CODED_PUNT_PLAY;
        break;
    default:
        break;
    }
    // Nothing since the facts were checked changes what they are checked against: the
    // kicks' questions could only make a player after a logged warning.
    bool unchanged = facts.valid && Get_Log_Line_Count() == lines;
    return Find_Play_With(game, unchanged ? &facts : nullptr, category, std::min(need, to_goal + 5) - 1);
}
}  // namespace

int Call_Offensive_Play(GAME_STRUCTURE* game) {
    return Call_Play(game, nullptr);
}

int Call_Predicted_Offensive_Play(GAME_STRUCTURE* game, unsigned log_lines) {
    return Call_Play(game, &log_lines);
}

namespace {
// The weighing of a category and need, kept in the snap's facts when there is room (the
// same weighing asked for again in the snap is not redone); else in *scratch.
const Weighed_Plays& Weigh_With_Facts(GAME_STRUCTURE* game, Snap_Facts& facts, int category, int yards_needed,
                                      Weighed_Plays* scratch) {
    for (int k = 0; k < facts.weighed; ++k) {
        const Weighed_Plays& done = facts.weighed_plays[k];
        if (done.category == category && done.need == yards_needed)
            return done;
    }
    Weighed_Plays& out = facts.weighed < WEIGHED_PER_SNAP ? facts.weighed_plays[facts.weighed] : *scratch;
    out.category = category;
    out.need = yards_needed;
    int count = 0;
    int total = 0;
    auto weigh = [&](int p, bool listed) {
        int w = Weigh_Offensive_Play(game, facts, p, category, yards_needed, listed);
        if (w != 0) {
            total += w;
            out.plays[count] = static_cast<int8_t>(p);
            out.totals[count++] = total;
        }
    };
    // Plays of another category or not eligible weigh 0 without reading anything.
    int list = Category_List(category);
    if (list >= 0) {
        // The listed plays are eligible and of the category: Weigh_Offensive_Play with what
        // it reads of the need and the field worked out once for the call. Weighing a new
        // base leaves the list, the field and the weights already known as they are.
        const int8_t* listed = facts.listed[list];
        int listed_count = facts.listed_count[list];
        int need = yards_needed;
        int reach = std::max(need, game->to_goal + 5);  // a play of more yards is cut
        // The distance from the need is divided by 3 past 10 yards, by 2 past 4: as a multiply
        // and shift (exact for any distance below 2^31).
        uint64_t shrink_by = need > 10 ? 0xAAAAAAABu : 1u;
        int shrink_shift = need > 10 ? 33 : need > 4 ? 1 : 0;
        int twice = 2 * need;
        int half = std::max(1, (need + 1) / 2);
        // n / half as a multiply by 2^40 / half rounded up and a shift: exact for n and half
        // below 2^20 (the error n * (inverse * half - 2^40) stays below 2^40); any other n
        // is divided.
        uint64_t half_inverse = ((uint64_t{1} << 40) + static_cast<uint64_t>(half) - 1) / static_cast<uint64_t>(half);
        int inverse_below = half < (1 << 20) ? 1 << 20 : 0;
        for (int i = 0; i < listed_count; ++i) {
            int p = listed[i];
            const Play_Facts& f = facts.plays[p];
            int yards = f.yards;
            if (yards > reach)
                continue;
            int n = static_cast<int>((static_cast<uint64_t>(std::abs(yards - need)) * shrink_by) >> shrink_shift);
            if (need < yards && yards < twice)
                n = n < inverse_below ? static_cast<int>((static_cast<uint64_t>(n) * half_inverse) >> 40) : n / half;
            // 4096 halved n times; past 12 halvings (and for the Hail Mary) nothing is left.
            int k = f.hail_mary ? BASE_WEIGHTS - 1 : std::min(n, BASE_WEIGHTS - 1);
            int w = (facts.weight_known[p] >> k) & 1
                        ? facts.weight_of[p][k]
                        : Weigh_New_Base(game, facts, p, category, k == BASE_WEIGHTS - 1 ? 0 : BASE_WEIGHT >> k, k);
            if (w != 0) {
                total += w;
                out.plays[count] = static_cast<int8_t>(p);
                out.totals[count++] = total;
            }
        }
    } else {
        for (int p = 0; p < OFFENSIVE_PLAYS; ++p)
            weigh(p, false);
    }
    out.count = count;
    // A receiver's ratings made again while weighing end the snap's facts; what they
    // gave is not kept.
    if (&out != scratch && facts.valid)
        ++facts.weighed;
    return out;
}

// Pick_By_Running_Total over the plays that weigh anything: the first whose running total
// reaches the draw, else the last of positive weight, else play 0.
int Pick_Weighed_Play(const Weighed_Plays& weighed, int draw) {
    for (int k = 0; k < weighed.count; ++k)
        if (draw <= weighed.totals[k])
            return weighed.plays[k];
    for (int k = weighed.count - 1; k >= 0; --k)
        if (weighed.totals[k] > (k > 0 ? weighed.totals[k - 1] : 0))
            return weighed.plays[k];
    return 0;
}

// facts: the snap's facts when the caller has just had them checked, else null.
int Find_Play_With(GAME_STRUCTURE* game, Snap_Facts* facts, int category, int yards_needed) {
    Weighed_Plays scratch;
    const Weighed_Plays& weighed =
        Weigh_With_Facts(game, facts ? *facts : Get_Snap_Facts(game), category, yards_needed, &scratch);
    int total = weighed.count > 0 ? weighed.totals[weighed.count - 1] : 0;
    int draw = static_cast<int>(Get_Random_Fraction() * total);
    int play = total > 0 ? Pick_Weighed_Play(weighed, draw) : First_Named_Play_From(game->offense, 0);
    if (play == HARD_CODED_PUNT_PLAY)
        Log_Error("Find_Offensive_Play() returned HARD_CODED_PUNT_PLAY");
    else if (play == HARD_CODED_FIELD_GOAL_PLAY)
        Log_Error("Find_Offensive_Play() returned HARD_CODED_FIELD_GOAL_PLAY");
    return play;
}
}  // namespace

void Weigh_Offensive_Plays(GAME_STRUCTURE* game, int category, int yards_needed, int weights[OFFENSIVE_PLAYS]) {
    Weighed_Plays scratch;
    const Weighed_Plays& weighed = Weigh_With_Facts(game, Get_Snap_Facts(game), category, yards_needed, &scratch);
    std::fill(weights, weights + OFFENSIVE_PLAYS, 0);
    for (int k = 0; k < weighed.count; ++k)
        weights[weighed.plays[k]] = weighed.totals[k] - (k > 0 ? weighed.totals[k - 1] : 0);
}

int Find_Offensive_Play(GAME_STRUCTURE* game, int category, int yards_needed) {
    return Find_Play_With(game, nullptr, category, yards_needed);
}

int Evaluate_Offense_Tendency(GAME_STRUCTURE* game) {
    TNUM offense = game->offense;
    int side = Get_Offense_Side(game);
    int run = 40;
    int pass = 60;
    for (int slot = 0; slot <= 5; ++slot) {
        INDEX player = game->on_field[side][slot];
        if (player == NO_PLAYER)
            continue;
        int position = Player_Position(offense, player);
        switch (position) {
        case POS_QB:
            run += Positive((Rushing_Composite(offense, player, position) - 70.0f) * 1.7f);
            pass += static_cast<int>((Passing_Composite(offense, player) - 60.0f) * 3.0f);
            break;
        case POS_RB: {
            int e = static_cast<int>(Rushing_Composite(offense, player, position) - 55.0f);
            run += Get_Player_Play_Weight(offense, player, Positive(static_cast<float>(e) * 3.2f));
            pass += Positive(Receiving_Composite(offense, player) - 60.0f);
            break;
        }
        case POS_FB:
            run += Positive(Rushing_Composite(offense, player, position) - 70.0f);
            pass += Positive(Receiving_Composite(offense, player) - 60.0f);
            break;
        case POS_TE:
            pass += Positive((Receiving_Composite(offense, player) - 60.0f) * 3.0f);
            break;
        case POS_WR:
            pass += Positive((Receiving_Composite(offense, player) - 55.0f) * 5.0f);
            break;
        default:
            break;
        }
    }
    int down = Get_Game_Down_Byte(game);
    if (game->elapsed >= HALF_LENGTH && game->elapsed < REGULATION_SECONDS) {
        int trailing = Offense_Trails_By(game);
        pass = Round_Mul_Div(pass, trailing + 28, 28);
        int left = Get_Time_Left_In_Half(game);
        if (left < 300) {
            if (trailing < 0)
                pass = Round_Mul_Div(pass, left, 900);
            if ((trailing >= 9 && trailing <= 16) || (trailing >= 0 && trailing <= 8 && left < 120))
                pass = Round_Mul_Div(pass, 900, left);
        }
    }
    if (down == 0)
        run = Round_Mul_Div(run, 120, 100);
    else if ((down == 2 || down == 3) && game->to_go < 3)
        run = Round_Mul_Div(run, (down + 4) * 25, 100);
    int m = std::max(2, 11 - 4 * down);
    if (game->to_go > m)
        pass = Round_Mul_Div(pass, game->to_go, m);
    if (game->to_goal > 90)
        pass = Round_Mul_Div(pass, (110 - game->to_goal) * 50, 1000);
    if (Is_Hurry_Up(game))
        run /= 20;
    else if (Is_Clock_Kill_Situation(game))
        pass = 0;
    if (game->to_goal < 20) {
        pass = Round_Mul_Div(pass, (game->to_goal + 30) * 20, 1000);
        if (game->to_goal < 5)
            run = Round_Mul_Div(6 * run, 1, game->to_goal + 1);
    }
    int balance = Team_Balance(offense);
    if (balance > 10)
        run = Round_Mul_Div(run, 20 - balance, 10);
    else if (balance < 10)
        pass = Round_Mul_Div(pass, balance, 10);
    if (Week_Index() > 3) {
        int factor = Get_Historical_Year_Factor(game->year);
        int league = Get_Universe_Short(CALIBRATION_SHORT_PASS_PER_RUSH);
        pass = Round_Mul_Div(pass, factor, league);
        run = Round_Mul_Div(run, league, factor);
    }
    if (run + pass == 0)
        return 0;
    return Round_Mul_Div(run, 1000, run + pass);
}

int Get_Offensive_Play_Redundancy_Modifier(const GAME_STRUCTURE* game, int play) {
    return Redundancy_Modifier(Get_Offensive_Play_Call_Count(Get_Offense_Side(game), play), Redundancy_Shift(game));
}

int Get_Offensive_Formation_System_Match(int set, int formation) {
    if (formation >= FORMATION_PUNT && formation <= FORMATION_CONVERSION_KICK)
        return 750;
    if (formation < 0 || formation > 21) {
        Log_Error("Invalid formation in Get_Offensive_Formation_System_Match(%d, [%d])", set, formation);
        return 750;
    }
    // A stored set outside the four is read as "Traditional" rather than past the table.
    if (set < 0 || set >= NUMBER_OF_OFFENSIVE_SETS)
        set = 0;
    return OFFENSIVE_SET_MATCH[formation][set];
}

int Get_Team_Offensive_System_Match(int team, int formation) {
    int set = team >= 0 && team < TOTAL_NUMBER_OF_TEAMS ? Get_Team_Stat(team, TEAM_OFFENSIVE_SET) : 0;
    int match = Get_Offensive_Formation_System_Match(set, formation);
    if (match < 0)
        Log_Error("Negative nMatch calculated by Get_Team_Offensive_System_Match()");
    return std::max(match, 100);
}

int Get_Play_Yardage(int team, int play) {
    const OFFENSIVE_PLAY* record = Get_Offensive_Play_Record(team, play);
    int hole = record->hole;
    int base = hole / 2 + 1;
    int carrier = record->carrier - 1;
    switch (record->type) {
    case PLAY_RUSH:
    case PLAY_COUNTER: {
        int yards = base;
        if (carrier == 0 && hole > 3)
            yards += 2;
        if (carrier == 1)
            yards += 2;
        if (carrier == 2)
            yards += 1;
        if (carrier > 2)
            yards += hole > 7 ? 5 : 3;
        if (Play_Has_Lead_Block(team, play))
            yards -= 2;
        return std::max(yards, 1);
    }
    case PLAY_TOSS:
    case PLAY_TRAP:
        return base + 2;
    case PLAY_SWEEP:
    case PLAY_END_AROUND:
        return base + 5;
    case PLAY_DRAW:
    case PLAY_DOUBLE_REVERSE:
    case PLAY_REVERSE:
        return base + 8;
    case PLAY_PASS: case PLAY_ROLLOUT: case PLAY_BOOTLEG: case PLAY_SCREEN: case PLAY_FLEA_FLICKER:
    case PLAY_HALFBACK_PASS: case PLAY_RECEIVER_PASS: case PLAY_FAKE_REVERSE: {
        int depth = Get_Play_Route_Depth_Target(team, play);
        return depth > 0 ? depth : depth + 8;
    }
    case PLAY_PUNT:
    case PLAY_FIELD_GOAL:
        return -1;
    default:
        Log_Error("Unhandled nPlayType in Get_Play_Yardage()");
        return base;
    }
}

int Get_Play_Route_Depth_Target(int team, int play) {
    int receiver = Get_Offensive_Play_Ball_Carrier(team, play) - 1;
    return Get_Route_Depth_Average(Get_Offensive_Play_Route(team, play, receiver));
}

namespace {
// A run is told by its hole, anything else by the depth of its primary receiver's route
// (-1 when it has none, which counts as short).
int Category_Of(int type, int hole, int route) {
    if (type == PLAY_DRAW)
        return 2;
    if (Is_Run_Play_Type(type))
        return hole >= 4 ? 1 : 0;
    if (route < 0 || route >= NUMBER_OF_ROUTES)
        return 3;
    int depth = Get_Route_Depth_Average(route);
    return depth < 8 ? 3 : depth < 15 ? 4 : 5;
}
}  // namespace

int Get_Play_Category(int team, int play) {
    int type = Get_Offensive_Play_Type(team, play);
    // A run's receivers are never read: a run names no receiver to complain of.
    if (type == PLAY_DRAW || Is_Run_Play_Type(type))
        return Category_Of(type, Get_Offensive_Play_Run_Hole(team, play), -1);
    return Category_Of(type, -1, Get_Offensive_Play_Route(team, play, Get_Offensive_Play_Ball_Carrier(team, play) - 1));
}

int Get_Play_Record_Category(const OFFENSIVE_PLAY& play) {
    int receiver = play.carrier - 2;
    int route = receiver >= 0 && receiver < PLAY_RECEIVERS ? play.routes[receiver] : -1;
    return Category_Of(play.type, play.hole, route);
}

int Get_Receiver_Threat(GAME_STRUCTURE* game) {
    TNUM offense = game->offense;
    INDEX first = Find_Team_Position_Player(offense, POS_WR, 0);
    if (first == NO_PLAYER)
        return 0;
    INDEX second = Find_Team_Position_Player(offense, POS_WR, 1);
    int h = Receiver_Overall(offense, first);
    // Without a second receiver there is nobody for the first to stand out against.
    int m = second == NO_PLAYER ? h : Receiver_Overall(offense, second);
    int w = 0;
    if (first < GAME_ROSTER_PLACES) {
        const int16_t* line = game->player_lines[Get_Offense_Side(game)][first];
        int u = line[3] + 5 * line[2] + 25 * line[4];
        int v = game->elapsed + 900;
        w = v == 0 ? 0 : Round_Mul_Div(u, 2700, v);
    }
    w += (h - m) * 10;
    return w < 120 ? 0 : (w - 100) / 5 + 1;
}

int Get_Snap_Receiver_Threat(GAME_STRUCTURE* game) {
    Snap_Facts& facts = Get_Snap_Facts(game);
    if (facts.threat < 0)
        facts.threat = Get_Receiver_Threat(game);
    return facts.threat;
}

int Get_Player_Play_Weight(int team, int player, int weight) {
    int limit, attempts;
    Get_Play_Weight_Limit(team, player, &limit, &attempts);
    return attempts > limit ? Round_Mul_Div(weight, limit, attempts) : weight;
}

int Get_Default_Offensive_System(int team) {
    char model[TEAM_SCHEME_MODEL_SIZE];
    Get_Team_Scheme_Model(team, model);
    static const struct {
        const char* nickname;
        int set;
    } SETS[] = {{"49ers", 3}, {"Colts", 1}, {"Patriots", 2}, {"Saints", 3}};
    for (const auto& s : SETS)
        if (Find_Text_No_Case(model, s.nickname) == 0 && std::strlen(model) == std::strlen(s.nickname))
            return s.set;
    return 0;
}

void Update_Play_Usage_Stats(GAME_STRUCTURE* game) {
    int call = game->current_play.offensive_play;
    int defense_call = game->current_play.defensive_play;
    if (call < 0 || call >= FIRST_BUILT_IN_PLAY)
        return;
    TNUM offense = game->offense;
    TNUM defense = Get_Game_Defense_Team(game);
    OFFENSIVE_PLAYBOOK* book = Get_Offensive_Playbook(offense);
    DEFENSIVE_PLAYBOOK* defense_book = Get_Defensive_Playbook(defense);
    int category = Get_Play_Category(offense, call);
    uint32_t word = game->current_play.result_word;
    int down = static_cast<int8_t>(word & 0xFF);
    int to_go = static_cast<int8_t>((word >> 8) & 0xFF);
    bool situations[OFFENSIVE_SITUATIONS] = {true, down == 2 || down == 3, to_go < 4, to_go > 10,
                                             Is_Blitz_Play(defense, defense_call) != 0};
    bool defense_row = defense_book && defense_call >= 0 && defense_call < DEFENSIVE_PLAYS;
    bool turnover = (game->situation & (SITUATION_TURNOVER | SITUATION_TURNOVER_RESERVED)) != 0;
    int result = Get_Current_Play_Result(game);
    bool touchdown = result == RESULT_TOUCHDOWN_PASS || result == RESULT_TOUCHDOWN_RUN ||
                     result == RESULT_PUNT_RETURN_TOUCHDOWN || result == RESULT_KICKOFF_RETURN_TOUCHDOWN;
    bool first_down = game->gain >= to_go;
    bool sack = result == RESULT_SACKED || result == RESULT_SACK_FUMBLE_LOST;
    auto count = [&](int16_t& plays, int16_t& yards, uint8_t& turnovers, uint8_t& touchdowns, uint8_t& firsts,
                     uint8_t& sacks) {
        Add_Usage(plays, 1);
        if (turnover) {
            Add_Usage(turnovers);
            return;
        }
        Add_Usage(yards, game->gain);
        if (touchdown)
            Add_Usage(touchdowns);
        if (first_down)
            Add_Usage(firsts);
        if (sack)
            Add_Usage(sacks);
    };
    if (defense_row)
        count(defense_book->usage_plays[defense_call][category], defense_book->usage_yards[defense_call][category],
              defense_book->usage_turnovers[defense_call][category], defense_book->usage_touchdowns[defense_call][category],
              defense_book->usage_first_downs[defense_call][category], defense_book->usage_sacks[defense_call][category]);
    if (book)
        for (int s = 0; s < OFFENSIVE_SITUATIONS; ++s)
            if (situations[s])
                count(book->usage_plays[call][s], book->usage_yards[call][s], book->usage_turnovers[call][s],
                      book->usage_touchdowns[call][s], book->usage_first_downs[call][s], book->usage_sacks[call][s]);
}

void Count_Offensive_Play_Call(GAME_STRUCTURE* game, int play) {
    ++snap_generation;
    last_offensive_call = play;
    if (play >= 0 && play < OFFENSIVE_PLAYS)
        ++offensive_calls[Get_Offense_Side(game)][play];
}

void Count_Defensive_Play_Call(GAME_STRUCTURE* game, int play) {
    ++snap_generation;
    last_defensive_call = play;
    if (play >= 0 && play < DEFENSIVE_PLAYS)
        ++defensive_calls[Get_Defense_Side(game)][play];
}

void Clear_Play_Call_Counts() {
    ++snap_generation;
    std::memset(offensive_calls, 0, sizeof offensive_calls);
    std::memset(defensive_calls, 0, sizeof defensive_calls);
    last_offensive_call = -1;
    last_defensive_call = -1;
}

int Get_Offensive_Play_Call_Count(int side, int play) {
    if (side < 0 || side >= SIDES || play < 0 || play >= OFFENSIVE_PLAYS)
        return 0;
    return offensive_calls[side][play];
}

int Get_Defensive_Play_Call_Count(int side, int play) {
    if (side < 0 || side >= SIDES || play < 0 || play >= DEFENSIVE_PLAYS)
        return 0;
    return defensive_calls[side][play];
}

int Get_Last_Offensive_Call() {
    return last_offensive_call;
}

int Get_Last_Defensive_Call() {
    return last_defensive_call;
}

int Check_Team_Playbook(int team) {
    OFFENSIVE_PLAYBOOK* offense_book = Get_Offensive_Playbook(team);
    DEFENSIVE_PLAYBOOK* defense_book = Get_Defensive_Playbook(team);
    if (!offense_book || !defense_book)
        return 0;
    bool offense = false, defense = false;
    for (int p = 0; p < STORED_OFFENSIVE_PLAYS && !offense; ++p)
        offense = Get_Offensive_Play_Record(team, p)->name[0] != '\0';
    for (int p = 0; p < DEFENSIVE_PLAYS && !defense; ++p)
        defense = Get_Defensive_Play_Record(team, p)->name[0] != '\0';
    if (offense && defense)
        return 0;
    // Only the empty book gets the default one: the other, with its plays, folders, notes
    // and usage, is the club's own (a user's own book, saved with the league).
    if (offense) {
        OFFENSIVE_PLAYBOOK kept = *offense_book;
        Reset_Team_Playbooks(team);
        *offense_book = kept;
        Log_Message("Team %d has no plays in its defensive playbook: the default defensive playbook is given", team);
    } else if (defense) {
        DEFENSIVE_PLAYBOOK kept = *defense_book;
        Reset_Team_Playbooks(team);
        *defense_book = kept;
        Log_Message("Team %d has no plays in its offensive playbook: the default offensive playbook is given", team);
    } else {
        Reset_Team_Playbooks(team);
        Log_Message("Team %d has no plays in either playbook: the default playbooks are given", team);
    }
    return 1;
}
