// reviz-tool make-playbooks DIR: writes the seven default offensive playbook files into
// DIR (the game folder's "playbooks"), from the plays of playbook_files_tables.cpp.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "league/text_utils.h"
#include "tools/playbook_files.h"
#include "tools/tool_commands.h"

void Build_Playbook_File(int file, OFFENSIVE_PLAYBOOK* image) {
    std::memset(image, 0, sizeof *image);
    const PLAYBOOK_FILE_TEMPLATE& book = PLAYBOOK_FILE_TEMPLATES[file];
    for (int folder = 0; folder < OFFENSIVE_FOLDERS; ++folder)
        safe_strncpy(image->folders[folder], DEFAULT_OFFENSIVE_FOLDER_NAMES[folder], FOLDER_NAME_SIZE);
    for (size_t play = 0; play < book.count && play < STORED_OFFENSIVE_PLAYS; ++play)
        image->plays[play] = Make_Offensive_Play(book.plays[play]);
    safe_strncpy(image->notes, book.notes, PLAYBOOK_NOTES_SIZE);
    safe_strncpy(image->name, book.name, PLAYBOOK_NAME_SIZE);
}

int Write_Playbook_Files(const char* folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (int file = 0; file < NUMBER_OF_DEFAULT_PLAYBOOK_FILES; ++file) {
        OFFENSIVE_PLAYBOOK image;
        Build_Playbook_File(file, &image);
        std::string path = std::string(folder) + "/" + DEFAULT_PLAYBOOK_FILE_NAMES[file] + OFFENSIVE_PLAYBOOK_EXTENSION;
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out)
            return 0;
        bool written = std::fwrite(&image, sizeof image, 1, out) == 1;
        if (std::fclose(out) != 0 || !written)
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
    return 0;
}

const Tool_Command make_playbooks_command("make-playbooks", "DIR", Run_Make_Playbooks);
}  // namespace
