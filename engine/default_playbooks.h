// Default playbooks: writing the built-in playbook into a team, and the league-wide load
// of each team's offensive playbook file for its season year with its offensive set.
#pragma once
#include <cstddef>

struct OFFENSIVE_PLAYBOOK;
struct DEFENSIVE_PLAYBOOK;

constexpr int PLAYBOOK_TABLE_TEAMS = 32;
constexpr int PLAYBOOK_TABLE_FIRST_YEAR = 2016;
constexpr int PLAYBOOK_TABLE_BANDS = 5;        // 2016, 2017, 2018, 2019, 2020 and later
constexpr int PLAYBOOK_FILE_NAME_SIZE = 32;
constexpr const char* PLAYBOOK_FOLDER = "playbooks/";
constexpr const char* OFFENSIVE_PLAYBOOK_EXTENSION = ".opb";

// The seven default playbook files.
enum DEFAULT_PLAYBOOK_FILE {
    PLAYBOOK_SINGLE_BACK, PLAYBOOK_SMASH_MOUTH, PLAYBOOK_RUNNING_QB, PLAYBOOK_WEST_COAST, PLAYBOOK_PISTOL, PLAYBOOK_PISTOL_SCRAMBLE, PLAYBOOK_VERTICAL,
    NUMBER_OF_DEFAULT_PLAYBOOK_FILES
};
extern const char* const DEFAULT_PLAYBOOK_FILE_NAMES[NUMBER_OF_DEFAULT_PLAYBOOK_FILES];
extern const char* const DEFAULT_OFFENSIVE_FOLDER_NAMES[6];
extern const char* const DEFAULT_DEFENSIVE_FOLDER_NAMES[3];
extern const DEFAULT_PLAYBOOK_FILE DEFAULT_PLAYBOOK_BY_YEAR[PLAYBOOK_TABLE_BANDS][PLAYBOOK_TABLE_TEAMS];

// True when the playbook's name ends inside its field and every play (empty slots aside)
// holds codes the engine knows: a terminated name, an offensive or kick formation, a play
// type, a ball carrier -1..11, run holes -1..9 and routes -1..56. Otherwise `fault` names
// the first bad play and field.
bool Check_Offensive_Playbook(const OFFENSIVE_PLAYBOOK& playbook, char* fault, size_t fault_size);
// The same for a defensive playbook: a terminated name, a defensive formation and roles
// 0..18 in every play.
bool Check_Defensive_Plays(const DEFENSIVE_PLAYBOOK& playbook, char* fault, size_t fault_size);
void Reset_Team_Playbooks(int team);
void Load_Default_Playbooks();

// team 0..31; out: PLAYBOOK_FILE_NAME_SIZE bytes ("" for any other team).
void Get_Default_Playbook_2016(int team, char* out);
void Get_Default_Playbook_2017(int team, char* out);
void Get_Default_Playbook_2018(int team, char* out);
void Get_Default_Playbook_2019(int team, char* out);
void Get_Default_Playbook_2020(int team, char* out);
// The file name of a team for a season year; "" when the tables have no entry (teams
// outside 0..31, years before 2016).
void Get_Default_Playbook_For_Year(int team, int year, char* out);
