// The season simulator: the rest of the current season played many times from the same
// starting state, every team's results added to "Simulator.dat" (which survives between
// runs until the user clears it) and reported as averages in "Simulator.txt" and
// "Simulator.csv".
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int SIMULATOR_TEAMS = 36;
constexpr int SIMULATOR_OUTCOMES = 9;
constexpr int MAX_SIMULATED_SEASONS = 1000;
constexpr const char* SIMULATOR_FILE_NAME = "Simulator.dat";

// Outcome counters of a team, by index.
enum SIMULATOR_OUTCOME {
    SIM_FIFTH_OR_LOWER = 0,
    SIM_FOURTH = 1,
    SIM_THIRD = 2,
    SIM_SECOND = 3,
    SIM_PLAYOFF_TEAM = 4,
    SIM_DIVISION_WINNER = 5,
    SIM_PLAYOFF_ROUND_WON = 6,
    SIM_CONFERENCE_CHAMPION = 7,
    SIM_CHAMPION = 8,
};

#pragma pack(push, 1)
// The whole content of "Simulator.dat" (little-endian, no header).
struct SIMULATOR_DAT {
    int32_t seasons;
    int32_t outcomes[SIMULATOR_TEAMS][SIMULATOR_OUTCOMES];
    int32_t games[SIMULATOR_TEAMS];
    int32_t wins[SIMULATOR_TEAMS];
    int32_t losses[SIMULATOR_TEAMS];
    int32_t points_scored[SIMULATOR_TEAMS];
    int32_t points_allowed[SIMULATOR_TEAMS];
    int32_t tally_markers[6][2][50];  // reserved, always zero
    int32_t tally_counts[6][2][50];   // reserved, always zero
    uint8_t unused[4];
    int64_t revenue[SIMULATOR_TEAMS];     // financial stat 82
    int64_t profit[SIMULATOR_TEAMS];      // financial stat 84
    int32_t attendance[SIMULATOR_TEAMS];  // financial stat 92
};
#pragma pack(pop)
static_assert(sizeof(SIMULATOR_DAT) == 7544);
static_assert(offsetof(SIMULATOR_DAT, seasons) == 0);
static_assert(offsetof(SIMULATOR_DAT, outcomes) == 4);
static_assert(offsetof(SIMULATOR_DAT, games) == 1300);
static_assert(offsetof(SIMULATOR_DAT, wins) == 1444);
static_assert(offsetof(SIMULATOR_DAT, losses) == 1588);
static_assert(offsetof(SIMULATOR_DAT, points_scored) == 1732);
static_assert(offsetof(SIMULATOR_DAT, points_allowed) == 1876);
static_assert(offsetof(SIMULATOR_DAT, tally_markers) == 2020);
static_assert(offsetof(SIMULATOR_DAT, tally_counts) == 4420);
static_assert(offsetof(SIMULATOR_DAT, unused) == 6820);
static_assert(offsetof(SIMULATOR_DAT, revenue) == 6824);
static_assert(offsetof(SIMULATOR_DAT, profit) == 7112);
static_assert(offsetof(SIMULATOR_DAT, attendance) == 7400);

// Plays the rest of the current season n times, each from the state the league is in now,
// adds every season's results to "Simulator.dat" and writes both reports. The league is
// left exactly as it was. A stop command ends the run after the season under way, which
// is then not counted.
void Run_Season_Simulator(int seasons);
// Reads "Simulator.dat" into record (creating it zeroed when missing): 1 when a whole
// record was read. A short file is reset and the record zeroed; a longer one gives its
// first 7,544 bytes.
int Read_Simulator_Data(SIMULATOR_DAT* record);
// Replaces "Simulator.dat" with a zeroed record; 1 when written.
int Clear_Simulator_Data();
// Writes "Simulator.txt" (format 0) or "Simulator.csv" (format 1) from "Simulator.dat".
void Write_Simulator_Report(int format);
// The index (from 0) of the season a run is playing, -1 outside a run.
int Get_Simulated_Season_Index();
// A count typed by the user: its leading number (sign and digits after blanks), saturated
// to the int range; 0 when there is none.
int Read_Leading_Count(const char* text);
// Sum / divisor rounded to the nearest whole number, halves toward +infinity; 0 for a zero
// divisor.
int64_t Round_Simulator_Average(int64_t sum, int64_t divisor);
