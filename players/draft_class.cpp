// Draft class and pool. A generated class has 291 prospects for a league of 32 teams,
// its positions drawn by how many of each a roster carries. Ranking sets a prospect's
// overall by his place in the class (82 down to about 60) and his potential by his place
// after a second sort (93 down to 71), so every class has the same shape whatever its
// raw draws; players too young to be drafted leave the pool.
#include "players/draft_class.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "players/line_reader.h"
#include "players/player_creation.h"
#include "players/player_value.h"
#include "players/rating_repairs.h"

namespace {

constexpr int CLASS_SIZE_FOR_32 = 291;
constexpr int STRATEGY_SHORT = 65;  // header shorts 65..79
constexpr int NEW_PLAYER_MARK_BONUS = 1000000;
// Weight of each position in a generated class: three per starter and one per roster
// place, running totals QB..P.
constexpr int CUMULATIVE_POSITION_WEIGHTS[NUMBER_OF_POSITIONS] = {6, 13, 18, 25, 37, 47, 57, 62, 73, 83, 99, 110, 121, 124, 127};

// The larger value sorts nearer the front. Ratings are cut to whole points, so 74.2 and 74.9 are
// equal here and keep their pool order. The default key groups by position first, lowest number in
// front, as long as scoring scores differ by less than 1000: position 0 with score 500 gives
// 15500, position 1 with score 900 gives 14900.
int Sort_Key(TNUM team, INDEX slot, bool marked_first, int key) {
    int value;
    switch (key) {
    case 0:
        value = Get_Player_Vital_Stat(team, slot, VITAL_CAP_IMPACT);
        break;
    case 2:
        value = Get_Player_Vital_Stat(team, slot, VITAL_SCOUTING_SCORE);
        break;
    case 3:
        value = static_cast<int>(Get_Player_Overall_Rating(team, slot));
        break;
    case 4:
        value = static_cast<int>(Get_Player_Potential(team, slot));
        break;
    default:
        value = Get_Player_Vital_Stat(team, slot, VITAL_SCOUTING_SCORE) + 15000 -
                1000 * Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
        break;
    }
    // The bonus puts prospects whose mark is 0 ahead of the others whatever the key, provided the
    // plain keys lie less than a million apart.
    if (marked_first && Get_Player_Vital_Stat(team, slot, VITAL_COLLEGE_PROSPECT) == 0)
        value += NEW_PLAYER_MARK_BONUS;
    return value;
}

void Remove_Underage_Prospects() {
    for (int t = FIRST_DRAFT_POOL_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        TNUM team = static_cast<TNUM>(t);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Is_Valid_Player(team, slot) && Get_Player_Age(team, slot) < 18) {
                Clear_Player_Season_Lines(team, slot);
                Clear_Player(team, slot);
            }
        }
        // Gaps are closed only after the whole team has been scanned, so no record shifts under
        // the loop. Get_Draft_Pool_Player needs this, since it takes the players of a team to fill
        // its slots from 0 without holes.
        Compact_Team_Roster(team);
    }
}

}  // namespace

int Get_Draft_Pool_Size() {
    int size = 0;
    for (int t = FIRST_DRAFT_POOL_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        size += Get_Number_Of_Players(static_cast<TNUM>(t));
    return size;
}

// Turns a place in the pool into a team and slot by counting through the pool teams in turn. If
// the first holds 50 players, n = 60 is slot 10 of the second. When n is negative or past the end
// the outputs are not written, so callers set them to NO_TEAM and NO_PLAYER beforehand.
void Get_Draft_Pool_Player(int n, TNUM* team, INDEX* slot) {
    if (n < 0)
        return;
    for (int t = FIRST_DRAFT_POOL_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        int players = Get_Number_Of_Players(static_cast<TNUM>(t));
        if (n < players) {
            *team = static_cast<TNUM>(t);
            *slot = static_cast<INDEX>(n);
            return;
        }
        n -= players;
    }
}

// Bubble sort, largest key first, that moves the player records themselves. `teams` and `slots`
// describe fixed places and stay as they are, while `keys` follows the records.
void Sort_Draft_Pool(bool bMarkedFirst, int nKey) {
    int size = Get_Draft_Pool_Size();
    // A swap moves a prospect's whole record, so his key moves with him: each key is
    // worked out once, in pool order, which is also the order in which a first pass
    // would meet the prospects.
    std::vector<int> keys(static_cast<size_t>(size));
    std::vector<TNUM> teams(static_cast<size_t>(size));
    std::vector<INDEX> slots(static_cast<size_t>(size));
    for (int n = 0; n < size; ++n) {
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        Get_Draft_Pool_Player(n, &team, &slot);
        teams[static_cast<size_t>(n)] = team;
        slots[static_cast<size_t>(n)] = slot;
        keys[static_cast<size_t>(n)] = Sort_Key(team, slot, bMarkedFirst, nKey);
    }
    bool opened = Open_Progress_Window("Sorting College Players...", 100) != 0;
    int passes = 0;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int n = 0; n + 1 < size; ++n) {
            size_t i = static_cast<size_t>(n);
            // Equal keys must not be exchanged: that keeps their order and lets the loop end,
            // since it runs until a pass makes no exchange.
            if (keys[i] >= keys[i + 1])
                continue;
            Swap_Players(teams[i], slots[i], teams[i + 1], slots[i + 1]);
            std::swap(keys[i], keys[i + 1]);
            exchanged = true;
        }
        ++passes;
        if (passes % 3 == 0)
            Step_Progress_Window(1);
    }
    // One step was shown for every three passes; this fills the window up to about its 100 steps.
    // After 40 passes 13 steps are done and 260 / 3 = 86 follow.
    if (passes < 300)
        Step_Progress_Window((300 - passes) / 3);
    if (opened)
        Close_Progress_Window();
}

// Needs no compaction afterwards, as every slot of the pool teams ends up empty.
void Clear_Draft_Pool() {
    for (int t = FIRST_DRAFT_POOL_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        TNUM team = static_cast<TNUM>(t);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_ID(team, slot) == 0)
                continue;
            Clear_Player_Season_Lines(team, slot);
            Clear_Player(team, slot);
        }
    }
}

// Takes the first position whose running total reaches the draw: with r = 10, the total 6 is too
// small and 13 is enough, so position 1 is chosen.
int Choose_Draft_Position() {
    int r = Get_Random_Int(CUMULATIVE_POSITION_WEIGHTS[NUMBER_OF_POSITIONS - 1]);
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
        if (CUMULATIVE_POSITION_WEIGHTS[position] >= r)
            return position;
    return POS_P;
}

void Create_Draft_Class() {
    // Scales the class to the league, rounding to the nearest whole prospect: 28 teams give (28 *
    // 291 + 16) / 32 = 255. Leagues above 32 teams still get 291.
    int target = (Get_Number_Of_Teams() * CLASS_SIZE_FOR_32 + 16) / 32;
    if (target > CLASS_SIZE_FOR_32)
        target = CLASS_SIZE_FOR_32;
    // Prospects already in the pool count toward the target, so a second call only tops it up.
    int added = target - Get_Draft_Pool_Size();
    if (added < 0)
        added = 0;
    Read_Draft_Talent_File();
    bool opened = Open_Progress_Window("Setting Up College Draft...", 100) != 0;
    Step_Progress_Window(1);
    for (int i = 0; i < added; ++i) {
        // Each round puts one prospect into the first pool team with room, in the slot just past
        // its last player. When all pool teams are full, the round adds nobody.
        for (int t = FIRST_DRAFT_POOL_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
            TNUM team = static_cast<TNUM>(t);
            int players = Get_Number_Of_Players(team);
            if (players >= PLAYERS_PER_TEAM)
                continue;
            int position = Choose_Draft_Position();
            Fabricate_Position_Player(team, static_cast<INDEX>(players), position, 1);
            break;
        }
        if (i % 4 == 0)
            Step_Progress_Window(1);
    }
    Step_Progress_Window((400 - added) / 4);
    if (opened)
        Close_Progress_Window();
}

// Both sorts put prospects with mark 0 first, so they also get the highest values. The overall
// must be set before the second sort, because the potential is then given by the new order. With
// 291 prospects the last gets 82 - 6380 / 291, about 60.1, and a potential of 71. An empty pool
// skips both loops, so nothing is divided by zero.
void Rank_Draft_Class() {
    int size = Get_Draft_Pool_Size();
    Sort_Draft_Pool(true, 3);
    for (int i = 0; i < size; ++i) {
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        Get_Draft_Pool_Player(i, &team, &slot);
        Set_Player_Overall_Rating(team, slot, 82.0f - static_cast<float>(22 * i) / static_cast<float>(size));
    }
    Sort_Draft_Pool(true, 4);
    for (int i = 0; i < size; ++i) {
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        Get_Draft_Pool_Player(i, &team, &slot);
        Adjust_Player_To_Potential(team, slot,
                                   static_cast<int>(93.0f - static_cast<float>(22 * i) / static_cast<float>(size)));
    }
    // Comes last because the places and `size` above count the underage prospects too; removing
    // them earlier would change the spread of the values.
    Remove_Underage_Prospects();
}

// Reads one line per position, in position order, and uses only the field before the first comma.
// Without the file the stored strategy values stay as they were.
void Read_Draft_Strategy_File() {
    FILE* file = Open_Game_File(DRAFT_STRATEGY_FILE, "rt");
    if (file == nullptr) {
        Message_Box("Input/DraftStrategy.txt file is missing.", "Missing File", MB_OK);
        return;
    }
    char line[LINE_LIMIT];
    char field[LINE_LIMIT];
    int out_of_range = 0;
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        // Emptied each time so that a read that stores nothing does not leave the previous
        // position's line to be used again.
        line[0] = '\0';
        Read_Line_Limit(DRAFT_STRATEGY_FILE, line, file, LINE_LIMIT);
        Split_Field(field, line, ',');
        Set_Universe_Short(STRATEGY_SHORT + position,
                           Read_Bounded_Number(field, -MAX_DRAFT_FILE_VALUE, MAX_DRAFT_FILE_VALUE, &out_of_range));
    }
    std::fclose(file);
    // Values out of range are counted over the whole file and reported in a single log entry.
    if (out_of_range > 0)
        Log_Error("%s: %d value%s out of range held within -%d..%d", DRAFT_STRATEGY_FILE, out_of_range,
                  out_of_range == 1 ? "" : "s", MAX_DRAFT_FILE_VALUE, MAX_DRAFT_FILE_VALUE);
}
