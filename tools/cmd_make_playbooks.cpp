// reviz-tool make-playbooks DIR: writes the game folder's playbook files into DIR (the game
// folder's "playbooks"): the seven default offensive playbooks from the plays of
// playbook_files_tables.cpp, "Running-QB" and the two fronts' defensive playbooks from
// team_playbook_tables.cpp.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/playbook_files.h"
#include "league/text_utils.h"
#include "tools/playbook_files.h"
#include "tools/tool_commands.h"

void Build_Offensive_Playbook_Image(const PLAYBOOK_FILE_TEMPLATE& book, OFFENSIVE_PLAYBOOK* image) {
    std::memset(image, 0, sizeof *image);
    for (int folder = 0; folder < OFFENSIVE_FOLDERS; ++folder)
        safe_strncpy(image->folders[folder], DEFAULT_OFFENSIVE_FOLDER_NAMES[folder], FOLDER_NAME_SIZE);
    for (size_t play = 0; play < book.count && play < STORED_OFFENSIVE_PLAYS; ++play)
        image->plays[play] = Make_Offensive_Play(book.plays[play]);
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
