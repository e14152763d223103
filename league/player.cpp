// The player record and its vital statistics. A player is his slot: copying, swapping
// and removing move the whole 756-byte record, and rosters stay packed from slot 0. The
// reader of the vital statistics repairs two growth values in place and computes the
// three salary-cap figures that the front office reads.
#include "league/player.h"

#include <chrono>
#include <climits>
#include <cstring>
#include <unordered_set>

#include <zlib.h>

#include "engine/pregame.h"
#include "frontoffice/finances.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/team.h"
#include "players/player_creation.h"
#include "players/player_identity.h"
#include "players/salaries.h"

namespace {

bool In_Block(int team, int slot) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && slot >= 0 && slot < PLAYERS_PER_TEAM;
}

PLAYER_STRUCTURE& Record(int team, int slot) {
    return Universe.teams[team].players[slot];
}

bool Slot_Is_Filled(int team, int slot) {
    return Record(team, slot).vital_stats[VITAL_PLAYER_ID] != 0;
}

// Damaged figures at the ends of the ints add up without overflowing.
int Saturate_To_Int(long long v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : (int)v;
}

// The prorated bonus and the cap impact read the stored values without the repairs.
int Stored_Vital(const PLAYER_STRUCTURE& p, int code) {
    return p.vital_stats[code];
}

int Get_Prorated_Bonus(const PLAYER_STRUCTURE& p) {
    int length = Stored_Vital(p, VITAL_CONTRACT_LENGTH);
    if (length == 0)
        return 0;
    return Saturate_To_Int((long long)Stored_Vital(p, VITAL_SIGNING_BONUS) / length);
}

int Get_Cap_Impact(TNUM team, INDEX slot, const PLAYER_STRUCTURE& p) {
    int salary = Stored_Vital(p, VITAL_SALARY);
    int impact = Saturate_To_Int((long long)salary + Get_Prorated_Bonus(p));
    // A one-year minimum deal with a small bonus counts no more than a two-year
    // veteran's minimum, so that signing a veteran costs the team no extra cap room.
    if (salary <= Get_Player_Minimum_Salary(team, slot) && Stored_Vital(p, VITAL_CONTRACT_LENGTH) == 1 &&
        Stored_Vital(p, VITAL_SIGNING_BONUS) <= Apply_Inflation_Factor(65)) {
        int veteran_minimum = Get_Minimum_Salary(2);
        if (veteran_minimum < impact)
            impact = veteran_minimum;
    }
    return impact;
}

// The game being simulated that either team plays in; none between games and when no
// span of games runs.
GAME_STRUCTURE* Running_Game_Of(int team1, int team2) {
    if (Get_User_Preference(PREFERENCE_SPAN_RUNNING) == 0)
        return nullptr;
    GAME_STRUCTURE* game = Get_Current_Game();
    if (game == nullptr)
        return nullptr;
    if (team1 != game->visitor && team1 != game->home && team2 != game->visitor && team2 != game->home)
        return nullptr;
    return game;
}

// A slot that took another player other than by a swap: in the running game he starts
// from nothing under his own identifier.
void Seat_In_Running_Game(TNUM nTeam, INDEX nSlot) {
    if (GAME_STRUCTURE* game = Running_Game_Of(nTeam, nTeam))
        Seat_Game_Place(game, nTeam, nSlot);
}

} // namespace

PLAYER_STRUCTURE* Get_Player_Record(TNUM nTeam, INDEX nSlot) {
    if (!In_Block(nTeam, nSlot))
        return nullptr;
    return &Record(nTeam, nSlot);
}

int Read_Player_Vital_Stat(TNUM nTeam, INDEX nSlot, int nStat) {
    if (nTeam == NO_TEAM || nSlot == NO_PLAYER || nStat < 0)
        return 0;
    // Other teams and slots outside the block hold no record: they read 0 as well.
    if (!In_Block(nTeam, nSlot))
        return 0;
    PLAYER_STRUCTURE& p = Record(nTeam, nSlot);
    if (nStat < NUMBER_OF_VITAL_STATS) {
        int32_t& value = p.vital_stats[nStat];
        if (nStat == VITAL_GROWTH_END_AGE) {
            int decline_start = p.vital_stats[VITAL_DECLINE_START_AGE];
            if (value > decline_start || value > 30) {
                int repaired = value < decline_start ? value : decline_start;
                if (repaired > 30)
                    repaired = 30;
                value = repaired;
            }
        } else if (nStat == VITAL_GROWTH_RATE && value > MOST_GROWTH_RATE) {
            value = 75 + Get_Random_Int(60);
        }
        return value;
    }
    switch (nStat) {
    case VITAL_CAP_IMPACT:
        return Get_Cap_Impact(nTeam, nSlot, p);
    case VITAL_CAP_IMPACT_SCALED:
        return Scale_To_League_Cap(Get_Cap_Impact(nTeam, nSlot, p));
    case VITAL_PRORATED_BONUS:
        return Get_Prorated_Bonus(p);
    default:
        Message_Box_Printf("Get_Player_Vital_Stat(TNUM nTeam, INDEX nSlot, int nStat)", "Unrecognized VITAL_STAT: %d",
                           nStat);
        return 0;
    }
}

void Write_Player_Vital_Stat(TNUM nTeam, INDEX nSlot, int nStat, int nValue) {
    // A code outside 0..29 would land in the season statistics behind the vital block.
    if (!In_Block(nTeam, nSlot) || nStat < 0 || nStat >= NUMBER_OF_VITAL_STATS) {
        Log_Error("Invalid argument in Set_Player_Vital_Stat(%d,%d,%d,%d)", nTeam, nSlot, nStat, nValue);
        return;
    }
    if (nStat == VITAL_EXPERIENCE && nValue > MAX_EXPERIENCE)
        nValue = MAX_EXPERIENCE;
    Record(nTeam, nSlot).vital_stats[nStat] = nValue;
    if (nStat == VITAL_PLAYER_ID)
        Seat_In_Running_Game(nTeam, nSlot);
}

int8_t Get_Player_Attribute_Byte(TNUM nTeam, INDEX nSlot, int n) {
    if (!In_Block(nTeam, nSlot) || n < 0 || n > 3)
        return 0;
    return static_cast<int8_t>((&Record(nTeam, nSlot).uniform_number)[n]);
}

void Clear_Player(TNUM nTeam, INDEX nSlot) {
    if (nTeam == NO_TEAM) {
        Log_Error("'NO_TEAM' passed to Clear_Player(%d,%d)", nTeam, nSlot);
        return;
    }
    if (nSlot == NO_PLAYER) {
        Log_Error("'NO_PLAYER' passed to Clear_Player(%d,%d)", nTeam, nSlot);
        return;
    }
    if (static_cast<uint8_t>(nTeam) > 40) {
        Log_Error("nTeam out of bounds in Clear_Player(%d,%d)", nTeam, nSlot);
        return;
    }
    if (static_cast<uint8_t>(nSlot) > 99) {
        Log_Error("nPlayer out of bounds in Clear_Player(%d,%d)", nTeam, nSlot);
        return;
    }
    PLAYER_STRUCTURE& p = Record(nTeam, nSlot);
    std::memset(&p, 0, sizeof p);
    for (int32_t& link : p.season_links)
        link = -1;
    p.current_season_line = -1;
    Seat_In_Running_Game(nTeam, nSlot);
}

void Copy_Player(TNUM nDestTeam, INDEX nDestSlot, TNUM nSourceTeam, INDEX nSourceSlot) {
    if (nDestTeam < 0 || nDestSlot < 0) {
        Log_Error("Negative destination in Copy_Player()");
        return;
    }
    if (nSourceTeam < 0 || nSourceSlot < 0) {
        Log_Error("Negative source in Copy_Player()");
        return;
    }
    // Past team 40 or slot 99 lies the rest of the league block: never write there.
    if (!In_Block(nDestTeam, nDestSlot)) {
        Log_Error("Destination out of bounds in Copy_Player()");
        return;
    }
    if (!In_Block(nSourceTeam, nSourceSlot)) {
        Log_Error("Source out of bounds in Copy_Player()");
        return;
    }
    if (nDestTeam == nSourceTeam && nDestSlot == nSourceSlot)
        return;
    std::memcpy(&Record(nDestTeam, nDestSlot), &Record(nSourceTeam, nSourceSlot), sizeof(PLAYER_STRUCTURE));
    Seat_In_Running_Game(nDestTeam, nDestSlot);
}

void Copy_Player_To_Memory(TNUM nTeam, INDEX nSlot, PLAYER_STRUCTURE* buffer) {
    if (nTeam < 0 || nSlot < 0) {
        Log_Error("Negative source in Copy_Player_To_Memory()");
        return;
    }
    if (!In_Block(nTeam, nSlot) || buffer == nullptr) {
        Log_Error("Source out of bounds in Copy_Player_To_Memory()");
        return;
    }
    std::memcpy(buffer, &Record(nTeam, nSlot), sizeof(PLAYER_STRUCTURE));
}

void Copy_Player_From_Memory(TNUM nTeam, INDEX nSlot, const PLAYER_STRUCTURE* buffer) {
    if (nTeam < 0 || nSlot < 0) {
        Log_Error("Negative destination in Copy_Player_From_Memory()");
        return;
    }
    if (!In_Block(nTeam, nSlot) || buffer == nullptr) {
        Log_Error("Destination out of bounds in Copy_Player_From_Memory()");
        return;
    }
    std::memmove(&Record(nTeam, nSlot), buffer, sizeof(PLAYER_STRUCTURE));
    Seat_In_Running_Game(nTeam, nSlot);
}

void Swap_Players(TNUM nTeam1, INDEX nSlot1, TNUM nTeam2, INDEX nSlot2) {
    if (nTeam1 >= TOTAL_NUMBER_OF_TEAMS || nTeam2 >= TOTAL_NUMBER_OF_TEAMS) {
        Log_Error("Invalid Team in Swap_Players(%d,%d,%d,%d)", nTeam1, nSlot1, nTeam2, nSlot2);
        return;
    }
    if (nTeam1 < 0 || nTeam2 < 0) {
        Log_Error("Negative Team in Swap_Players(%d,%d,%d,%d)", nTeam1, nSlot1, nTeam2, nSlot2);
        return;
    }
    if (nSlot1 >= PLAYERS_PER_TEAM || nSlot2 >= PLAYERS_PER_TEAM) {
        Log_Error("Invalid Slot in Swap_Players(%d,%d,%d,%d)", nTeam1, nSlot1, nTeam2, nSlot2);
        return;
    }
    if (nSlot1 < 0 || nSlot2 < 0) {
        Log_Error("Negative Slot in Swap_Players(%d,%d,%d,%d)", nTeam1, nSlot1, nTeam2, nSlot2);
        return;
    }
    if (nTeam1 == nTeam2) {
        // The returner duty goes with the player, not with the slot.
        for (int n = 0; n < 2; ++n) {
            INDEX returner = Get_Team_Returner(nTeam1, n);
            if (returner == nSlot1)
                Set_Team_Returner(nTeam1, n, nSlot2);
            else if (returner == nSlot2)
                Set_Team_Returner(nTeam1, n, nSlot1);
        }
    }
    PLAYER_STRUCTURE temporary;
    std::memcpy(&temporary, &Record(nTeam1, nSlot1), sizeof temporary);
    std::memcpy(&Record(nTeam1, nSlot1), &Record(nTeam2, nSlot2), sizeof temporary);
    std::memcpy(&Record(nTeam2, nSlot2), &temporary, sizeof temporary);
    Adjust_Running_Game_For_Swap(nTeam1, nSlot1, nTeam2, nSlot2);
}

void Adjust_Running_Game_For_Swap(TNUM nTeam1, INDEX nSlot1, TNUM nTeam2, INDEX nSlot2) {
    GAME_STRUCTURE* game = Running_Game_Of(nTeam1, nTeam2);
    if (game == nullptr)
        return;
    // The lineups on the screen are set again at once; a game nobody watches finds its
    // players as its next snap asks for them.
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    if (Get_Calendar_PBP_Flag(game->visitor, week) != 0 || Get_Calendar_PBP_Flag(game->home, week) != 0)
        Update_Lineups_For_Score(game);
    Swap_Game_Places(game, nTeam1, nSlot1, nTeam2, nSlot2);
}

namespace {

// The checks of Clear_Player: when they fail it has reported the call, and nothing moves.
bool Clear_Player_Would_Act(TNUM nTeam, INDEX nSlot) {
    return nTeam != NO_TEAM && nSlot != NO_PLAYER && static_cast<uint8_t>(nTeam) <= 40 &&
           static_cast<uint8_t>(nSlot) <= 99;
}

} // namespace

void Remove_Player_Slot(TNUM nTeam, INDEX nSlot) {
    Clear_Player(nTeam, nSlot);
    if (!Clear_Player_Would_Act(nTeam, nSlot))
        return;
    for (int k = nSlot; k < PLAYERS_PER_TEAM - 1; ++k)
        Swap_Players(nTeam, static_cast<INDEX>(k), nTeam, static_cast<INDEX>(k + 1));
}

void Remove_Player_And_Lines(TNUM nTeam, INDEX nSlot) {
    if (Clear_Player_Would_Act(nTeam, nSlot))
        Clear_Player_Season_Lines(nTeam, nSlot);
    Remove_Player_Slot(nTeam, nSlot);
}

void Compact_Team_Roster(TNUM nTeam) {
    if (!Is_Valid_Player_Team(nTeam))
        return;
    bool moved = true;
    while (moved) {
        moved = false;
        for (int s = 0; s < PLAYERS_PER_TEAM - 1; ++s) {
            if (!Slot_Is_Filled(nTeam, s) && Slot_Is_Filled(nTeam, s + 1)) {
                Remove_Player_Slot(nTeam, static_cast<INDEX>(s));
                moved = true;
                break;
            }
        }
    }
}

INDEX Find_Empty_Player_Slot(TNUM nTeam) {
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return NO_PLAYER;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (!Slot_Is_Filled(nTeam, s))
            return static_cast<INDEX>(s);
    return NO_PLAYER;
}

int Get_Number_Of_Players(TNUM nTeam) {
    if (!Is_Valid_Player_Team(nTeam))
        return 0;
    INDEX empty = Find_Empty_Player_Slot(nTeam);
    return empty == NO_PLAYER ? PLAYERS_PER_TEAM : empty;
}

int Get_Player_Age(TNUM nTeam, INDEX nSlot) {
    if (!In_Block(nTeam, nSlot))
        return 0;
    int year = Get_Calendar_Year();
    int today = year * 10000 + (Get_Current_Month() + 1) * 100 + Get_Day_Of_Month() + 1;
    int32_t& birth = Record(nTeam, nSlot).vital_stats[VITAL_BIRTH_DATE];
    if (birth < 18000000) {
        // No birth date: January 1 of the year that makes him 21 at his first season.
        birth = (year - Count_NFL_Seasons(nTeam, nSlot)) * 10000 - 209899;
    }
    return (today - birth) / 10000;
}

uint32_t Get_Player_Checksum(int nPlayerID) {
    uint16_t location = 0;
    if (!Find_Player_By_ID(&location, nPlayerID))
        return 0;
    TNUM team = static_cast<TNUM>(location & 0xFF);
    INDEX slot = static_cast<INDEX>(location >> 8);
    if (!Is_Valid_Player(team, slot))
        return 0;
    return static_cast<uint32_t>(
        adler32(0L, reinterpret_cast<const Bytef*>(&Record(team, slot)), sizeof(PLAYER_STRUCTURE)));
}

int Sanity_Check_Player_IDs() {
    Log_Debug_Output("Sanity Checking Player IDs");
    auto started = std::chrono::steady_clock::now();

    constexpr int MAX_IDS = TOTAL_NUMBER_OF_TEAMS * PLAYERS_PER_TEAM;
    // Every week checks the whole league: the identifiers met so far are looked up in a
    // set, not walked one by one.
    std::unordered_set<int> seen;
    seen.reserve(MAX_IDS);
    static int duplicates[MAX_IDS];
    int duplicate_count = 0;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (!Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                continue;
            int id = Record(t, s).vital_stats[VITAL_PLAYER_ID];
            if (!seen.insert(id).second)
                duplicates[duplicate_count++] = id;
        }
    }

    if (duplicate_count > 0) {
        for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
                if (!Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                    continue;
                // Every holder is renumbered once per repetition of his old identifier,
                // the first holder too: nobody keeps a number that was ever shared.
                int old_id = Record(t, s).vital_stats[VITAL_PLAYER_ID];
                for (int k = 0; k < duplicate_count; ++k) {
                    if (duplicates[k] != old_id)
                        continue;
                    int new_id = Generate_Player_ID(static_cast<TNUM>(t), static_cast<INDEX>(s));
                    Log_Message("Duplicate Player ID found: %d.  Changing to %d.", old_id, new_id);
                    Record(t, s).vital_stats[VITAL_PLAYER_ID] = new_id;
                }
            }
        }
        Log_Message("%d Duplicate player ID's were found.  Sanity Checking YBY.", duplicate_count);
        return 0;
    }

    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    Log_Debug_Output("Finished Sanity Checking Player IDs in %dms", static_cast<int>(elapsed.count()));
    return 1;
}
