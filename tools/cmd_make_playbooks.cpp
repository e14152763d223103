// reviz-tool make-playbooks DIR: writes the game folder's playbook files into DIR (the game
// folder's "playbooks"): the seven default offensive playbooks from the plays of
// playbook_files_tables.cpp, "Running-QB" and the two fronts' defensive playbooks from
// team_playbook_tables.cpp.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/formations.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbook_files.h"
#include "league/text_utils.h"
#include "tools/playbook_files.h"
#include "tools/tool_commands.h"

namespace {
constexpr int FOLDER_SLOTS = 10;
constexpr int SPECIAL_FOLDER = OFFENSIVE_FOLDERS - 1;

// Folder f holds plays 10f..10f+9; the last one only four, as calls 54..59 are the
// built-in plays.
int Folder_Slots(int folder) {
    return std::min(FOLDER_SLOTS, STORED_OFFENSIVE_PLAYS - FOLDER_SLOTS * folder);
}

// The folder of a play's kind: "Inside Runs" and "Outside Runs" by the run hole (a draw
// too), "Short", "Medium" and "Long Passes" by the depth of the primary receiver's route,
// and "Trick/Special" for everything that is not a plain handoff or dropback pass: end
// arounds, reverses, trick passes, rollouts and bootlegs (the built-in playbook files its
// rollout, bootleg and end arounds there too), and plays from a kicking formation.
int Kind_Folder(const OFFENSIVE_PLAY& play) {
    if (play.formation >= FIRST_KICKING_FORMATION)
        return SPECIAL_FOLDER;
    switch (play.type) {
    case PLAY_RUSH: case PLAY_TOSS: case PLAY_SWEEP: case PLAY_DRAW: case PLAY_TRAP: case PLAY_COUNTER:
        return play.hole >= 4 ? 1 : 0;
    case PLAY_PASS: case PLAY_SCREEN:
        return Get_Play_Record_Category(play) - 1;  // categories 3, 4, 5
    default:
        return SPECIAL_FOLDER;
    }
}

// Files the plays in their kinds' folders, each folder in the book's order. A play whose
// folder is full takes a free slot of the nearest folder, the one before it (a shorter
// kind) first, after that folder's own plays: a book of 22 runs puts its last two in
// "Short Passes", one of 15 long passes its last five in "Medium Passes". Only a book of
// more plays than slots loses any.
void File_Plays(const PLAYBOOK_FILE_TEMPLATE& book, OFFENSIVE_PLAYBOOK* image) {
    int used[OFFENSIVE_FOLDERS] = {};
    std::vector<std::pair<OFFENSIVE_PLAY, int>> overflow;
    for (size_t k = 0; k < book.count; ++k) {
        OFFENSIVE_PLAY play = Make_Offensive_Play(book.plays[k]);
        int folder = Kind_Folder(play);
        if (used[folder] < Folder_Slots(folder))
            image->plays[FOLDER_SLOTS * folder + used[folder]++] = play;
        else
            overflow.emplace_back(play, folder);
    }
    for (const auto& [play, kind] : overflow)
        for (int distance = 1; distance < OFFENSIVE_FOLDERS; ++distance) {
            int folder = kind - distance;
            if (folder < 0 || used[folder] == Folder_Slots(folder))
                folder = kind + distance;
            if (folder < OFFENSIVE_FOLDERS && used[folder] < Folder_Slots(folder)) {
                image->plays[FOLDER_SLOTS * folder + used[folder]++] = play;
                break;
            }
        }
}
}  // namespace

void Build_Offensive_Playbook_Image(const PLAYBOOK_FILE_TEMPLATE& book, OFFENSIVE_PLAYBOOK* image) {
    std::memset(image, 0, sizeof *image);
    for (int folder = 0; folder < OFFENSIVE_FOLDERS; ++folder)
        safe_strncpy(image->folders[folder], DEFAULT_OFFENSIVE_FOLDER_NAMES[folder], FOLDER_NAME_SIZE);
    File_Plays(book, image);
    safe_strncpy(image->notes, book.notes, PLAYBOOK_NOTES_SIZE);
    safe_strncpy(image->name, book.name, PLAYBOOK_NAME_SIZE);
}

void Build_Playbook_File(int file, OFFENSIVE_PLAYBOOK* image) {
    Build_Offensive_Playbook_Image(PLAYBOOK_FILE_TEMPLATES[file], image);
}

void Build_Front_Playbook_File(int front, DEFENSIVE_PLAYBOOK* image) {
    std::memset(image, 0, sizeof *image);
    const DEFENSIVE_PLAYBOOK_FILE_TEMPLATE& book = FRONT_PLAYBOOKS[front];
    for (int folder = 0; folder < DEFENSIVE_FOLDERS; ++folder)
        safe_strncpy(image->folders[folder], DEFAULT_DEFENSIVE_FOLDER_NAMES[folder], FOLDER_NAME_SIZE);
    for (int play = 0; play < DEFENSIVE_PLAYS; ++play)
        image->plays[play] = Make_Defensive_Play(book.plays[play]);
    safe_strncpy(image->notes, book.notes, PLAYBOOK_NOTES_SIZE);
    safe_strncpy(image->name, book.name, PLAYBOOK_NAME_SIZE);
}

namespace {
bool Write_Image(const std::string& path, const void* image, size_t size) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    bool written = std::fwrite(image, size, 1, out) == 1;
    return std::fclose(out) == 0 && written;
}
}  // namespace

int Write_Playbook_Files(const char* folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::string base = std::string(folder) + "/";
    OFFENSIVE_PLAYBOOK offense;
    for (int file = 0; file < NUMBER_OF_DEFAULT_PLAYBOOK_FILES; ++file) {
        Build_Playbook_File(file, &offense);
        if (!Write_Image(base + DEFAULT_PLAYBOOK_FILE_NAMES[file] + OFFENSIVE_PLAYBOOK_EXTENSION, &offense, sizeof offense))
            return 0;
    }
    Build_Offensive_Playbook_Image(RUNNING_QB_SEASON_PLAYBOOK, &offense);
    if (!Write_Image(base + RUNNING_QB_SEASON_PLAYBOOK.name + OFFENSIVE_PLAYBOOK_EXTENSION, &offense, sizeof offense))
        return 0;
    for (int front = 0; front < 2; ++front) {
        DEFENSIVE_PLAYBOOK defense;
        Build_Front_Playbook_File(front, &defense);
        if (!Write_Image(base + FRONT_PLAYBOOKS[front].name + DEFENSIVE_PLAYBOOK_EXTENSION, &defense, sizeof defense))
            return 0;
    }
    return 1;
}

namespace {
int Run_Make_Playbooks(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool make-playbooks DIR\n");
        return 2;
    }
    if (!Write_Playbook_Files(args[0].c_str())) {
        std::fprintf(stderr, "make-playbooks: could not write into %s\n", args[0].c_str());
        return 1;
    }
    for (int file = 0; file < NUMBER_OF_DEFAULT_PLAYBOOK_FILES; ++file)
        std::printf("file: %s%s\n", DEFAULT_PLAYBOOK_FILE_NAMES[file], OFFENSIVE_PLAYBOOK_EXTENSION);
    std::printf("file: %s%s\n", RUNNING_QB_SEASON_PLAYBOOK.name, OFFENSIVE_PLAYBOOK_EXTENSION);
    for (const DEFENSIVE_PLAYBOOK_FILE_TEMPLATE& book : FRONT_PLAYBOOKS)
        std::printf("file: %s%s\n", book.name, DEFENSIVE_PLAYBOOK_EXTENSION);
    return 0;
}

const Tool_Command make_playbooks_command("make-playbooks", "DIR", Run_Make_Playbooks);
}  // namespace
