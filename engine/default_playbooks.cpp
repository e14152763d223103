// Default playbooks. Every league team first gets the built-in playbook; then each team
// of the table (numbers 0..31, seasons from 2016) reads the offensive playbook file named
// for its number and season over its offensive region. A missing file leaves the built-in
// plays, and so does a file whose plays do not read as plays (it is refused and logged).
// The offensive set follows the team's scheme model whatever the file.
#include "engine/default_playbooks.h"

#include <cstdio>
#include <cstring>

#include "engine/formations.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbooks.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/files.h"

namespace {
// These counts are plain text copied into the team's notes. Nothing computes them from the plays,
// so a change to the built-in plays needs a matching edit here.
constexpr const char* OFFENSIVE_NOTES = "The default offensive playbook includes 20 running plays and 34 passing plays.";
constexpr const char* DEFENSIVE_NOTES = "The default defensive playbook is primarily built around the 4-3 formation.";

// Only the text and its terminator are written: the rest of the field keeps its bytes.
void Write_Text(char* field, const char* text) {
    // The length is not checked here, so the caller's field must hold the whole text plus one
    // byte.
    std::memcpy(field, text, std::strlen(text) + 1);
}

// `out` must hold PLAYBOOK_FILE_NAME_SIZE bytes. Only `team` is range-checked, so `band` must
// already be 0..4.
void Copy_Table_Name(int band, int team, char* out) {
    if (team < 0 || team >= PLAYBOOK_TABLE_TEAMS) {
        out[0] = '\0';
        return;
    }
    safe_strncpy(out, DEFAULT_PLAYBOOK_FILE_NAMES[DEFAULT_PLAYBOOK_BY_YEAR[band][team]], PLAYBOOK_FILE_NAME_SIZE);
}

// The file is read into a local copy, checked there and written back only if it passes, so a
// refused file leaves the team's plays untouched. A file that does not open returns without a log
// line.
void Read_Offensive_Playbook_File(int team, const char* name) {
    char path[128];
    // The longest path is 10 characters of folder, 31 of name, 4 of extension and the terminator:
    // 46 bytes of the 128.
    std::snprintf(path, sizeof path, "%s%s%s", PLAYBOOK_FOLDER, name, OFFENSIVE_PLAYBOOK_EXTENSION);
    FILE* file = Open_Game_File(path, "rb");
    if (!file)
        return;
    // A short file replaces only the bytes it holds.
    OFFENSIVE_PLAYBOOK read_in;
    // Starting from the team's current playbook means the check below sees a complete record even
    // when the file ends early.
    std::memcpy(&read_in, Universe.teams[team].offensive_playbook, sizeof read_in);
    size_t read = std::fread(&read_in, 1, sizeof read_in, file);
    // The error flag must be read before fclose, which ends the stream. Reaching the end of the
    // file does not set it, so a short file still goes on to the check.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    char fault[128];
    if (failed) {
        Log_Error("Playbook file %s could not be read; the built-in plays serve", path);
        return;
    }
    if (!Check_Offensive_Playbook(read_in, fault, sizeof fault)) {
        Log_Error("Playbook file %s refused (%s); the built-in plays serve", path, fault);
        return;
    }
    // Only the bytes that came from the file go back; beyond them the copy already equals the
    // team's record. An empty file gives 0 and changes nothing.
    std::memcpy(Universe.teams[team].offensive_playbook, &read_in, read);
}

// Offensive plays stand in the offense's formations or, for fakes, in a kick formation.
bool Is_Offensive_Play_Formation(int formation) {
    return (formation >= 0 && formation < FIRST_DEFENSIVE_FORMATION) ||
           (formation >= FORMATION_PUNT && formation <= FORMATION_CONVERSION_KICK);
}

bool Is_Defensive_Play_Formation(int formation) {
    return formation >= FIRST_DEFENSIVE_FORMATION && formation < FIRST_KICKING_FORMATION;
}

// The search stops at `size` bytes, so a field with no zero byte is never read past its end, as
// strlen would do.
bool Is_Terminated(const char* field, size_t size) {
    return std::memchr(field, '\0', size) != nullptr;
}

// The playbook's own name, checked after its plays in either kind of file.
bool Check_Playbook_Name(const char* name, size_t size, char* fault, size_t fault_size) {
    if (Is_Terminated(name, size))
        return true;
    std::snprintf(fault, fault_size, "playbook name without an end");
    return false;
}
}  // namespace

// Checking stops at the first bad play, and `fault` is written only when the result is false.
// Plays are numbered from 1 in the message, so slot 0 is reported as "play 1".
bool Check_Offensive_Playbook(const OFFENSIVE_PLAYBOOK& playbook, char* fault, size_t fault_size) {
    for (int n = 0; n < STORED_OFFENSIVE_PLAYS; ++n) {
        const OFFENSIVE_PLAY& play = playbook.plays[n];
        // Only the first byte of the name decides this, so the other fields of an empty slot may
        // hold anything.
        if (!play.name[0])
            continue;  // an empty slot
        const char* what = nullptr;
        int value = 0;
        // The name is tested before the codes, and messages give the play's number rather than its
        // name, which may have no end.
        if (!Is_Terminated(play.name, sizeof play.name)) {
            std::snprintf(fault, fault_size, "play %d: name without an end", n + 1);
            return false;
        }
        // The chain keeps the first bad field and its value. A carrier of 12 in slot 0 gives "play
        // 1: bad ball carrier 12", while -1 passes.
        if (!Is_Offensive_Play_Formation(play.formation))
            what = "formation", value = play.formation;
        else if (play.type < 0 || play.type >= NUMBER_OF_PLAY_TYPES)
            what = "type", value = play.type;
        else if (play.carrier < -1 || play.carrier > 11)
            what = "ball carrier", value = play.carrier;
        else if (play.hole < -1 || play.hole > 9)
            what = "run hole", value = play.hole;
        else if (play.alternate_hole < -1 || play.alternate_hole > 9)
            what = "alternate run hole", value = play.alternate_hole;
        // Testing `what` skips the routes when an earlier field is bad and ends the loop at the
        // first bad route.
        for (int r = 0; !what && r < PLAY_RECEIVERS; ++r)
            if (play.routes[r] < -1 || play.routes[r] >= NUMBER_OF_ROUTES)
                what = "route", value = play.routes[r];
        if (what) {
            std::snprintf(fault, fault_size, "play %d: bad %s %d", n + 1, what, value);
            return false;
        }
    }
    return Check_Playbook_Name(playbook.name, sizeof playbook.name, fault, fault_size);
}

bool Check_Defensive_Plays(const DEFENSIVE_PLAYBOOK& playbook, char* fault, size_t fault_size) {
    for (int n = 0; n < DEFENSIVE_PLAYS; ++n) {
        const DEFENSIVE_PLAY& play = playbook.plays[n];
        if (!play.name[0])
            continue;  // an empty slot
        if (!Is_Terminated(play.name, sizeof play.name)) {
            std::snprintf(fault, fault_size, "play %d: name without an end", n + 1);
            return false;
        }
        const char* what = nullptr;
        int value = 0;
        if (!Is_Defensive_Play_Formation(play.formation))
            what = "formation", value = play.formation;
        // Unlike carriers, holes and routes, a role has no -1 value: each slot of a named play
        // needs a real role.
        for (int slot = 0; !what && slot < FORMATION_SLOTS; ++slot)
            if (play.roles[slot] < 0 || play.roles[slot] >= NUMBER_OF_ROLES)
                what = "role", value = play.roles[slot];
        if (what) {
            std::snprintf(fault, fault_size, "play %d: bad %s %d", n + 1, what, value);
            return false;
        }
    }
    return Check_Playbook_Name(playbook.name, sizeof playbook.name, fault, fault_size);
}

// Both books must be found before either is written, so a team is never left half reset. The
// playbooks' own names are not written here.
void Reset_Team_Playbooks(int team) {
    OFFENSIVE_PLAYBOOK* offense = Get_Offensive_Playbook(team);
    DEFENSIVE_PLAYBOOK* defense = Get_Defensive_Playbook(team);
    if (!offense || !defense)
        return;
    for (int folder = 0; folder < OFFENSIVE_FOLDERS; ++folder)
        Write_Text(offense->folders[folder], DEFAULT_OFFENSIVE_FOLDER_NAMES[folder]);
    Write_Text(offense->notes, OFFENSIVE_NOTES);
    // Whole records are assigned, so no field of the earlier play survives in its slot.
    for (int play = 0; play < STORED_OFFENSIVE_PLAYS; ++play)
        offense->plays[play] = *Get_Default_Offensive_Play(play);
    for (int folder = 0; folder < DEFENSIVE_FOLDERS; ++folder)
        Write_Text(defense->folders[folder], DEFAULT_DEFENSIVE_FOLDER_NAMES[folder]);
    Write_Text(defense->notes, DEFENSIVE_NOTES);
    for (int play = 0; play < DEFENSIVE_PLAYS; ++play)
        defense->plays[play] = *Get_Default_Defensive_Play(play);
    // Usage is kept by play number, so old counts would otherwise stand against the new plays in
    // the same slots.
    Clear_Team_Play_Usage(team, 0);
    for (int play = 0; play < DEFENSIVE_PLAYS; ++play)
        Clear_Play_Usage_Entry(team, 1, play);
}

// The five year functions differ only in the table row they pass, which is the year minus 2016.
void Get_Default_Playbook_2016(int team, char* out) {
    Copy_Table_Name(0, team, out);
}

void Get_Default_Playbook_2017(int team, char* out) {
    Copy_Table_Name(1, team, out);
}

void Get_Default_Playbook_2018(int team, char* out) {
    Copy_Table_Name(2, team, out);
}

void Get_Default_Playbook_2019(int team, char* out) {
    Copy_Table_Name(3, team, out);
}

void Get_Default_Playbook_2020(int team, char* out) {
    Copy_Table_Name(4, team, out);
}

void Get_Default_Playbook_For_Year(int team, int year, char* out) {
    if (year < PLAYBOOK_TABLE_FIRST_YEAR) {
        out[0] = '\0';
        return;
    }
    int band = year - PLAYBOOK_TABLE_FIRST_YEAR;
    // Years past the table reuse its last row: 2023 gives band 7, which becomes 4, the 2020 row.
    Copy_Table_Name(band < PLAYBOOK_TABLE_BANDS ? band : PLAYBOOK_TABLE_BANDS - 1, team, out);
}

void Load_Default_Playbooks() {
    int teams = Update_Team_Count_Cache();
    // The reset has to come before the files are read: it overwrites all plays, and a missing,
    // short or refused file relies on what it wrote.
    for (int team = 0; team < teams; ++team)
        Reset_Team_Playbooks(team);
    // A start year of 2016 with season index 2 gives 2018, table row 2.
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    for (int team = 0; team < teams; ++team) {
        char name[PLAYBOOK_FILE_NAME_SIZE];
        Get_Default_Playbook_For_Year(team, year, name);
        // The name is empty for teams from 32 up and for years before 2016, so they keep the
        // built-in plays.
        if (name[0])
            Read_Offensive_Playbook_File(team, name);
        Set_Team_Stat(team, TEAM_OFFENSIVE_SET, Get_Default_Offensive_System(team));
    }
}
